// The simulated parallel computer during one run: memory, processes, processors, channels and time.
#pragma once

#include "compiler/program_tables.h"
#include "simulator/machine/channel.h"
#include "simulator/machine/free_storage.h"
#include "simulator/machine/limits.h"
#include "simulator/machine/pair_list.h"
#include "simulator/machine/process.h"
#include "simulator/machine/segment_list.h"
#include "simulator/machine/status.h"
#include "simulator/machine/word.h"
#include "simulator/machine/zeroed_array.h"
#include "simulator/parameters.h"

#include <array>
#include <deque>
#include <list>
#include <unordered_map>
#include <vector>

namespace vorlan {

/// Whether all n words from the address on lie in the memory. Any word that is read from Stack can have
/// been spoilt by a dangling pointer, so it must pass this before it is used as an address.
constexpr bool InMemory(int64_t address, int64_t n = 1) {
    return address >= 0 && n >= 0 && address + n <= StackSize;
}

struct Machine {
    /// A machine whose main process is about to execute the first instruction of a clean compile.
    Machine(const ProgramTables& tables, const SimulationParameters& parameters);
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    ZeroedArray<int32_t> Stack{StackSize};
    ZeroedArray<double> RealStore{StackSize};
    /// The processor that owns each word, or TemporaryOwner; for a child's copy of a FORALL index, the
    /// address of the index variable.
    ZeroedArray<int32_t> OwnerTags{StackSize};
    FreeBlockList FreeBlocks;
    SegmentList Segments;
    PairList HeapBlocks;
    /// For the address of each lock that has been taken, the process that took it last.
    std::unordered_map<int32_t, const ProcessRecord*> LockHolders;

    double RealAt(int32_t address) const { return WordToReal(Stack[address], RealStore[address]); }

    /// In the order of their numbers. A process that has ended stays until the scheduler next meets it.
    std::list<ProcessRecord> ProcessRing;
    std::list<ProcessRecord>::iterator RingScan;
    /// Where the scheduler then puts it, so that no pointer to a process ever dangles.
    std::list<ProcessRecord> EndedProcesses;
    ProcessRecord* CurrentProcess = nullptr;
    int32_t ProcessCount = 1;
    /// Those whose state was set since the states were last recorded.
    std::vector<ProcessRecord*> NotedProcesses;

    const ProcessRecord& MainProcess() const { return ProcessRing.front(); }
    bool HasEnded() const { return MainProcess().IsTerminated(); }
    /// The process with that number in the ring, in whatever state; or null.
    const ProcessRecord* FindProcess(int32_t id) const;

    /// A process that has ended stays ended, whoever still means to wake it.
    void SetState(ProcessRecord& process, ProcessState state) {
        if (process.IsTerminated())
            return;
        process.state = state;
        if (!process.stateNoted)
            NotedProcesses.push_back(&process);
        process.stateNoted = true;
    }

    std::array<ProcessorRecord, MaxProcessors> ProcessorTable;
    int32_t ProcessorsUsed = 1;

    void UseProcessor(ProcessorRecord& processor, ProcessorStatus status) {
        if (!processor.WasUsed())
            ++ProcessorsUsed;
        processor.status = status;
    }

    /// The open channels; channel n is entry n - 1.
    std::deque<ChannelEntry> ChannelTable;
    int32_t MessageCount = 0;

    /// Null for a number that names no open channel.
    const ChannelEntry* FindChannel(int32_t number) const;

    double Clock = 0;
    double SeqTime = 0;
    double InitOverhead = 0;
    double ProcOverhead = 0;

    Status ProgramStatus = Status::stRunning;
    /// Set during a WRITE statement: the process keeps the machine, so that lines do not interleave.
    bool Uninterruptible = false;
    /// A stop has undone the fetch of CurrentProcess's next instruction, which has had its turn already: when
    /// the run goes on, it runs first, wherever the process's time has got to.
    bool FetchUndone = false;
    int64_t OutputColumn = 0;
    int32_t OutputLineCount = 0;

    /// Stops the program as at a break, unless the same instruction has halted it.
    void Break() {
        if (ProgramStatus == Status::stRunning)
            ProgramStatus = Status::stBreak;
    }
};

} // namespace vorlan
