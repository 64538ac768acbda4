// What can stop or observe a program between two instructions: breakpoints, steps, the profile and the alarm.
#pragma once

#include "simulator/engine/execution.h"

namespace vorlan {

/// The clock from which on the profile or the alarm needs a look at each instruction; infinite without them.
double NextClockStop(const DebuggerState& debugger);

/// Applies the tests to the instruction just fetched. A stop shows as stBreak.
void ApplyStopTests(Execution& ex);

} // namespace vorlan
