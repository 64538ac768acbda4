/*
 * Drives compiled programs through breakpoints, steps, alarms, traces and listings, and compares
 * the printed lines and the values handed to the recording host with exact expectations. Each test
 * builds its own CompiledProgram and gives it commands as text through Perform or by code through
 * Dispatch. Breakpoints, traces and Clock carry over from call to call within a test, so the order
 * of the calls is part of what is checked. Times and percentages follow from the units that
 * Counting documents; Crowd is used where several processes in different states are needed.
 */
#include "counting_program.h"
#include "support/driver.h"

#include <gmock/gmock.h>

namespace vorlan::test {
namespace {

using enum Command;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// When the main program reaches line 19, each child has long been in a state of its own.
constexpr std::string_view Crowd = R"(PROGRAM crowd;
ARCHITECTURE SHARED(4);
VAR c: CHANNEL OF INTEGER; guard: SPINLOCK; n: INTEGER;
PROCEDURE listen;
BEGIN
  VAR got: INTEGER;
  BEGIN
    n := 1;
    got := c;
    n := got
  END
END;
BEGIN
  LOCK(guard);
  FORK (@ 1) listen;
  FORK (@ 2) BEGIN n := 2; LOCK(guard) END;
  FORK (@ 3) n := 3;
  DURATION(100);
  c := 5;
  UNLOCK(guard)
END.)";

// The two stops are the first two rounds of the loop. At the second, i is already 2 but only round
// 1 has been added, so sum is 1: the program stops before the line runs.
TEST(Breakpoint, StopsEachTimeItsLineIsReached) {
    CompiledProgram program(Counting);
    const Lines report = {"", "Break At 6", "  In Procedure COUNT     ", "Process Number  0", ""};
    EXPECT_EQ(program.Perform({"break=6", "run"}), report);
    EXPECT_EQ(program.Perform({"continue"}), report);
    EXPECT_THAT(program.Perform({"write=0:sum", "write=0:i"}), ElementsAre("1", "2"));

    EXPECT_THAT(program.Dispatch(cmdClearBreak, 5), IsEmpty());
    EXPECT_THAT(program.Dispatch(cmdClearBreak, 6), IsEmpty());
    EXPECT_THAT(program.Perform({"continue"}), ElementsAre("6", "", CountingStatistics));
}

// The plain loop executes some pairs of instructions in one step; here a line begins with the second of one.
TEST(Breakpoint, StopsInsideAnAssignmentThatSpansLines) {
    CompiledProgram program(R"(PROGRAM split; VAR a, b: INTEGER;
        BEGIN
          b := 4;
          a :=
            b + 1;
          WRITELN(a)
        END.)");
    EXPECT_THAT(PrintedLines(program.Perform({"break=5", "run"})),
                ElementsAre("Break At 5", "  In Procedure SPLIT     ", "Process Number  0"));
}

TEST(Breakpoint, InAVarBlockNamesTheRoutineAroundIt) {
    CompiledProgram program(Crowd);
    EXPECT_THAT(PrintedLines(program.Perform({"break=10", "run"})),
                ElementsAre("Break At 10", "  In Procedure LISTEN    ", "Process Number  1"));
}

// Besides the text of a refusal, the command leaves an answer in CommandArg: the line when a
// breakpoint already stands there, -1 when the line gets none.
TEST(Breakpoint, TellsTheEditorWhetherTheLineHasOne) {
    CompiledProgram program(Crowd);
    const auto expect = [&](int32_t line, const std::string& refusal, int32_t answer) {
        EXPECT_THAT(program.Dispatch(cmdAddBreak, line), ElementsAre("[box] " + refusal));
        EXPECT_EQ(program.session.command.CommandArg, answer) << refusal;
    };
    expect(0, "Out of Bounds!", -1);
    // Crowd has 21 lines, so 0 and 22 are the nearest numbers outside it.
    expect(22, "Out of Bounds!", -1);
    expect(1, "Breakpoints Must Be Set at Executable Lines.", -1);
    EXPECT_THAT(program.Dispatch(cmdAddBreak, 21), IsEmpty());
    expect(21, "Breakpoint at line 21 already exists!", 21);

    for (int32_t line = 12; line <= 20; ++line)
        EXPECT_THAT(program.Dispatch(cmdAddBreak, line), IsEmpty());
    expect(99, "Too Many Breakpoints.", -1);
}

TEST(Breakpoint, RefreshesAListThatIsShowing) {
    CompiledProgram program(Counting);
    program.Perform({"break=7", "break=4"});
    EXPECT_THAT(program.host.breakList, IsEmpty());

    // From here on a new breakpoint also prints and refills the list, sorted by line although 7
    // was set before 4. CommandCode then holds the display command instead of the one that was
    // given.
    program.host.breakListShowing = true;
    EXPECT_THAT(program.Perform({"break=5"}), ElementsAre("Breakpoints at Following Lines:", "4", "5", "7"));
    EXPECT_EQ(program.host.breakList.size(), 3U);
    EXPECT_EQ(program.session.command.CommandCode, cmdDisplayBreaks);
}

TEST(Step, CountsLinesAndPassesBreakpoints) {
    CompiledProgram program(Counting);
    program.Perform({"break=4", "break=5", "break=7", "run"});
    EXPECT_THAT(program.Perform({"step=2"}),
                ElementsAre("", "Break At 6", "  In Procedure COUNT     ", "Process Number  0",
                            "Step Time is  7.  Process running 100 percent.", ""));
    EXPECT_THAT(program.Perform({"step=0"}), ElementsAre("6", "", CountingStatistics));
}

TEST(Step, FollowsTheChosenProcess) {
    CompiledProgram program(Crowd);
    program.Perform({"break=19", "run"});
    program.Dispatch(cmdStepProcess, 1);
    // The read, which it repeats when it is woken, lies outside the line at which the program stood.
    EXPECT_THAT(program.Perform({"step=2"}), testing::IsSupersetOf({"Break At 10", "Process Number  1"}));
}

TEST(Step, CountsTheCurrentProcessWhenItsOwnHasEnded) {
    CompiledProgram program(R"(PROGRAM late; VAR n: INTEGER;
        BEGIN FORK BEGIN
          n := 1 END;
          JOIN; READLN(n);
          n := 2
        END.)");
    program.Perform({"break=3", "run", "continue"});
    EXPECT_THAT(program.Perform({"step=1"}), testing::IsSupersetOf({"Break At 5", "Process Number  0"}));
}

TEST(Alarm, GoesOffOnceInEachRun) {
    CompiledProgram program(Counting);
    const Lines report = {"",           "Alarm Went Off at Time  15", "Current Time is  20", "",
                          "Break At 6", "  In Procedure COUNT     ",  "Process Number  0",   ""};
    EXPECT_EQ(program.Perform({"alarm=15", "run"}), report);
    // The alarm stays set after it has gone off, and a new run arms it again.
    EXPECT_EQ(program.Perform({"run"}), report);
    EXPECT_THAT(program.Perform({"alarm=30", "continue"}), Contains("Current Time is  30"));
    // Clock already stands at 30, so the same time set once more does not stop the program.
    EXPECT_THAT(program.Perform({"alarm=30", "continue"}), ElementsAre("6", "", CountingStatistics));

    // After the refusal no alarm is left at all, and the next run goes through to its end.
    EXPECT_THAT(program.Perform({"alarm=-1"}), ElementsAre("[box] Not a Valid Alarm Time"));
    EXPECT_FALSE(program.host.alarmChecked);
    EXPECT_THAT(program.Perform({"run"}), ElementsAre("6", "", CountingStatistics));
}

TEST(Trace, StopsAfterEachAccess) {
    CompiledProgram program(Counting);
    // The name is matched without regard to case or to the blanks around it.
    program.Perform({"break=5", "run", "trace=0: Sum "});
    const Lines report = {"Reference to Trace Variable SUM", "Line Number     6  In Procedure COUNT     ",
                          "Process Number   0", ""};
    // The assignment touches sum twice in a round. At the first stop sum still holds 0 and at the
    // second it holds 1, so a stop comes after the access has been carried out.
    EXPECT_EQ(program.Perform({"continue"}), report);
    EXPECT_THAT(program.Perform({"write=0:sum"}), ElementsAre("0"));
    EXPECT_EQ(program.Perform({"continue"}), report);
    EXPECT_THAT(program.Perform({"write=0:sum"}), ElementsAre("1"));

    // There is no process 1, and i exists but is not traced, so both calls are refused. The trace
    // on sum stands until the third call, whose trailing blanks do no harm.
    EXPECT_THAT(program.DispatchForVariable(cmdClearTrace, 1, "sum"),
                ElementsAre("[box] Not Valid Process Number"));
    EXPECT_THAT(program.DispatchForVariable(cmdClearTrace, 0, "i"), ElementsAre("[box] Variable Not Found"));
    EXPECT_THAT(program.DispatchForVariable(cmdClearTrace, 0, "sum  "), IsEmpty());
    EXPECT_THAT(program.Perform({"continue"}), ElementsAre("6", "", CountingStatistics));
}

// The child on processor 1 assigns to n, which belongs to the main process, and on a LINE machine
// that halts the program. The same instruction touches a traced word; if the trace stop replaced
// the halt, the reason for the end would be lost.
TEST(Trace, LeavesTheHaltOfTheSameInstructionStanding) {
    CompiledProgram program(R"(PROGRAM far; ARCHITECTURE LINE(2); VAR n: INTEGER;
        BEGIN
          FORK (@ 1) n := 1
        END.)");
    EXPECT_THAT(program.Perform({"break=3", "run", "trace=0:n", "continue"}),
                Contains("*** HALT AT 3 IN PROCESS 1 BECAUSE OF REFERENCE TO A NONLOCAL VARIABLE"));
}

TEST(Trace, TakesTenSingleWords) {
    CompiledProgram program("PROGRAM p; CONST k = 1; VAR a: ARRAY [0..10] OF INTEGER; BEGIN END.");
    program.Perform({"run"});
    // Four commands give three refusals, because a[0] is accepted in silence. The blanks in a[ 0 ]
    // do not hide that it is the same word.
    EXPECT_THAT(program.Perform({"trace=0:k", "trace=0:a", "trace=0:a[0]", "trace=0:a[ 0 ]"}),
                ElementsAre("[box] Can Only Trace on Variables", "[box] Cannot Trace a Whole Array or Record",
                            "[box] Trace already exists"));
    // With a[0] these nine make ten, so a[10] is the eleventh and is turned away.
    for (int index = 1; index <= 9; ++index)
        EXPECT_THAT(program.Perform({"trace=0:a[" + std::to_string(index) + "]"}), IsEmpty());
    EXPECT_THAT(program.Perform({"trace=0:a[10]"}), ElementsAre("[box] Too Many Trace Variables"));
}

TEST(Listing, OfTheProcesses) {
    CompiledProgram program(Crowd);
    program.Perform({"break=19", "run"});
    const Lines all = {"   PROCESS #   PROCEDURE   LINE NUMBER  STATUS   PROCESSOR",
                       "        0        CROWD           19      RUNNING      0",
                       "        1        LISTEN           9      BLOCKED      1",
                       "        2        CROWD           16      SPINNING     2", ""};
    EXPECT_EQ(program.Perform({"status"}), all);
    EXPECT_THAT(program.DispatchForRange(cmdStatus, 1, 1), ElementsAre(all[0], all[2], ""));
}

TEST(Listing, OfTheTime) {
    CompiledProgram program(Counting);
    program.Perform({"break=6", "run"});
    // Speedup is the units used divided by Clock, here 8 / 10. This is the first stop, so there is
    // no earlier breakpoint to measure from and that section is left out.
    EXPECT_THAT(program.Perform({"time"}),
                ElementsAre("Since Start of Program:", "  Elapsed Time:  10",
                            "  Number of Processors Used: 1", "  Speedup:   0.80", "", "",
                            "[box] Since Start of Program: |   Elapsed Time:  10 | "
                            "  Number of Processors Used: 1 |   Speedup:   0.80 | "));
    program.Perform({"continue"});
    // One round later 14 units are used at Clock 20, which gives 0.70. Since the last stop it was
    // 6 units in 10, which gives 0.60.
    EXPECT_THAT(program.Perform({"time"}),
                ElementsAre("Since Start of Program:", "  Elapsed Time:  20",
                            "  Number of Processors Used: 1", "  Speedup:   0.70", "",
                            "Since Last Breakpoint:", "  Elapsed Time:  10", "  Speedup:   0.60", "",
                            testing::EndsWith("0.70 |  | Since Last Breakpoint: |   Elapsed Time:  10 | "
                                              "  Speedup:   0.60 | ")));
}

TEST(Listing, OfTheUtilization) {
    CompiledProgram program(Counting);
    program.Perform({"break=6", "run", "continue"});
    EXPECT_THAT(program.Perform({"utilization"}), ElementsAre("                  PERCENT UTILIZATION",
                                                              "PROCESSOR    SINCE START    SINCE LAST BREAK",
                                                              "     0           70               60", ""));
    // The range is cut off below processor 0, while processor 1, which the program does not use,
    // still gets a bar of zeros.
    program.DispatchForRange(cmdUtilization, -5, 1);
    EXPECT_THAT(program.host.utilizationBars,
                ElementsAre(UtilizationBars{0, 70, 60}, UtilizationBars{1, 0, 0}));

    // From line 4 to line 5 the clock stands still.
    program.Perform({"break=4", "run", "step=1", "utilization"});
    EXPECT_THAT(program.host.utilizationBars, ElementsAre(UtilizationBars{0, 40, 100}));
}

TEST(Listing, OfAllThatCanStopOrSlowARun) {
    CompiledProgram program("PROGRAM p; ARCHITECTURE RING(3); VAR first, second: INTEGER; BEGIN END.");
    program.Perform({"break=1", "run", "trace=0:second", "alarm=500", "PacketSize=4", "congestion"});
    program.Dispatch(cmdDelay, 7);
    EXPECT_THAT(program.Perform({"breaks"}),
                testing::ElementsAreArray(
                    {"Breakpoints at Following Lines:", "1", "",
                     "List of Trace Variables:", "Variable Name             Memory Location",
                     "   SECOND              9", "", "Alarm is Set at Time  500", "", "Packet Size: 4",
                     "Message Initialization Time: 0", "Communication Link Delay: 7", "Congestion is On"}));
    // The host gets the same settings as rows of kind, name and detail. Variables start at word 8,
    // so second, the later of the two, is at 9.
    const std::vector<BreakListRow> rows = {{"Line Breakpoint", "", "Line Number: 1"},
                                            {"Trace Variable", "SECOND", "Memory Location: 9, Process: 0"},
                                            {"Time Alarm", "", "Time Units: 500"},
                                            {"Packet Size", "", "Data Units: 4"},
                                            {"Message Initialization Time", "", "Time Units: 0"},
                                            {"Communication Link Delay", "", "Time Units: 7"},
                                            {"Congestion", "", "On"}};
    EXPECT_EQ(program.host.breakList, rows);
}

TEST(Listing, OfCodeSourceAndStack) {
    CompiledProgram program(Counting);
    EXPECT_THAT(program.DispatchForRange(cmdListCode, 0, 4),
                ElementsAre("LINE NUMBER  OPCODE    X    Y  ", "      1    ", "      2         6     0     0",
                            "      3         6     0     0", "      4         0     1     9",
                            "               24     0     0", "               38     0     0", ""));
    // The upper bound of 99 is cut to the last line of the source, which is 8.
    EXPECT_THAT(program.DispatchForRange(cmdListSource, 7, 99),
                ElementsAre("   7   WRITELN(sum)", "   8 END."));
    EXPECT_THAT(program.Dispatch(cmdInvalid), ElementsAre("INVALID COMMAND"));

    program.Perform({"run"});
    EXPECT_THAT(program.Dispatch(cmdStackDump), ElementsAre("STACK ADDRESS   VALUE", ""));
    // The values go to the host and not to the printed lines. The position in the list is the
    // stack address, so entry 9 is sum with its final value of 6.
    ASSERT_EQ(program.host.stackDump.size(), 501U);
    EXPECT_EQ(program.host.stackDump[9], "9  6");
}

} // namespace
} // namespace vorlan::test
