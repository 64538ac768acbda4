/*
 * Checks a fetched instruction against the debugger's breakpoints, step count, profile schedule
 * and alarm. The tests share the session's DebuggerState and ask for a stop through
 * machine.Break(), so more than one may fire on the same instruction; the profile only writes
 * samples. NextClockStop tells when the two clock-driven tests next have work.
 */
#include "simulator/engine/stop_tests.h"

#include "simulator/debugger/reports.h"

#include <algorithm>
#include <utility>

namespace vorlan {
namespace {

void TestBreakpoints(Execution& ex, int32_t codeIndex) {
    DebuggerState& debugger = ex.session.debugger;
    // The flag spares one instruction, or a run resumed at a breakpoint would stop there again at
    // once. The exchange clears it even while stepping, when breakpoints are ignored.
    const bool resumed = std::exchange(debugger.ResumedFlag, false);
    if (resumed || debugger.StepCount != NotStepping)
        return;
    for (const Breakpoint& breakpoint : debugger.BreakpointTable) {
        if (breakpoint.code == codeIndex)
            ex.machine.Break();
    }
}

// The range starts at the instruction, not at its line, so a jump back within a line enters that line anew.
void CountStep(Execution& ex, int32_t codeIndex) {
    DebuggerState& debugger = ex.session.debugger;
    if (debugger.StepCount <= 0 || debugger.StepProcess != &ex.Process())
        return;
    if (codeIndex >= debugger.StepLineFirst && codeIndex <= debugger.StepLineLast)
        return;
    debugger.StepLineFirst = codeIndex;
    // If a line's code is 40 to 45 and a jump enters at 43, the range becomes 43 to 45, and a jump
    // back to 41 counts as another step.
    debugger.StepLineLast = ex.tables.LineStart[ex.tables.LineOfCode(codeIndex) + 1] - 1;
    if (--debugger.StepCount == 0)
        ex.machine.Break();
}

void SampleProfile(Execution& ex) {
    DebuggerState& debugger = ex.session.debugger;
    if (!debugger.ProfileOn || ex.machine.Clock < debugger.NextProfileTime)
        return;
    const double intervalStart = debugger.NextProfileTime - debugger.ProfileStep;
    for (int32_t number = 0; number <= ex.tables.HighestProcessor; ++number) {
        ProcessorRecord& processor = ex.machine.ProcessorTable[number];
        // Taking pritme leaves 0 for the next interval. With a ProfileStep of 40, 30 units give a
        // sample of 0.75.
        if (processor.WasUsed())
            ex.recorder.WriteProfileSample(
                {number, intervalStart, std::exchange(processor.pritme, 0) / debugger.ProfileStep});
    }
    ex.session.files.GraphFile.WriteLine();
    // Moves on by one interval only, so a clock that has jumped over several is caught up by later
    // calls.
    debugger.NextProfileTime += debugger.ProfileStep;
}

void TestAlarm(Execution& ex) {
    DebuggerState& debugger = ex.session.debugger;
    if (!debugger.AlarmOn || !debugger.AlarmArmed || ex.machine.Clock < debugger.AlarmTime)
        return;
    ex.output.OutputLine();
    ex.output.OutputLine("Alarm Went Off at Time " + TimeText(debugger.AlarmTime));
    ex.output.OutputLine("Current Time is " + TimeText(ex.machine.Clock));
    // Without this the alarm would go off again at each following instruction.
    debugger.AlarmArmed = false;
    ex.machine.Break();
}

} // namespace

double NextClockStop(const DebuggerState& debugger) {
    return std::min(debugger.ProfileOn ? debugger.NextProfileTime : Never,
                    debugger.AlarmOn && debugger.AlarmArmed ? debugger.AlarmTime : Never);
}

void ApplyStopTests(Execution& ex) {
    // The fetch has already moved pc past the instruction.
    const int32_t codeIndex = ex.Process().pc - 1;
    TestBreakpoints(ex, codeIndex);
    CountStep(ex, codeIndex);
    SampleProfile(ex);
    TestAlarm(ex);
}

} // namespace vorlan
