// Arrays and records as a whole, the heap, and spin locks.
#include "simulator/engine/instructions.h"

#include <algorithm>

namespace vorlan {
namespace {

// The charge is a whole-number division: 14 words cost 2 units, and fewer than 5 cost nothing.
constexpr int32_t WordsCopiedPerTimeUnit = 5;

// Only the reads are traced and recorded. The targets are the process's own stack top or a fresh
// temporary block, not variables of the program.
void ReadWords(Execution& ex, int32_t from, int32_t to, int32_t size) {
    for (int32_t word = 0; word < size; ++word) {
        ex.Trace(from + word);
        ex.Record(from + word, AccessKind::maRead);
        ex.CopyWord(from + word, to + word);
    }
}

/// A value received from a channel stands in a temporary block, which is used up by being copied.
void FinishCopy(Execution& ex, int32_t source, int32_t size) {
    // The first word's owner speaks for the whole block, since CopyForSend tags all its words
    // alike; an empty block has no word to look at. This must come after the copying, as the
    // source may be given up here.
    if (size > 0 && ex.machine.OwnerTags[source] == TemporaryOwner)
        ex.FreeStorage(source, size);
    ex.ChargeTime(size / WordsCopiedPerTimeUnit);
}

} // namespace

void LoadBlock(Execution& ex, int32_t size) {
    ProcessRecord& process = ex.Process();
    const int32_t source = Execution::Address(ex.Pop(), size);
    ex.CheckLocalReference(source);
    // The room is tested before a word is written: with t at 95 and a limit of 100, 5 words fit
    // and 6 halt. t is raised only once the words are in place.
    if (size > process.limit - process.t)
        throw Halt{Status::stExpressionOverflow};
    ReadWords(ex, source, process.t + 1, size);
    process.t += size;
}

// The source address lies above the target's. Both blocks are checked before the first word moves.
void CopyBlock(Execution& ex, int32_t size, bool throughVarParameter) {
    const int32_t source = Execution::Address(ex.Pop(), size);
    const int32_t target = Execution::Address(ex.Pop(), size);
    ex.CheckLocalReference(source);
    ex.CheckTarget(target, size, throughVarParameter);
    for (int32_t word = 0; word < size; ++word) {
        ex.Trace(target + word);
        ex.Trace(source + word);
        ex.Record(target + word, AccessKind::maWrite);
        ex.Record(source + word, AccessKind::maRead);
        ex.CopyWord(source + word, target + word);
    }
    FinishCopy(ex, source, size);
}

// Replaces the address on top by that of a private copy, so later changes to the source do not
// reach the message. If the source is itself a received temporary, FinishCopy frees it.
void CopyForSend(Execution& ex, int32_t size) {
    const int32_t copy = ex.AllocStorage(std::max(size, 1));
    const int32_t source = Execution::Address(ex.Top(), size);
    ex.CheckLocalReference(source);
    ReadWords(ex, source, copy, size);
    std::fill_n(&ex.machine.OwnerTags[copy], size, TemporaryOwner);
    ex.Top() = copy;
    FinishCopy(ex, source, size);
}

void NewBlock(Execution& ex, int32_t size) {
    Machine& machine = ex.machine;
    // Even an empty type takes one word.
    size = std::max(size, 1);
    const int32_t block = ex.AllocStorage(size);
    const int32_t pointer = Execution::Address(ex.Pop());
    std::fill_n(&machine.OwnerTags[block], size, ex.Process().processor);
    std::fill_n(&machine.Stack[block], size, 0);
    machine.Stack[pointer] = block;
    ex.Record(pointer, AccessKind::maWrite);
    machine.HeapBlocks.Append({pointer, block, size});
}

void DisposeBlock(Execution& ex) {
    const int32_t pointer = Execution::Address(ex.Pop());
    // The lookup goes by the block's address, not by the variable. If p and q both hold 500,
    // disposing of p removes the entry, and disposing of q then halts, unless 500 has been given
    // out again.
    const std::optional<PairNode> live = ex.machine.HeapBlocks.Remove(ex.machine.Stack[pointer]);
    if (!live)
        throw Halt{Status::stIllegalReference};
    ex.FreeStorage(live->block, live->size);
    ex.Record(pointer, AccessKind::maWrite);
    ex.machine.Stack[pointer] = NilPointer;
}

void Lock(Execution& ex) {
    Machine& machine = ex.machine;
    const int32_t lock = Execution::Address(ex.Top());
    ex.Check(lock);
    // The test and the taking happen within one instruction, so no other process can come between
    // them.
    if (machine.Stack[lock] == FreeLock) {
        machine.Stack[lock] = HeldLock;
        machine.LockHolders[lock] = &ex.Process();
        ex.Record(lock, AccessKind::maLock);
        ex.Pop();
    } else {
        // The address stays on the stack: the scheduler watches it, and this instruction runs again.
        ex.Record(lock, AccessKind::maSpin);
        machine.SetState(ex.Process(), ProcessState::procSpinning);
        // pc has already moved past this instruction, so one step back makes it the next to run.
        --ex.Process().pc;
    }
}

// Nobody is woken here: a spinning process runs Lock again once the scheduler sees the word free.
void Unlock(Execution& ex) {
    const int32_t lock = Execution::Address(ex.Pop());
    ex.Check(lock);
    ex.Record(lock, AccessKind::maUnlock);
    ex.machine.Stack[lock] = FreeLock;
}

} // namespace vorlan
