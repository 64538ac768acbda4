/*
 * Drives the main window through its menu items and keys and checks what compiling, running and
 * resetting do to the editor, the output form, the charts and the temporary files. A test queues
 * its answers in boxes and dialogs before the command that opens them, since the command returns
 * only when they are closed. What was shown is recorded, and taking the record also empties it, so
 * a later check sees only what came after. A program goes from text to compiled to run, and a
 * reset or a failed compile must bring the editor back to where typing is possible.
 */
#include "environment/application_fixture.h"
#include "environment/sample_programs.h"
#include "platform/input_file.h"
#include "platform/output_file.h"
#include "widgets/rich_text.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <map>

namespace vorlan::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// The prompt has no line end, so the input box shows exactly "n? ". The width 3 pads the result:
// 21 gives " 42", 4 gives "  8" and 2 gives "  4", which is why the tests look for numbers with
// blanks before them.
constexpr char DoublerProgram[] = "program p;\nvar n: integer;\nbegin\n"
                                  "  write('n? '); read(n); writeln(2 * n:3)\nend.";

class RunCommandsTest : public ApplicationTest {
protected:
    QWidget& Form() { return Window("Result"); }
    std::string Output() { return OutputText().toStdString(); }
    QString Listing() { return Child<ErrorPane>(window, "RichEdit2").toPlainText(); }

    // Describes the state in which a text can be edited: it can be compiled but not run, the
    // output form is hidden and the text is still what was written. Tests call it after a reset, a
    // failed compile and a closed form, as all of these must end in the same state.
    void ExpectEditing(const QString& text) {
        EXPECT_TRUE(IsOn("mcCompile"));
        EXPECT_FALSE(IsOn("mcRun"));
        EXPECT_FALSE(editor.isReadOnly());
        EXPECT_FALSE(Form().isVisible());
        EXPECT_EQ(editor.Text(), text);
    }
};

TEST_F(RunCommandsTest, CompileRunTwiceResetAndChart) {
    Write(HelloProgram);
    Press("Ctrl+F9");
    EXPECT_EQ(Listing(), "No Errors");
    Press("F9");
    // The second F9 runs the compiled program again, without a compile or a reset between.
    Press("F9");
    EXPECT_EQ(boxes.Take().size(), 2) << "the statistics of each run";
    EXPECT_EQ(Form().windowTitle(), "Execution and Output Form");
    // Both lines must be there twice, so the second run adds to the form's text and does not
    // replace it.
    EXPECT_THAT(Output(), testing::ContainsRegex("one\ntwo\n.*one\ntwo\n"));
    EXPECT_FALSE(Child(window, "RichEdit2").isVisible());

    // Opened by hand, so that the reset has a tool window to hide.
    Window("MemStackFm").show();
    Choose("mcReset");
    ExpectEditing(HelloProgram);
    EXPECT_FALSE(Window("MemStackFm").isVisible());
    // The figures of the finished run outlive the reset, so the chart opens without a box.
    Choose("mcCStatus");
    EXPECT_TRUE(Window("Chart3Fm").isVisible());
    EXPECT_THAT(boxes.Take(), ElementsAre());
}

TEST_F(RunCommandsTest, ACompileThatCannotFinishLeavesTheEditor) {
    Choose("mcCompile");
    EXPECT_THAT(boxes.Take(), ElementsAre(Box{BoxLook::Error, "You must edit a program first!"}));

    const Box stopped{BoxLook::Error, "Possible causes: Misstyped value, Lack of Memory,Program incomplete"};
    // Each program is paired with the listing that it leaves. The first breaks off after begin.
    // The second is complete but has 1500 assignments, and it ends in the same box with an empty
    // listing.
    const std::pair<QString, QString> cases[] = {
        {"program p;\nbegin", "\n PROGRAM INCOMPLETE"},
        {"program p;\nvar i: integer;\nbegin\n" + QString("i := 1;\n").repeated(1500) + "end.", ""}};
    for (const auto& [program, listing] : cases) {
        Write(program);
        Choose("mcCompile");
        EXPECT_THAT(boxes.Take(), ElementsAre(stopped));
        EXPECT_EQ(Listing(), listing);
        ExpectEditing(program);
    }
    // A good program still compiles after the failures. Compiling alone prints nothing, so the
    // output is empty.
    Compile(HelloProgram);
    EXPECT_EQ(Output(), "");
}

TEST_F(RunCommandsTest, InputComesFromTheBoxUntilAFileIsLoaded) {
    Compile(DoublerProgram);
    boxes.QueueInput("21");
    Choose("mcRun");
    EXPECT_EQ(boxes.Take().at(0), (Box{BoxLook::Input, "n? "}));
    EXPECT_THAT(Output(), HasSubstr(" 42\n"));

    WriteFile(folder / "numbers.in", "4\r\n5\r\n");
    dialogs.QueueFile(folder / "numbers.in");
    Press("Ctrl+I");
    // Two runs must both print "  8". If the second went on in the file where the first stopped,
    // it would read 5 and print " 10".
    Choose("mcRun");
    Choose("mcRun");
    EXPECT_EQ(OutputText().count("  8\n"), 2);

    // The reset drops the loaded file, so the next run asks in the box again.
    Choose("mcReset");
    Choose("mcCompile");
    // Empties the record of the earlier runs, so that the check below sees the last run alone.
    boxes.Take();
    // No answer is queued for this run. It leaves just the input box on record, without the
    // message that follows a finished run.
    Choose("mcRun");
    EXPECT_THAT(boxes.Take(), ElementsAre(Box{BoxLook::Input, "n? "}));
    EXPECT_EQ(boxes.LastCaption(), "Data Input");
}

// In a class folder anyone may move the temporary folder away and put a link to a folder of theirs in its
// place while the Data Input box waits. The program says so once, after the run, and goes on in a folder of
// its own; it never writes, reads or removes anything in the folder that the link leads to.
TEST_F(RunCommandsTest, AFolderSwappedForALinkDuringARunIsToldOfOnceAndNeverWrittenThrough) {
    // The folder that the link will lead to. Its files include names that the program writes in
    // its own temporary folder, such as GenData.tmp and outfvl.tmp, so a write or a removal
    // through the link would change the contents compared at the end.
    const ScratchFolder valuable;
    for (const char* name : {"Ch1fvl.tmp", "Ch3fvl.tmp", "GenData.tmp", "ProcNm.tmp", "outfvl.tmp",
                             "resfvl.tmp", "srcfvl.tmp", "vorlan.lock", "thesis.vln"})
        WriteFile(valuable / name, std::string("the teacher's ") + name);
    const auto before = ContentsOf(valuable.Path());
    const fs::path temp = folder / "temp";
    Compile(DoublerProgram);
    // The swap happens while the box is open, when the compile is done and the run is under way.
    // The real folder is renamed first, because a link cannot be created under a name that is
    // taken.
    boxes.WhenInputIsAsked([&] {
        fs::rename(temp, folder / "temp.moved");
        fs::create_directory_symlink(valuable.Path(), temp);
    });
    boxes.QueueInput("21");
    Choose("mcRun");

    // Read after the run, as the session changes its folder only when it notices the swap. The new
    // folder must not lie beside the old one.
    const fs::path own = session.charts.TempDir();
    EXPECT_NE(own.parent_path(), folder.Path());
    // Appending an empty path adds the closing slash with which the message shows both folders.
    const Box told{
        BoxLook::Warning,
        "The temporary folder\n" + (temp / "").string() +
            "\nhas been moved or replaced while Vorlan was using it.\nVorlan no longer reads, writes or "
            "removes anything there.\nThis copy keeps its temporary files in\n" +
            (own / "").string() + "\ninstead, and removes them when it ends."};
    // The input box and the message at the end of the run are on record too, so the warning is
    // looked for among them.
    EXPECT_THAT(boxes.Take(), testing::Contains(told));
    EXPECT_THAT(Output(), HasSubstr(" 42\n"));
    // The program output is shown again after the reset. It must come from the new folder, since
    // the old path now leads to the other files.
    Choose("mcReset");
    Choose("mcProgOut");
    EXPECT_THAT(Output(), HasSubstr(" 42\n"));
    Choose("mcCStatus");
    EXPECT_TRUE(Window("Chart3Fm").isVisible());

    // A second compile and run work in the new folder and bring no second warning.
    Choose("mcCompile");
    boxes.QueueInput("2");
    Choose("mcRun");
    EXPECT_THAT(boxes.Take(), testing::Not(testing::Contains(testing::Field(&Box::look, BoxLook::Warning))));
    EXPECT_THAT(Output(), HasSubstr("  4\n"));
    // The changed text makes the exit ask a question. After No the exit goes on and takes the
    // program's own folder with it.
    boxes.QueueAnswer(Answer::No);
    Choose("mcExit");
    EXPECT_THAT(boxes.Take(), ElementsAre(testing::Field(&Box::look, BoxLook::Question)));
    EXPECT_FALSE(fs::exists(own));
    // symlink_status looks at the link itself and does not follow it, so this shows that the link
    // was left in place.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(temp)));
    EXPECT_EQ(ContentsOf(valuable.Path()), before);
}

// A new text is saved as UTF-8, but its characters reach the machine as one byte each.
TEST_F(RunCommandsTest, ATypedCharacterIsTheMachinesOwnAsOneInTheProgramIs) {
    Compile("program p;\nvar c: char;\nbegin\n  write('lettre \u00E9 ? '); read(c); writeln;\n"
            "  writeln(ord(c), ' ', c = '\u00E9')\nend.");
    // The euro sign has a code above 255, so it is refused and the same question is asked again.
    // The second answer has the code 233 and is accepted.
    boxes.QueueInput("\u20AC");
    boxes.QueueInput("\u00E9");
    Choose("mcRun");
    const Box asked{BoxLook::Input, "lettre \u00E9 ? "};
    EXPECT_THAT(boxes.Take(), ElementsAre(asked,
                                          Box{BoxLook::Error,
                                              "The character '\u20AC' cannot be read: a CHAR holds only the "
                                              "characters with the codes 0 to 255."},
                                          asked, testing::Field(&Box::look, BoxLook::Message)));
    // The character typed is echoed after the prompt. It is two bytes in UTF-8, yet the program
    // must see the single code 233 and find it equal to the character in its own text.
    EXPECT_THAT(Output(), HasSubstr("lettre \u00E9 ? \u00E9\n233 TRUE\n"));
}

TEST_F(RunCommandsTest, TheFormIsDrawnBeforeTheProgramRuns) {
    // Notes that a paint event came by. Returning false passes every event on, so the form is
    // drawn as usual.
    struct PaintWatcher : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            painted |= event->type() == QEvent::Paint;
            return false;
        }
        bool painted = false;
    } watcher;
    // A text widget that scrolls paints on its viewport, so the filter has to sit there and not on
    // the widget.
    Child<QPlainTextEdit>(Form(), "RichEdit1").viewport()->installEventFilter(&watcher);
    Compile(HelloProgram);
    ClickLine(5); // a break shows no box, whose event loop would draw the form
    // The test runs no event loop between this call and the check, so the painting must have
    // happened inside the command.
    window.Menu().mcRun->trigger();
    EXPECT_TRUE(watcher.painted);
}

// Beside the foot of the main window, where the screen is small or the scale large, the form reaches under
// the main window's middle, where a box would open.
TEST_F(RunCommandsTest, TheBoxesOfARunLeaveTheOutputInSight) {
    Compile(DoublerProgram);
    boxes.QueueInput("21");
    // The first run finds out where the boxes open; the second checks the input box while it is
    // open.
    Choose("mcRun");
    const QRect form = Form().frameGeometry();
    // Takes the size of the last box and centres it on the main window, where a box would open by
    // default. If that place did not overlap the form, the checks below would prove nothing, hence
    // the ASSERT.
    QRect overMiddle = boxes.LastPlace();
    overMiddle.moveCenter(window.frameGeometry().center());
    ASSERT_TRUE(overMiddle.intersects(form)) << "The form is out of the way";

    EXPECT_THAT(boxes.Take(),
                ElementsAre(Box{BoxLook::Input, "n? "}, testing::Field(&Box::look, BoxLook::Message)));
    EXPECT_FALSE(boxes.LastPlace().intersects(form));
    boxes.QueueInput("3");
    // The input box is gone when the run returns, so its place is checked from inside, while it is
    // the active modal window.
    boxes.WhenInputIsAsked(
        [&] { EXPECT_FALSE(QApplication::activeModalWidget()->frameGeometry().intersects(form)); });
    Choose("mcRun");
    // The answer is echoed after the prompt and followed by a blank; then comes 6 padded to three
    // places.
    EXPECT_THAT(Output(), HasSubstr("n? 3   6"));
}

TEST_F(RunCommandsTest, AfterAResetWithoutARunNoChartShowsTheEarlierProgram) {
    const QString program = "program p;\narchitecture ring(2);\nbegin\nend.";
    // This run leaves figures that the charts can show. The second compile below is not followed
    // by a run, so after its reset there must be nothing to show, not the figures of this run.
    CompileAndRun(program);
    Choose("mcReset");
    Choose("mcMetrics");
    Window("MetricsFm").close();
    Compile(program);
    Choose("mcReset");

    for (const char* item :
         {"mcMetrics", "mcCStatus", "mcCProcTree", "mcCProcAssign", "mcCUtilization", "mcCTopology"}) {
        Choose(item);
        EXPECT_THAT(boxes.TakeTexts(), ElementsAre("File not found")) << item;
    }
    // A command that finds no figures must not leave an empty window open either.
    for (const ToolWindow* view : window.findChildren<ToolWindow*>())
        EXPECT_FALSE(view->isVisible()) << view->objectName().toStdString();
}

TEST_F(RunCommandsTest, TheDebuggerKeysWorkFromTheOutputForm) {
    Compile(HelloProgram);
    ClickLine(5);
    Choose("mcRun");
    EXPECT_THAT(Output(), testing::Not(HasSubstr("two")));
    // At the break the main window comes to the front. The form is therefore activated again
    // before the key is sent.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));

    Form().activateWindow();
    // Activation takes effect later, through the window system, so the test waits until the form
    // or its text has the focus.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form().hasFocus() || Child(Form(), "RichEdit1").hasFocus(); }));
    QTest::keyClick(&Form(), Qt::Key_F8);
    EXPECT_THAT(Output(), HasSubstr("two"));
}

TEST_F(RunCommandsTest, ClosingTheFormResetsARunButNotATextualResult) {
    // The second round starts with a textual result on show, left by the last F3, and must bring
    // back the title and the behaviour of a run.
    for (int round = 0; round < 2; ++round) {
        CompileAndRun(HelloProgram);
        EXPECT_EQ(Form().windowTitle(), "Execution and Output Form");
        // Closing the form while it shows a run acts as a reset.
        Form().close();
        ExpectEditing(HelloProgram);

        Press("F3");
        Form().close();
        // With the form closed there is nothing on show to save or print, though its text is kept,
        // as the count below proves.
        EXPECT_FALSE(IsOn("mcSaveAsOut"));
        EXPECT_FALSE(IsOn("mcPrintLog"));
        EXPECT_EQ(OutputText().count("TERMINATE VORLAN INTERPRETER"), 1);
        Press("F3");
    }
}

TEST_F(RunCommandsTest, FileErrorsNeverLockTheEditor) {
    Compile(HelloProgram);
    // The folder goes after the compile, so it is the run and then the reset that fail to write.
    fs::remove_all(folder / "temp");
    const auto missing = [&](const char* name) {
        return Box{BoxLook::Error, "Cannot write " + (folder / "temp" / name).string() + ": File not found"};
    };
    Choose("mcRun");
    EXPECT_THAT(boxes.Take(), ElementsAre(missing("GenData.tmp")));
    // Both outcomes of the failed run are accepted, as long as the menu agrees with the session:
    // Continue is on exactly when there is a machine to continue.
    EXPECT_EQ(IsOn("mcContinue"), session.machine != nullptr);
    // The reset cannot write the output file and says so, but still gives the editor back.
    Choose("mcReset");
    EXPECT_THAT(boxes.Take(), ElementsAre(missing("outfvl.tmp")));
    ExpectEditing(HelloProgram);

    // The test does not put the folder back, yet the next compile and run work.
    CompileAndRun(HelloProgram);
    EXPECT_THAT(Output(), HasSubstr("two"));
}

TEST_F(RunCommandsTest, TextualResultsNameTheFormAndItsCommands) {
    CompileAndRun(HelloProgram);
    const QString run = OutputText();
    Choose("mcReset");
    // The reset writes the form's text to this file as rich text.
    EXPECT_TRUE(IsRichText(ReadFile(folder / "temp/outfvl.tmp")));

    // The log is the whole text of the run with a closing line added, while the program output
    // holds only what the program itself wrote. The graph has no text.
    const struct {
        const char *command, *caption, *saveItem, *printItem;
        QString text;
    } results[] = {
        {"mcGraph", "Processor Utilization", "Sa&ve Graph As", "Performance &Graph", ""},
        {"mcLog", "Log File Contents", "Sa&ve Log File As", "&Log File",
         run + "TERMINATE VORLAN INTERPRETER\n\n"},
        {"mcProgOut", "Program Output", "Sa&ve Program Output As", "Program &Output", "one\ntwo\n"},
    };
    for (const auto& result : results) {
        Choose(result.command);
        EXPECT_EQ(Form().windowTitle(), result.caption);
        EXPECT_EQ(window.Menu().mcSaveAsOut->text(), result.saveItem);
        EXPECT_EQ(window.Menu().mcPrintLog->text(), result.printItem);
        EXPECT_EQ(OutputText(), result.text);
    }
}

TEST_F(RunCommandsTest, SavesAndPrintsTheFormsText) {
    Choose("mcPrintLog");
    EXPECT_THAT(boxes.Take(), ElementsAre(Box{BoxLook::Error, "Execution and Output form is empty!"}));
    CompileAndRun(HelloProgram);
    Choose("mcReset");
    Choose("mcGraph");
    // The graph leaves the form without text, so the command opens no dialog.
    Choose("mcSaveAsOut");
    EXPECT_THAT(dialogs.Take(), ElementsAre());

    Choose("mcProgOut");
    // The ending .TXT is not taken for .txt, so the name out.TXT becomes out.TXT.txt. The question
    // must be about that completed name, the file that would really be replaced.
    WriteFile(folder / "out.TXT.txt", "old");
    dialogs.QueueFile(folder / "out.TXT");
    boxes.QueueAnswer(Answer::Yes);
    Choose("mcSaveAsOut");
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre(HasSubstr("out.TXT.txt already exists.")));
    EXPECT_EQ(ReadFile(folder / "out.TXT.txt"), WriteRichText(u"one\ntwo\n"));
    // The next dialog offers the name under which the last save was made. Rejecting it ends the
    // command without a save.
    dialogs.Queue([](QDialog& dialog) {
        EXPECT_EQ(Child<QLineEdit>(dialog, "fileNameEdit").text(), "out.TXT.txt");
        dialog.reject();
    });
    Choose("mcSaveAsOut");

    dialogs.QueuePdf(folder / "out.pdf", "Program Output");
    Choose("mcPrintLog");
    EXPECT_THAT(ReadFile(folder / "out.pdf"), testing::StartsWith("%PDF"));
}

} // namespace
} // namespace vorlan::test
