/*
 * Checks what compiling, running, resetting and charting leave behind in the work files, in the
 * session's command and in the host's records. Commands pass through the Dispatcher to a session,
 * and a recording host takes the boxes and output that a screen would show. The tests then read
 * the chart files back, because a run's results reach the charts through them. The last tests put
 * foreign files and links in the way of the temp folder and check that only the program's own
 * files are written or deleted.
 */
#include "counting_program.h"
#include "platform/arithmetic.h"
#include "platform/error.h"
#include "support/driver.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace vorlan::test {
namespace {

using enum Command;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr std::string_view Asking = R"(PROGRAM ask;
VAR n: INTEGER;
BEGIN
  WRITE('n? ');
  READLN(n);
  n := n + 1;
  WRITELN(n)
END.)";

// Six workers each send n * k for k from 1 to 4. The main process thus receives 24 numbers that
// add up to (1 + ... + 6) * (1 + ... + 4) = 21 * 10 = 210, in whatever order they arrive. Together
// with the main process there are seven processes.
constexpr std::string_view Workers = R"(PROGRAM workers;
ARCHITECTURE TORUS(2);
VAR results: CHANNEL OF INTEGER; i, sum: INTEGER;
PROCEDURE work(n: INTEGER);
VAR k: INTEGER;
BEGIN
  FOR k := 1 TO 4 DO
    results := n * k
END;
BEGIN
  FORALL i := 1 TO 6 DO work(i);
  FOR i := 1 TO 24 DO
    sum := sum + results;
  WRITELN(sum)
END.)";

std::string Content(const Driver& driver, std::string_view name) {
    return ReadFile(driver.session.files.TempDir() / name);
}

// Keyed by file name, so that comparing two runs covers every chart file and a mismatch shows
// which one differs.
std::map<std::string_view, std::string> ChartContents(const Driver& driver) {
    std::map<std::string_view, std::string> contents;
    for (const std::string_view name : ChartFileNames)
        contents[name] = Content(driver, name);
    return contents;
}

TEST(Compile, LeavesOnlyACleanProgramRunnable) {
    CompiledProgram program(Counting);
    // Leaves a run standing at a breakpoint. The failed compile has to end that run too, or the
    // continue below would go on with the old program.
    program.Perform({"break=6", "run"});

    EXPECT_EQ(program.dispatcher.Compile("PROGRAM p;\nBEGIN x := 1\r\nEND."), CompileOutcome::errorsListed);
    // The source is saved with \r\n after every line, whatever came in: here one \n, one \r\n and
    // no ending on the last line.
    EXPECT_EQ(Content(program, SrcFileName), "PROGRAM p;\r\nBEGIN x := 1\r\nEND.\r\n");
    EXPECT_THAT(program.Listing(), testing::StartsWith("(2):  BEGIN x := 1"));
    EXPECT_THAT(program.Perform({"run", "continue"}),
                ElementsAre("", "[box] Can Only Continue After a Breakpoint"));

    // The text runs out before its END, so the compiler gives up instead of listing errors and
    // going on, and a run is answered with a box.
    EXPECT_EQ(program.dispatcher.Compile("PROGRAM p; BEGIN"), CompileOutcome::stopped);
    EXPECT_THAT(program.Listing(), EndsWith(" PROGRAM INCOMPLETE\r\n"));
    EXPECT_THAT(program.Perform({"run"}),
                ElementsAre("[box] Possible causes: Misstyped value, Lack of Memory,Program incomplete"));
}

TEST(Compile, ForgetsTheSettingsOfTheLastProgram) {
    CompiledProgram program(Counting);
    WriteFile(program / "data.in", "1");
    program.Perform({"break=6", "alarm=20", "LinkDelay=3", "input=data.in", "run", "trace=0:sum"});

    ASSERT_EQ(program.dispatcher.Compile(Counting), CompileOutcome::clean);

    // A surviving breakpoint, trace or alarm would stop this run before the summary.
    EXPECT_THAT(program.Perform({"run"}), ElementsAre("", "6", "", CountingStatistics));
    // The delay of 3 is replaced by the 10 that a newly compiled program has, and the input file
    // is let go so that the next program does not read from it.
    EXPECT_EQ(program.session.parameters.LinkDelay, 10);
    EXPECT_FALSE(program.session.files.InFile);
}

TEST(Run, WritesTheProgramsOwnOutputAndTheSummary) {
    CompiledProgram program(Counting);
    program.Perform({"break=7", "run"});
    EXPECT_EQ(ReadGeneralData(program.session.charts).parallelTime, 26);

    EXPECT_THAT(program.Perform({"continue"}), ElementsAre("6", "", CountingStatistics));
    EXPECT_EQ(Content(program, ResFileName), "6\r\n");
    EXPECT_EQ(ReadGeneralData(program.session.charts).parallelTime, 32);
    // The run ends with 32 units used at Clock 40, which is 80 percent.
    EXPECT_THAT(ReadUtilization(program.session.charts), ElementsAre(UtilizationRecord{0, 80}));
    // The stack is refreshed once for the run and once for the continue.
    EXPECT_EQ(program.host.stackRefreshes, 2);
}

// The negative duration brings the time down to 0. A speedup would have to divide by that, so the
// summary goes straight from the parallel time to the number of processors.
TEST(Run, GivesNoSpeedupForAParallelTimeOfZero) {
    CompiledProgram program("PROGRAM back; BEGIN DURATION(-4) END.");
    EXPECT_THAT(program.Perform({"run"}).back(),
                EndsWith("Parallel Execution Time:  0 |   Number of Processors Used: 1"));
}

TEST(Run, RepeatsToTheByte) {
    CompiledProgram program(Workers);
    // Congestion, the profile and the recording of memory accesses are switched on so that what
    // they add to the files is compared too.
    const Lines first = program.Perform({"seed=7", "congestion", "profile=20", "memory=8..12", "run"});
    const auto firstFiles = ChartContents(program);
    ASSERT_THAT(first, Contains("210"));
    EXPECT_EQ(program.session.command.CommandCode, cmdWatchValue);

    // No setting is given again, so the second run must keep them all and start over from the same
    // seed.
    EXPECT_EQ(program.Perform({"run"}), first);
    EXPECT_EQ(ChartContents(program), firstFiles);
}

TEST(Run, ComputesTheSameWhenItIsStoppedOnTheWay) {
    CompiledProgram program(Workers);
    const Lines unbroken = program.Perform({"run"});

    Lines last = program.Perform({"break=8", "break=13", "run"});
    int stops = 0;
    for (; program.session.machine->ProgramStatus == Status::stBreak; ++stops)
        last = program.Perform({"continue"});

    EXPECT_EQ(stops, 48);
    EXPECT_EQ(last, unbroken);
}

TEST(Run, StopsWithoutReportOrSummaryWhenTheInputIsCancelled) {
    CompiledProgram program(Asking);
    // The host has no answer, so the box is cancelled. The transcript then holds the prompt alone,
    // and the file with the summary's figures stays empty.
    EXPECT_THAT(program.Perform({"run"}), ElementsAre("[box] n? "));
    EXPECT_EQ(program.session.command.CommandCode, cmdTerminate);
    EXPECT_EQ(Content(program, FileName(ChartFile::GenDataFile)), "");

    // The step counts from the line of the READLN, whose last instruction is still to come.
    EXPECT_THAT(PrintedLines(program.Perform({"step=2"})), Contains("Break At 7"));
    // The cancelled read leaves n at 0, so the program goes on to print 0 + 1.
    EXPECT_THAT(PrintedLines(program.Perform({"continue"})), ElementsAre("1"));
}

// The main process has used 10 units when it has made the child, so it comes to the READ in the round that
// ends at the clock of 20, while the child still waits to start on its processor. The box is cancelled there,
// and both lines must end at 20, as at a Program Reset, not at their last change.
TEST(Run, ACancelledInputEndsTheLinesOfTheActivityChart) {
    CompiledProgram program(R"(PROGRAM ask;
ARCHITECTURE LINE(2);
VAR n: INTEGER;
BEGIN
  FORK (@1) DURATION(1000);
  READ(n)
END.)");
    program.Perform({"run"});
    ASSERT_EQ(program.session.command.CommandCode, cmdTerminate);
    using enum ProcessState;
    // The first two events give the states at 10; the last two repeat them at 20 to close both
    // lines.
    EXPECT_THAT(ReadProcessStates(program.session.charts),
                ElementsAre(ProcessStateEvent{0, procRunning, 10}, ProcessStateEvent{1, procDelayed, 10},
                            ProcessStateEvent{0, procRunning, 20}, ProcessStateEvent{1, procDelayed, 20}));
}

TEST(Run, CompletesItsFilesBeforeABox) {
    struct Looking : RecordingHost {
        // The answer is measured while the box is open. The prompt puts 3 bytes into the result
        // file and the single process makes one assignment, so the answer is 4 and the program
        // prints 5. If either file were still waiting in a buffer, the number would be smaller.
        std::optional<std::string> InputBox(const std::string&, const std::string&) override {
            return std::to_string(ReadFile(resFile).size() + ReadAssignments(*charts).size());
        }
        std::filesystem::path resFile;
        // Stays null until the session exists, and must be set before the run because InputBox
        // dereferences it.
        const ChartFiles* charts = nullptr;
    } host;
    const ScratchFolder folder;
    Session session(folder / "temp");
    host.resFile = session.files.TempDir() / ResFileName;
    host.charts = &session.charts;
    Dispatcher dispatcher(session, host.AsHost());
    dispatcher.Compile(Asking);

    dispatcher.DispatchCommand(cmdRun);

    EXPECT_THAT(PrintedLines(host.transcript), ElementsAre("n? 4 ", "5"));
}

TEST(Run, ShowsAFileErrorAndWorksAgainAfterACompile) {
    CompiledProgram program(Counting);
    program.Perform({"break=6", "run"});
    // The folder disappears while the run is half done, so the next write fails. The failure has
    // to come out as a box and not as an exception that leaves the dispatcher.
    std::filesystem::remove_all(program.session.files.TempDir());
    const std::filesystem::path missing = program.session.files.TempDir() / "IdentFile.tmp";
    EXPECT_THAT(program.Perform({"continue"}),
                Contains("[box] Cannot write " + missing.string() + ": File not found"));
    program.Perform({"reset"});

    // The compile sets up the folder and its files again, after which a run works as before.
    ASSERT_EQ(program.dispatcher.Compile(Counting), CompileOutcome::clean);
    EXPECT_THAT(program.Perform({"run"}), Contains(CountingStatistics));
}

TEST(Run, NeverWritesIntoALoadedFolder) {
    for (const char* step : {"run", "continue", "step=1", "reset"}) {
        CompiledProgram program(Workers);
        program.Perform({"profile=10", "break=13", "run"});
        const ScratchFolder saved;
        // Points every chart file at another folder, as when a saved run is being viewed while
        // this one stands at a breakpoint.
        for (size_t file = 0; file < ChartFileNames.size(); ++file)
            program.session.charts.Bind(static_cast<ChartFile>(file), saved.Path());

        program.Perform({step});

        EXPECT_TRUE(is_empty(saved.Path())) << step;
        // The seven assignments are read through the same charts object that was bound to the
        // saved folder. Since that folder is empty, finding them shows that the command went back
        // to the run's own files.
        EXPECT_THAT(ReadAssignments(program.session.charts), testing::SizeIs(7)) << step;
    }
}

TEST(Reset, EndsTheLinesOfAnUnfinishedRunAndFreesTheBreakpoints) {
    CompiledProgram program(Counting);
    program.Perform({"break=7", "run"});

    EXPECT_THAT(program.Perform({"reset"}), ElementsAre("TERMINATE VORLAN INTERPRETER", ""));

    EXPECT_EQ(program.session.command.CommandCode, cmdTerminate);
    // The program has used 26 units and Clock is at 30, so the line that was open since 10 is
    // closed at 30.
    EXPECT_THAT(ReadProcessStates(program.session.charts),
                ElementsAre(ProcessStateEvent{0, ProcessState::procRunning, 10},
                            ProcessStateEvent{0, ProcessState::procRunning, 30}));
    // Neither command prints anything: after a reset the run starts nothing, and no breakpoint is
    // left to list.
    EXPECT_THAT(program.Perform({"run", "breaks"}), IsEmpty());
}

TEST(Dispatcher, SurvivesEveryCommandInEveryState) {
    // These are the states after a compile: not yet run, stopped at a breakpoint, ended, and
    // reset. The extra index in the loop below stands for a driver with no program compiled at
    // all.
    const std::vector<Steps> ways = {{}, {"break=8", "run"}, {"run"}, {"break=8", "run", "reset"}};
    for (size_t way = 0; way <= ways.size(); ++way) {
        // Goes one beyond cmdNone, so that a code without a command is tried as well.
        for (int code = 0; code <= static_cast<int>(cmdNone) + 1; ++code) {
            const ScratchFolder folder;
            // Each code gets a new driver, so no command inherits what another one left. The four
            // numbers follow each other on the same driver.
            Driver driver(folder.Path());
            if (way < ways.size()) {
                driver.dispatcher.Compile(Workers);
                driver.Perform(ways[way]);
            }
            driver.host.alarmChecked = driver.host.profileChecked = true;
            for (const int32_t number : {MinInt, -1, 0, MaxInt}) {
                driver.session.command = {static_cast<Command>(code), number, number, "sum", number, MaxInt};
                try {
                    driver.dispatcher.DispatchCommand();
                } catch (const FileError&) {
                    EXPECT_EQ(static_cast<Command>(code), cmdMemAccess) << "only a chart needs a run's files";
                }
                // Catches a command that would walk a range as far as MaxInt instead of cutting it
                // to what exists.
                EXPECT_LT(driver.TakeTranscript().size(), 100U) << way << ' ' << code << ' ' << number;
            }
        }
    }
}

TEST(Dispatcher, RefusesInTheRightKindOfBox) {
    struct Case {
        // Performed on a newly compiled Counting: an empty list means that it was never run, and a
        // plain run means that it has ended.
        Steps before;
        Command code;
        int32_t argument;
        BoxKind kind;
        std::string text;
    };
    const Steps atBreak = {"break=6", "run"};
    const std::vector<Case> cases = {
        {{}, cmdContinue, 0, BoxKind::warning, "Can Only Continue After a Breakpoint"},
        {{"run"}, cmdContinue, 0, BoxKind::warning, "Can Only Continue After a Breakpoint"},
        {{"run"}, cmdStep, 1, BoxKind::warning, "Cannot Step Because Program is Terminated"},
        {{"run"}, cmdStepProcess, 0, BoxKind::warning, "Cannot Step Because Program is Terminated"},
        {atBreak, cmdStep, -1, BoxKind::error, "Error in Number"},
        {atBreak, cmdStepProcess, 1, BoxKind::error, "Invalid Process Number"},
        {{}, cmdClearBreak, 9, BoxKind::warning, "Not Valid Line Number"},
        {{}, cmdClearBreak, -1, BoxKind::warning, "Not Valid Line Number"},
        {{}, cmdDelay, -1, BoxKind::error, "Invalid Communication Delay"},
    };
    for (const Case& refused : cases) {
        CompiledProgram program(Counting);
        program.Perform(refused.before);
        EXPECT_THAT(program.Dispatch(refused.code, refused.argument), ElementsAre("[box] " + refused.text));
        EXPECT_EQ(program.host.lastBoxKind, refused.kind) << refused.text;
        // A refusal leaves the argument as it was given, unlike cmdAddBreak, which puts its answer
        // into the same field.
        EXPECT_EQ(program.session.command.CommandArg, refused.argument);
    }
}

TEST(Profile, SwitchedOnInMidRunStartsANewFile) {
    CompiledProgram program(Counting);
    program.Perform({"profile=20", "run"});
    // With the box unchecked the command switches the profile off, so the next run begins without
    // one and gets it only at the breakpoint.
    program.host.profileChecked = false;
    program.Dispatch(cmdProfile);

    // Continued at Clock 10 with 8 units used; each sample is taken after the fetch that finds the clock
    // moved.
    // The WRITELN keeps the machine for one unit beyond 30.
    program.Perform({"break=5", "break=6", "run", "continue", "profile=10"});
    program.Dispatch(cmdClearBreak, 6);
    program.Perform({"continue"});

    const Profile profile = ReadProfile(program.session.charts).value();
    EXPECT_EQ(profile.step, 10);
    // Multiplied by the step of 10, the samples are 3 + 10 + 11 = 24 units, which is what the
    // total of 32 leaves after the 8 used before the profile began. A sample can exceed 1 when an
    // instruction runs past the end of its interval.
    EXPECT_THAT(profile.samples,
                ElementsAre(ProfileSample{0, 10, 0.3}, ProfileSample{0, 20, 1}, ProfileSample{0, 30, 1.1}));
}

// Only processors 0 and 300 are in use, so sampling that stopped at the number of processors used
// would never get to 300.
TEST(Profile, SamplesProcessorsAboveTheNumberUsed) {
    CompiledProgram program("PROGRAM far; BEGIN FORK (@ 300) DURATION(100) END.");
    program.Perform({"profile=10", "run"});
    EXPECT_THAT(ReadProfile(program.session.charts).value().samples,
                Contains(testing::Field(&ProfileSample::processor, 300)));
}

TEST(Charts, GetTheirRanges) {
    using Range = RecordingHost::Range;
    CompiledProgram program(Counting);
    program.DispatchForRange(cmdOverallUtilization, 2, 5);
    EXPECT_EQ(program.host.overallUtilization, Range(2, 5));
    program.DispatchForRange(cmdChannelChart, 2, 5);
    // The range from 1 to 0 is empty. The channel chart gets the bounds of the command only when
    // the host's box for a range is checked.
    EXPECT_EQ(program.host.channelChart, Range(1, 0));
    program.host.channelRangeChecked = true;
    program.DispatchForRange(cmdChannelChart, 2, 5);
    EXPECT_EQ(program.host.channelChart, Range(2, 5));
}

TEST(Charts, MemoryAccessesKeepTheirOwnRangeAndTakeTheBoundsOfAnEndedRunFromItsSummary) {
    using Range = RecordingHost::Range;
    CompiledProgram program(Counting);
    // The status command takes a range of its own, so it is performed in between to show that it
    // does not disturb the one given for memory.
    program.Perform({"memory=9..9", "break=7", "run", "status"});
    program.Dispatch(cmdMemAccess);
    // A single location is widened to a chart that ends 10 above it.
    EXPECT_EQ(program.host.memAccessChart, Range(9, 19));

    program.Perform({"continue"});
    EXPECT_THAT(ReadMemoryAccesses(program.session.charts),
                testing::AllOf(testing::SizeIs(8), Each(testing::Field(&MemoryAccessEvent::location, 9))));
    program.Perform({"memory=100..150"});
    program.Dispatch(cmdMemAccess);
    // The new range has not been used by a run yet, so the chart keeps the bounds with which the
    // ended run was recorded.
    EXPECT_EQ(program.host.memAccessChart, Range(9, 19));
}

TEST(WorkFiles, AreAllDeletedButNothingElse) {
    CompiledProgram program(Workers);
    WorkFiles& files = program.session.files;
    const std::filesystem::path temp = files.TempDir();
    program.Perform({"profile=10", "run"});
    WriteFile(temp / "mine.txt", "kept");

    // The user's file survives, and so does the folder, which is removed further down once nothing
    // foreign is left in it.
    files.DeleteTemporaryFiles();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp), {}), 1);

    std::filesystem::remove(temp / "mine.txt");
    ASSERT_EQ(program.dispatcher.Compile(Workers), CompileOutcome::clean);
    files.DeleteTemporaryFiles();
    EXPECT_FALSE(exists(temp));

    // An ordinary file now has the name of the folder. Opening must fail with that path in the
    // message, and deleting must leave the file alone.
    WriteFile(temp, "a file in the way");
    EXPECT_THAT([&] { files.OpenTemporaryFiles(); },
                testing::ThrowsMessage<Error>("Cannot create " + (temp / "").string()));
    files.DeleteTemporaryFiles();
    EXPECT_TRUE(exists(temp));
}

TEST(WorkFiles, AreNeverWrittenThroughALink) {
    namespace fs = std::filesystem;
    const ScratchFolder elsewhere;
    CompiledProgram program(Workers);
    const fs::path temp = program.session.files.TempDir();
    // Puts a file of known text outside the folder and a link to it in place of the work file. The
    // old entry is removed first because create_symlink fails on a name that exists.
    const auto putLinks = [&](const std::vector<std::string_view>& names) {
        for (const std::string_view name : names) {
            WriteFile(elsewhere / name, "theirs");
            fs::remove(temp / name);
            fs::create_symlink(elsewhere / name, temp / name);
        }
    };
    const std::vector<std::string_view> textFiles = {SrcFileName, ErrorFileName, GraphFileName, OutFileName,
                                                     ResFileName};
    const std::vector<std::string_view> chartFiles(ChartFileNames.begin(), ChartFileNames.end());
    // The text files get their links before the compile, which already writes some of them.
    putLinks(textFiles);
    ASSERT_EQ(program.dispatcher.Compile(Workers), CompileOutcome::clean);
    // A compile removes the chart files, so their links come after it.
    putLinks(chartFiles);
    program.Perform({"profile=10", "run"});

    for (const auto& names : {textFiles, chartFiles}) {
        for (const std::string_view name : names) {
            EXPECT_EQ(ReadFile(elsewhere / name), "theirs") << name;
            // symlink_status looks at the entry itself and does not follow it, so this shows that
            // the link was replaced by a file of the program's own.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(temp / name))) << name;
        }
    }
    EXPECT_THAT(Content(program, ResFileName), testing::HasSubstr("210"));
}

/// Answers the input box only once it has done what it is given.
struct MeddlingHost : RecordingHost {
    std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt) override {
        // The action is taken out of meddle before it is called, so it happens at the first box
        // only. A second swap would try to rename the link.
        if (meddle)
            std::exchange(meddle, nullptr)();
        return RecordingHost::InputBox(caption, prompt);
    }
    // Left empty, the host behaves just as a RecordingHost does.
    std::function<void()> meddle;
};

// Anyone who may write into the start folder can move the folder away and put a link to another folder in its
// place, as `mv temp temp.moved && ln -s ../valuable temp` does, at any moment. The link leads to a folder
// with files of all the names that the program writes. The program goes on in a folder of its own, says so
// once, and never writes, reads or removes anything in the folder that the link leads to.
TEST(WorkFiles, GoIntoAFolderOfTheirOwnWhenTheirsIsReplacedByALinkAndNeverThroughIt) {
    namespace fs = std::filesystem;
    // The moments differ in which call is the first to meet the link: the compile, the run, the
    // rest of a run already under way, or the final deletion.
    enum class Moment { afterStartUp, afterCompile, whileARunWaitsForInput, beforeExit };
    for (const Moment moment :
         {Moment::afterStartUp, Moment::afterCompile, Moment::whileARunWaitsForInput, Moment::beforeExit}) {
        SCOPED_TRACE(static_cast<int>(moment));
        const ScratchFolder start;
        const ScratchFolder valuable;
        std::vector<std::string_view> names(ChartFileNames.begin(), ChartFileNames.end());
        names.insert(names.end(), {SrcFileName, ErrorFileName, GraphFileName, OutFileName, ResFileName,
                                   TreeFileName, TabFileName, TempFolder::LockFileName, "mine.txt"});
        // Every file holds its own name, so a file that was overwritten, removed or exchanged
        // would show in the comparison with before.
        for (const std::string_view name : names)
            WriteFile(valuable / name, "theirs: " + std::string(name));
        const auto before = ContentsOf(valuable.Path());
        const fs::path temp = start / "temp";
        // The folder is renamed and not deleted, so the files that the session opened live on in
        // temp.moved while the old path leads to the other folder.
        const auto swap = [&] {
            fs::rename(temp, start / "temp.moved");
            fs::create_directory_symlink(valuable.Path(), temp);
        };

        MeddlingHost host;
        host.answers = {"41"};
        // Held by a pointer so that it can be destroyed before the last checks, which look at what
        // its destructor leaves.
        auto session = std::make_unique<Session>(temp);
        Dispatcher dispatcher(*session, host.AsHost());
        if (moment == Moment::afterStartUp)
            swap();
        ASSERT_EQ(dispatcher.Compile(Asking), CompileOutcome::clean);
        if (moment == Moment::afterCompile)
            swap();
        if (moment == Moment::whileARunWaitsForInput)
            host.meddle = swap;
        dispatcher.DispatchCommand(cmdRun);
        EXPECT_THAT(PrintedLines(host.transcript), ElementsAre("n? 41 ", "42"));
        EXPECT_EQ(ReadGeneralData(session->charts).processCount, 1);
        dispatcher.ResetProgram();
        // The path comes from the session, because after a swap temp leads to the other folder and
        // a file of the same name there.
        EXPECT_EQ(ReadFile(session->files.InTempDir(ResFileName)), "n? 41 \r\n42\r\n");
        if (moment == Moment::beforeExit)
            swap();
        // For beforeExit this is the first call after the swap, so the deletion itself has to
        // notice that the folder is no longer its own.
        session->files.DeleteTemporaryFiles();

        TempFolder& folder = session->charts.Folder();
        EXPECT_EQ(folder.WhyPrivate(), TempFolder::Reason::Moved);
        EXPECT_EQ(folder.Left(), temp);
        // The news is handed out once; the second call returns false, so the move is not announced
        // again.
        EXPECT_TRUE(folder.TakeNews());
        EXPECT_FALSE(folder.TakeNews());
        // Copied now, because the session owns the folder object and takes it along when it is
        // destroyed.
        const fs::path own = folder.Path();
        session.reset();
        EXPECT_FALSE(fs::exists(own));
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(temp)));
        // The link is still in place, and the folder behind it holds the same files with the same
        // text as at the start.
        EXPECT_EQ(ContentsOf(valuable.Path()), before);
    }
}

} // namespace
} // namespace vorlan::test
