/*
 * Words the messages for a break, a trace hit and the end of a run. Break and trace reports also
 * update the debugger state: they store StoppedLine and StepProcess, from which a later step takes
 * its starting point. The end report only reads the session; it puts a halt reason, if there is
 * one, into both the output form and a box, and shows the statistics in a box. The formats for
 * times and speedups are shared with the listings.
 */
#include "simulator/debugger/reports.h"

#include "compiler/field_format.h"
#include "platform/arithmetic.h"
#include "simulator/machine/frame.h"

#include <algorithm>

namespace vorlan {
namespace {

/// Null for a status that is no halt.
const char* HaltReason(Status status) {
    switch (status) {
    case Status::stDivisionByZero: return "DIVISION BY 0";
    case Status::stInvalidIndex: return "INVALID INDEX";
    case Status::stExpressionOverflow: return "EXPRESSION EVALUATION OVERFLOW";
    case Status::stTooMuchOutput: return "TOO MUCH OUTPUT";
    case Status::stLineTooLong: return "LINE TOO LONG";
    case Status::stReadPastEnd: return "READING PAST END OF FILE";
    case Status::stInvalidCharacter: return "INVALID CHARACTER";
    case Status::stStorageOverflow: return "STORAGE OVERFLOW";
    case Status::stIllegalGroupSize: return "ILLEGAL GROUP SIZE";
    case Status::stIllegalReference: return "ILLEGAL MEMORY REFERENCE";
    case Status::stSpinlockInMulticomputer: return "USE OF SPINLOCK IN MULTICOMPUTER";
    case Status::stUndefinedCase: return "UNDEFINED CASE";
    case Status::stTooManyChannels: return "TOO MANY CHANNELS OPEN";
    case Status::stChannelOverflow: return "CHANNEL BUFFER OVERFLOW";
    case Status::stTooManyProcesses: return "TOO MANY PROCESSES";
    case Status::stInvalidProcessor: return "INVALID PROCESSOR NUMBER";
    case Status::stNonlocalRef: return "REFERENCE TO A NONLOCAL VARIABLE";
    case Status::stArithmeticError: return "ARITHMETIC ERROR";
    case Status::stInvalidNumber: return "INVALID NUMBER IN INPUT";
    // These statuses are named instead of being left to a default, so the switch shows that they
    // were considered; they share the null result.
    case Status::stRunning:
    case Status::stFinished:
    case Status::stDeadlock:
    case Status::stBreak:
    case Status::stFileError: break;
    }
    return nullptr;
}

// The pc already points past the instruction that failed, so the line is looked up at pc - 1. With
// pc 58, it is the line that contains instruction 57.
std::string HaltLine(const ProgramTables& tables, const ProcessRecord& process, const char* reason) {
    return "*** HALT AT " + std::to_string(tables.LineOfCode(process.pc - 1)) + " IN PROCESS " +
           std::to_string(process.id) + " BECAUSE OF " + reason;
}

std::string Statistics(const ProgramTables& tables, const Machine& machine) {
    // The parallel time is the main process's own time and not the machine's Clock, which ListTime
    // uses for its figures.
    const double parallelTime = machine.MainProcess().time;
    std::string text = "Performance Statistics for Program\r" + tables.ProgramName + ":\r";
    text += "  Sequential Execution Time: " + TimeText(machine.SeqTime) + '\r';
    text += "  Parallel Execution Time: " + TimeText(parallelTime) + '\r';
    // A program whose main process took no time gets no speedup line, which avoids a division by
    // zero.
    if (parallelTime != 0)
        text += "  Speedup:  " + SpeedupText(machine.SeqTime / parallelTime) + '\r';
    return text + "  Number of Processors Used: " + std::to_string(machine.ProcessorsUsed);
}

// Compares the process's own figures with those that PrepareStep saved. If time went from 200 to
// 250 and runtime from 100 to 140, the step took 50, of which the process ran 40. A step without
// elapsed time is given as 0 percent.
std::string StepTimeLine(const DebuggerState& debugger, const ProcessRecord& process) {
    const double elapsed = process.time - debugger.StepStartTime;
    const double running = process.runtime - debugger.StepStartRuntime;
    const int32_t percent = elapsed > 0 ? std::min(Percent(running, elapsed), FullPercent) : 0;
    return "Step Time is " + TimeText(elapsed) + ".  Process running " + std::to_string(percent) +
           " percent.";
}

void ReportTraceHit(Session& session, OutputText& output, const TracedVariable& trace) {
    constexpr uint8_t LineWidth = 5;
    constexpr uint8_t ProcessWidth = 4;
    const ProcessRecord& process = *session.machine->CurrentProcess;
    DebuggerState& debugger = session.debugger;
    // The access was made by an instruction that has already been fetched, so its line is found at
    // pc - 1. ReportBreak uses pc itself, because there the fetch has been undone.
    debugger.StoppedLine = session.tables.LineOfCode(process.pc - 1);
    debugger.StepProcess = &process;

    output.OutputLine("Reference to Trace Variable " + trace.name);
    output.OutputAppend("Line Number " + IntToField(debugger.StoppedLine, LineWidth) + "  In Procedure ");
    output.OutputLine(RoutineName(session.tables, *session.machine, process.b));
    output.OutputLine("Process Number" + IntToField(process.id, ProcessWidth));
    output.OutputLine();
}

} // namespace

std::string TimeText(double time) {
    return RealToField(1, 0, time);
}

std::string SpeedupText(double speedup) {
    constexpr uint8_t Width = 6;
    constexpr uint8_t Decimals = 2;
    return RealToField(Width, Decimals, speedup);
}

void ReportBreak(Session& session, OutputText& output) {
    const ProcessRecord& process = *session.machine->CurrentProcess;
    DebuggerState& debugger = session.debugger;
    debugger.StoppedLine = session.tables.LineOfCode(process.pc);
    debugger.StepProcess = &process;

    output.OutputLine();
    output.OutputLine("Break At " + std::to_string(debugger.StoppedLine));
    output.OutputLine("  In Procedure " + RoutineName(session.tables, *session.machine, process.b));
    output.OutputLine("Process Number  " + std::to_string(process.id));
    // The count has reached 0 when the requested lines have been entered. At an ordinary
    // breakpoint it is NotStepping, which is -1, and there are no step times to report.
    if (debugger.StepCount == 0)
        output.OutputLine(StepTimeLine(debugger, process));
    output.OutputLine();
}

void CheckTraceHit(Session& session, OutputText& output, int32_t address) {
    for (const TracedVariable& trace : session.debugger.TraceTable) {
        // An unused entry holds address -1, so IsUsed keeps it from matching such an address. The
        // loop goes on after a hit: if two entries trace the same word, both are reported and
        // Break is called for each.
        if (trace.address == address && trace.IsUsed()) {
            ReportTraceHit(session, output, trace);
            session.machine->Break();
        }
    }
}

void ReportRunEnd(const Session& session, OutputText& output, Boxes& boxes) {
    const Machine& machine = *session.machine;
    output.OutputLine();
    // A null reason, as for a finished program or a deadlock, skips the halt message.
    // CurrentProcess is dereferenced only inside this branch, so the statistics do not depend on
    // it.
    if (const char* reason = HaltReason(machine.ProgramStatus)) {
        const std::string line = HaltLine(session.tables, *machine.CurrentProcess, reason);
        output.OutputLine(line);
        output.OutputLine();
        boxes.ShowBox(BoxKind::error, line);
    }
    boxes.ShowBox(BoxKind::plain, Statistics(session.tables, machine));
}

} // namespace vorlan
