// FORALL. The creator makes one child for each group of indexes; a child runs the body once for each index.
#include "simulator/engine/instructions.h"

#include <algorithm>

namespace vorlan {
namespace {

/// The words that the creator keeps on its stack, by their depth.
enum LoopControl : int32_t { GroupSize, FinalValue, CurrentIndex, IndexAddress, LoopControlSize };

/// Those that a child keeps.
enum GroupControl : int32_t { LastOfGroup, OwnIndex, GroupControlSize };

} // namespace

void ForallBegin(Execution& ex) {
    ProcessRecord& creator = ex.Process();
    creator.forallkids = 0;
    creator.counted = false;
    creator.overclass = OverheadClass::process;
}

void GroupStart(Execution& ex, int32_t exit) {
    ProcessRecord& creator = ex.Process();
    creator.groupbase = creator.t - CurrentIndex;
    if (ex.Top(GroupSize) <= 0)
        throw Halt{Status::stIllegalGroupSize};
    if (ex.Top(CurrentIndex) > ex.Top(FinalValue)) {
        creator.t -= LoopControlSize;
        creator.pc = exit;
    } else {
        creator.precedence =
            Precedence::creating; // its children must not preempt it while it is still creating
    }
}

void LoadGroupBase(Execution& ex) {
    ex.Push(ex.machine.Stack[ex.Process().groupbase]);
    ex.RefundFetch();
}

void PassGroup(Execution& ex, ProcessRecord& child) {
    Machine& machine = ex.machine;
    if (child.t + GroupControlSize > child.limit) {
        machine.ProgramStatus = Status::stExpressionOverflow;
        return;
    }
    child.t += GroupControlSize;
    ++child.copied;
    const int32_t index = child.t - OwnIndex;
    machine.Stack[index] = ex.Top(CurrentIndex);
    machine.OwnerTags[index] = ex.Top(IndexAddress);
    machine.RealStore[index] = child.pc;
    const int64_t last = int64_t{ex.Top(CurrentIndex)} + ex.Top(GroupSize) - 1;
    machine.Stack[child.t - LastOfGroup] = static_cast<int32_t>(std::min<int64_t>(last, ex.Top(FinalValue)));
}

void GroupNext(Execution& ex, int32_t clause) {
    ProcessRecord& creator = ex.Process();
    const int64_t next = int64_t{ex.Top(CurrentIndex)} + ex.Top(GroupSize);
    if (next <= ex.Top(FinalValue)) {
        ex.Top(CurrentIndex) = static_cast<int32_t>(next);
        creator.pc = clause;
    } else {
        creator.t -= LoopControlSize;
        creator.precedence = Precedence::normal;
    }
}

void ForallWait(Execution& ex) {
    if (ex.Process().forallkids > 0)
        ex.Wait(ProcessState::procBlocked);
    ex.Process().counted = true;
}

void GroupStep(Execution& ex, int32_t body, bool bodyIsCall) {
    ProcessRecord& child = ex.Process();
    if (ex.Top(OwnIndex) >= ex.Top(LastOfGroup))
        return;
    ++ex.Top(OwnIndex);
    child.pc = body;
    if (bodyIsCall) {
        // The child has left its creator's processor, but the next arguments may still name words there.
        child.target = child.parent->processor;
        child.paramflag = true;
    }
}

} // namespace vorlan
