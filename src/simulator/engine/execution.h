// What every instruction works with: the machine, the current process's stack, and the checks on memory.
#pragma once

#include "compiler/output_text.h"
#include "simulator/engine/time_meter.h"
#include "simulator/host.h"
#include "simulator/session.h"

namespace vorlan {

/// Thrown by an instruction that cannot do the rest of its work. One that can just sets ProgramStatus.
struct Halt {
    Status status;
};

/// On a multicomputer a process may touch its own processor's words, its target's, and those of no one.
inline bool MayTouch(const ProcessRecord& process, int32_t owner) {
    return owner == process.processor || owner == process.target || owner == TemporaryOwner;
}

/// Lives for one run, continue or step, during which no setting changes.
class Execution {
public:
    Execution(Session& runSession, OutputText& runOutput, const Host& runHost)
        : session(runSession), tables(session.tables), parameters(session.parameters),
          machine(*session.machine), recorder(session.recorder), output(runOutput), host(runHost),
          tracing_(session.debugger.HasTraces()), recordingMemory_(recorder.RecordsMemory()) {}

    Session& session;
    const ProgramTables& tables;
    const SimulationParameters& parameters;
    Machine& machine;
    ChartRecorder& recorder;
    OutputText& output;
    const Host& host;

    ProcessRecord& Process() { return *machine.CurrentProcess; }
    ProcessorRecord& Processor() { return machine.ProcessorTable[Process().processor]; }

    /// The word that far below the top of the expression stack.
    int32_t& Top(int32_t depth = 0) { return machine.Stack[Process().t - depth]; }
    int32_t Pop() { return machine.Stack[Process().t--]; }
    /// Makes room for a word, and gives its address.
    int32_t RaiseTop() {
        if (++Process().t > Process().limit)
            throw Halt{Status::stExpressionOverflow};
        return Process().t;
    }
    void Push(int32_t word) { machine.Stack[RaiseTop()] = word; }

    void SetReal(int32_t address, double value) {
        machine.Stack[address] = RealMarker;
        machine.RealStore[address] = value;
    }
    void CopyWord(int32_t from, int32_t to) {
        vorlan::CopyWord(machine.Stack.Data(), machine.RealStore.Data(), from, to);
    }

    /// The word as the address of n words; halts when they are not all in the memory.
    static int32_t Address(int32_t word, int32_t n = 1) {
        if (!InMemory(word, std::max(n, 1)))
            throw Halt{Status::stIllegalReference};
        return word;
    }

    int32_t AllocStorage(int64_t n) {
        if (const std::optional<int32_t> start = machine.FreeBlocks.AllocStorage(n))
            return *start;
        throw Halt{Status::stStorageOverflow};
    }
    void FreeStorage(int32_t start, int32_t n) {
        if (!machine.FreeBlocks.FreeStorage(start, n))
            throw Halt{Status::stIllegalReference};
    }

    void ChargeTime(int32_t units) { vorlan::ChargeTime(machine, units); }
    /// Gives back the unit of the fetch, for an instruction that costs nothing.
    void RefundFetch() { ChargeTime(-1); }
    /// From the current process's processor.
    int32_t MessageTimeTo(int32_t destination, int32_t n);

    /// The current process stops running, and leaves its processor to others.
    void Wait(ProcessState state);
    /// Delays the process until the time, or makes it ready when it is there already.
    void WakeAt(ProcessRecord& process, double time);
    void DelayUntil(ProcessRecord& process, double time);

    /// Whether accesses to memory are traced or recorded.
    bool IsObserved() const { return tracing_ || recordingMemory_; }
    /// Whether a write through a VAR parameter takes up links.
    bool WritesReserveLinks() const { return tables.IsMulticomputer() && parameters.Congestion; }

    void CheckLocalReference(int32_t address);
    /// A target reached through a VAR parameter may lie on any processor; any other must be local.
    void CheckTarget(int32_t address, int32_t n, bool throughVarParameter);
    void Trace(int32_t address);
    /// The locality check, and then the trace.
    void Check(int32_t address);
    void Record(int32_t address, AccessKind kind) {
        if (recordingMemory_)
            recorder.RecordMemAccess(address, Process().id, kind, Process().time);
    }
    void RecordProcessEvent(const ProcessRecord& process, ProcessEventKind kind, double time) {
        recorder.RecordProcessEvent(tables, machine, process, kind, time);
    }

private:
    const bool tracing_;
    const bool recordingMemory_;
};

} // namespace vorlan
