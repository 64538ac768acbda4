// By the rules the time alarm cannot stop a loop inside an item of a WRITE, nor one whose DURATION turns time
// back. That is the program's own doing, and would only stall the search.
#pragma once

#include "compiler/program_tables.h"

namespace vorlan::fuzz {

/// Makes each such WRITE interruptible, and each such DURATION free.
void KeepWithinReachOfAlarm(ProgramTables& tables);

} // namespace vorlan::fuzz
