// The items of the dialogs' drop-down lists. Where there is no machine, its lists are empty.
#pragma once

#include <QStringList>

namespace vorlan {

class ChartFiles;
struct Machine;

QStringList FillUsedProcessors(const Machine* machine);
/// Those of the run that the speed file belongs to, which may be a saved one.
QStringList FillProcessorsFromFile(const ChartFiles& files);
/// Item k names channel k, as in "2. PIPE".
QStringList FillChannelNames(const ChartFiles& files);

} // namespace vorlan
