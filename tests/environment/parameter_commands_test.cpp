/*
 * Tests the commands that change how a program runs: times, congestion, variation, alarm, profile
 * and the recording of memory accesses. Small programs print the clock at a telling moment, so the
 * effect of a parameter can be read as a difference between two runs. Several commands share one
 * modeless dialog, and a command chosen while it is open takes it over from the one before. The
 * tests therefore follow three things together: the mark of the menu item, the state in the
 * session, and what the next run does.
 */
#include "environment/dialog_fixture.h"
#include "simulator/charts/chart_records.h"

#include <QLabel>

#include <set>

namespace vorlan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr char TimeDialog[] = "TimeParamFm";

/// A channel write and read; then a child two hops away, which gets six values and sends one back.
constexpr char ErrandProgram[] = "program Errand; architecture line(3);\n"
                                 "var c: channel of integer; x: integer;\n"
                                 "procedure Work(a, b, c, d, e: integer);\n"
                                 "begin duration(500) end;\n"
                                 "begin\n"
                                 "  c := 1; x := c;\n"
                                 "  fork (@ 2) Work(1, 2, 3, 4, 5); join;\n"
                                 "  writeln(trunc(clock))\n"
                                 "end.\n";

/// The child can tell the time only when it has taken the processor from its busy parent.
constexpr char RivalsProgram[] = "program Rivals; var i: integer;\n"
                                 "begin\n"
                                 "  fork (@ 0) writeln(trunc(clock));\n"
                                 "  for i := 1 to 500 do\n"
                                 "end.\n";

/// Two messages want the same link at almost the same time.
constexpr char BurstProgram[] = "program Burst; architecture line(2);\n"
                                "var c: channel of integer; x: integer;\n"
                                "procedure Send; begin c := 1; c := 2 end;\n"
                                "begin\n"
                                "  fork (@ 1) Send; x := c + c;\n"
                                "  writeln(trunc(clock))\n"
                                "end.\n";

class ParametersMenu : public DialogTest {
protected:
    /// Runs the program, and gives the time that it prints.
    int TimeOfRun() {
        // Takes the last word of the output, so text from earlier runs may stand before it. Output
        // that does not end in a number gives 0.
        Choose("mcRun");
        boxes.Take();
        return OutputText().simplified().section(u' ', -1).toInt();
    }

    void Recompile() {
        // Compile is not offered while a compiled program is loaded, so the reset must come first.
        Choose("mcReset");
        Choose("mcCompile");
    }

    // Reads the selection and not the text, which also proves that the offered value is selected
    // and typing would replace it.
    QString OfferedValue() { return Child<QLineEdit>(Window(TimeDialog), "Edit1").selectedText(); }
};

TEST_F(ParametersMenu, EachTimeChangesTheRunUntilTheNextCompile) {
    struct Case {
        const char* program;
        const char* item;
        const char* promptEnd;
        const char* standard;
        const char* typed;
        int delay;
    };
    // The delay is the typed value less the standard one, times how often the cost is paid. For
    // mcDelay that is 20 on each of 4 hops, and 10 for the second packet of the six values: 90.
    // For mcPacketSize, six values and one value need 2 + 1 packets of 3 but 6 + 1 packets of 1,
    // so 4 more at 5 each: 20.
    const std::vector<Case> cases = {
        {ErrandProgram, "mcDelay", "communication delay:", "10", "30", 90}, // 4 hops and half a packet
        {ErrandProgram, "mcPacketSize", "packet:", "3", "1", 20},           // 4 more packets at half a delay
        {ErrandProgram, "mcMsgTime", "initialization:", "0", "5", 20},      // 4 hops
        {ErrandProgram, "mcCreateTime", "creation time:", "5", "25", 40},   // the start and the end
        {ErrandProgram, "mcChanTime", "operation:", "3", "13", 20},         // the write and the read
        {RivalsProgram, "mcSwitchTime", "switch time:", "5", "25", 20},
        {RivalsProgram, "mcSwitchLimit", "switch limit:", "50", "150", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Compile(c.program);
        const int standardTime = TimeOfRun();
        Choose(c.item);
        EXPECT_TRUE(Child<QLabel>(Window(TimeDialog), "Label1").text().endsWith(c.promptEnd));
        EXPECT_EQ(OfferedValue(), c.standard);
        Enter(TimeDialog, {c.typed});
        EXPECT_EQ(TimeOfRun() - standardTime, c.delay);
        // Compiling puts the standard value back, so the same program must take its first time
        // again.
        Recompile();
        EXPECT_EQ(TimeOfRun(), standardTime);
        Choose("mcReset");
    }
}

TEST_F(ParametersMenu, ATimeIsStoredByOkAloneAndOnlyWhenItFits) {
    Compile(ErrandProgram);
    Choose("mcSwitchTime");
    // Takes the dialog over from the switch time, which must keep its 5, as the end of this group
    // checks.
    Choose("mcPacketSize");
    for (const char* text : {"", "0", "-1", "256"})
        ExpectRefusal(TimeDialog, {text}, Invalid);
    ExpectRefusal(TimeDialog, {"2.5"}, "'2.5' is not a valid integer value");
    // The largest value that fits: 256 was refused above, as was 0 at the other end.
    Enter(TimeDialog, {"255"});

    Choose("mcPacketSize");
    // BitBtn3 puts the standard 3 into the field but stores nothing, and BitBtn2 closes the dialog
    // without storing it, so the size stays 255.
    Click(Window(TimeDialog), "BitBtn3");
    EXPECT_EQ(OfferedValue(), "3");
    Click(Window(TimeDialog), "BitBtn2");
    EXPECT_FALSE(IsShowing(TimeDialog));
    EXPECT_EQ(session.parameters.PacketSize, 255);
    EXPECT_EQ(session.parameters.SwitchTime, 5);

    ChooseWith("mcMsgTime", TimeDialog, {"4"});
    Choose("mcMsgTime");
    // The message time starts at 0, yet 0 cannot be typed. BitBtn3 then offers the 4 that was
    // stored.
    ExpectRefusal(TimeDialog, {"0"}, Invalid);
    Click(Window(TimeDialog), "BitBtn3");
    EXPECT_EQ(OfferedValue(), "4");
}

TEST_F(ParametersMenu, CongestionMakesMessagesQueue) {
    Compile(BurstProgram);
    // A long delay makes the two messages overlap on the one link between the processors. Without
    // congestion they pass at the same time; with it the second has to wait.
    ChooseWith("mcDelay", TimeDialog, {"100"});
    const int freeTime = TimeOfRun();
    Choose("mcCongestion");
    EXPECT_TRUE(IsMarked("mcCongestion"));
    EXPECT_GT(TimeOfRun(), freeTime);
    Choose("mcCongestion");
    EXPECT_FALSE(IsMarked("mcCongestion"));
    EXPECT_EQ(TimeOfRun(), freeTime);
}

TEST_F(ParametersMenu, TheVariationMarkAlwaysShowsTheSwitch) {
    Compile(ErrandProgram);
    const int evenTime = TimeOfRun();
    Choose("mcVariation");
    // The switch works at once and does not wait for OK, so it survives both the refused seeds and
    // Escape.
    Click(Window("Vary"), "VarOn");
    // The lower limit lies between -52380, refused here, and -52379, accepted below.
    for (const char* seed : {"", "-52380", "2147483647"})
        ExpectRefusal("Vary", {seed}, Invalid);
    Escape("Vary");
    EXPECT_TRUE(IsMarked("mcVariation"));
    const int firstSeedTime = TimeOfRun();
    EXPECT_NE(firstSeedTime, evenTime);

    ChooseWith("mcVariation", "Vary", {"-52379"});
    EXPECT_NE(TimeOfRun(), firstSeedTime);

    Choose("mcVariation");
    Click(Window("Vary"), "VarOff");
    EXPECT_FALSE(IsMarked("mcVariation"));
    EXPECT_EQ(TimeOfRun(), evenTime);

    // A switch made between two programs does not reach the second, unless OK confirms it.
    Choose("mcReset");
    Click(Window("Vary"), "VarOn");
    Choose("mcCompile");
    EXPECT_FALSE(IsMarked("mcVariation"));
    EXPECT_EQ(TimeOfRun(), evenTime);
    // OK with the seed 0 confirms the switch. The run repeats the first varied time, which came
    // about before any seed had been accepted.
    Enter("Vary", {"0"});
    EXPECT_TRUE(IsMarked("mcVariation"));
    EXPECT_EQ(TimeOfRun(), firstSeedTime);
}

TEST_F(ParametersMenu, TheAlarmIsMarkedOnlyWhileItIsSet) {
    Compile(ErrandProgram);
    Choose("mcAlarm");
    Escape(ValueDialog);
    EXPECT_FALSE(IsMarked("mcAlarm"));
    ChooseWith("mcAlarm", ValueDialog, {"-1"});
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre("Not a Valid Alarm Time"));
    EXPECT_FALSE(IsMarked("mcAlarm"));

    ChooseWith("mcAlarm", ValueDialog, {"100"});
    EXPECT_TRUE(IsMarked("mcAlarm") && session.debugger.AlarmOn);
    // Choosing the marked item again clears the alarm without asking, so the dialog must stay
    // closed.
    Choose("mcAlarm");
    EXPECT_FALSE(IsMarked("mcAlarm") || session.debugger.AlarmOn || IsShowing(ValueDialog));
}

TEST_F(ParametersMenu, TheProfileNeedsAStepOfTenAndLosesItsMarkWithoutOne) {
    // The program has to be running first, since stepping and writing a variable are not offered
    // before.
    CompileAndRun(SquaresProgram);
    const std::vector<std::function<void()>> abandonments = {
        [this] { Escape(ValueDialog); },
        [this] { Choose("mcStep"); },
        [this] {
            Choose("mcProfileParam");
            Escape(ValueDialog);
        },
        [this] {
            Choose("mcDisplay");
            Enter(ValueDialog, {"20"});
        },
        [this] {
            Enter(VariableDialog, {"0", "sum"});
            Escape(ValueDialog);
        },
    };
    // Opened ahead of the loop for the last case, which fills in this dialog. That asks for a new
    // value through the dialog of the profile step and so takes it away from the profile.
    Choose("mcWriteVar");
    for (const auto& abandon : abandonments) {
        Choose("mcProfileParam");
        // A refused step leaves the dialog open with the item still waiting for its answer, which
        // is the state that each case abandons.
        ExpectRefusal(ValueDialog, {"9"}, "Minimum Time Step is 10");
        abandon();
        EXPECT_FALSE(IsMarked("mcProfileParam"));
        EXPECT_FALSE(session.debugger.ProfileOn);
    }

    ChooseWith("mcProfileParam", ValueDialog, {"10"});
    EXPECT_TRUE(IsMarked("mcProfileParam"));
    Choose("mcRun");
    EXPECT_EQ(ReadProfile(session.charts).value().step, 10);
    Choose("mcProfileParam");
    EXPECT_FALSE(session.debugger.ProfileOn);
}

TEST_F(ParametersMenu, OnlyAnAcceptedMemoryRangeIsRecorded) {
    // Runs the program and gives the distinct locations that were recorded. The boxes of the run
    // are dropped so that they do not turn up in a later check.
    const auto locationsOfRun = [this] {
        Choose("mcRun");
        boxes.Take();
        std::set<int32_t> locations;
        for (const MemoryAccessEvent& event : ReadMemoryAccesses(session.charts))
            locations.insert(event.location);
        return locations;
    };
    Compile(SquaresProgram);
    Choose("mcMemAccessParam");
    EXPECT_EQ(Child<QLineEdit>(Window(RangeDialog), "Edit2").text(), "1007");
    const char* tooWide = "Maximum of 1.000 Memory Locations displayed simultaenously in Chart";
    // The limit is on the distance between the ends: 8 to 1009 is 1001 apart and refused, while 8
    // to 1008 is 1000 apart and accepted below.
    ExpectRefusal(RangeDialog, {"8", "1009"}, tooWide);
    // The ends are the wrong way round and too far apart for 32 bits. Their difference is
    // -4294967294, which would wrap to 2 and look like a narrow range.
    ExpectRefusal(RangeDialog, {"2147483647", "-2147483647"}, tooWide);
    Escape(RangeDialog);
    EXPECT_FALSE(IsMarked("mcMemAccessParam"));
    EXPECT_THAT(locationsOfRun(), IsEmpty());

    Choose("mcMemAccessParam");
    // The range of processors is asked for in the same dialog, so the memory range is abandoned
    // and its mark must go.
    Choose("mcUtilization");
    Click(Window("Chart1Fm"), "ProcessorRange1");
    EXPECT_FALSE(IsMarked("mcMemAccessParam")) << "another command has taken the dialog over";

    ChooseWith("mcMemAccessParam", RangeDialog, {"8", "1008"});
    EXPECT_THAT(locationsOfRun(), Not(IsEmpty()));
    Choose("mcMemAccessParam");
    EXPECT_THAT(locationsOfRun(), IsEmpty());

    // The variable sum follows the frame's header and i. Other ranges do not replace the one recorded.
    ChooseWith("mcMemAccessParam", RangeDialog, {"9", "9"});
    // This answer is a range of processors given in the shared dialog, and the recorded memory
    // range must stay at 9.
    ChooseWith("mcUtilization", RangeDialog, {"0", "3"});
    EXPECT_THAT(locationsOfRun(), ElementsAre(9));

    // Drawing the chart stores the same code as asking for the range.
    Choose("mcUtilization");
    Choose("mcMemAccess");
    Enter(RangeDialog, {"0", "3"});
    EXPECT_THAT(ReadMemoryAccesses(session.charts), Not(IsEmpty()));
    EXPECT_TRUE(IsMarked("mcMemAccessParam"));
}

TEST_F(ParametersMenu, TheChartOfMemoryAccessesIsOfferedWhileTheyAreRecorded) {
    Compile(SquaresProgram);
    // Stops the run at the call of Work, so that the program is still loaded and running while the
    // item is switched on and off.
    ClickLine(15);
    Choose("mcRun");
    EXPECT_FALSE(IsOn("mcMemAccess"));
    ChooseWith("mcMemAccessParam", RangeDialog, {"8", "20"});
    EXPECT_TRUE(IsOn("mcMemAccess"));
    Choose("mcMemAccessParam");
    EXPECT_FALSE(IsOn("mcMemAccess"));
    Choose("mcMemAccessParam");
    Escape(RangeDialog);
    EXPECT_FALSE(IsOn("mcMemAccess"));

    // After Program Reset the item keeps what the run gave it, while the mark goes.
    ChooseWith("mcMemAccessParam", RangeDialog, {"8", "20"});
    Choose("mcReset");
    EXPECT_FALSE(IsMarked("mcMemAccessParam"));
    EXPECT_TRUE(IsOn("mcMemAccess"));
}

TEST_F(ParametersMenu, NoMarkOutlastsItsProgram) {
    Compile(SquaresProgram);
    ChooseWith("mcProfileParam", ValueDialog, {"10"});
    ChooseWith("mcMemAccessParam", RangeDialog, {"8", "20"});
    ClickLine(15);
    for (const char* item : {"mcRun", "mcStep", "mcStatus", "mcReset"})
        Choose(item);
    // Cancels both dialogs after the reset, when the program they belonged to is gone. Neither
    // this nor the next compile may bring a mark back.
    Escape(ValueDialog);
    Escape(RangeDialog);
    Choose("mcCompile");
    EXPECT_FALSE(IsMarked("mcProfileParam"));
    EXPECT_FALSE(IsMarked("mcMemAccessParam"));
}

} // namespace
} // namespace vorlan::test
