// The plain instructions: loads, stores, arithmetic, jumps and FOR. They cost one time unit and concern no
// other process, and programs spend nearly all their time in them, so they have a loop of their own.
#pragma once

#include "simulator/engine/execution.h"

#include <vector>

namespace vorlan {

/// Executes one that has been fetched, with its traces and memory records.
void ExecutePlainInstruction(Execution& ex, const Instruction& instruction);

/// Runs the current process through plain instructions, without looking at the debugger or the recorder.
class PlainLoop {
public:
    explicit PlainLoop(Execution& ex);

    /// The loop will not execute this instruction itself.
    void HandOverAt(int32_t codeIndex);

    /// Fetches at least one instruction, and executes the plain ones, calls and returns. Gives true when it
    /// has fetched one that the caller must execute, and false when the process's turn is over, the program
    /// has halted, or a call has changed the state of a process. A process that is alone goes on from turn to
    /// turn as long as the clock stays below clockStop.
    bool Run(double clockStop);

private:
    template <typename Meter, bool Distributed>
    bool RunWith(double lastClockAlone);

    Execution& ex_;
    std::vector<Instruction> code_;
};

} // namespace vorlan
