// Calls and returns. markstack takes a frame and moves the expression stack into it, so that the arguments
// are evaluated in their places; call completes the frame and enters the routine.
#include "simulator/engine/instructions.h"
#include "simulator/machine/frame.h"

#include <algorithm>

namespace vorlan {
namespace {

constexpr int32_t CallTime = 3;

bool HeaderIsIntact(const int32_t* frame, const CallRecord& call) {
    return frame[FrameReturn] == call.returnTo && frame[FrameDynamicLink] == call.callerBase &&
           frame[FrameRoutine] == call.routine && frame[FrameBlockSize] == call.size &&
           frame[FrameCallerTop] == call.callerTop;
}

/// Tags the words of a frame with their owner. The expression stack's part has a fixed length, so the
/// compiler writes it out in a few wide stores instead of a loop.
void TagFrame(int32_t* owners, int32_t base, int32_t expressions, int32_t owner) {
    std::fill(owners + base, owners + expressions, owner);
    std::fill_n(owners + expressions, ExpressionStackSize, owner);
}

/// Goes back to the caller's frame and expression stack.
CallRecord Return(Execution& ex) {
    ProcessRecord& process = ex.Process();
    const CallRecord call = process.calls.back();
    if (call.base != process.b || !HeaderIsIntact(&ex.machine.Stack[call.base], call))
        throw Halt{Status::stIllegalReference};
    LeaveFrame(ex, call.base);

    process.calls.pop_back();
    process.display[ex.tables.tab[call.routine].LEV + 1] = NoFrame;
    process.t = call.callerTop;
    process.limit = call.callerLimit;
    process.b = call.callerBase;
    ex.machine.Segments.FindOrAdd(process.id).DropLast();
    return call;
}

} // namespace

void MarkStack(Execution& ex, int32_t routine) {
    ProcessRecord& process = ex.Process();
    SegmentNode& segments = ex.machine.Segments.FindOrAdd(process.id);
    const int64_t words = int64_t{ex.tables.btab[ex.tables.tab[routine].REF].VSIZE} + ExpressionStackSize;
    const std::optional<int32_t> start = ex.machine.FreeBlocks.AllocStorage(words);
    if (!start) {
        // A frame that does not fit still begins a segment, at the caller's top, as one that fits does.
        segments.MarkStart(process.t);
        throw Halt{Status::stStorageOverflow};
    }
    const int32_t base = *start;
    const auto size = static_cast<int32_t>(words);
    process.calls.push_back({.base = base,
                             .size = size,
                             .routine = routine,
                             .callerTop = process.t,
                             .callerLimit = process.limit,
                             .callerBase = process.b});

    int32_t* const frame = &ex.machine.Stack[base];
    frame[FrameCallerTop] = process.t;
    frame[FrameDynamicLink] = size - 1; // until the call
    frame[FrameRoutine] = routine;
    process.t = base + FrameHeaderSize - 1;
    process.limit = base + size - 1;
    segments.MarkStart(process.t);
}

void Call(Execution& ex, int32_t lastParameterOffset) {
    Machine& machine = ex.machine;
    ProcessRecord& process = ex.Process();
    CallRecord& call = process.calls.back();
    if (process.t - lastParameterOffset != call.base)
        throw Halt{Status::stIllegalReference};
    const IdentifierEntry& routine = ex.tables.tab[call.routine];
    call.returnTo = process.pc;

    int32_t* const frame = &machine.Stack[call.base];
    frame[FrameReturn] = call.returnTo;
    frame[FrameStaticLink] = process.display[routine.LEV];
    frame[FrameDynamicLink] = process.b;
    frame[FrameShareCount] = 1;
    frame[FrameBlockSize] = call.size;
    // The variables follow the parameters, and the expression stack ends the frame.
    const int32_t firstVariable = process.t + 1;
    const int32_t end = call.base + call.size;
    const int32_t expressions = end - ExpressionStackSize;
    std::fill(&machine.Stack[firstVariable], machine.Stack.Data() + end, 0);
    std::fill(&machine.RealStore[firstVariable], machine.RealStore.Data() + end, 0.0);
    TagFrame(machine.OwnerTags.Data(), call.base, expressions, process.processor);

    std::fill(process.display.begin() + routine.LEV + 1, process.display.end(), NoFrame);
    process.display[routine.LEV + 1] = call.base;
    process.b = call.base;
    process.t = expressions - 1;
    process.pc = routine.ADR;
    ex.ChargeTime(CallTime);

    machine.Segments.FindOrAdd(process.id).MarkEnd(process.t);
    // The charts name a child after the routine that it calls.
    if (process.parent != nullptr)
        ex.RecordProcessEvent(process, ProcessEventKind::creation, machine.Clock);
}

void ExitProcedure(Execution& ex) {
    ex.Process().pc = Return(ex).returnTo;
}

void ExitFunction(Execution& ex) {
    const CallRecord call = Return(ex);
    ex.Process().pc = call.returnTo;
    ex.CopyWord(call.base + FrameResult, ex.RaiseTop());
}

void EndVarBlock(Execution& ex) {
    Return(ex);
}

void LeaveFrame(Execution& ex, int32_t frame) {
    int32_t& users = ex.machine.Stack[frame + FrameShareCount];
    if (users > 1)
        --users;
    else if (users == 1 && frame != MainFrame)
        ex.FreeStorage(frame, ex.machine.Stack[frame + FrameBlockSize]);
    else
        throw Halt{Status::stIllegalReference};
}

} // namespace vorlan
