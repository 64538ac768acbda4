// The items of the lists from which the user picks a process.
#pragma once

#include <QStringList>

namespace vorlan {

struct Machine;

/// The numbers of the processes that have not ended, in ring order; none when there is no machine.
QStringList FillLiveProcesses(const Machine* machine);

} // namespace vorlan
