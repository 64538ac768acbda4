// What can stop or observe a run. The dispatcher sets it and the engine reads it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace vorlan {

struct ProcessRecord;

struct Breakpoint {
    int32_t code = -1; // the first instruction of the line
    int32_t line = -1;

    bool IsUsed() const { return code >= 0; }
};

struct TracedVariable {
    std::string name;
    int32_t address = -1;
    int32_t location = -1; // the address as the memory stack view shows it; -1 on a shared-memory machine
    int32_t process = 0;

    bool IsUsed() const { return address >= 0; }
};

inline constexpr int32_t NotStepping = -1;

inline constexpr size_t MaxBreakpoints = 10;
inline constexpr size_t MaxTraces = 10;

struct DebuggerState {
    std::array<Breakpoint, MaxBreakpoints> BreakpointTable;
    std::array<TracedVariable, MaxTraces> TraceTable;

    bool HasTraces() const {
        return std::any_of(TraceTable.begin(), TraceTable.end(),
                           [](const auto& entry) { return entry.IsUsed(); });
    }

    /// The lines that StepProcess still has to enter. Breakpoints are tested only when NotStepping.
    int32_t StepCount = NotStepping;
    /// Null until the run has stopped at a break or a trace hit, or a process has been chosen.
    const ProcessRecord* StepProcess = nullptr;
    /// The line of the last break or trace hit of this run, or 0.
    int32_t StoppedLine = 0;
    // The instructions of the line that StepProcess is in.
    int32_t StepLineFirst = 0;
    int32_t StepLineLast = 0;
    double StepStartTime = 0;
    double StepStartRuntime = 0;
    /// Lets the next instruction pass the breakpoint at which the program stands.
    bool ResumedFlag = false;

    // Clock and SeqTime at the last continue or step.
    double BreakClock = 0;
    double BreakSeqTime = 0;

    bool AlarmOn = false;
    bool AlarmArmed = false;
    double AlarmTime = 0;

    bool ProfileOn = false;
    int32_t ProfileStep = 0;
    double NextProfileTime = 0;
};

} // namespace vorlan
