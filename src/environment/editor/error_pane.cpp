#include "environment/editor/error_pane.h"

#include "environment/fonts.h"
#include "platform/number_text.h"

#include <QTextBlock>

namespace vorlan {
namespace {

constexpr int FontPixels = 13;
constexpr int TextMargin = 1;

/// A line about an error begins with the number of its source line in brackets.
int SourceLineOf(const QString& listingLine) {
    const qsizetype close = listingLine.indexOf(u')');
    if (!listingLine.startsWith(u'(') || close < 0)
        return 0;
    return ParseInt(listingLine.sliced(1, close - 1).toStdString()).value_or(0);
}

} // namespace

ErrorPane::ErrorPane(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName("RichEdit2");
    setFont(CourierNew(FontPixels));
    setContextMenuPolicy(Qt::NoContextMenu);
    document()->setDocumentMargin(TextMargin);
}

void ErrorPane::mousePressEvent(QMouseEvent* event) {
    const QTextCursor clicked = cursorForPosition(event->pos());
    if (event->button() != Qt::LeftButton)
        setTextCursor(clicked);
    QPlainTextEdit::mousePressEvent(event);
    emit Clicked(SourceLineOf(clicked.block().text()));
}

} // namespace vorlan
