// Chooses the process that runs next, and advances the clock.
//
// Processes take turns in ring order. Each runs until its own time reaches the clock, and the clock ticks
// whenever the scan comes back to the main process. A process that waits has its time pulled up to the clock.
#pragma once

#include "compiler/program_tables.h"
#include "simulator/machine/machine.h"
#include "simulator/parameters.h"

namespace vorlan {

class Scheduler {
public:
    Scheduler(const ProgramTables& tables, const SimulationParameters& parameters, Machine& machine)
        : tables_(tables), parameters_(parameters), machine_(machine) {}

    /// Sets CurrentProcess, or else ProgramStatus: stDeadlock, or stArithmeticError when the clock would have
    /// to go further than a double can count exactly.
    void ScheduleNext() {
        // By far the commonest case, so it is found without setting up a scan.
        const auto next = std::next(machine_.RingScan);
        if (next != machine_.ProcessRing.end() && next->state == ProcessState::procRunning &&
            next->time < machine_.Clock)
            Choose(next);
        else
            Scan();
    }

private:
    using RingPosition = std::list<ProcessRecord>::iterator;

    void Choose(RingPosition position) {
        machine_.RingScan = position;
        machine_.CurrentProcess = &*position;
    }
    void Scan();
    void PassIdleTime();

    // Each gives true when the process is to run now.
    bool Visit(ProcessRecord& process);
    bool VisitDelayed(ProcessRecord& process);
    bool VisitReady(ProcessRecord& process);
    bool VisitBehindSpinner(ProcessRecord& process, const ProcessRecord& spinner);
    bool VisitSpinning(ProcessRecord& process);
    bool IsDue(double time);

    void Dispatch(ProcessRecord& process);
    void Preempt(ProcessRecord& process);
    ProcessRecord* HolderOfProcessor(const ProcessRecord& process) const;
    bool MustWait(const ProcessRecord& process) const;
    bool HasPaidOnlyToSpin(const ProcessRecord& holder) const;
    bool FacesHeldLock(const ProcessRecord& process) const;
    bool WouldSpin(const ProcessRecord& process) const;
    bool CanGoOn(const ProcessRecord& process) const;
    bool AnythingCanGoOn();
    using ProcessTest = bool (Scheduler::*)(const ProcessRecord&) const;
    /// Whether any process of the ring passes the test; lastPassed keeps the one that passed.
    bool AnyInRing(ProcessTest test, const ProcessRecord*& lastPassed) const;

    const ProgramTables& tables_;
    const SimulationParameters& parameters_;
    Machine& machine_;

    bool allBlocked_ = true; // no visit of this scan has met a process that time alone will let run
    double nextEvent_ = 0;   // the earliest time, seen in this round, at which a process becomes due
    const ProcessRecord* lastAbleToGoOn_ = nullptr;
};

} // namespace vorlan
