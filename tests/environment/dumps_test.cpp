/*
 * Fills program tables and a machine by hand and compares the text that the dump functions make of
 * them, without a window or a compiled program. The table test gives neighbouring fields different
 * values, so that a swapped column shows. The machine tests share a fixture whose constructor adds
 * two processes to the main one and sets up two processors, on a machine built from the fixture's
 * tables.
 */
#include "environment/diagnostics/dumps.h"
#include "simulator/machine/frame.h"

#include <gmock/gmock.h>

#include <memory>

namespace vorlan::test {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;
using ::testing::SizeIs;
using ::testing::StartsWith;

TEST(TableDumps, ShowEveryFieldInTheOrderOfTheHeader) {
    const auto tables = std::make_unique<ProgramTables>();
    tables->tab[0] = {"COUNT     ", 1, ObjectKind::variable, TypeCode::locks, 2, false, 3, 4, 5, true, -6};
    tables->tab[2].NAME = "BEYOND    ";
    tables->atab[1] = {TypeCode::chars, TypeCode::chans, true, 2, -3, 4, 5, 40};
    tables->btab[MaxBlocks] = {1, 2, 3, 4};
    tables->ctab[2] = {TypeCode::recs, 7, 8};

    // Entry 1 has no name, and the dump ends with the row of the first such entry, so BEYOND at
    // index 2 is not shown.
    EXPECT_THAT(DumpTab(*tables), ElementsAre("index NAME LINK OBJ TYP REF NORMAL LEV ADR SIZE CHFLAG FORLEV",
                                              "0. COUNT      1 variable locks 2 0 3 4 5 1 -6",
                                              "1.  0 konstant notyp 0 1 0 0 0 0 0"));
    EXPECT_EQ(DumpAtab(*tables).at(1), "1. chars chans 1 2 -3 4 5 40");
    EXPECT_EQ(DumpBtab(*tables).back(), "75. 1 2 3 4");
    EXPECT_EQ(DumpCtab(*tables).at(2), "2. recs 7 8");

    // With no nameless entry left to stop at, the dump runs to the last index of the table, 300.
    for (IdentifierEntry& entry : tables->tab)
        entry.NAME = "FULL      ";
    EXPECT_THAT(DumpTab(*tables).back(), StartsWith("300. FULL"));
}

/// The main process, a running child inside a procedure on processor 3, and a child that has ended.
class MachineDumps : public ::testing::Test {
protected:
    static std::unique_ptr<ProgramTables> Tables() {
        auto tables = std::make_unique<ProgramTables>();
        tables->ProgramName = "DEMO      ";
        tables->tab[Worker] = {.NAME = "WORKER    ", .OBJ = ObjectKind::prozedure};
        tables->TabCount = Worker;
        tables->btab[MainBlock].VSIZE = FrameHeaderSize;
        return tables;
    }

    MachineDumps() {
        constexpr int32_t ChildFrame = 100;
        machine.ProcessRing.front().state = ProcessState::procBlocked;
        ProcessRecord& child = machine.ProcessRing.emplace_back(machine.MainProcess());
        child.id = 1;
        child.state = ProcessState::procRunning;
        child.processor = 3;
        // The dump finds the child's routine through its frame: the slot at 100 + FrameRoutine
        // holds 42, the index of WORKER in tab.
        child.display[2] = ChildFrame;
        machine.Stack[ChildFrame + FrameRoutine] = Worker;
        // From here the numbers rise from 2 to 11 in the order in which DumpProcessTimes prints
        // them, so a column out of place is seen at once.
        child.pc = 2;
        child.forallkids = 3;
        child.forallend = 4;
        child.time = 5.5;
        child.groupbase = 6;
        child.waketime = 7;
        child.runtime = 8;
        child.forkkids = 9;
        child.joincount = 10;
        child.forkend = 11;

        ProcessorRecord& processor = machine.ProcessorTable[3];
        processor.status = ProcessorStatus::cpuBusy;
        processor.virtime = 40;
        processor.brktime = 30;
        processor.pritme = 20;
        processor.runproc = &child;
        processor.numproc = 2;
        processor.starttime = 15;
        processor.speed = 1.25;
        machine.ProcessorTable[4].status = ProcessorStatus::cpuIdle;

        ProcessRecord& ended = machine.ProcessRing.emplace_back(machine.MainProcess());
        ended.id = 2;
        ended.state = ProcessState::procTerminated;
    }

    static constexpr int32_t Worker = 42;
    // Members are built in the order of their declaration, and the initializer of machine reads
    // tables, so this line must stay above it.
    const std::unique_ptr<ProgramTables> tables = Tables();
    Machine machine{*tables, {}};
};

TEST_F(MachineDumps, Processors) {
    const DumpLines table = DumpProcessorTable(machine);
    // A header row and the processors 0 to 512, so processor n stands in row 1 + n.
    ASSERT_THAT(table, SizeIs(1 + 513));
    EXPECT_EQ(table[1 + 3], "3 3 40 30 20 1 3 2 15 1.25");
    // The two -1 stand in the columns that processor 3 fills from its running process.
    EXPECT_EQ(table[1 + 4], "4 1 0 0 0 -1 -1 0 0 1");
    EXPECT_THAT(DumpProcessorSpeeds(machine), ElementsAre(StartsWith("0 1 "), "3 1.25 1 15", "4 1 "));
}

TEST_F(MachineDumps, Processes) {
    EXPECT_THAT(DumpProcessNumbers(machine), ElementsAre("0", "1", "2"));
    EXPECT_THAT(DumpProcessStates(machine), ElementsAre("0 state=2", "1 state=1", "2 state=5"));
    EXPECT_THAT(DumpProcessTimes(machine), ElementsAre(StartsWith("0 "), "1 2 3 4 5.5 6 7 8 9 10 11"));
    EXPECT_THAT(DumpProcessRoutines(*tables, machine),
                ElementsAre("0 h1=0 DEMO      ", "1 st=1 WORKER    ", "2 h1=0 DEMO      "));
}

TEST_F(MachineDumps, MemoryAndOverheads) {
    machine.RealStore[250] = 0.5;
    EXPECT_EQ(DumpRealStore(machine).back(), "250 0.5");

    SegmentNode& node = machine.Segments.FindOrAdd(1);
    node.MarkStart(100);
    node.MarkEnd(139);
    // The node prints 14 pairs of start and end; the 13 unused ones read -1--1.
    EXPECT_THAT(DumpSegments(machine).back(), MatchesRegex("1 100-139( -1--1){13}"));

    machine.InitOverhead = 12;
    machine.ProcOverhead = 2.5;
    EXPECT_EQ(DumpOverheads(machine), "Init.Overh= 12 Proc.Overh= 2.5");
    // The state of the heap is not under the test's control, so it checks for ten numbers,
    // whatever they are.
    EXPECT_THAT(DumpHeapStatus(), MatchesRegex("[0-9]+( [0-9]+){9}"));
}

} // namespace
} // namespace vorlan::test
