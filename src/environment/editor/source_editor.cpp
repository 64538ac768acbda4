/*
 * Shows and edits a program's text, with line numbers, breakpoint marks and an error mark painted
 * from state kept outside the document. Load brings in a text and records in chunked_ whether long
 * lines were cut; the line functions then either use block numbers directly or walk the blocks and
 * skip continuations. A numberedLines_ above 0 puts the editor into a read-only mode in which
 * clicks are reported instead of moving the caret. Screen and print both take marks from
 * BackgroundOf and the width of the number field from NumberPrefix.
 */
#include "environment/editor/source_editor.h"

#include "compiler/field_format.h"
#include "environment/editor/colour_overlay.h"
#include "environment/editor/line_chunks.h"
#include "environment/fonts.h"
#include "widgets/colours.h"
#include "widgets/form_style.h"
#include "widgets/text_conversion.h"

#include <QMimeData>
#include <QPainter>
#include <QScrollBar>

namespace vorlan {
namespace {

constexpr int FontPixels = 16;
constexpr int TabStopCount = 30;
constexpr double TabStopPoints = 10;
constexpr double PointsPerInch = 72;

/// The number field and the first of the two blanks after it are silver.
QString SilverPart(const QString& prefix) {
    return prefix.chopped(1);
}

// The colours lie in the layout's format ranges, not in the text, so they are copied by hand. done
// tells how far the copy has come; the gaps get an empty format, or they would take on the style
// before them. The ranges have to come in order and without overlap.
void AppendColouredText(QTextCursor& end, const QTextBlock& block) {
    const QString text = block.text();
    int done = 0;
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        end.insertText(text.mid(done, range.start - done), {});
        end.insertText(text.mid(range.start, range.length), range.format);
        done = range.start + range.length;
    }
    end.insertText(text.mid(done), {});
}

} // namespace

// A child of the editor that hands its paint, press and wheel events over, so the rules for rows,
// clicks and scrolling stay in one place.
class SourceEditor::NumberMargin : public QWidget {
public:
    explicit NumberMargin(SourceEditor& editor) : QWidget(&editor), editor_(editor) {
        setObjectName("NumberMargin");
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override { editor_.PaintMargin(); }
    // The margin is level with the text, and only the height of a click matters.
    void mousePressEvent(QMouseEvent* event) override { editor_.mousePressEvent(event); }
    void wheelEvent(QWheelEvent* event) override { editor_.wheelEvent(event); }

private:
    SourceEditor& editor_;
};

SourceEditor::SourceEditor(QWidget* parent)
    : QPlainTextEdit(parent), colours_(new ColourOverlay(document())), margin_(new NumberMargin(*this)) {
    setObjectName("RichEdit1");
    // Sets off changeEvent and so PlaceMargin, which needs margin_; the initialiser list has
    // already created it.
    setFont(CourierNew(FontPixels));
    setLineWrapMode(NoWrap);
    setContextMenuPolicy(Qt::NoContextMenu);
    SetEditorTabs();

    // The syntax colours are made for white paper, whatever the desktop's theme.
    SetPaperColour(*this, White);

    connect(this, &QPlainTextEdit::updateRequest, margin_, qOverload<>(&QWidget::update));
    PlaceMargin();
}

void SourceEditor::SetEditorTabs() {
    QList<qreal> stops;
    // At 96 dots per inch the first stop is at 10 * 96 / 72 = 13.3 pixels and the last at 400.
    for (int stop = 1; stop <= TabStopCount; ++stop)
        stops << stop * TabStopPoints * logicalDpiX() / PointsPerInch;
    QTextOption option = document()->defaultTextOption();
    option.setTabArray(stops);
    document()->setDefaultTextOption(option);
}

QString SourceEditor::Text() const {
    if (!chunked_)
        return WithNewlines(document()->toRawText());
    return TextBetween(*document(), 0, document()->characterCount() - 1);
}

void SourceEditor::Load(const QString& text) {
    // The cursor would otherwise live on in the document and could mark a line of the new text.
    ErrorLine = {};
    chunked_ = ShowInChunks(*this, text);
    ClearMarkUp();
    document()->setModified(false);
}

QTextBlock SourceEditor::BlockOf(int line) const {
    if (!chunked_)
        return document()->findBlockByNumber(line - 1);
    int count = 0;
    QTextBlock block = document()->begin();
    for (; block.isValid(); block = block.next()) {
        // For a continuing block the test ends before the count goes up. When the line is past the
        // last one, the loop runs out and the block is invalid, just as findBlockByNumber gives
        // it.
        if (!ContinuesLine(block) && ++count == line)
            break;
    }
    return block;
}

int SourceEditor::LineOf(const QTextBlock& block) const {
    if (!chunked_)
        return block.blockNumber() + 1;
    int line = 0;
    for (QTextBlock counted = document()->begin(); counted.isValid(); counted = counted.next()) {
        line += ContinuesLine(counted) ? 0 : 1;
        if (counted == block)
            break;
    }
    return line;
}

int SourceEditor::LineCount() const {
    return LineOf(document()->lastBlock());
}

int SourceEditor::CaretColumn() const {
    const QTextCursor caret = textCursor();
    int joins = 0;
    QTextBlock head = caret.block();
    for (; ContinuesLine(head); head = head.previous())
        ++joins;
    // A join takes up a document position but is no character. With the head at 0, a first chunk
    // of 1000 and the caret 5 characters into the second, the position is 1006 and the column 1006
    // - 0 - 1 + 1 = 1006.
    return caret.position() - head.position() - joins + 1;
}

void SourceEditor::ColourSyntax() {
    colours_->ColourAll();
    MoveCaretToStart();
}

void SourceEditor::ColourLine(int line) {
    const QTextBlock head = BlockOf(line);
    colours_->ColourLine(head, LineTail(head));
    MoveCaretToStart();
}

void SourceEditor::MoveCaretToStart() {
    const int left = horizontalScrollBar()->value();
    const int top = verticalScrollBar()->value();
    moveCursor(QTextCursor::Start);
    horizontalScrollBar()->setValue(left);
    verticalScrollBar()->setValue(top);
}

void SourceEditor::NumberLines(int lineCount) {
    numberedLines_ = lineCount;
    // Without the editable flag isReadOnly() is true, which also stops pasting. The mouse flags
    // are left out because clicks choose lines in this mode.
    setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    viewport()->setCursor(Qt::PointingHandCursor);
    PlaceMargin();
}

void SourceEditor::ClearMarkUp() {
    numberedLines_ = 0;
    setTextInteractionFlags(Qt::TextEditorInteraction);
    viewport()->setCursor(Qt::IBeamCursor);
    PlaceMargin();

    breakpointLines_.clear();
    ErrorLine = {};
    ShowBackgrounds();
    colours_->ClearAll();
    MoveCaretToStart();
}

void SourceEditor::SetBreakpointMark(int line, bool marked) {
    if (marked)
        breakpointLines_.insert(line);
    else
        breakpointLines_.remove(line);
    const QTextBlock head = BlockOf(line);
    colours_->ClearLine(head, LineTail(head));
    ShowBackgrounds();
}

void SourceEditor::MarkErrorLine(int line) {
    if (line < 1 || line > LineCount())
        return;
    // Placed at the line's head, which BackgroundOf compares with the head of the block it is
    // asked about, so the whole line turns yellow, chunks included.
    ErrorLine = QTextCursor(BlockOf(line));
    colours_->ClearLine(ErrorLine.block(), LineTail(ErrorLine.block()));
    ShowBackgrounds();
    // Scrolls the line into view; ColourSyntax then moves the caret to the start and leaves the
    // view here.
    setTextCursor(ErrorLine);
    ColourSyntax();
}

void SourceEditor::ClearErrorLine() {
    if (ErrorLine.isNull())
        return;
    colours_->ClearLine(ErrorLine.block(), LineTail(ErrorLine.block()));
    ErrorLine = {};
    ShowBackgrounds();
}

QColor SourceEditor::BackgroundOf(const QTextBlock& block, int line) const {
    // The error mark wins: a line with both a breakpoint and an error is yellow.
    if (!ErrorLine.isNull() && ErrorLine.block() == LineHead(block))
        return Yellow;
    return HasBreakpointMark(line) ? Aqua : QColor();
}

void SourceEditor::ShowBackgrounds() {
    viewport()->update();
    margin_->update();
}

std::vector<SourceEditor::Row> SourceEditor::VisibleRows(int width) const {
    std::vector<Row> rows;
    QTextBlock block = firstVisibleBlock();
    double top = blockBoundingGeometry(block).translated(contentOffset()).top();
    int line = LineOf(block) - (ContinuesLine(block) ? 0 : 1);
    for (; block.isValid() && top < viewport()->height(); block = block.next()) {
        const bool startsLine = !ContinuesLine(block);
        line += startsLine ? 1 : 0;
        const double height = blockBoundingRect(block).height();
        rows.push_back({line, startsLine, QRectF(0, top, width, height), BackgroundOf(block, line)});
        top += height;
    }
    return rows;
}

QString SourceEditor::NumberPrefix(int line) const {
    // The width depends on the number of lines, not on the line asked for, so the numbers stay in
    // one column. 10 lines give a field of 2, which the number 10 fills; 11 lines give 3.
    const size_t fieldWidth = std::to_string(numberedLines_ - 1).size() + 1;
    return QString::fromStdString(IntToField(line, fieldWidth)) + "  ";
}

void SourceEditor::PlaceMargin() {
    const int width =
        LinesNumbered() ? fontMetrics().horizontalAdvance(u'0') * NumberPrefix(numberedLines_).size() : 0;
    // Has to come before the geometry is read, because it moves the viewport to make room for the
    // margin.
    setViewportMargins(width, 0, 0, 0);
    const QRect area = viewport()->geometry();
    margin_->setGeometry(area.left() - width, area.top(), width, area.height());
}

void SourceEditor::PaintMargin() {
    QPainter painter(margin_);
    painter.fillRect(margin_->rect(), White);
    painter.setPen(Black);
    const int digitWidth = fontMetrics().horizontalAdvance(u'0');

    for (const Row& row : VisibleRows(margin_->width())) {
        if (row.line > numberedLines_)
            break;
        if (row.mark.isValid())
            painter.fillRect(row.area, row.mark);
        else
            painter.fillRect(row.area.adjusted(0, 0, -digitWidth, 0), Silver);
        if (row.startsLine)
            painter.drawText(row.area.adjusted(0, 0, -2 * digitWidth, 0), Qt::AlignRight | Qt::AlignTop,
                             QString::number(row.line));
    }
}

void SourceEditor::PaintMarks() {
    QPainter painter(viewport());
    for (const Row& row : VisibleRows(viewport()->width())) {
        if (row.mark.isValid())
            painter.fillRect(row.area, row.mark);
    }
}

std::unique_ptr<QTextDocument> SourceEditor::PrintableCopy() const {
    auto copy = std::make_unique<QTextDocument>();
    copy->setDefaultFont(font());
    QTextCursor end(copy.get());
    int line = 1;
    for (QTextBlock head = document()->begin(); head.isValid(); head = LineTail(head).next(), ++line) {
        if (line > 1)
            end.insertBlock();
        AppendPrintedLine(end, head, line);
    }
    return copy;
}

void SourceEditor::AppendPrintedLine(QTextCursor& end, const QTextBlock& head, int line) const {
    QTextBlockFormat paragraph;
    paragraph.setTabPositions(document()->defaultTextOption().tabs());
    QTextCharFormat numberField;
    if (const QColor mark = BackgroundOf(head, line); mark.isValid())
        paragraph.setBackground(mark);
    else
        numberField.setBackground(Silver);
    end.setBlockFormat(paragraph);

    if (line <= numberedLines_) {
        end.insertText(SilverPart(NumberPrefix(line)), numberField);
        end.insertText(" ", {});
    }
    const QTextBlock tail = LineTail(head);
    for (QTextBlock chunk = head;; chunk = chunk.next()) {
        AppendColouredText(end, chunk);
        if (chunk == tail)
            return;
    }
}

void SourceEditor::paintEvent(QPaintEvent* event) {
    // Painted first, so that the text is drawn over the marks. The painter ends with PaintMarks,
    // before Qt opens its own on the viewport.
    PaintMarks();
    QPlainTextEdit::paintEvent(event);
}

void SourceEditor::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        PlaceMargin();
}

void SourceEditor::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    PlaceMargin();
}

// Qt's own Shift+Return starts a line that would be none for the compiler. Qt's own Return would give the new
// line the marks of the block where it starts, and so make it a chunk of the line before.
void SourceEditor::keyPressEvent(QKeyEvent* event) {
    // Makes Shift+Return a plain Return, which can then match the paragraph test below.
    if (event->matches(QKeySequence::InsertLineSeparator))
        event->setModifiers(Qt::NoModifier);
    if (chunked_ && !isReadOnly() && event->matches(QKeySequence::InsertParagraphSeparator)) {
        InsertLines("\n");
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Qt's own would turn no-break spaces into blanks.
QMimeData* SourceEditor::createMimeDataFromSelection() const {
    auto* selection = new QMimeData;
    const QTextCursor selected = textCursor();
    selection->setText(TextBetween(*document(), selected.selectionStart(), selected.selectionEnd()));
    return selection;
}

void SourceEditor::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly())
        return;
    const QString text = source->text().replace(QChar::LineSeparator, u'\n');
    if (chunked_)
        InsertLines(text);
    else
        insertPlainText(text);
    ensureCursorVisible();
}

void SourceEditor::InsertLines(const QString& text) {
    QTextCursor caret = textCursor();
    // Removing the selection and putting in all the lines becomes one step to undo.
    caret.beginEditBlock();
    caret.removeSelectedText();
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The first part joins the caret's block, so "a\nb" makes one new block, and so does a
        // lone "\n", which splits into two empty parts. The empty format keeps the continuation
        // mark off the new block.
        if (i > 0)
            caret.insertBlock(QTextBlockFormat());
        caret.insertText(lines[i]);
    }
    caret.endEditBlock();
    setTextCursor(caret);
    ensureCursorVisible();
}

void SourceEditor::mousePressEvent(QMouseEvent* event) {
    const QTextCursor clicked = cursorForPosition(event->pos());
    if (LinesNumbered()) {
        setFocus(Qt::MouseFocusReason);
        emit NumberedLineClicked(LineOf(clicked.block()));
        return;
    }
    if (event->button() != Qt::LeftButton)
        setTextCursor(clicked);
    QPlainTextEdit::mousePressEvent(event);
    ClearErrorLine();
}

void SourceEditor::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt reports the second press of a quick pair as a double click; passing it on makes two quick
    // clicks count as two.
    if (LinesNumbered())
        mousePressEvent(event);
    else
        QPlainTextEdit::mouseDoubleClickEvent(event);
}

void SourceEditor::mouseMoveEvent(QMouseEvent* event) {
    if (!LinesNumbered())
        QPlainTextEdit::mouseMoveEvent(event);
}

} // namespace vorlan
