// The engine's loop. In principle each pass schedules, fetches one instruction, applies the stop tests,
// executes, and records the changes of state. Passes in which only the fetch and a plain instruction, a call
// or a return have anything to do are left to PlainLoop, a turn at a time.
#include "simulator/engine/engine.h"

#include "simulator/debugger/reports.h"
#include "simulator/engine/instructions.h"
#include "simulator/engine/plain_instructions.h"
#include "simulator/engine/scheduler.h"
#include "simulator/engine/stop_tests.h"

#include <bitset>
#include <utility>

namespace vorlan {
namespace {

class Engine {
public:
    explicit Engine(Execution& ex)
        : ex_(ex), machine_(ex.machine), debugger_(ex.session.debugger),
          scheduler_(ex.tables, ex.parameters, machine_), plainLoop_(ex),
          clockStop_(NextClockStop(debugger_)) {
        for (const Breakpoint& breakpoint : debugger_.BreakpointTable) {
            if (breakpoint.IsUsed()) {
                plainLoop_.HandOverAt(breakpoint.code);
                hasBreakpoint_.set(breakpoint.code);
            }
        }
    }

    void Run() {
        try {
            RunPasses();
        } catch (const Halt& halt) {
            machine_.ProgramStatus = halt.status;
        }
        if (machine_.ProgramStatus == Status::stDeadlock)
            ReportDeadlock();
        // A cancelled input box ends the processes' lines in the activity chart, as Program Reset does.
        if (ex_.session.command.CommandCode == Command::cmdTerminate)
            ex_.recorder.RecordFinalStates(machine_);
        ex_.recorder.RecordProcessStates(machine_);
    }

private:
    bool IsRunning() const { return machine_.ProgramStatus == Status::stRunning; }

    void RunPasses() {
        // The instruction at which the run stopped has had its turn already.
        bool turnGiven =
            std::exchange(machine_.FetchUndone, false) && ex_.Process().state == ProcessState::procRunning;
        while (true) {
            if (!std::exchange(turnGiven, false) && TurnIsOver())
                scheduler_.ScheduleNext();
            if (IsRunning())
                Advance();
            if (!IsRunning())
                return;
            if (!machine_.NotedProcesses.empty())
                ex_.recorder.RecordProcessStates(machine_);
        }
    }

    bool TurnIsOver() {
        const ProcessRecord& process = ex_.Process();
        return process.state != ProcessState::procRunning ||
               (process.time >= machine_.Clock && !machine_.Uninterruptible);
    }

    bool IsWatched() {
        return ex_.IsObserved() || debugger_.ResumedFlag || machine_.Clock >= clockStop_ ||
               (debugger_.StepCount > 0 && debugger_.StepProcess == &ex_.Process());
    }

    void Advance() {
        // What the scheduler has changed is recorded after exactly one instruction.
        const bool single = IsWatched() || !machine_.NotedProcesses.empty();
        if (single) {
            ++ex_.Process().pc;
            ex_.ChargeTime(1);
        } else if (!plainLoop_.Run(clockStop_)) {
            return;
        }
        const int32_t fetched = ex_.Process().pc - 1;
        if ((single || hasBreakpoint_[fetched]) && StopsHere())
            return;
        ExecuteInstruction(ex_, ex_.tables.CodeArray[fetched]);
    }

    /// At a stop the fetch is undone, so the instruction is executed when the program resumes.
    bool StopsHere() {
        ApplyStopTests(ex_);
        clockStop_ = NextClockStop(debugger_);
        if (IsRunning())
            return false;
        --ex_.Process().pc;
        ex_.RefundFetch();
        machine_.FetchUndone = true;
        ReportBreak(ex_.session, ex_.output);
        return true;
    }

    void ReportDeadlock() {
        ex_.output.OutputLine("    DEADLOCK:  All Processes are Blocked");
        ex_.output.OutputLine("For Further Information Type STATUS Command");
    }

    Execution& ex_;
    Machine& machine_;
    const DebuggerState& debugger_;
    Scheduler scheduler_;
    PlainLoop plainLoop_;
    std::bitset<MaxCode> hasBreakpoint_;
    double clockStop_;
};

class BusyScope {
public:
    explicit BusyScope(BusyIndicator& busy) : busy_(busy) { busy_.EngineEntered(); }
    ~BusyScope() { busy_.EngineLeft(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    BusyIndicator& busy_;
};

} // namespace

void ExecuteProgram(Session& session, OutputText& output, const Host& host) {
    const BusyScope busy(host.busy);
    output.PromptLine.clear();
    output.EchoingInput = false;
    try {
        Execution ex(session, output, host);
        Engine(ex).Run();
        session.CompleteFiles();
    } catch (const std::exception&) {
        // An instruction may have been left half done, so the run cannot go on.
        session.machine->ProgramStatus = Status::stFileError;
        throw;
    }
}

} // namespace vorlan
