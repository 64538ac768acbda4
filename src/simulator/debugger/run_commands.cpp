/*
 * Starts, resumes, steps and ends runs by preparing the debugger state and then handing control to
 * the engine. Execute returns when the run has stopped, and FinishStop then writes the stop files
 * and reports an end that is no break. Continue and step both go through Resume, which opens a new
 * measuring interval first. Each of them needs a session at a break and refuses otherwise. The
 * step count, the chosen process and the saved line bounds tell the engine where to stop.
 */
#include "simulator/debugger/run_commands.h"

#include "simulator/completing_boxes.h"
#include "simulator/debugger/reports.h"
#include "simulator/engine/engine.h"

namespace vorlan {
namespace {

constexpr const char* CannotStep = "Cannot Step Because Program is Terminated";

// Callers use this before they change the debugger state, so a refused command leaves that state
// as it was. The text passed in becomes the message of the refusal.
Machine& MachineAtBreak(Session& session, const char* refusal) {
    if (!session.IsAtBreak())
        throw Refusal(BoxKind::warning, refusal);
    return *session.machine;
}

// The form is not given the focus first: the engine leaves it with the editor, and of two requests in quick
// succession a desktop may grant the earlier one last.
void Execute(const CommandContext& context) {
    const Host& host = context.host;
    // This wrapper stands in for the host's plain boxes during the run, and must live until the
    // engine returns.
    CompletingBoxes boxes(context.session, host.boxes);
    ExecuteProgram(context.session, context.output,
                   {host.form, boxes, host.switches, host.busy, host.watch, host.windows});
}

void FinishStop(const CommandContext& context) {
    Session& session = context.session;
    session.recorder.WriteStopFiles(session.tables, *session.machine);
    // After a break the run can still go on, so the halt reason and the statistics are kept for a
    // real end.
    if (session.machine->ProgramStatus != Status::stBreak)
        ReportRunEnd(session, context.output, context.host.boxes);
    context.host.windows.RefreshStack();
}

// The figures "since the last break" and the profile's intervals count from here.
void StartNewInterval(DebuggerState& debugger, Machine& machine) {
    debugger.BreakClock = machine.Clock;
    debugger.BreakSeqTime = machine.SeqTime;
    // With Clock 400 and a ProfileStep of 50 the next sample falls due at 450.
    debugger.NextProfileTime = machine.Clock + debugger.ProfileStep;
    for (ProcessorRecord& processor : machine.ProcessorTable) {
        processor.brktime = 0;
        processor.pritme = 0;
    }
}

// The interval must start before the engine runs, because it takes its starting figures from the
// clock as it stands at the break. The status must also leave stBreak, as the program is no longer
// stopped.
void Resume(const CommandContext& context, Machine& machine) {
    StartNewInterval(context.session.debugger, machine);
    machine.ProgramStatus = Status::stRunning;
    Execute(context);
    FinishStop(context);
}

// A cancelled input stops the program without naming a process or a line, and one named before may have
// ended.
void PrepareStep(DebuggerState& debugger, const ProgramTables& tables, const Machine& machine) {
    if (debugger.StepProcess == nullptr || debugger.StepProcess->IsTerminated()) {
        debugger.StepProcess = machine.CurrentProcess;
        debugger.StoppedLine = 0;
    }
    const ProcessRecord& process = *debugger.StepProcess;
    // The reported line has priority over the one at pc. After a trace hit pc is one instruction
    // further and may already belong to another line.
    const int32_t line = debugger.StoppedLine > 0 ? debugger.StoppedLine : tables.LineOfCode(process.pc);
    debugger.StepLineFirst = tables.LineStart[line];
    // The bounds are both included: starts 20 and 24 give instructions 20 to 23.
    debugger.StepLineLast = tables.LineStart[line + 1] - 1;
    debugger.StepStartTime = process.time;
    debugger.StepStartRuntime = process.runtime;
}

} // namespace

void RunProgram(const CommandContext& context) {
    Session& session = context.session;
    if (!session.runnable)
        return;
    session.files.RewindInputFile();
    session.StartRun(context.host.switches.ProfileChecked(), context.host.watch);
    session.debugger.StepCount = NotStepping;
    session.debugger.ResumedFlag = false;
    // A new run measures its first profile interval from time 0, so the step alone is the due
    // time.
    session.debugger.NextProfileTime = session.debugger.ProfileStep;

    Execute(context);
    // The command code is read after the run, since cancelling an input changes it to
    // cmdTerminate. Such a run gets no stop files and no end report here.
    const bool inputCancelled = session.command.CommandCode == Command::cmdTerminate;
    if (!inputCancelled)
        FinishStop(context);
}

void ContinueProgram(const CommandContext& context) {
    Machine& machine = MachineAtBreak(context.session, "Can Only Continue After a Breakpoint");
    // Without this flag the breakpoint at which the program stands would stop it again at once.
    context.session.debugger.ResumedFlag = true;
    context.session.debugger.StepCount = NotStepping;
    Resume(context, machine);
}

void StepProgram(const CommandContext& context) {
    Session& session = context.session;
    Machine& machine = MachineAtBreak(session, CannotStep);
    // Negative counts are refused because -1 is NotStepping and would turn the step into a plain
    // continue.
    if (session.command.CommandArg < 0)
        throw Refusal(BoxKind::error, "Error in Number");
    session.debugger.StepCount = session.command.CommandArg;
    PrepareStep(session.debugger, session.tables, machine);
    Resume(context, machine);
}

void ChooseStepProcess(const CommandContext& context) {
    Session& session = context.session;
    context.host.form.Focus();
    const ProcessRecord* process =
        MachineAtBreak(session, CannotStep).FindProcess(session.command.CommandArg);
    if (process == nullptr)
        throw Refusal(BoxKind::error, "Invalid Process Number");
    session.debugger.StepProcess = process;
}

void TerminateProgram(const CommandContext& context) {
    Session& session = context.session;
    context.output.OutputLine("TERMINATE VORLAN INTERPRETER");
    if (!session.machine || session.machine->ProgramStatus == Status::stFinished)
        return;
    // The final states must be recorded before the files are completed. A finished run has
    // returned above.
    session.recorder.RecordFinalStates(*session.machine);
    session.recorder.CompleteFiles();
}

} // namespace vorlan
