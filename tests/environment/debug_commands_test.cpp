/*
 * Walks through the debugging commands on a program that stands at a breakpoint, and compares the
 * output, the boxes and the grids after each one. The dialogs for values, variables and ranges do
 * not block: they stay open while other commands run, and OK acts on the command code in force at
 * that moment. Many tests therefore open a dialog, change the command or the run behind it, and
 * only then answer. StopAtFirstCall gives them a common state, with four processes numbered from
 * 0.
 */
#include "environment/dialog_fixture.h"
#include "platform/output_file.h"
#include "widgets/string_grid.h"

#include <QApplication>

namespace vorlan::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;

class DebugMenu : public DialogTest {
protected:
    /// The window is, or soon becomes, the active one, and not just one that shares its activation.
    static bool HasTheKeyboard(const QWidget& window) {
        // Activation comes from the window system with a delay, so this polls until it arrives and
        // gives false when the time is up.
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
    }

    /// Child 1 then stands before its call of Work; the others are still in their DURATION.
    void StopAtFirstCall() {
        Compile(SquaresProgram);
        ClickLine(15);
        Choose("mcRun");
        // Confirms the starting point exactly, since the expected process numbers and lines of the
        // tests rest on it.
        ASSERT_THAT(TakeOutput(), ElementsAre("Break At 15", "In Procedure SQUARES", "Process Number 1"));
    }

    std::vector<QStringList> RowsOf(const char* name) {
        // The cast to a reference throws if the child is not a StringGrid, which fails the test
        // and avoids a null pointer.
        const auto& grid = dynamic_cast<StringGrid&>(Child(Window(name), "StringGrid1"));
        std::vector<QStringList> rows;
        for (int row = 0; row < grid.RowCount(); ++row)
            rows.push_back(grid.Row(row));
        return rows;
    }
};

TEST_F(DebugMenu, ASessionFromTheFirstBreakToTheReset) {
    StopAtFirstCall();
    Choose("mcStatus");
    EXPECT_THAT(ItemsOf(RangeDialog, "ComboBox2"), ElementsAre("0", "1", "2", "3"));
    // Both ends belong to the range, so processes 1 and 2 each give a row under the heading.
    Enter(RangeDialog, {"1", "2"});
    EXPECT_THAT(TakeOutput(),
                ElementsAre(StartsWith("PROCESS #"), "1 SQUARES 15 RUNNING 1", "2 SQUARES 14 RUNNING 2"));

    // Reads i in process 3 while process 1 is the one that has stopped, so the value must come
    // from the process asked for.
    ChooseWith("mcWriteVar", VariableDialog, {"3", "i"});
    EXPECT_THAT(TakeOutput(), ElementsAre("3"));

    ClickLine(15);
    ChooseWith("mcStep", ValueDialog, {"2"});
    EXPECT_THAT(TakeOutput(), IsSupersetOf({"In Procedure WORK", "Process Number 1"}));
    ChooseWith("mcStepProc", ValueDialog, {"2"});
    ChooseWith("mcStep", ValueDialog, {"1"});
    EXPECT_THAT(TakeOutput(), Contains("Process Number 2"));

    ChooseWith("mcTraceVar", VariableDialog, {"0", "sum"});
    Choose("mcContinue");
    EXPECT_THAT(TakeOutput(), ElementsAre("Reference to Trace Variable SUM",
                                          "Line Number 17 In Procedure SQUARES", "Process Number 0"));
    Choose("mcStack");
    EXPECT_THAT(RowsOf("MemStackFm"), Contains(QStringList{"9", "SUM", "Integer", "1"}));

    // Without this the next continue would stop at another reference to sum and never come to the
    // alarm.
    ChooseWith("mcClearTrace", VariableDialog, {"0", "sum"});
    ChooseWith("mcAlarm", ValueDialog, {"1000"});
    Choose("mcContinue");
    EXPECT_THAT(TakeOutput(), Contains("Break At 18"));
    EXPECT_THAT(boxes.Take(), IsEmpty());
    // The time box confirms that it was the alarm that stopped the run, at 1000 units.
    Choose("mcTime");
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre(HasSubstr("1000")));

    Choose("mcContinue");
    EXPECT_THAT(TakeOutput(), Contains("14"));
    EXPECT_THAT(boxes.TakeTexts(),
                ElementsAre(StartsWith("Performance Statistics"), StartsWith("Memory stack cannot")));
    // The program has ended, so the command answers with a warning and must not open its range
    // dialog.
    Choose("mcStatus");
    EXPECT_THAT(boxes.Take(), ElementsAre(Box{BoxLook::Warning, "No status because program is terminated!"}));
    EXPECT_FALSE(IsShowing(RangeDialog));

    Choose("mcReset");
    // The reset takes the mark off the alarm and makes the charts of the finished run available.
    EXPECT_FALSE(IsMarked("mcAlarm"));
    EXPECT_TRUE(IsOn("mcCStatus"));
}

TEST_F(DebugMenu, TheBreakpointListFollowsNewBreakpointsWhileItIsShowing) {
    Compile(HelloProgram);
    ClickLine(5);
    ChooseWith("mcAlarm", ValueDialog, {"70"});
    Choose("mcDisplay");
    ClickLine(4);
    EXPECT_TRUE(IsShowing("BreakFm"));
    EXPECT_THAT(RowsOf("BreakFm"),
                ElementsAre(QStringList{"Line Breakpoint", "", "Line Number: 4"},
                            QStringList{"Line Breakpoint", "", "Line Number: 5"},
                            QStringList{"Time Alarm", "", "Time Units: 70"}, QStringList{"", "", ""}));
}

TEST_F(DebugMenu, TheMenuKeysWorkFromTheWindowsAboveItUnlessTheyUseTheKeyThemselves) {
    StopAtFirstCall();
    Choose("mcDisplay");
    QWidget& list = Window("BreakFm");
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    // The list has no use for F8, so the key reaches the menu of the main window and steps the
    // program.
    QTest::keyClick(&list, Qt::Key_F8);
    EXPECT_THAT(TakeOutput(), Contains("Process Number 2"));

    Choose("mcStep");
    auto& field = *Window(ValueDialog).findChild<QLineEdit*>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window(ValueDialog)));
    QTest::keyClicks(&field, "12");
    // The field uses Ctrl+A itself, to select its text, so the menu must not get this key.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field.selectedText(), "12");
    // A line edit has no use for F8, so the program steps once more while the dialog stays open
    // with its text.
    QTest::keyClick(&field, Qt::Key_F8);
    EXPECT_THAT(TakeOutput(), Contains("Process Number 3"));
    EXPECT_TRUE(IsShowing(ValueDialog));
}

// The output form shows the value, and the keyboard goes back to the main window, whose menu keys open the
// next command: Alt+D does nothing from the form, and Ctrl+A there selects the output.
TEST_F(DebugMenu, AfterAnOkTheKeyboardIsBackInTheMainWindow) {
    StopAtFirstCall();
    ChooseWith("mcWriteVar", VariableDialog, {"2", "i"});
    EXPECT_THAT(TakeOutput(), ElementsAre("2"));
    EXPECT_TRUE(IsShowing("Result"));
    // The output form has just been shown, yet it must not keep the activation.
    EXPECT_TRUE(HasTheKeyboard(window));

    ChooseWith("mcStatus", RangeDialog, {"0", "1"});
    EXPECT_THAT(TakeOutput(), Contains(StartsWith("1 SQUARES 15")));
    EXPECT_TRUE(HasTheKeyboard(window));
}

TEST_F(DebugMenu, ADialogRefusesWhatIsNoNumberAndStaysOpen) {
    StopAtFirstCall();
    const std::string noInteger = "'x' is not a valid integer value";
    for (const char* item : {"mcStepProc", "mcStep"}) {
        Choose(item);
        ExpectRefusal(ValueDialog, {""}, Invalid);
        ExpectRefusal(ValueDialog, {"x"}, noInteger);
    }
    // One more than the largest 32-bit integer, 2147483647, so it is refused like a word.
    ExpectRefusal(ValueDialog, {"2147483648"}, "'2147483648' is not a valid integer value");
    Choose("mcWriteVar");
    // Both fields are wrong here, and the empty one decides the message. Only when both are filled
    // is the number looked at.
    ExpectRefusal(VariableDialog, {"x", ""}, Invalid);
    ExpectRefusal(VariableDialog, {"x", "sum"}, noInteger);
    Choose("mcStatus");
    ExpectRefusal(RangeDialog, {"x", ""}, Invalid);
    ExpectRefusal(RangeDialog, {"0", "x"}, noInteger);

    // All three dialogs have stayed open side by side through the refusals, and Escape closes each
    // one.
    for (const char* dialog : {ValueDialog, VariableDialog, RangeDialog}) {
        Escape(dialog);
        EXPECT_FALSE(IsShowing(dialog));
    }
    EXPECT_THAT(TakeOutput(), IsEmpty());
}

TEST_F(DebugMenu, OkDispatchesTheCodeInForceButNeverSetsAnUnmarkedBreakpoint) {
    StopAtFirstCall();
    Choose("mcStep");
    // Changes the command in force while the value dialog still waits for a number of steps. Its
    // OK then shows the time a second time and does not step.
    Choose("mcTime");
    Enter(ValueDialog, {"3"});
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre(StartsWith("Since Start"), StartsWith("Since Start")));

    Choose("mcStep");
    // The click makes setting a breakpoint the command in force. The 18 typed into the dialog must
    // not be taken as a line for it.
    ClickLine(17);
    Enter(ValueDialog, {"18"});
    TakeOutput();
    Choose("mcDisplay");
    EXPECT_THAT(TakeOutput(), testing::AllOf(Contains("17"), testing::Not(Contains("18"))));
}

TEST_F(DebugMenu, OkAfterAnotherCommandNeitherDispatchesAWatchNorReadsAHiddenField) {
    // The channel writes of a continue leave behind the code by which they record their watches.
    StopAtFirstCall();
    Choose("mcStep");
    Choose("mcContinue");
    // A precondition of the test: only with this code left behind does the OK below try the case
    // in question.
    ASSERT_EQ(session.command.CommandCode, Command::cmdWatchValue);
    TakeOutput();
    Enter(ValueDialog, {"1"});
    EXPECT_THAT(TakeOutput(), IsEmpty());
    EXPECT_THAT(boxes.Take(), IsEmpty());
    EXPECT_FALSE(IsShowing(ValueDialog));

    // The text boxes of the memory range stand over the lists that the channel range has filled.
    Choose("mcReset");
    // Fills the lists of the range dialog with channels first. The memory range uses text boxes in
    // the same dialog, and the two must not be mixed up.
    Choose("mcCChannel");
    Click(Window("Chart4Fm"), "ChannelRange1");
    Escape(RangeDialog);
    Choose("mcCompile");
    Choose("mcMemAccessParam");
    // Another command comes between the question and its answer, so the OK may only close the
    // dialog.
    Choose("mcReset");
    Enter(RangeDialog, {"8", "1007"});
    EXPECT_THAT(boxes.Take(), IsEmpty());
    EXPECT_FALSE(IsShowing(RangeDialog));
}

TEST_F(DebugMenu, AnswersThatComeAfterTheRunHasGoneDoNothing) {
    // Different things a user may do after the reset: nothing, compile again, fail to compile,
    // start a new text or open another file. Each leaves the dialogs of the old run open.
    const std::vector<std::function<void()>> sequels = {
        [] {},
        [this] { Choose("mcCompile"); },
        [this] {
            Write("no program");
            Choose("mcCompile");
        },
        [this] {
            // Write has left the text modified, so the item asks about it. The answer has to be
            // queued first, because the box appears during Choose.
            boxes.QueueAnswer(Answer::No);
            Choose("mcNew");
        },
        [this] {
            WriteFile(folder / "other.vln", HelloProgram);
            boxes.QueueAnswer(Answer::No);
            dialogs.QueueFile(folder / "other.vln");
            Choose("mcOpen");
            EXPECT_EQ(editor.Text(), HelloProgram);
        },
    };
    for (const auto& sequel : sequels) {
        Compile(SquaresProgram);
        ClickLine(15);
        Choose("mcRun");
        // Opens the three dialogs and then ends the run that they belong to.
        for (const char* item : {"mcStep", "mcTraceVar", "mcStatus", "mcReset"})
            Choose(item);
        sequel();
        boxes.Take();

        // Taken after the sequel, so that only output caused by the late answers can make a
        // difference.
        const QString output = OutputText();
        Enter(ValueDialog, {"1"});
        Enter(VariableDialog, {"1", "i"});
        Enter(RangeDialog, {"0", "3"});
        EXPECT_EQ(OutputText(), output);
        EXPECT_THAT(boxes.Take(), IsEmpty());
        // The answers must not bring a machine into being either.
        EXPECT_EQ(session.machine, nullptr);
        // Some sequels leave the reset available. It is used up here so that the next round starts
        // from the same state.
        if (IsOn("mcReset"))
            Choose("mcReset");
    }
}

} // namespace
} // namespace vorlan::test
