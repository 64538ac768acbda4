// Books the time that a process uses: to the process, to its processor, and to one of the run's totals.
#pragma once

#include "simulator/machine/machine.h"

#include <limits>

namespace vorlan {

// Times later and earlier than any other.
inline constexpr double Never = std::numeric_limits<double>::infinity();
inline constexpr double AtOnce = -Never;

/// Holds copies of the sums, which stay in registers for a whole turn, until Save puts them back.
/// Every charge is added by itself: with varied speeds, a product would round differently.
class TimeMeter {
public:
    TimeMeter(Machine& machine, ProcessRecord& process)
        : process_(process), processor_(machine.ProcessorTable[process.processor]),
          runTotal_(RunTotal(machine, process)), speed_(processor_.speed), time_(process.time),
          runtime_(process.runtime), virtime_(processor_.virtime), brktime_(processor_.brktime),
          pritme_(processor_.pritme), total_(runTotal_ != nullptr ? *runTotal_ : 0) {}

    /// A sequential program would have spent sequentialUnits on the same work.
    void Charge(int32_t units, int32_t sequentialUnits) {
        const double spent = units * speed_;
        time_ += spent;
        runtime_ += spent;
        virtime_ += spent;
        brktime_ += spent;
        pritme_ += spent;
        total_ += process_.counted ? sequentialUnits * speed_ : spent;
    }

    double Time() const { return time_; }

    void Save() const {
        process_.time = time_;
        process_.runtime = runtime_;
        processor_.virtime = virtime_;
        processor_.brktime = brktime_;
        processor_.pritme = pritme_;
        if (runTotal_ != nullptr)
            *runTotal_ = total_;
    }

private:
    static double* RunTotal(Machine& machine, const ProcessRecord& process) {
        if (process.counted)
            return &machine.SeqTime;
        switch (process.overclass) {
        case OverheadClass::initialization: return &machine.InitOverhead;
        case OverheadClass::process: return &machine.ProcOverhead;
        default: return nullptr;
        }
    }

    ProcessRecord& process_;
    ProcessorRecord& processor_;
    double* const runTotal_;
    const double speed_;
    double time_;
    double runtime_;
    double virtime_;
    double brktime_;
    double pritme_;
    double total_;
};

/// Charges the current process. The units may be negative.
inline void ChargeTime(Machine& machine, int32_t units, int32_t sequentialUnits) {
    TimeMeter meter(machine, *machine.CurrentProcess);
    meter.Charge(units, sequentialUnits);
    meter.Save();
}

inline void ChargeTime(Machine& machine, int32_t units) {
    ChargeTime(machine, units, units);
}

} // namespace vorlan
