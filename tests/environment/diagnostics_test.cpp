/*
 * Drives the diagnostics dumps through the running environment, first for the place of their
 * window and then for their content. With VORLAN_DIAGNOSTICS defined, one test triggers the whole
 * menu at three stages of a program; without it, the menu action must not exist.
 */
#include "environment/dialog_fixture.h"
#include "platform/input_file.h"

#include <QMenu>
#include <QMenuBar>

namespace vorlan::test {
namespace {

using DiagnosticsMenu = DialogTest;

TEST_F(DiagnosticsMenu, TheDumpsOpenClearOfTheMainMenu) {
    auto& dumps = dynamic_cast<ToolWindow&>(Window("DumpFm"));
    dumps.Present();
    const QRect menus(window.menuBar()->mapToGlobal(QPoint()), window.menuBar()->size());
    EXPECT_FALSE(dumps.frameGeometry().intersects(menus));
}

#ifdef VORLAN_DIAGNOSTICS

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(DiagnosticsMenu, EveryDumpIsSafeBeforeDuringAndAfterARun) {
    const auto dumpAll = [this] {
        for (QAction* item : Child<QAction>(window, "mDiagnostics").menu()->actions())
            item->trigger();
    };
    dumpAll();
    Compile(SquaresProgram);
    ClickLine(17);
    Choose("mcRun");
    dumpAll();
    EXPECT_THAT(ReadFile(folder / "temp/tabfile.tmp"), HasSubstr(". SUM        "));
    // The variables i, sum, odds and evens take the addresses 8 to 11 in the order of their
    // declaration, so the two channels show 10 and 11.
    EXPECT_EQ(Child<QPlainTextEdit>(Window("DumpFm"), "RichEdit4").toPlainText(), "1 10 ODDS \n2 11 EVENS ");

    Choose("mcContinue");
    Choose("mcReset");
    Choose("mcCChannel");
    dumpAll();
    // Drops the boxes that the dumps raised, so that the next check sees those of Button8 alone.
    boxes.Take();
    Choose("Button8");
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre(testing::EndsWith(" 1"), testing::EndsWith(" 3")));

    boxes.QueueAnswer(Answer::No);
    Choose("mcExit");
    EXPECT_FALSE(std::filesystem::exists(folder / "temp"));
}

#else

TEST_F(DiagnosticsMenu, IsNoPartOfTheUsersProgram) {
    EXPECT_EQ(window.findChild<QAction*>("mDiagnostics"), nullptr);
}

#endif

} // namespace
} // namespace vorlan::test
