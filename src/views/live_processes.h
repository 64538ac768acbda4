// The list from which the user picks one of the live processes.
#pragma once

class QComboBox;

namespace vorlan {

struct Machine;

/// Lists the numbers of the processes that have not ended, in ring order, and selects the first. The list
/// is left empty when there is no machine.
void FillLiveProcesses(QComboBox& list, const Machine* machine);

} // namespace vorlan
