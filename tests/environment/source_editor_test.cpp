/*
 * Types, clicks and compiles in the source editor and checks its text, colours, breakpoints and
 * error marks. Marks are read from painted pixels, syntax colours from the formats of the text
 * layout and breakpoints from the session's debugger, so what is shown and what is stored are
 * checked apart. Rows are counted from 1 as the editor shows them, which differs from the
 * program's lines once a long line is split into chunks. A compile gives the text its colours and
 * number margin and decides which lines can take a breakpoint.
 */
#include "environment/application_fixture.h"
#include "environment/sample_programs.h"
#include "widgets/colours.h"

#include <QClipboard>
#include <QFontDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

namespace vorlan::test {
namespace {

using testing::ElementsAre;

class Editor : public ApplicationTest {
protected:
    // Rows count from 1 and blocks from 0, so Line(1) is block 0.
    QTextBlock Line(int line) { return editor.document()->findBlockByNumber(line - 1); }
    // The height is relative to the visible part of the editor, so a row must be in view before
    // its pixels are read.
    int MiddleOf(int line) { return editor.cursorRect(QTextCursor(Line(line))).center().y(); }

    /// As painted, at the right edge of the text and at the left edge of the margin.
    QColor Background(int line) {
        return editor.viewport()->grab().toImage().pixelColor(editor.viewport()->width() - 10,
                                                              MiddleOf(line));
    }
    QColor NumberField(int line) { return Margin().grab().toImage().pixelColor(0, MiddleOf(line)); }
    QWidget& Margin() { return Child(editor, "NumberMargin"); }

    // Columns count from 1 and ranges from 0: a range with start 0 and length 5 covers columns 1
    // to 5. A column outside every range has no colour of its own and counts as black.
    QColor ColourAt(int line, int column) {
        for (const QTextLayout::FormatRange& range : Line(line).layout()->formats()) {
            if (column > range.start && column <= range.start + range.length)
                return range.format.foreground().color();
        }
        return Black;
    }

    // Gives the lines in the order of the table's slots, not sorted. The newest comes first:
    // setting 4 and then 5 gives 5, 4.
    std::vector<int> Breakpoints() {
        std::vector<int> lines;
        for (const Breakpoint& slot : session.debugger.BreakpointTable) {
            if (slot.IsUsed())
                lines.push_back(slot.line);
        }
        return lines;
    }
};

TEST_F(Editor, EditCommandsFollowTheirKeys) {
    QTest::keyClicks(&editor, "one");
    Press("Shift+Return");
    Press("Tab");
    Press("Ctrl+I");
    EXPECT_EQ(editor.Text(), "one\n\t");

    // Each step starts from the text and selection that the step before left, so their order
    // matters. The second Shift+Ctrl+Z has nothing left to redo, Ctrl+Z takes back the clearing by
    // Ctrl+L, and Ctrl+Del after Ctrl+Home must not delete the first word.
    const std::pair<const char*, const char*> steps[] = {
        {"Ctrl+A", "one\n\t"},       {"Ctrl+X", ""},           {"Ctrl+V", "one\n\t"},       {"Ctrl+Z", ""},
        {"Shift+Ctrl+Z", "one\n\t"}, {"Ctrl+A", "one\n\t"},    {"Shift+Ctrl+Z", "one\n\t"}, {"Ctrl+L", ""},
        {"Ctrl+Z", "one\n\t"},       {"Ctrl+Home", "one\n\t"}, {"Ctrl+Del", "one\n\t"},
    };
    for (const auto& [key, text] : steps) {
        Press(key);
        EXPECT_EQ(editor.Text(), text) << key;
    }

    dialogs.Queue([](QDialog& dialog) {
        auto& fonts = dynamic_cast<QFontDialog&>(dialog);
        // The dialog starts from a fixed-pitch font, but a proportional one can be chosen.
        EXPECT_TRUE(QFontInfo(fonts.currentFont()).fixedPitch());
        fonts.setCurrentFont(QFont("Liberation Sans", 20));
        dialog.accept();
    });
    Press("Ctrl+F");
    EXPECT_EQ(editor.font().pointSize(), 20);
}

TEST_F(Editor, ACompiledTextCanOnlyBeCopied) {
    Compile(HelloProgram);
    Press("Shift+End");
    Click(window, "CopyBtn");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "program Hello;");

    // The first line is still selected, so Delete and Cut would have something to remove if the
    // text were not locked.
    for (const char* button : {"DeleteBtn", "CutBtn", "PasteBtn", "UndoBtn"}) {
        Click(window, button);
        EXPECT_EQ(editor.Text(), HelloProgram) << button;
    }
    QTest::keyClicks(&editor, "x");
    EXPECT_EQ(editor.Text(), HelloProgram);
}

TEST_F(Editor, ClicksSetAndClearBreakpoints) {
    Compile(HelloProgram);
    // Cleared here so that the check after the reset shows whether marks and colours count as
    // changes to the text.
    editor.document()->setModified(false);
    EXPECT_EQ(NumberField(6), Silver);
    // The program ends with a line end, so the editor has an empty seventh row, whose number field
    // stays white.
    EXPECT_EQ(NumberField(7), White);

    ClickLine(2);
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre("Breakpoints Must Be Set at Executable Lines."));
    EXPECT_EQ(Background(2), White);

    ClickLine(4);
    // A click in the margin sets a breakpoint as well, here with the right button.
    QTest::mouseClick(&Margin(), Qt::RightButton, {}, {2, MiddleOf(5)});
    EXPECT_THAT(Breakpoints(), ElementsAre(5, 4));
    EXPECT_EQ(Background(4), Aqua);
    EXPECT_EQ(NumberField(5), Aqua);
    // Column 3 is the first letter of writeln, which shows its own colour on the marked line.
    EXPECT_EQ(ColourAt(4, 3), Purple);
    // The clicks have not moved the caret from the start of the text.
    EXPECT_EQ(editor.textCursor().position(), 0);

    ClickLine(4);
    EXPECT_THAT(Breakpoints(), ElementsAre(5));
    EXPECT_EQ(Background(4), White);
    EXPECT_EQ(NumberField(4), Silver);

    Choose("mcReset");
    EXPECT_THAT(Breakpoints(), ElementsAre());
    EXPECT_EQ(Background(5), White);
    EXPECT_EQ(ColourAt(4, 3), Black);
    EXPECT_EQ(Margin().width(), 0);
    EXPECT_FALSE(editor.document()->isModified());
    // One undo takes back the whole text, so neither the colours nor the marks have become undo
    // steps of their own.
    Press("Ctrl+Z");
    EXPECT_EQ(editor.Text(), "");
}

TEST_F(Editor, ALongProgramKeepsItsViewOnABreakpointClick) {
    Compile("program p;\nbegin\n" + QString("  writeln;\n").repeated(97) + "end.");
    // The text has 2 + 97 + 1 = 100 lines, so the numbers need three digits, and the margin is two
    // digits wider than that.
    EXPECT_EQ(Margin().width(), 5 * editor.fontMetrics().horizontalAdvance('0'));
    editor.verticalScrollBar()->setValue(60);
    ClickLine(70);
    EXPECT_THAT(Breakpoints(), ElementsAre(70));
    EXPECT_EQ(editor.verticalScrollBar()->value(), 60);
}

TEST_F(Editor, AClickOnAnErrorHighlightsItsLine) {
    Write("program p;\nbegin\n" + QString(80, '\n') + "  x := 1\nend.");
    Press("Ctrl+Home");
    Press("Ctrl+F9");
    auto& pane = Child<ErrorPane>(window, "RichEdit2");
    EXPECT_TRUE(pane.toPlainText().startsWith("(83):  x := 1"));
    EXPECT_FALSE(editor.isReadOnly());

    ClickOnLine(pane, 1);
    EXPECT_EQ(Background(83), Yellow);
    ClickLine(82);
    EXPECT_EQ(Background(83), White);

    // None of these names a line of the text: a number past the last line, no number, the smallest
    // int, a bracket that is not closed, and a blank before the bracket. Such a click must mark
    // nothing.
    for (const char* line : {"(85): past the end", "(x)", "(-2147483648)", "(83", " (83)"}) {
        pane.setPlainText(line);
        ClickOnLine(pane, 1);
        EXPECT_EQ(Background(83), White) << line;
    }
}

TEST_F(Editor, TypingMovesTheColoursButAddsNone) {
    Write("program p;\nbegin x end.");
    Choose("mcCompile");
    // The typing goes in at the start and adds a row, so "begin x end." is now row 3.
    QTest::keyClicks(&editor, "if\r");
    EXPECT_EQ(ColourAt(1, 1), Black);
    // Columns 5, 7 and 12 are the n of begin, the x and the full stop; they keep their colours on
    // the new row. The typed "if" stays black, as only a compile gives colours.
    EXPECT_EQ(ColourAt(3, 5), Navy);
    EXPECT_EQ(ColourAt(3, 7), Black);
    EXPECT_EQ(ColourAt(3, 12), Green);
}

TEST_F(Editor, TextThatReplacesASelectionGetsNoneOfItsColours) {
    Write("program p;\nbegin x end.");
    Choose("mcCompile");
    Write("a much longer text than that\n");
    EXPECT_THAT(Line(1).layout()->formats(), testing::IsEmpty());

    Write("program p;\nbegin x end.");
    Choose("mcCompile");
    // The same with a text shorter than the coloured one that it replaces.
    Write("x");
    EXPECT_EQ(ColourAt(1, 1), Black);
}

// The editor holds a line of more than 1000 characters in chunks of its own; the tests count in those rows.
TEST_F(Editor, ALongLineIsShownInChunksAndStaysOneLine) {
    // The first chunk ends inside "begin", as no blank is near.
    const QString longLine = QString("x;").repeated(499) + "begin;" + QString("x;").repeated(300);
    const QString text = "program p;\n" + longLine + "\nend.";
    editor.Load(text);
    // The long line has 998 + 6 + 600 = 1604 characters and is held as 1000 and 604. With the
    // lines before and after it that makes four rows.
    EXPECT_EQ(editor.blockCount(), 4);
    EXPECT_EQ(editor.Text(), text);

    Choose("mcCompile");
    // The word begin takes columns 999 to 1003, so row 2 ends in "be" and row 3 starts with
    // "gin;". Both parts must have the keyword's colour, and column 4 of row 3 is the semicolon.
    EXPECT_EQ(ColourAt(2, 1000), Navy);
    EXPECT_EQ(ColourAt(3, 3), Navy);
    EXPECT_EQ(ColourAt(3, 4), Green);

    QTextCursor caret(Line(3));
    caret.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, 3);
    editor.setTextCursor(caret);
    // The panel counts in the program's line, not in rows: 1000 characters in the first chunk and
    // 3 in the second put the caret at column 1004.
    EXPECT_EQ(Child<QLabel>(window, "CaretPanel").text(), "Line:   2   Column: 1004");
    // Six steps back are three characters, the border between the chunks and two more characters.
    // The copied text must not contain a line end for that border.
    caret.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, 6);
    editor.setTextCursor(caret);
    Choose("mcCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "begin");

    // A new line in a chunk is a line of its own; what is pasted keeps its lines.
    caret.setPosition(Line(3).position() + 3);
    editor.setTextCursor(caret);
    Press("Return");
    QGuiApplication::clipboard()->setText("a\nb");
    Choose("mcPaste");
    QString expected = text;
    // The first line takes 11 characters with its line end, and 1003 characters of the long line
    // come before the caret. Return adds the first line end and the paste adds the rest.
    expected.insert(11 + 1003, "\na\nb");
    EXPECT_EQ(editor.Text(), expected);
    // Return and the paste are two undo steps.
    Press("Ctrl+Z");
    Press("Ctrl+Z");
    EXPECT_EQ(editor.Text(), text);
}

TEST_F(Editor, MarksCoverEveryChunkOfALongLine) {
    editor.Load("program p;\nbegin\n (* " + QString("comment ").repeated(300) + "*) writeln;\n  x\nend.");
    Choose("mcCompile");
    auto& pane = Child<ErrorPane>(window, "RichEdit2");
    EXPECT_TRUE(pane.toPlainText().startsWith("(4):  x")) << pane.toPlainText().left(20).toStdString();
    ClickOnLine(pane, 1);
    EXPECT_EQ(Background(6), Yellow);
    EXPECT_EQ(Background(7), White);

    // The added lines make the text long enough to scroll.
    editor.Load("program p;\nbegin\n (* " + QString("comment ").repeated(300) + "*) writeln;\n" +
                QString("  writeln;\n").repeated(60) + "end.");
    Choose("mcCompile");
    ClickLine(5);
    EXPECT_THAT(Breakpoints(), ElementsAre(3));
    EXPECT_EQ(NumberField(3), Aqua);
    EXPECT_EQ(NumberField(5), Aqua);
    ClickLine(6);
    EXPECT_THAT(Breakpoints(), ElementsAre(4, 3));
    EXPECT_EQ(NumberField(4), Aqua);
    EXPECT_EQ(NumberField(7), Silver);

    // The view begins with a chunk.
    editor.verticalScrollBar()->setValue(3);
    EXPECT_EQ(NumberField(4), Aqua);
    EXPECT_EQ(NumberField(6), Aqua);
    EXPECT_EQ(NumberField(7), Silver);
}

} // namespace
} // namespace vorlan::test
