// Processes, and the processors on which they run.
#pragma once

#include "compiler/program_tables.h"
#include "simulator/machine/link_slots.h"
#include "simulator/machine/process_state.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace vorlan {

inline constexpr int32_t NoFrame = -1;
inline constexpr int32_t NoTarget = -1;
inline constexpr int32_t WaitingInJoin = -1;

/// The words that a FORK or FORALL child has for its own expressions and FORALL indexes.
inline constexpr int32_t BaseBlockSize = 30;

/// A reader that finds the channel busy gets a ticket: a later time, at which it repeats the read.
enum class ChannelReadState : uint8_t { readNone, readAtChannel, readTicket };

/// Where the time goes that does not count as sequential time.
enum class OverheadClass : uint8_t { initialization = 1, process, none };

/// No process preempts one with a higher precedence.
enum class Precedence : uint8_t { normal, creating };

/// A call in progress. The program can spoil a frame's header through a dangling pointer, but not this.
struct CallRecord {
    int32_t base = 0;
    int32_t size = 0;
    int32_t routine = 0;
    int32_t callerTop = 0;
    int32_t callerLimit = 0;
    int32_t callerBase = 0;
    int32_t returnTo = 0;
};

struct ProcessRecord {
    // What the scheduler reads at each visit comes first, to share a cache line.
    ProcessState state = ProcessState::procReady; // changed through Machine::SetState only
    bool stateNoted = false;                      // it is in Machine::NotedProcesses
    Precedence precedence = Precedence::normal;
    bool counted = true; // its time counts as sequential time
    int32_t processor = 0;
    double time = 0;    // its own virtual time
    double runtime = 0; // the processor time that it has used

    int32_t t = 0;     // top of the expression stack
    int32_t pc = 0;    // the next instruction
    int32_t limit = 0; // the last word that the expression stack may use
    /// A second processor whose words it may touch while it evaluates the arguments of a forked call.
    int32_t target = NoTarget;
    std::array<int32_t, MaxLevel + 1> display{}; // the frame of each static level from 1, or NoFrame

    int32_t b = 0;         // the frame being executed
    int32_t basestart = 0; // the first word of its base block
    int32_t copied = 0;    // how many FORALL indexes begin the base block
    int32_t groupbase = 0; // the word with the current index of the FORALL that it executes
    int32_t id = 0;
    double waketime = 0;
    OverheadClass overclass = OverheadClass::none;
    ChannelReadState chanstate = ChannelReadState::readNone;
    bool paramflag = false; // a FORALL child past the first index of its group: it has already moved

    ProcessRecord* parent = nullptr;
    int32_t forallkids = 0; // live FORALL children
    int32_t forkkids = 1;   // live FORK children, and itself until it reaches its end
    int32_t joincount = 0;  // FORK children that have ended and were not joined, or WaitingInJoin
    // When it learns of the last end of such a child.
    double forallend = 0;
    double forkend = 0;
    double forkdone = 0; // the latest time at which such a child has ended

    std::vector<CallRecord> calls;

    bool IsTerminated() const { return state == ProcessState::procTerminated; }
};

enum class ProcessorStatus : uint8_t { cpuNeverUsed, cpuIdle, cpuReserved, cpuBusy };

struct ProcessorRecord {
    // Busy time: since the start, since the last continue or step, and in the current profile interval.
    double virtime = 0;
    double brktime = 0;
    double pritme = 0;
    double speed = 1;     // what one time unit costs here
    double starttime = 0; // virtime when runproc was dispatched
    /// virtime when the switch to runproc had been paid, or -infinity when it was given without a switch.
    double switchedAt = -std::numeric_limits<double>::infinity();
    /// The latest time that a charge has given any of its processes. One that it is given to next starts
    /// no earlier: a processor runs one process at a time.
    double latest = 0;
    ProcessRecord* runproc = nullptr;
    int32_t numproc = 0; // live processes
    ProcessorStatus status = ProcessorStatus::cpuNeverUsed;
    LinkSlots linkres;

    bool WasUsed() const { return status != ProcessorStatus::cpuNeverUsed; }
};

} // namespace vorlan
