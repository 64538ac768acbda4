// The editor of the program's text. Colours, line numbers and marks are drawn over and beside the text, so
// they never change it. Lines count from 1.
#pragma once

#include <QPlainTextEdit>
#include <QSet>
#include <QTextBlock>

#include <memory>
#include <vector>

namespace vorlan {

class ColourOverlay;

class SourceEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit SourceEditor(QWidget* parent = nullptr);

    /// Every character as it was loaded or typed, which toPlainText() does not promise.
    QString Text() const;
    /// Starts afresh with the text: plain, unmodified, nothing to undo, the caret at the start.
    void Load(const QString& text);
    bool IsEmpty() const { return document()->isEmpty(); }
    /// Where the caret is in the text, counted from 1.
    int CaretLine() const { return LineOf(textCursor().block()); }
    int CaretColumn() const;

    // Colouring puts the caret at the start of the text, but leaves the view where it is.
    void ColourSyntax();
    void ColourLine(int line);

    /// Numbers the first lines and makes the editor read-only.
    void NumberLines(int lineCount);
    /// Takes away numbers, marks and colours, and makes the editor editable.
    void ClearMarkUp();

    // Setting or taking away a line's background also takes away its colours.
    bool HasBreakpointMark(int line) const { return breakpointLines_.contains(line); }
    void SetBreakpointMark(int line, bool marked);
    /// Highlights the line and brings it into view. A line that the text does not have is passed over.
    void MarkErrorLine(int line);
    void ClearErrorLine();

    /// The text as it is shown, with its numbers, colours and marks.
    std::unique_ptr<QTextDocument> PrintableCopy() const;

signals:
    /// While the lines are numbered, a click does nothing but this.
    void NumberedLineClicked(int line);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    class NumberMargin;

    /// A line as it lies in the view.
    struct Row {
        int line;
        bool startsLine; // the line's first chunk
        QRectF area;
        QColor mark;
    };

    void SetEditorTabs();
    void MoveCaretToStart();
    // Lines and blocks are the same while no line is held in chunks.
    QTextBlock BlockOf(int line) const;
    int LineOf(const QTextBlock& block) const;
    int LineCount() const;
    void InsertLines(const QString& text);
    bool LinesNumbered() const { return numberedLines_ > 0; }

    /// What stands before a numbered line: its number in a field, and two blanks.
    QString NumberPrefix(int line) const;
    void PlaceMargin();
    /// An invalid colour for a line without a mark.
    QColor BackgroundOf(const QTextBlock& block, int line) const;
    void ShowBackgrounds();

    std::vector<Row> VisibleRows(int width) const;
    void PaintMargin();
    void PaintMarks();
    void AppendPrintedLine(QTextCursor& end, const QTextBlock& head, int line) const;

    ColourOverlay* colours_;
    QWidget* margin_;
    int numberedLines_ = 0;
    bool chunked_ = false; // a line of the loaded text is held in chunks
    QSet<int> breakpointLines_;
    QTextCursor ErrorLine; // null when no line is highlighted; it follows its line through edits
};

} // namespace vorlan
