#include "simulator/engine/scheduler.h"
#include "simulator/engine/time_meter.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

namespace vorlan {
namespace {

using enum ProcessState;

class Scheduling : public testing::Test {
protected:
    ProcessRecord& Add(ProcessState state, int32_t processor) {
        ProcessRecord& process = machine.ProcessRing.emplace_back();
        process.id = machine.ProcessCount++;
        process.state = state;
        process.processor = processor;
        return process;
    }

    /// Gives the number of the process chosen, after letting it work up to the clock.
    int32_t Turn() {
        scheduler.ScheduleNext();
        ChargeTime(machine, static_cast<int32_t>(machine.Clock - machine.CurrentProcess->time));
        return machine.CurrentProcess->id;
    }

    ProgramTables tables;
    SimulationParameters parameters;
    Machine machine{tables, parameters};
    Scheduler scheduler{tables, parameters, machine};
    ProcessRecord& main = machine.ProcessRing.front();
};

TEST_F(Scheduling, ARivalPreemptsAtTheSwitchLimitAndPaysForTheSwitch) {
    const ProcessRecord& rival = Add(procReady, 0);
    for (int turn = 0; turn < 5; ++turn)
        ASSERT_EQ(Turn(), 0);
    scheduler.ScheduleNext();
    EXPECT_EQ(machine.CurrentProcess, &rival);
    EXPECT_EQ(main.state, procReady);
    EXPECT_EQ(machine.Clock, 50);
    EXPECT_EQ(rival.time, 50 + 5); // it last waited at 40, but starts where the main process stopped
    EXPECT_EQ(machine.ProcessorTable[0].virtime, 55);
    EXPECT_EQ(machine.SeqTime, 50);
}

TEST_F(Scheduling, HigherPrecedenceIsNeverPreempted) {
    Add(procReady, 0);
    main.precedence = Precedence::creating;
    for (int turn = 0; turn < 20; ++turn)
        ASSERT_EQ(Turn(), 0);
}

TEST_F(Scheduling, ADelayedProcessWakesAtItsOwnTimeHoweverFarAhead) {
    main.state = procBlocked;
    ProcessRecord& sleeper = Add(procDelayed, 1);
    const ProcessRecord& bystander = Add(procBlocked, 2);
    const std::pair<double, double> wakeTimesAndClocks[] = {{37, 40}, {100, 110}, {4e12 + 7, 4e12 + 10}};
    for (const auto& [waketime, clock] : wakeTimesAndClocks) {
        sleeper.state = procDelayed;
        sleeper.waketime = waketime;
        scheduler.ScheduleNext();
        EXPECT_EQ(machine.CurrentProcess, &sleeper);
        EXPECT_EQ(sleeper.time, waketime);
        EXPECT_EQ(machine.Clock, clock);
        EXPECT_EQ(main.time, clock);
        EXPECT_EQ(bystander.time, clock - 10);
    }
    sleeper.time = 1e17; // where adding a tick changes nothing
    scheduler.ScheduleNext();
    EXPECT_EQ(machine.ProgramStatus, Status::stArithmeticError);
}

TEST_F(Scheduling, DeadlockTakes513Visits) {
    main.state = procBlocked;
    Add(procTerminated, 1);
    Add(procBlocked, 2);
    scheduler.ScheduleNext();
    EXPECT_EQ(machine.ProgramStatus, Status::stDeadlock);
    EXPECT_EQ(machine.ProcessRing.size(), 2U);
    EXPECT_EQ(machine.Clock, 2560); // visits 3, 5, ... 513 are to the main process
}

// Where the switch time and one fetch reach the switch limit, a spinner that has just paid for its switch
// would lose the processor at once to another that spins too, and they would take it from one another for
// ever. It keeps the processor until it has had a turn, whatever else can happen, and when nothing but
// spinning is left, that is a deadlock. A spinner that took the processor without a switch gives way.
TEST_F(Scheduling, ASpinnerKeepsTheProcessorThatItHasPaidToSwitchTo) {
    constexpr int32_t Lock = 1000;
    constexpr int32_t LockInstruction = 7;
    machine.Stack[Lock] = HeldLock;
    tables.CodeArray[LockInstruction].Op = Opcode::lock;
    parameters.SwitchLimit = parameters.SwitchTime + 1;
    const auto spinsOnTheLock = [&](ProcessRecord& process, int32_t top) {
        process.t = top;
        process.pc = LockInstruction;
        machine.Stack[top] = Lock;
    };
    main.state = procBlocked;
    ProcessRecord& spinner = Add(procSpinning, 1);
    spinsOnTheLock(spinner, Lock + 1);
    ProcessRecord& next = Add(procReady, 1);
    spinsOnTheLock(next, Lock + 2);
    ProcessorRecord& processor = machine.ProcessorTable[1];
    processor.runproc = &spinner;
    processor.switchedAt = parameters.SwitchTime; // and then the lock instruction was fetched
    processor.virtime = parameters.SwitchLimit;

    ProcessRecord& sleeper = Add(procDelayed, 2);
    sleeper.waketime = 1000;
    scheduler.ScheduleNext();
    EXPECT_EQ(machine.CurrentProcess, &sleeper);
    EXPECT_EQ(processor.runproc, &spinner);
    EXPECT_EQ(spinner.state, procSpinning);

    sleeper.state = procBlocked;
    scheduler.ScheduleNext();
    EXPECT_EQ(machine.ProgramStatus, Status::stDeadlock);
    EXPECT_EQ(processor.runproc, &spinner);

    machine.ProgramStatus = Status::stRunning;
    processor.switchedAt = -std::numeric_limits<double>::infinity();
    scheduler.ScheduleNext();
    EXPECT_EQ(machine.CurrentProcess, &next);
    EXPECT_EQ(processor.runproc, &next);
    EXPECT_EQ(spinner.state, procReady);
}

TEST_F(Scheduling, TimeGoesToTheTotalOfItsClassAtTheProcessorsSpeed) {
    machine.ProcessorTable[0].speed = 0.5;
    ChargeTime(machine, 7, 3);
    main.counted = false;
    for (const auto& [overhead, units] : {std::pair{OverheadClass::initialization, 10},
                                          {OverheadClass::process, 20},
                                          {OverheadClass::none, 40}}) {
        main.overclass = overhead;
        ChargeTime(machine, units, 3);
    }
    EXPECT_EQ(main.time, 38.5);
    EXPECT_EQ(machine.SeqTime, 1.5);
    EXPECT_EQ(machine.InitOverhead, 5);
    EXPECT_EQ(machine.ProcOverhead, 10);
}

// A loop charges a turn at once only when that gives the bits that charging unit by unit gives.
TEST(WholeUnits, ATurnChargedAtOnceLeavesEverySumAsUnitByUnit) {
    const auto sums = [](bool atOnce, bool counted, OverheadClass overhead) {
        const ProgramTables tables;
        Machine machine(tables, SimulationParameters{});
        ProcessRecord& process = *machine.CurrentProcess;
        process.counted = counted;
        process.overclass = overhead;
        ChargeTime(machine, 5); // whole sums that are not all equal
        process.counted = !counted;
        ChargeTime(machine, 2);
        process.counted = counted;
        EXPECT_TRUE(ChargesInWholeUnits(machine, process));
        if (atOnce) {
            WholeUnitMeter meter(machine, process);
            for (int unit = 0; unit < 25; ++unit)
                meter.ChargeUnit();
            // A call in between charges the time that it was given, and the meter takes it up again.
            meter.SaveTime();
            ChargeTime(machine, 3);
            meter.Load();
            for (int unit = 0; unit < 4; ++unit)
                meter.ChargeUnit();
            meter.Save();
            meter.Save(); // a second save adds nothing
        } else {
            for (int unit = 0; unit < 25; ++unit)
                ChargeTime(machine, 1);
            ChargeTime(machine, 3);
            for (int unit = 0; unit < 4; ++unit)
                ChargeTime(machine, 1);
        }
        const ProcessorRecord& processor = machine.ProcessorTable[process.processor];
        return std::vector{process.time,     process.runtime, processor.virtime,    processor.brktime,
                           processor.pritme, machine.SeqTime, machine.InitOverhead, machine.ProcOverhead};
    };
    for (const bool counted : {true, false}) {
        for (const OverheadClass overhead :
             {OverheadClass::initialization, OverheadClass::process, OverheadClass::none})
            EXPECT_EQ(sums(true, counted, overhead), sums(false, counted, overhead));
    }
}

TEST(WholeUnits, NotAtOtherSpeedsNorForSumsWithFractionsOrTooLarge) {
    const ProgramTables tables;
    const auto wholeAfter = [&](const std::function<void(Machine&, ProcessorRecord&)>& change) {
        Machine machine(tables, SimulationParameters{});
        ProcessorRecord& processor = machine.ProcessorTable[machine.CurrentProcess->processor];
        change(machine, processor);
        return ChargesInWholeUnits(machine, *machine.CurrentProcess);
    };
    EXPECT_TRUE(wholeAfter([](Machine& machine, ProcessorRecord&) { ChargeTime(machine, 3); }));
    EXPECT_FALSE(wholeAfter([](Machine&, ProcessorRecord& processor) { processor.speed = 0.5; }));
    EXPECT_FALSE(wholeAfter([](Machine& machine, ProcessorRecord&) { machine.InitOverhead = 0.5; }));
    EXPECT_FALSE(wholeAfter([](Machine&, ProcessorRecord& processor) { processor.pritme = 0x1p52; }));
    EXPECT_FALSE(
        wholeAfter([](Machine& machine, ProcessorRecord&) { machine.CurrentProcess->time = -0x1p52; }));
}

TEST(SpeedVariation, TheSeedFixesTheSpeeds) {
    const Machine machine(ProgramTables{}, {.VariationOn = true, .VariationSeed = 0});
    EXPECT_EQ(machine.ProcessorTable[0].speed, 91240.0 / 100001 + 0.001);
    EXPECT_EQ(machine.ProcessorTable[1].speed, 51127.0 / 100001 + 0.001);
    EXPECT_EQ(machine.ProcessorTable[2].speed, 69280.0 / 100001 + 0.001);
}

} // namespace
} // namespace vorlan
