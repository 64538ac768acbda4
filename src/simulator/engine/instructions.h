// The instructions that are not plain. Each acts for the current process, after it has been fetched.
#pragma once

#include "simulator/engine/execution.h"

namespace vorlan {

/// Executes any instruction. May throw Halt.
void ExecuteInstruction(Execution& ex, const Instruction& instruction);

// call_instructions.cpp
void MarkStack(Execution& ex, int32_t routine);
void Call(Execution& ex, int32_t lastParameterOffset);
void ExitProcedure(Execution& ex);
void ExitFunction(Execution& ex);
void EndVarBlock(Execution& ex);
/// The process no longer uses the frame. The last one to leave it frees it.
void LeaveFrame(Execution& ex, int32_t frame);

/// Executes the instruction if it is a call or a return, which concern the current process only, and tells
/// whether it was one. May throw Halt.
inline bool ExecuteCallOrReturn(Execution& ex, const Instruction& instruction) {
    switch (instruction.Op) {
        using enum Opcode;
    case markstack: MarkStack(ex, instruction.Y); return true;
    case call: Call(ex, instruction.Y); return true;
    case exitproc: ExitProcedure(ex); return true;
    case exitfunc: ExitFunction(ex); return true;
    case joinedLoadAddressThenValue: // as in ExecuteInstruction
    case joinedLoadValueThenIndex:
    default: return false;
    }
}

// memory_instructions.cpp
void LoadBlock(Execution& ex, int32_t size);
void CopyBlock(Execution& ex, int32_t size, bool throughVarParameter);
void CopyForSend(Execution& ex, int32_t size);
void NewBlock(Execution& ex, int32_t size);
void DisposeBlock(Execution& ex);
void Lock(Execution& ex);
void Unlock(Execution& ex);

// standard_functions.cpp
void CallStandardFunction(Execution& ex, StandardFunction function);

// io_instructions.cpp
void Read(Execution& ex, TypeCode type);
void ReadLine(Execution& ex);
void WriteString(Execution& ex, int32_t start);
void Write(Execution& ex, TypeCode type);
void WriteWidth(Execution& ex, TypeCode type);
void WriteReal(Execution& ex);
void WriteLine(Execution& ex);

// process_instructions.cpp
enum class ChildKind { fork, forall };
void NewProcess(Execution& ex, ChildKind kind, bool startsWithCall);
void ParametersEvaluated(Execution& ex, int32_t parameterWords);
void EndProcess(Execution& ex, ChildKind kind);
void EndProgram(Execution& ex);
void Join(Execution& ex);

// forall_instructions.cpp
void ForallBegin(Execution& ex);
void GroupStart(Execution& ex, int32_t exit);
void GroupNext(Execution& ex, int32_t clause);
void ForallWait(Execution& ex);
void GroupStep(Execution& ex, int32_t body, bool bodyIsCall);
void LoadGroupBase(Execution& ex);
/// Gives a new child the first and last index of the group that its creator has reached.
void PassGroup(Execution& ex, ProcessRecord& child);

// placement_instructions.cpp
void ChooseProcessor(Execution& ex);
void PortWords(Execution& ex, int32_t count);
void PortIndex(Execution& ex);
void PortRangeStart(Execution& ex, int32_t exit);
void PortRangeEnd(Execution& ex, int32_t start);

// channel_instructions.cpp
enum class ChannelOperand { variable, varParameter, onTop };
void WriteChannel(Execution& ex, const Instruction& instruction);
void ReadChannel(Execution& ex, const Instruction& instruction, ChannelOperand operand);
void TestChannel(Execution& ex, const Instruction& instruction, ChannelOperand operand);

} // namespace vorlan
