// Books the time that a process uses: to the process, to its processor, and to one of the run's totals.
#pragma once

#include "simulator/machine/machine.h"

#include <algorithm>
#include <limits>

namespace vorlan {

// Times later and earlier than any other.
inline constexpr double Never = std::numeric_limits<double>::infinity();
inline constexpr double AtOnce = -Never;

/// The run's total to which the process's time goes, if any.
inline double* RunTotal(Machine& machine, const ProcessRecord& process) {
    if (process.counted)
        return &machine.SeqTime;
    switch (process.overclass) {
    case OverheadClass::initialization: return &machine.InitOverhead;
    case OverheadClass::process: return &machine.ProcOverhead;
    default: return nullptr;
    }
}

/// The processor's latest time is kept when a turn saves its sums, not at each charge: within a turn the time
/// only grows, and nobody else takes the processor before the turn has ended.
inline void NoteLatest(ProcessorRecord& processor, double time) {
    processor.latest = std::max(processor.latest, time);
}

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

    void ChargeUnit() { Charge(1, 1); }

    double Time() const { return time_; }

    /// Takes up the sums again, after others have charged the process.
    void Load() {
        time_ = process_.time;
        runtime_ = process_.runtime;
        virtime_ = processor_.virtime;
        brktime_ = processor_.brktime;
        pritme_ = processor_.pritme;
        total_ = runTotal_ != nullptr ? *runTotal_ : 0;
    }

    /// Before a call or a return, which charge the process themselves.
    void SaveTime() const { SaveSums(); }
    /// When the loop ends after one; SaveTime has put the sums back.
    void SaveRest() const { NoteLatest(processor_, process_.time); }
    static double Unsaved() { return 0; }

    void Save() const {
        SaveSums();
        // A turn's charges only add, but a single one may be negative.
        NoteLatest(processor_, time_);
    }

private:
    void SaveSums() const {
        process_.time = time_;
        process_.runtime = runtime_;
        processor_.virtime = virtime_;
        processor_.brktime = brktime_;
        processor_.pritme = pritme_;
        if (runTotal_ != nullptr)
            *runTotal_ = total_;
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

/// While a sum is a whole number below 2^52, adding 1 to it is exact. So at speed 1, when all the sums are
/// such numbers, n units charged one at a time give the same sums as n units charged at once.
inline bool ChargesInWholeUnits(const Machine& machine, const ProcessRecord& process) {
    constexpr double Exact = 0x1p52;
    const auto whole = [](double sum) {
        return sum > -Exact && sum < Exact && static_cast<double>(static_cast<int64_t>(sum)) == sum;
    };
    const ProcessorRecord& processor = machine.ProcessorTable[process.processor];
    return processor.speed == 1 && whole(process.time) && whole(process.runtime) &&
           whole(processor.virtime) && whole(processor.brktime) && whole(processor.pritme) &&
           whole(machine.SeqTime) && whole(machine.InitOverhead) && whole(machine.ProcOverhead);
}

/// Adds whole units to every sum but the process's time.
inline void AddToSumsButTime(ProcessRecord& process, ProcessorRecord& processor, double* runTotal,
                             double units) {
    process.runtime += units;
    processor.virtime += units;
    processor.brktime += units;
    processor.pritme += units;
    if (runTotal != nullptr)
        *runTotal += units;
}

/// A TimeMeter for a turn in which ChargesInWholeUnits holds. It keeps only the process's time, which ends
/// the turn, in a register, and adds the units that it has counted to the other sums when it saves. Calls and
/// returns read and charge only the time, so that the other sums may wait for the end of the loop: the
/// additions are exact, and their order does not matter.
class WholeUnitMeter {
public:
    WholeUnitMeter(Machine& machine, ProcessRecord& process)
        : process_(process), processor_(machine.ProcessorTable[process.processor]),
          runTotal_(RunTotal(machine, process)), start_(process.time), time_(start_) {}

    void ChargeUnit() { time_ += 1; }

    double Time() const { return time_; }

    void Load() { start_ = time_ = process_.time; }

    void SaveTime() {
        process_.time = time_;
        unsaved_ += time_ - start_;
        start_ = time_;
    }

    void SaveRest() {
        AddToSumsButTime(process_, processor_, runTotal_, unsaved_);
        NoteLatest(processor_, process_.time);
        unsaved_ = 0;
    }

    double Unsaved() const { return unsaved_; }

    void Save() {
        SaveTime();
        AddToSumsButTime(process_, processor_, runTotal_, unsaved_);
        unsaved_ = 0;
        NoteLatest(processor_, time_);
    }

private:
    ProcessRecord& process_;
    ProcessorRecord& processor_;
    double* const runTotal_;
    double start_;
    double time_;
    double unsaved_ = 0; // units in the time that the other sums lack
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
