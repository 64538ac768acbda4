/*
 * Tests the listing of a stopped program's variables, each row with address, name, type and size.
 * A test compiles a small program, runs it to a breakpoint and compares the grid with addresses
 * that follow from the frame layout: 8 words of header, then parameters and variables. The combo
 * box chooses the process whose words are listed, and RefreshStack() reads the machine again,
 * which a test needs after it has changed the stack or ended the run.
 */
#include "simulator/machine/frame.h"
#include "support/driver.h"
#include "support/qt/box_log.h"
#include "support/qt/widget_access.h"
#include "views/memory_stack/memory_stack_view.h"
#include "widgets/string_grid.h"

#include <QComboBox>
#include <QTest>
#include <gmock/gmock.h>

namespace vorlan::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The view of a program that has been run to a breakpoint.
struct StoppedProgram : CompiledProgram {
    StoppedProgram(std::string_view source, int line) : CompiledProgram(source) {
        Perform({"break=" + std::to_string(line), "run"});
        view.Present();
        view.RefreshStack();
    }

    /// Each row with "|" between its cells.
    Lines Rows() const {
        Lines rows;
        for (int row = 0; row < grid.RowCount(); ++row)
            rows.push_back(grid.Row(row).join('|').toStdString());
        return rows;
    }

    BoxLog boxes;
    TMemStackFm view{session, nullptr};
    StringGrid& grid = Child<StringGrid>(view, "StringGrid1");
    QComboBox& processes = Child<QComboBox>(view, "ComboBox1");
};

// The main frame has 8 + 6 + 30 words. The two nodes follow it, and then, at 50, the frame of `visit`.
constexpr int32_t VisitFrame = 50;
constexpr std::string_view ListProgram = R"(PROGRAM lists;
CONST n = 10; half = 0.5; letter = 'q'; yes = TRUE;
TYPE link = ^node; node = RECORD a, b: INTEGER; next: link END;
VAR x: REAL; list: link; row: ARRAY[1..4] OF CHAR;
PROCEDURE visit(VAR r: REAL; k: INTEGER);
VAR done: BOOLEAN;
BEGIN
  done := TRUE
END;
BEGIN
  NEW(list); NEW(list);
  visit(x, 1)
END.
)";

TEST(MemoryStack, ListsTheInnermostBlockFirst) {
    const StoppedProgram program(ListProgram, 8);
    // After the 8 words of header, r is at 58, k at 59 and done at 60. R is listed at 8, the
    // address of x, to which it refers. Constants have no address. Both nodes are listed, though
    // the second NEW made the pointer leave the first.
    EXPECT_THAT(program.Rows(),
                ElementsAre("8|R|Real|1", "59|K|Integer|1", "60|DONE|Boolean|1", "|N = 10|Constant|",
                            "|HALF = 0.5|Constant|", "|LETTER = q|Constant|", "|YES = True|Constant|",
                            "8|X|Real|1", "9|LIST|Pointer|3", "44|Node of pointer list: LIST||3",
                            "47|Node of pointer list: LIST||3", "10|ROW|Array|4"));
}

TEST(MemoryStack, PassesOverWhatTheProgramHasSpoilt) {
    StoppedProgram program(ListProgram, 8);
    // Word 58 holds the address to which r refers. With -5 there R has no place and is left out,
    // while K stays.
    program.session.machine->Stack[VisitFrame + FrameHeaderSize] = -5;
    program.view.RefreshStack();
    EXPECT_EQ(program.Rows().front(), "59|K|Integer|1");

    // No routine has this number, so the variables of the frame cannot be named, and the list
    // begins with the main program's constants.
    program.session.machine->Stack[VisitFrame + FrameRoutine] = 99999;
    program.view.RefreshStack();
    EXPECT_EQ(program.Rows().front(), "|N = 10|Constant|");
}

TEST(MemoryStack, ANodeLeftByAFormerFrameIsNotListedUnderAnInteger) {
    // The main frame has no variables and takes 8 + 30 words, so p and later k are both at 38 + 8,
    // which is 46. The node made for p must not be listed under k just because the address is the
    // same.
    const StoppedProgram program(R"(PROGRAM stale;
PROCEDURE make; VAR p: ^INTEGER; BEGIN NEW(p) END;
PROCEDURE count; VAR k: INTEGER;
BEGIN
  k := 1
END;
BEGIN make; count END.
)",
                                 5);
    EXPECT_THAT(program.Rows(), ElementsAre("46|K|Integer|1"));
}

TEST(MemoryStack, AProcessOfAMulticomputerSeesOnlyItsProcessorsWords) {
    // The ports go to the child, so c falls apart: the main process lists c[1] at 8 and c[4] to
    // c[7] at 11 to 14, the child c[2], c[3] and c[8] at 9, 10 and 15. The size "1 of 8" is one
    // word of the array's eight.
    StoppedProgram program(R"(PROGRAM ports;
ARCHITECTURE RING(4);
VAR c: ARRAY[1..8] OF CHANNEL OF INTEGER; g, h: INTEGER;
PROCEDURE work(VAR v: INTEGER);
VAR own: INTEGER;
BEGIN
  own := 1
END;
BEGIN
  FORK (@1 PORT c[2]; c[3]; c[8]) work(g);
  JOIN
END.
)",
                           7);
    EXPECT_THAT(program.Rows(),
                ElementsAre("8|C|Array|1 of 8", "11|C|Array|1 of 8", "12|C|Array|1 of 8", "13|C|Array|1 of 8",
                            "14|C|Array|1 of 8", "16|G|Integer|1", "17|H|Integer|1"));

    // The child's frame is shown as if its parameters began after the main program's last word, 17.
    QTest::keyClick(&program.processes, Qt::Key_Down);
    // After word 17, v would be at 18 and own is at 19. V is listed at 16 because it refers to g.
    EXPECT_THAT(program.Rows(), ElementsAre("16|V|Integer|1", "19|OWN|Integer|1", "9|C|Array|1 of 8",
                                            "10|C|Array|1 of 8", "15|C|Array|1 of 8"));
}

TEST(MemoryStack, AChannelOfLongMessagesDoesNotClaimTheWordsAfterIt) {
    StoppedProgram program(R"(PROGRAM rows;
ARCHITECTURE RING(2);
TYPE row = ARRAY[1..3] OF INTEGER;
VAR c: CHANNEL OF row; g, h: INTEGER;
BEGIN
  g := 1
END.
)",
                           6);
    // The channel takes one word, at 8, however long its messages are. Counting the three words of
    // a row would take in 9 and 10, which belong to g and h.
    EXPECT_THAT(program.Rows(), ElementsAre("8|C|Channel|1 of 3", "9|G|Integer|1", "10|H|Integer|1"));
}

// The main frame has 8 + 2 + 30 words, and each child's own block, which begins with its index, has 30.
constexpr std::string_view ForallProgram = R"(PROGRAM children;
VAR i, sum: INTEGER;
BEGIN
  FORALL i := 1 TO 2 DO BEGIN
    DURATION(100);
    sum := sum + i
  END;
  READ(sum)
END.
)";

TEST(MemoryStack, AForallChildShowsItsOwnIndex) {
    StoppedProgram program(ForallProgram, 6);
    // The main process and its two children.
    EXPECT_EQ(program.processes.count(), 3);
    TypeInto(program.view, "ComboBox1", "2");
    QTest::keyClick(&program.processes, Qt::Key_Return);
    // The main frame ends at 39 and the first child's block at 69, so the second child's index is
    // at 70. It hides the main program's i at 8, while sum is still the shared one at 9.
    EXPECT_THAT(program.Rows(), ElementsAre("70|I|Integer|1", "9|SUM|Integer|1"));

    TypeInto(program.view, "ComboBox1", "7");
    QTest::keyClick(&program.processes, Qt::Key_Return);
    EXPECT_THAT(program.boxes.TakeTexts(), ElementsAre("Select a process from the list!"));

    program.view.RefreshStack();
    EXPECT_EQ(program.processes.currentText(), "0");
    EXPECT_THAT(program.Rows(), Contains("8|I|Integer|1"));
}

// The run is over when it has ended, when it has been reset, and when the input that it asked for has been
// cancelled, though the machine is still there.
TEST(MemoryStack, ClosesWithAWarningOnceTheRunIsOver) {
    for (const Steps& ending :
         {Steps{"answer=3", "continue", "continue"}, Steps{"reset"}, Steps{"continue", "continue"}}) {
        StoppedProgram program(ForallProgram, 6);
        program.Perform(ending);
        // Choosing a process now just leaves the list empty. The warning comes with the refresh,
        // and only once.
        program.processes.setCurrentIndex(1);
        EXPECT_THAT(program.Rows(), IsEmpty());

        program.view.RefreshStack();
        EXPECT_FALSE(program.view.isVisible());
        EXPECT_THAT(program.boxes.Take(),
                    ElementsAre(Box{BoxLook::Warning,
                                    "Memory stack cannot be displayed because program is terminated!"}));
    }
}

} // namespace
} // namespace vorlan::test
