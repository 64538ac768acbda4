#include "simulator/engine/scheduler.h"

#include "simulator/engine/time_meter.h"

#include <algorithm>
#include <cmath>

namespace vorlan {
namespace {

using enum ProcessState;

constexpr double LastExactTime = 0x1p53;

/// Deadlock is declared after more visits than this, and at least one to each process.
constexpr size_t DeadlockVisits = 512;

} // namespace

void Scheduler::Scan() {
    std::list<ProcessRecord>& ring = machine_.ProcessRing;
    const size_t visitsForDeadlock = std::max(DeadlockVisits + 1, ring.size());
    allBlocked_ = true;
    nextEvent_ = AtOnce; // the first round is not a whole one, so nothing follows from it

    auto scan = std::next(machine_.RingScan);
    for (size_t visits = 0; !allBlocked_ || visits < visitsForDeadlock; ++visits) {
        if (scan == ring.end()) {
            PassIdleTime();
            if (machine_.ProgramStatus != Status::stRunning)
                return;
            machine_.Clock += ClockTick;
            scan = ring.begin();
        }
        if (scan->IsTerminated()) {
            machine_.EndedProcesses.splice(machine_.EndedProcesses.end(), ring, scan++);
        } else if (Visit(*scan)) {
            Choose(scan);
            return;
        } else {
            ++scan;
        }
    }
    machine_.ProgramStatus = Status::stDeadlock;
}

// A round in which nothing happened repeats until the next event. All but the last of those rounds are left
// out; the last pulls up the times of the waiting processes, just as if none had been.
void Scheduler::PassIdleTime() {
    if (nextEvent_ == Never)
        allBlocked_ = true;
    else if (nextEvent_ > LastExactTime)
        machine_.ProgramStatus = Status::stArithmeticError;
    else if (nextEvent_ >= machine_.Clock + 2 * ClockTick)
        machine_.Clock += (std::floor((nextEvent_ - machine_.Clock) / ClockTick) - 2) * ClockTick;
    nextEvent_ = Never;
}

bool Scheduler::Visit(ProcessRecord& process) {
    switch (process.state) {
    case procRunning: return IsDue(process.time);
    case procDelayed: return VisitDelayed(process);
    case procReady: return VisitReady(process);
    case procSpinning: return VisitSpinning(process);
    default: process.time = machine_.Clock; return false;
    }
}

bool Scheduler::IsDue(double time) {
    allBlocked_ = false;
    nextEvent_ = std::min(nextEvent_, time);
    return time < machine_.Clock;
}

bool Scheduler::VisitDelayed(ProcessRecord& process) {
    if (!IsDue(process.waketime)) {
        process.time = machine_.Clock;
        return false;
    }
    machine_.SetState(process, procReady);
    process.time = std::max(process.time, process.waketime);
    return VisitReady(process);
}

bool Scheduler::VisitReady(ProcessRecord& process) {
    const ProcessRecord* const holder = HolderOfProcessor(process);
    if (holder == nullptr) {
        Dispatch(process);
        return true;
    }
    if (!MustWait(process)) {
        Preempt(process);
        return true;
    }
    if (holder->state == procSpinning && FacesHeldLock(*holder))
        return VisitBehindSpinner(process, *holder);
    allBlocked_ = false;
    process.time = machine_.Clock;
    return false;
}

// Spinning uses no processor time, so the spinner never reaches the switch limit. It has to give way to a
// process that may release its lock.
bool Scheduler::VisitBehindSpinner(ProcessRecord& process, const ProcessRecord& spinner) {
    if (!WouldSpin(process)) {
        const auto lock = machine_.LockHolders.find(machine_.Stack[spinner.t]);
        const bool tookTheLock = lock != machine_.LockHolders.end() && lock->second == &process;
        if (tookTheLock || !AnythingCanGoOn()) {
            Preempt(process);
            return true;
        }
        allBlocked_ = false;
    }
    process.time = machine_.Clock;
    return false;
}

bool Scheduler::VisitSpinning(ProcessRecord& process) {
    if (FacesHeldLock(process)) {
        process.time = machine_.Clock;
        return false;
    }
    if (!IsDue(process.time))
        return false;
    // Its time was pulled down to the clock while it spun, and others may have run here since it last ran.
    process.time = std::max(process.time, machine_.ProcessorTable[process.processor].latest);
    machine_.SetState(process, procRunning);
    return true;
}

// Whoever ran there last may be ahead of the process, after a DURATION, a creation or its end; the process
// starts where that one stopped, and a process that waited for the processor takes up the lead it had.
void Scheduler::Dispatch(ProcessRecord& process) {
    ProcessorRecord& processor = machine_.ProcessorTable[process.processor];
    process.time = std::max(process.time, processor.latest);
    processor.starttime = processor.virtime;
    processor.switchedAt = -Never;
    processor.runproc = &process;
    machine_.SetState(process, procRunning);
}

void Scheduler::Preempt(ProcessRecord& process) {
    machine_.SetState(*HolderOfProcessor(process), procReady);
    Dispatch(process);
    machine_.CurrentProcess = &process;
    ChargeTime(machine_, parameters_.SwitchTime, 0);
    ProcessorRecord& processor = machine_.ProcessorTable[process.processor];
    processor.switchedAt = processor.virtime;
}

// Another process's instruction can delay or block a runproc, which then holds its processor no longer.
ProcessRecord* Scheduler::HolderOfProcessor(const ProcessRecord& process) const {
    ProcessRecord* const runproc = machine_.ProcessorTable[process.processor].runproc;
    const bool holds =
        runproc != nullptr && (runproc->state == procRunning || runproc->state == procSpinning);
    return holds ? runproc : nullptr;
}

bool Scheduler::MustWait(const ProcessRecord& process) const {
    const ProcessorRecord& processor = machine_.ProcessorTable[process.processor];
    const ProcessRecord* const holder = HolderOfProcessor(process);
    return holder != nullptr && (processor.starttime + parameters_.SwitchLimit > processor.virtime ||
                                 holder->precedence > process.precedence || HasPaidOnlyToSpin(*holder));
}

// Spinning uses no processor time. A process that paid for its switch and has fetched no more than the lock
// at which it spins, or the instruction before it, has not had a turn yet; where the switch time and one
// fetch reach the switch limit, it would lose the processor at once to another that only spins too, and they
// would take it from one another for ever, each switch booking the processor further past the clock. So it
// keeps the processor until it has had a turn, as it does wherever the switch limit is larger.
bool Scheduler::HasPaidOnlyToSpin(const ProcessRecord& holder) const {
    const ProcessorRecord& processor = machine_.ProcessorTable[holder.processor];
    const bool spins = holder.state == procSpinning ? FacesHeldLock(holder) : WouldSpin(holder);
    return spins && processor.virtime <= processor.switchedAt + processor.speed;
}

// For a process that stands at a lock instruction. A spoilt address counts as a free lock, so that the
// instruction runs and halts.
bool Scheduler::FacesHeldLock(const ProcessRecord& process) const {
    const int32_t lock = machine_.Stack[process.t];
    return InMemory(lock) && machine_.Stack[lock] != FreeLock;
}

bool Scheduler::WouldSpin(const ProcessRecord& process) const {
    return tables_.CodeArray[process.pc].Op == Opcode::lock && FacesHeldLock(process);
}

bool Scheduler::CanGoOn(const ProcessRecord& process) const {
    switch (process.state) {
    case procRunning:
    case procDelayed: return true;
    case procSpinning: return !FacesHeldLock(process);
    case procReady: return !MustWait(process);
    default: return false;
    }
}

bool Scheduler::AnythingCanGoOn() {
    return AnyInRing(&Scheduler::CanGoOn, lastAbleToGoOn_);
}

// The answer is mostly yes, and for the same reason as the last time, so the process that passed last is
// tried first.
bool Scheduler::AnyInRing(ProcessTest test, const ProcessRecord*& lastPassed) const {
    if (lastPassed != nullptr && (this->*test)(*lastPassed))
        return true;
    const auto passing = std::find_if(machine_.ProcessRing.begin(), machine_.ProcessRing.end(),
                                      [&](const ProcessRecord& process) { return (this->*test)(process); });
    lastPassed = passing == machine_.ProcessRing.end() ? nullptr : &*passing;
    return lastPassed != nullptr;
}

} // namespace vorlan
