/*
 * Simulated programs, and in one test a Machine changed by hand, are recorded into chart files,
 * which are then read back and compared with times and values worked out beforehand.
 * CompiledProgram runs a source text with the given steps and leaves its files in session.charts.
 * Where the exact form matters the raw bytes are compared, elsewhere the records that the readers
 * return.
 */
#include "simulator/charts/chart_recorder.h"
#include "simulator/charts/chart_records.h"
#include "support/chart_folder.h"
#include "support/driver.h"

#include <gmock/gmock.h>

namespace vorlan::test {
namespace {

using enum ProcessState;
using testing::ElementsAre;

// Gives the raw bytes, unlike the Read functions, which parse the file into records.
std::string Content(const Session& session, ChartFile file) {
    return ReadFile(session.charts.TempPath(file));
}

// Worked by hand. The main process: linemark 1, forkstart 0, literal 1, newproc 1 + 5, forkjump 1, so it is
// at 9; its first rdchan is fetched at 11, in the second turn. The child is created at 8 and arrives at 18;
// loadaddr, literal and wrchan + 3 take it to 24, and the message arrives at 34. The child's end costs 1 + 4.
constexpr std::string_view OneMessage = R"(PROGRAM one;
ARCHITECTURE LINE(2);
VAR c: CHANNEL OF INTEGER; x: INTEGER;
BEGIN
  FORK (@ 1) c := 7;
  x := c
END.
)";

TEST(ChartRecorder, OneMessageLeavesItsMarkInEveryFile) {
    CompiledProgram program(OneMessage);
    program.Perform({"memory=8..8", "run"});
    const ChartFiles& charts = program.session.charts;

    EXPECT_EQ(Content(program.session, ChartFile::AssignmentFile),
              "0 0  1.00000000000000E+0001\r\n1 1  2.00000000000000E+0001\r\n");
    // After the time come the number of live processes and each one as process.state. At 20 there
    // are two, process 0 in state 2 (blocked) and process 1 in state 3 (delayed); at 40 the child
    // has ended and 0.1 alone is left.
    EXPECT_EQ(Content(program.session, ChartFile::WorkpoolFile),
              "8 1 0 0 0 20 2 0.2 1.3\r\n6 1 1 1 1 30 2 0.3 1.1\r\n7 1 0 0 0 40 1 0.1\r\n");
    // Process 0 both resumes and ends at clock 40; the second change is written 5 later, which
    // gives the 45.
    EXPECT_THAT(ReadProcessStates(charts),
                ElementsAre(ProcessStateEvent{0, procRunning, 10}, ProcessStateEvent{1, procDelayed, 10},
                            ProcessStateEvent{0, procBlocked, 20}, ProcessStateEvent{1, procRunning, 20},
                            ProcessStateEvent{0, procDelayed, 30}, ProcessStateEvent{1, procTerminated, 30},
                            ProcessStateEvent{0, procRunning, 40}, ProcessStateEvent{0, procTerminated, 45}));
    // In the file the name is padded with blanks, which the reader takes off again: the records
    // below hold plain "ONE".
    EXPECT_THAT(Content(program.session, ChartFile::ProcessEventFile),
                testing::StartsWith("0 0 -1 0  0.00000000000000E+0000 ONE       \r\n"));
    using enum ProcessEventKind;
    EXPECT_THAT(ReadProcessEvents(charts),
                ElementsAre(ProcessEvent{creation, 0, -1, 0, 0, "ONE"},
                            ProcessEvent{creation, 1, 0, 1, 10, "ONE"}, ProcessEvent{end, 1, 0, 1, 30, "*"},
                            ProcessEvent{runTime, 1, 0, 1, 10, "*"}, ProcessEvent{end, 0, -1, 0, 40, "*"},
                            ProcessEvent{runTime, 0, -1, 0, 10, "*"}));
    EXPECT_THAT(ReadChannelWrites(charts), ElementsAre(ChannelWriteRecord{1, 1, 1, 30, "7"}));
    EXPECT_THAT(ReadChannelReads(charts), ElementsAre(ChannelReadRecord{1, 0, 0, 40}));
    EXPECT_THAT(ReadChannelIdents(charts), ElementsAre(ChannelIdentRecord{1, 8, "C "}));
    // These times are not rounded to the turn as those in the other files are: the read is first
    // tried at 11, and the write comes at 18 + 1 + 1 + (1 + 3) = 24, though the channel write
    // above is dated 30. Address 8, the one selected by the memory step, is where the ident record
    // places C.
    EXPECT_THAT(ReadMemoryAccesses(charts), ElementsAre(MemoryAccessEvent{8, 0, 11, AccessKind::maChanWait},
                                                        MemoryAccessEvent{8, 1, 24, AccessKind::maChanWrite},
                                                        MemoryAccessEvent{8, 0, 38, AccessKind::maChanRead}));
    EXPECT_THAT(ReadUtilization(charts), ElementsAre(UtilizationRecord{0, 42}, UtilizationRecord{1, 27}));
    EXPECT_EQ(ReadGeneralData(charts), (GeneralData{9 + 7, 40, 2, 2, TopologyKind::LINE, 2, 8, 18, 0, 1}));
}

// A second change at the same clock is written 5 later, and so is every change after it in the same pass; a
// third pass at that clock writes at the clock again, for it differs from the last time written.
TEST(ChartRecorder, ChangesAtOneClockAreKeptApart) {
    ChartFolder folder;
    ChartRecorder recorder(folder.files);
    recorder.CreateRunFiles();
    const ProgramTables tables;
    Machine machine(tables, {});
    // A new machine already has one process, the main one. The reference to it is used after
    // emplace_back, so the ring must not relocate its elements when it grows.
    ProcessRecord& main = machine.ProcessRing.front();
    ProcessRecord& child = machine.ProcessRing.emplace_back();
    child.id = 1;
    // The clock stays at 30 from here on, so the times differ only through the recorder. The first
    // pass writes 30 for both processes, the main one with the state it began in. In the second,
    // 30 was the last time written, so both changes get 35. In the third, the last time is 35, so
    // 30 is used again.
    machine.Clock = 30;
    machine.SetState(child, procReady);
    recorder.RecordProcessStates(machine);
    machine.SetState(main, procBlocked);
    machine.SetState(child, procRunning);
    recorder.RecordProcessStates(machine);
    machine.SetState(child, procTerminated);
    recorder.RecordProcessStates(machine);
    recorder.CompleteFiles();

    EXPECT_THAT(ReadProcessStates(folder.files),
                ElementsAre(ProcessStateEvent{0, procRunning, 30}, ProcessStateEvent{1, procReady, 30},
                            ProcessStateEvent{0, procBlocked, 35}, ProcessStateEvent{1, procRunning, 35},
                            ProcessStateEvent{1, procTerminated, 30}));
}

TEST(ChartRecorder, OnlyTheMainProgramsChannelsAndArraysOfThemHaveNames) {
    CompiledProgram program(R"(PROGRAM names;
VAR grid: ARRAY [1..4, 0..3] OF CHANNEL OF CHAR; r: RECORD c: CHANNEL OF REAL END;
PROCEDURE p; VAR local: CHANNEL OF BOOLEAN; BEGIN local := TRUE END;
BEGIN grid[2, 3] := 'x'; r.c := 2; p END.)");
    program.Perform({"run"});
    // The array's 4 by 4 channels start at address 8, so grid[2, 3] lies at 8 + (2 - 1) * 4 + 3 =
    // 15. The channels in the record and in the procedure still get numbers, but address -1 and an
    // empty name.
    EXPECT_THAT(ReadChannelIdents(program.session.charts),
                ElementsAre(ChannelIdentRecord{1, 15, "GRID[2,3]"}, ChannelIdentRecord{2, -1, ""},
                            ChannelIdentRecord{3, -1, ""}));
    // Values are recorded as text whatever the channel's type: the real 2 as "2", the boolean as
    // "TRUE".
    EXPECT_THAT(ReadChannelWrites(program.session.charts),
                ElementsAre(testing::Field(&ChannelWriteRecord::value, "x"),
                            testing::Field(&ChannelWriteRecord::value, "2"),
                            testing::Field(&ChannelWriteRecord::value, "TRUE")));
}

TEST(ChartRecorder, TheProfileSamplesAProcessorWhateverItsNumber) {
    CompiledProgram program("PROGRAM far; BEGIN FORK (@ 100) DURATION(50) END.");
    program.Perform({"profile=10", "run"});
    const std::optional<Profile> profile = ReadProfile(program.session.charts);
    // ReadProfile can return an empty optional, so the test must stop here before profile is
    // dereferenced.
    ASSERT_TRUE(profile);
    EXPECT_THAT(profile->samples, testing::Contains(testing::Field(&ProfileSample::processor, 100)));
}

} // namespace
} // namespace vorlan::test
