/*
 * Tests the main window from outside: the tests press keys, click buttons and trigger menu
 * actions, and read back the widgets, the files on disk and the boxes and dialogs that came up.
 * What the window offers depends on whether a program is being edited, compiled, run or reset, so
 * several tests walk through these states in order. An answer or a file name is queued before the
 * command that asks for it, and Take() afterwards gives what was shown. The help tests put a
 * script in place of the real viewer.
 */
#include "environment/application_fixture.h"
#include "environment/sample_programs.h"
#include "platform/input_file.h"
#include "platform/output_file.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>

namespace vorlan::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// The names of the commands that can be chosen, without their "mc".
QString Offered(const QList<QAction*>& items) {
    // Goes into a submenu without asking whether the submenu itself is enabled, so an item counts
    // by its own state. mcSaveAs gives "SaveAs " with a blank behind it, which is why the expected
    // strings end in one.
    QString names;
    for (const QAction* item : items) {
        if (item->menu())
            names += Offered(item->menu()->actions());
        else if (item->isEnabled() && !item->isSeparator())
            names += item->objectName().mid(2) + " ";
    }
    return names;
}

class MainWindow : public ApplicationTest {
protected:
    // The order of the menus here fixes the order of the names in the strings that the tests
    // compare.
    QString Commands() {
        const MainMenu& m = window.Menu();
        return Offered({m.mFile, m.mEdit, m.mRun, m.mParameters, m.mDebug, m.mView, m.mCharts, m.mHelp});
    }
};

TEST_F(MainWindow, OffersTheCommandsOfEachState) {
    const QString edit = "Undo Redo Cut Copy Paste Delete SelectAll Font Compile ";
    const QString help = "Contents About ";
    const QString parameters = "Run Reset Variation Alarm MsgTime SwitchTime SwitchLimit CreateTime ChanTime "
                               "ProfileParam MemAccessParam Display ";
    EXPECT_EQ(window.windowTitle(), "Vorlan - Untitled");
    EXPECT_EQ(Commands(), "New Open Save SaveAs LoadCharts PrintSource PrintLog Exit " + edit + help);

    Compile(HelloProgram);
    EXPECT_EQ(Commands(), "LoadInFile LoadCharts PrintSource PrintLog Exit " + parameters + help);
    EXPECT_FALSE(Child(window, "OpenBtn").isEnabled());

    Click(window, "RunBtn");
    EXPECT_EQ(Commands(), "LoadInFile SaveAsOut LoadCharts PrintSource PrintLog Exit " + parameters +
                              "TraceVar ClearTrace WriteVar Step StepProc Continue "
                              "Time Utilization Status Stack Metrics " +
                              help);

    Click(window, "ResetBtn");
    EXPECT_EQ(Commands(), "New Open Save SaveAs LoadCharts SaveCharts PrintSource Exit " + edit +
                              "Metrics Graph Log ProgOut "
                              "CStatus CProcTree CProcAssign CUtilization CCloseAllCharts " +
                              help);

    // New asks about the text. No gives it up, and the commands for the charts and the output of
    // the last run go with it.
    boxes.QueueAnswer(Answer::No);
    Click(window, "NewBtn");
    EXPECT_EQ(Commands(), "New Open Save SaveAs LoadCharts PrintSource Exit " + edit + help);
}

TEST_F(MainWindow, LinksAndChannelsAddCommandsThatTheNextProgramDoesNotInherit) {
    CompileAndRun(RingProgram);
    for (const char* item : {"mcDelay", "mcCongestion", "mcPacketSize", "mcChanWatches"})
        EXPECT_TRUE(IsOn(item)) << item;
    Choose("mcCongestion");
    EXPECT_TRUE(window.Menu().mcCongestion->isChecked());

    Choose("mcReset");
    EXPECT_FALSE(window.Menu().mcCongestion->isChecked());
    const auto views = {"mcChanWatches", "mcCChannel", "mcCChannelActivity", "mcCWorkpool", "mcCTopology"};
    for (const char* item : views)
        EXPECT_TRUE(IsOn(item)) << item;

    Compile(HelloProgram);
    Choose("mcReset");
    for (const char* item : views)
        EXPECT_FALSE(IsOn(item)) << item;
    // This program was compiled but never run, so a chart of its run has nothing to show and the
    // command ends in an error box.
    Choose("mcCStatus");
    EXPECT_THAT(boxes.Take(), ElementsAre(Box{BoxLook::Error, "File not found"}));
}

TEST_F(MainWindow, TheKeyOfAnItemInAMenuThatIsOffDoesNothing) {
    Press("F3");
    EXPECT_FALSE(Window("Result").isVisible());
    Compile(HelloProgram);
    // SelectAll is off once the program is compiled. A text editor of Qt also knows this key by
    // itself, and that must not select anything either.
    Press("Ctrl+A");
    EXPECT_FALSE(editor.textCursor().hasSelection());
    Press("F8");
    EXPECT_THAT(boxes.Take(), ElementsAre());
}

TEST_F(MainWindow, ShowsHintsAndTheCaretInTheStatusBar) {
    // Sends the hint as pointing at the item would, without moving a mouse.
    window.Menu().mcCompile->showStatusText(&window);
    EXPECT_EQ(Child<QLabel>(window, "HintPanel").text(), "Compile Program");
    // The \r is typed as the Enter key. Three characters on the second line leave the caret before
    // column 4, as both numbers count from 1.
    QTest::keyClicks(&editor, "ab\rcde");
    EXPECT_EQ(Child<QLabel>(window, "CaretPanel").text(), "Line:   2   Column:   4");
}

TEST_F(MainWindow, TheErrorPaneStartsAtFiftyPixelsAndCannotBeDraggedAway) {
    QWidget& pane = Child(window, "RichEdit2");
    EXPECT_FALSE(pane.isVisible());
    Compile(HelloProgram);
    EXPECT_EQ(pane.height(), 50);

    QWidget* handle = Child<QSplitter>(window, "Splitter1").handle(1);
    // The drag of 200 pixels is longer than the pane is high, so it would close the pane if
    // nothing held it. The pane must stop where its height and that of the status bar add up to
    // 51.
    QTest::mousePress(handle, Qt::LeftButton);
    QTest::mouseMove(handle, {0, 200});
    QTest::mouseRelease(handle, Qt::LeftButton);
    EXPECT_EQ(pane.height() + Child(window, "StatusBar1").height(), 51);
}

TEST_F(MainWindow, AWrappedListingSettlesWithoutASideBarAndCanBeReadToItsEnd) {
    auto& pane = Child<QPlainTextEdit>(window, "RichEdit2");
    Write(ColoursProgram);
    Choose("mcCompile");
    QCoreApplication::processEvents();
    // A vertical bar takes width from the text, which then wraps anew and may need the bar more or
    // less than before. The state after the first layout must therefore hold for 20 more rounds of
    // events, or the pane would flicker between the two.
    const bool scrolls = pane.verticalScrollBar()->isVisible();
    for (int round = 0; round < 20; ++round) {
        QCoreApplication::processEvents();
        ASSERT_FALSE(pane.horizontalScrollBar()->isVisible()) << "in round " << round;
        ASSERT_EQ(pane.verticalScrollBar()->isVisible(), scrolls) << "in round " << round;
    }

    pane.verticalScrollBar()->setValue(pane.verticalScrollBar()->maximum());
    // A point just inside the lower right corner lies in the last visible line, so the cursor
    // found there stands at that line's end. The character count includes the final paragraph
    // mark, hence the 1 taken off.
    const QPoint lastLine = pane.viewport()->rect().bottomRight() - QPoint(2, 4);
    EXPECT_EQ(pane.cursorForPosition(lastLine).position(), pane.document()->characterCount() - 1);
}

TEST_F(MainWindow, ExitAndTheCloseBoxNeverDropTextUnasked) {
    const QSignalSpy exited(&application, &Application::Exited);
    Compile(HelloProgram);

    boxes.QueueAnswer(Answer::Cancel);
    window.close();
    EXPECT_THAT(boxes.Take(), ElementsAre(Box{BoxLook::Question, "The text has changed. Save?"}));
    // Yes leads to the save dialog, but no file is queued for it, so nothing is saved. The exit
    // must then stop just as it did after Cancel.
    boxes.QueueAnswer(Answer::Yes);
    Press("Alt+X");
    EXPECT_THAT(dialogs.Take(), ElementsAre("SaveDialog1"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(exited.empty());

    boxes.QueueAnswer(Answer::Yes);
    // The name has no extension and the file is found as kept.vln, so saving adds it. The check of
    // the content also fixes the line ends as \r\n.
    dialogs.QueueFile(folder / "kept");
    Choose("mcExit");
    EXPECT_EQ(exited.size(), 1);
    EXPECT_THAT(ReadFile(folder / "kept.vln"), testing::StartsWith("program Hello;\r\n(* prints"));
    EXPECT_FALSE(fs::exists(folder / "temp"));
}

TEST_F(MainWindow, WorksAsAnEditorWithoutATemporaryFolder) {
    const ScratchFolder other;
    // A file called temp stops a folder of that name from being created.
    WriteFile(other / "temp", "a file is in the way");
    Application second(other.Path());
    const Box refusal{BoxLook::Error, "Cannot create " + (other / "temp/").string()};
    EXPECT_THAT(boxes.Take(), ElementsAre(refusal));

    second.MainWindow().Editor().insertPlainText(HelloProgram);
    second.MainWindow().Menu().mcCompile->trigger();
    EXPECT_THAT(boxes.Take(), ElementsAre(refusal));
    // Compiling is refused a second time, but saving goes straight to the chosen file and must
    // still work.
    dialogs.QueueFile(other / "a.vln");
    second.MainWindow().Menu().mcSave->trigger();
    EXPECT_TRUE(fs::exists(other / "a.vln"));
}

std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::string text = ReadFile(file);
    // Takes complete lines and drops what follows the last \n, so a line that is still being
    // written does not count yet.
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n')) {
        lines.push_back(text.substr(0, end));
        text.erase(0, end + 1);
    }
    return lines;
}

/// A stand-in for the help viewer, first on the path while the object lives, that adds its arguments as a
/// line to the file that arguments() names.
class StandInViewer {
public:
    // The old path is kept before the body replaces it. The new one holds this folder alone, so
    // until Install() runs no viewer is found, not even one installed on the machine.
    explicit StandInViewer(const fs::path& folder) : folder_(folder), path_(qgetenv("PATH")) {
        qputenv("PATH", folder.c_str());
    }
    ~StandInViewer() { qputenv("PATH", path_); }
    StandInViewer(const StandInViewer&) = delete;
    StandInViewer& operator=(const StandInViewer&) = delete;

    void Install() const {
        // $0 is the path of the script itself, so the output lands beside it in the file that
        // Arguments() names. The script needs no other program from the path, as echo is built
        // into the shell.
        WriteFile(folder_ / "xchm", "#!/bin/sh\necho \"$@\" >>\"$0.arguments\"\n");
        fs::permissions(folder_ / "xchm", fs::perms::owner_all);
    }
    fs::path Arguments() const { return folder_ / "xchm.arguments"; }
    /// Waits for the line of that start, counted from 1.
    bool HasStarted(size_t starts) const {
        // The viewer is a process of its own and may write its line long after the key press, so
        // this polls for up to a minute while events go on. The file is tested first because it
        // does not exist before the first start.
        return QTest::qWaitFor(
            [&] { return fs::exists(Arguments()) && ReadLines(Arguments()).size() >= starts; }, 60'000);
    }

private:
    fs::path folder_;
    QByteArray path_;
};

/// How every help file begins, and a little more.
const std::string HelpFileStart("ITSF\3\0\0\0", 8);

TEST_F(MainWindow, HelpStartsTheViewerWhenThereIsOneAndAHelpFile) {
    const StandInViewer viewer(folder.Path());
    // Without a viewer the key does nothing and shows no box, although the help file is missing
    // too. The viewer is thus looked for before the file.
    Press("F1");
    EXPECT_THAT(boxes.Take(), ElementsAre());

    viewer.Install();
    const fs::path helpFile = folder / "VorlanHelp.chm";
    Press("F1");
    EXPECT_THAT(boxes.Take(),
                ElementsAre(Box{BoxLook::Error, "The help file " + helpFile.string() + " was not found."}));
    // The viewer would show its own page for these, as if all were well.
    for (const std::string& content : {std::string(), std::string("ITS"), std::string("<html>ITSF</html>")}) {
        // An empty file, one shorter than the signature, and one that has the signature but not at
        // its start.
        WriteFile(helpFile, content);
        Press("F1");
        EXPECT_THAT(boxes.Take(),
                    ElementsAre(Box{BoxLook::Error, "The help file " + helpFile.string() + " is damaged."}))
            << content;
    }
    EXPECT_FALSE(fs::exists(viewer.Arguments()));

    // HelpFileStart is built with its length of 8, because its zero bytes would otherwise end the
    // string early.
    WriteFile(helpFile, HelpFileStart);
    Press("F1");
    ASSERT_TRUE(viewer.HasStarted(1));
    EXPECT_EQ(ReadFile(viewer.Arguments()), helpFile.string() + "\n");
}

TEST_F(MainWindow, HelpIsLookedForInTheStartFolderAndThenBesideTheProgram) {
    const StandInViewer viewer(folder.Path());
    viewer.Install();
    const ScratchFolder start;
    const fs::path programDir = folder / "bin";
    fs::create_directory(programDir);
    const auto pressF1 = [&] {
        Application elsewhere(start.Path(), programDir);
        elsewhere.MainWindow().Menu().mcContents->trigger();
    };
    // Each call builds a new application, which looks for the file afresh. With neither folder
    // holding it, the message names both.
    pressF1();
    EXPECT_THAT(boxes.Take(),
                ElementsAre(Box{BoxLook::Error, "The help file VorlanHelp.chm was not found in\n" +
                                                    (start / "").string() + "\nnor in\n" +
                                                    (programDir / "").string()}));

    WriteFile(programDir / "VorlanHelp.chm", HelpFileStart);
    pressF1();
    ASSERT_TRUE(viewer.HasStarted(1));
    // Now both folders have the file, and the second line must name the one in the start folder.
    // Waiting for the first line before this keeps the two in order.
    WriteFile(start / "VorlanHelp.chm", HelpFileStart);
    pressF1();
    ASSERT_TRUE(viewer.HasStarted(2));
    EXPECT_THAT(ReadLines(viewer.Arguments()),
                ElementsAre((programDir / "VorlanHelp.chm").string(), (start / "VorlanHelp.chm").string()));
    EXPECT_THAT(boxes.Take(), ElementsAre());
}

TEST_F(MainWindow, TheAboutBoxShowsItsPictureUntilOk) {
    // The box keeps Choose() from returning until it is closed, so the checks and the click on OK
    // are queued beforehand.
    dialogs.Queue([](QDialog& box) {
        EXPECT_FALSE(Child<QLabel>(box, "ProgramIcon").pixmap().isNull());
        Click(box, "OKButton");
    });
    Choose("mcAbout");
    EXPECT_THAT(dialogs.Take(), ElementsAre("AboutBox1"));
}

} // namespace
} // namespace vorlan::test
