#include "environment/editor/error_pane.h"

#include "compiler/error_listing.h"
#include "environment/editor/line_chunks.h"
#include "environment/fonts.h"

#include <QTextBlock>

namespace vorlan {
namespace {

constexpr int FontPixels = 13;
constexpr int TextMargin = 1;

} // namespace

ErrorPane::ErrorPane(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName("RichEdit2");
    setFont(CourierNew(FontPixels));
    setContextMenuPolicy(Qt::NoContextMenu);
    document()->setDocumentMargin(TextMargin);
    // The listing wraps, breaking a word longer than a line anywhere, so nothing is left to scroll sideways.
    // The layout keeps the widest line it has laid out: a horizontal bar would come whenever the vertical one
    // narrows the text, and the two could call each other up for ever.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The listing of a long source line is as long, and is held in chunks as the editor holds it.
void ErrorPane::ShowText(const QString& text) {
    ShowInChunks(*this, text);
}

void ErrorPane::mousePressEvent(QMouseEvent* event) {
    const QTextCursor clicked = cursorForPosition(event->pos());
    if (event->button() != Qt::LeftButton)
        setTextCursor(clicked);
    QPlainTextEdit::mousePressEvent(event);
    emit Clicked(compiler::SourceLineOfListing(LineHead(clicked.block()).text().toStdString()));
}

} // namespace vorlan
