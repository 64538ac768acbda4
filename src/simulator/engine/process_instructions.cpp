// The life of a process: its creation, its move to its own processor, its end, and waiting for that end.
#include "platform/arithmetic.h"
#include "simulator/engine/instructions.h"
#include "simulator/machine/frame.h"

#include <algorithm>
#include <utility>

namespace vorlan {
namespace {

using enum ProcessState;

ProcessRecord& AddChild(Execution& ex, int32_t processor) {
    Machine& machine = ex.machine;
    ProcessRecord& creator = ex.Process();
    ProcessRecord& child = machine.ProcessRing.emplace_back();
    child.id = machine.ProcessCount++;
    child.parent = &creator;
    child.pc = creator.pc + 1; // past the creator's jump over the child's code
    child.display = creator.display;
    child.b = creator.b;
    child.time = creator.time;
    child.processor = processor;
    if (child.id >= ProcessLimit)
        machine.ProgramStatus = Status::stTooManyProcesses;
    return child;
}

/// The base block begins with the FORALL indexes that the creator holds, and then the child's own.
void GiveBaseBlock(Execution& ex, ProcessRecord& child, ChildKind kind) {
    Machine& machine = ex.machine;
    const ProcessRecord& creator = ex.Process();
    const std::optional<int32_t> base = machine.FreeBlocks.AllocStorage(BaseBlockSize);
    if (!base) {
        machine.ProgramStatus = Status::stStorageOverflow;
        return;
    }
    child.basestart = *base;
    child.limit = *base + BaseBlockSize - 1;
    child.copied = creator.copied;
    child.t = *base + child.copied - 1;
    for (int32_t word = 0; word < child.copied; ++word) {
        machine.Stack[*base + word] = machine.Stack[creator.basestart + word];
        machine.RealStore[*base + word] = machine.RealStore[creator.basestart + word];
        machine.OwnerTags[*base + word] = machine.OwnerTags[creator.basestart + word];
    }
    if (kind == ChildKind::forall)
        PassGroup(ex, child);
}

void AssignProcessor(Execution& ex, const ProcessRecord& child) {
    Machine& machine = ex.machine;
    ex.recorder.RecordAssignment(child.processor, child.id, machine.Clock);
    if (child.processor < 0 || child.processor > ex.tables.HighestProcessor) {
        machine.ProgramStatus = Status::stInvalidProcessor;
        return;
    }
    ProcessorRecord& processor = machine.ProcessorTable[child.processor];
    machine.UseProcessor(processor, ProcessorStatus::cpuBusy);
    ++processor.numproc;
}

void ShareFrames(Machine& machine, const ProcessRecord& child) {
    for (int32_t level = 1; level <= MaxLevel && child.display[level] != NoFrame; ++level) {
        int32_t& users = machine.Stack[child.display[level] + FrameShareCount];
        users = Saturate(int64_t{users} + 1);
    }
}

/// The arguments of a forked call are evaluated where the creator stands, while the creator waits.
void BorrowCreatorsProcessor(Execution& ex, ProcessRecord& child) {
    ex.Wait(procBlocked);
    ex.machine.SetState(child, procRunning);
    child.precedence = Precedence::creating;
    child.target = child.processor;
    child.processor = ex.Process().processor;
    ex.Processor().runproc = &child;
    ++ex.Processor().numproc;
}

void CountChild(ProcessRecord& creator, ChildKind kind) {
    if (kind == ChildKind::fork) {
        ++creator.forkkids;
        return;
    }
    if (creator.forallkids == 0)
        creator.forallend = creator.time;
    ++creator.forallkids;
}

/// A process cannot end before its FORK children. It blocks, and the last of them makes it try again.
/// A child that has had its last turn may still end later in time than the process has come: its end takes
/// time of its own, more of it on a slower processor. The process then waits for that time.
bool WaitsForForkChildren(Execution& ex) {
    ProcessRecord& process = ex.Process();
    if (process.forkkids > 1) {
        --process.forkkids;
        --process.pc;
        ex.Wait(procBlocked);
        return true;
    }
    if (process.forkdone > process.time) {
        --process.pc;
        ex.Wait(procBlocked);
        ex.DelayUntil(process, process.forkdone);
        return true;
    }
    return false;
}

void ReleaseStorage(Execution& ex) {
    const ProcessRecord& process = ex.Process();
    for (int32_t level = MaxLevel; level >= 1; --level) {
        if (process.display[level] != NoFrame)
            LeaveFrame(ex, process.display[level]);
    }
    ex.FreeStorage(process.basestart, BaseBlockSize);
    if (SegmentNode* const segments = ex.machine.Segments.Find(process.id))
        segments->DropLast();
}

void ForallChildEnded(Execution& ex, ProcessRecord& creator, double learnsAt) {
    creator.forallend = std::max(creator.forallend, learnsAt);
    if (--creator.forallkids == 0)
        ex.DelayUntil(creator, creator.forallend);
}

void ForkChildEnded(Execution& ex, ProcessRecord& creator, double learnsAt) {
    creator.forkdone = std::max(creator.forkdone, ex.Process().time);
    creator.forkend = std::max(creator.forkend, learnsAt);
    if (creator.joincount++ == WaitingInJoin)
        ex.WakeAt(creator, learnsAt);
    if (--creator.forkkids == 0)
        ex.WakeAt(creator, creator.forkend);
}

void Terminate(Execution& ex, double recordedTime) {
    ProcessRecord& process = ex.Process();
    ex.machine.SetState(process, procTerminated);
    ex.RecordProcessEvent(process, ProcessEventKind::end, recordedTime);
    ex.RecordProcessEvent(process, ProcessEventKind::runTime, process.runtime);
}

} // namespace

// A creation that halts the run is completed all the same, so that the charts show the process.
void NewProcess(Execution& ex, ChildKind kind, bool startsWithCall) {
    ex.machine.Uninterruptible = false;
    ex.ChargeTime(ex.parameters.CreationTime);

    ProcessRecord& child = AddChild(ex, ex.Pop());
    GiveBaseBlock(ex, child, kind);
    ShareFrames(ex.machine, child);
    AssignProcessor(ex, child);
    if (startsWithCall)
        BorrowCreatorsProcessor(ex, child);
    else
        ex.WakeAt(child, child.time + ex.MessageTimeTo(child.processor, 1));
    CountChild(ex.Process(), kind);
    ex.RecordProcessEvent(child, ProcessEventKind::creation, ex.machine.Clock);
}

// The child gives the processor back to its creator, and travels to its own with the arguments.
void ParametersEvaluated(Execution& ex, int32_t parameterWords) {
    ProcessRecord& child = ex.Process();
    const int32_t target = std::exchange(child.target, NoTarget);
    if (child.paramflag)
        return;

    ProcessRecord& creator = *child.parent;
    ex.machine.SetState(creator, procRunning);
    creator.time = child.time;
    --ex.Processor().numproc;
    ex.Processor().runproc = &creator;

    ex.WakeAt(child, child.time + ex.MessageTimeTo(target, parameterWords + 1));
    child.processor = target;
    child.precedence = Precedence::normal;
}

void EndProcess(Execution& ex, ChildKind kind) {
    if (WaitsForForkChildren(ex))
        return;
    ProcessRecord& child = ex.Process();
    ReleaseStorage(ex);
    child.counted = false;
    child.overclass = OverheadClass::process;
    ex.ChargeTime(ex.parameters.CreationTime - 1);

    ProcessRecord& creator = *child.parent;
    const double learnsAt = child.time + ex.MessageTimeTo(creator.processor, 1);
    if (kind == ChildKind::forall)
        ForallChildEnded(ex, creator, learnsAt);
    else
        ForkChildEnded(ex, creator, learnsAt);
    Terminate(ex, ex.machine.Clock);

    ProcessorRecord& processor = ex.Processor();
    processor.runproc = nullptr;
    if (--processor.numproc == 0)
        processor.status = ProcessorStatus::cpuIdle;
}

void EndProgram(Execution& ex) {
    if (WaitsForForkChildren(ex))
        return;
    ex.machine.ProgramStatus = Status::stFinished;
    Terminate(ex, ex.Process().time);
}

void Join(Execution& ex) {
    ProcessRecord& process = ex.Process();
    if (process.joincount > 0) {
        --process.joincount;
    } else {
        process.joincount = WaitingInJoin;
        ex.Wait(procBlocked);
    }
}

} // namespace vorlan
