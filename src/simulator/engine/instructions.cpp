/*
 * Hands a fetched instruction to the function that carries it out. Calls and returns are tried
 * first, then the switch picks out the instructions that concern processes, channels, input and
 * output, and what is left goes to ExecutePlainInstruction. The few that only change a flag, the
 * program counter or the time are done here. The fetch has already moved pc on and charged one
 * unit, which is why some cases refund it.
 */
#include "simulator/engine/instructions.h"

#include "simulator/engine/plain_instructions.h"

namespace vorlan {
namespace {

void StopCounting(Execution& ex, OverheadClass overhead) {
    // Refunded before counted changes, so the unit is given back under the same setting as it was
    // charged. ResumeCounting keeps this order too.
    ex.RefundFetch();
    ex.Process().counted = false;
    ex.Process().overclass = overhead;
}

void ResumeCounting(Execution& ex) {
    ex.RefundFetch();
    ex.Process().counted = true;
}

// The creator goes on behind the child's code, and its time counts again after the StopCounting of
// forkstart.
void JumpOverChild(Execution& ex, int32_t target) {
    ex.Process().pc = target;
    ex.Process().counted = true;
}

} // namespace

void ExecuteInstruction(Execution& ex, const Instruction& instruction) {
    // These operations have no case below, so they must be dealt with before the switch.
    if (ExecuteCallOrReturn(ex, instruction))
        return;
    const int32_t x = instruction.X;
    const int32_t y = instruction.Y;
    switch (instruction.Op) {
        using enum Opcode;
    case endvarblock: return EndVarBlock(ex);
    case stdfunc: return CallStandardFunction(ex, static_cast<StandardFunction>(y));

    case loadblock: return LoadBlock(ex, y);
    case cpblock: return CopyBlock(ex, x, instruction.Flag());
    case copyforsend: return CopyForSend(ex, y);
    case newblock: return NewBlock(ex, y);
    case disposeblock: return DisposeBlock(ex);
    case lock: return Lock(ex);
    case unlock: return Unlock(ex);

    case read: return Read(ex, static_cast<TypeCode>(y));
    case readln: return ReadLine(ex);
    // Until writeend, reaching the clock does not end the process's turn, so the items of one
    // WRITE stay together. A process that stops running still loses its turn.
    case writebegin: ex.machine.Uninterruptible = true; return;
    case writeend: ex.machine.Uninterruptible = false; return;
    case writestring: return WriteString(ex, y);
    case write: return Write(ex, static_cast<TypeCode>(y));
    case writewidth: return WriteWidth(ex, static_cast<TypeCode>(y));
    case writereal: return WriteReal(ex);
    case writeln: return WriteLine(ex);

    // The number of units is popped from the stack and comes on top of the fetch.
    case duration: return ex.ChargeTime(ex.Pop());
    case seqoff: return StopCounting(ex, OverheadClass::initialization);
    case seqon: return ResumeCounting(ex);

    case forkstart: return StopCounting(ex, OverheadClass::none);
    case newproc: return NewProcess(ex, ChildKind::fork, instruction.Flag());
    case forkjump: return JumpOverChild(ex, y);
    case parameval: return ParametersEvaluated(ex, y);
    case endproc: return EndProcess(ex, ChildKind::fork);
    case join: return Join(ex);
    case halt: return EndProgram(ex);

    case forallbegin: return ForallBegin(ex);
    case groupstart: return GroupStart(ex, y);
    case loadgroupbase: return LoadGroupBase(ex);
    case newforallproc: return NewProcess(ex, ChildKind::forall, instruction.Flag());
    case groupstep: return GroupStep(ex, x, instruction.Flag());
    case endforallproc: return EndProcess(ex, ChildKind::forall);
    case groupnext: return GroupNext(ex, y);
    case forallwait: return ForallWait(ex);

    case chooseprocessor: return ChooseProcessor(ex);
    case portsimple: return PortWords(ex, 1);
    case portblock: return PortWords(ex, y);
    case portindex: return PortIndex(ex);
    case portrangestart: return PortRangeStart(ex, y);
    case portrangeend: return PortRangeEnd(ex, y);

    case wrchan:
    // Both share one function, which looks at Op again to see whether the integer must be sent as
    // a real.
    case wrchaninttoreal: return WriteChannel(ex, instruction);
    case rdchan: return ReadChannel(ex, instruction, ChannelOperand::variable);
    case rdchanindirect: return ReadChannel(ex, instruction, ChannelOperand::varParameter);
    case rdchantop: return ReadChannel(ex, instruction, ChannelOperand::onTop);
    case testchan: return TestChannel(ex, instruction, ChannelOperand::variable);
    case testchanindirect: return TestChannel(ex, instruction, ChannelOperand::varParameter);
    case testchantop: return TestChannel(ex, instruction, ChannelOperand::onTop);

    // Only in the fast loop's copy of the code; listed so that no instruction can take their numbers.
    case joinedLoadAddressThenValue:
    case joinedLoadValueThenIndex:
    default: return ExecutePlainInstruction(ex, instruction);
    }
}

} // namespace vorlan
