/*
 * Shows the part of a drawing that the two scroll bars select; the drawing's size exists only as
 * their ranges. ScrolledBy() links the two coordinate systems: painting moves the painter back by
 * it and the exposed rectangle forward, and a mouse press adds it to its position. The paint
 * callback therefore deals in drawing coordinates alone. A new drawing size or a resize sets the
 * ranges anew.
 */
#include "widgets/drawing/drawing_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace vorlan {
namespace {

constexpr int ScrollStep = 20;

// A whole of 500 with 200 shown scrolls from 0 to 300. The page step holds the visible length,
// which RevealAlong reads back.
void SetRange(QScrollBar& bar, int whole, int shown) {
    bar.setRange(0, std::max(0, whole - shown));
    bar.setPageStep(shown);
    bar.setSingleStep(ScrollStep);
}

void RevealAlong(QScrollBar& bar, int low, int high) {
    // With 200 shown, a part from 300 to 340 gives (640 - 200) / 2 = 220, which puts its middle,
    // 320, at 100 in the view. setValue() keeps the result within the range.
    bar.setValue(high < bar.pageStep() ? 0 : (low + high - bar.pageStep()) / 2);
}

} // namespace

DrawingBox::DrawingBox(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName("ScrollBox1");
    viewport()->setObjectName("PaintBox1");
    // Qt then no longer clears the background, so paintEvent must fill every exposed pixel itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingBox::SetDrawingSize(QSize size) {
    drawingSize_ = size;
    UpdateScrollBars();
    viewport()->update();
}

void DrawingBox::Reveal(const QRect& part) {
    RevealAlong(*horizontalScrollBar(), part.left(), part.right());
    RevealAlong(*verticalScrollBar(), part.top(), part.bottom());
}

QSize DrawingBox::SizeToFit(QSize room) const {
    const QSize framed = drawingSize_ + 2 * QSize(frameWidth(), frameWidth());
    const QSize bars(verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height());
    QSize needed = framed;
    // The room that one scroll bar takes can call for the other.
    for (int pass = 0; pass < 2; ++pass) {
        // Take a room of 200 by 200, bars 15 thick and a framed drawing of 190 by 300. The first
        // pass adds the vertical bar, giving 205 by 300; the second finds 205 too wide and adds
        // the horizontal one.
        needed = framed + QSize(needed.height() > room.height() ? bars.width() : 0,
                                needed.width() > room.width() ? bars.height() : 0);
    }
    return needed.boundedTo(room);
}

void DrawingBox::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    // The event's rectangle is in viewport coordinates, so this comes before the translation.
    painter.fillRect(event->rect(), White);
    painter.setFont(font());
    painter.translate(-ScrolledBy());
    // When the drawing is narrower than the viewport, labels may use the blank space beside it.
    Canvas canvas(painter, event->rect().translated(ScrolledBy()),
                  std::max(drawingSize_.width(), viewport()->width()));
    paint_(canvas);
}

void DrawingBox::resizeEvent(QResizeEvent* /*event*/) {
    UpdateScrollBars();
}

void DrawingBox::scrollContentsBy(int dx, int dy) {
    // Moves the pixels already on the screen, so that only the uncovered strip needs painting.
    viewport()->scroll(dx, dy);
}

void DrawingBox::mousePressEvent(QMouseEvent* event) {
    emit Pressed(event->position().toPoint() + ScrolledBy());
}

void DrawingBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this event in place of the second press, which would otherwise be lost.
    mousePressEvent(event);
}

void DrawingBox::mouseReleaseEvent(QMouseEvent* /*event*/) {
    emit Released();
}

QPoint DrawingBox::ScrolledBy() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void DrawingBox::UpdateScrollBars() {
    // Scroll bars must not stay only because they hide a part of the drawing themselves.
    const bool fitsWithoutBars = drawingSize_.boundedTo(maximumViewportSize()) == drawingSize_;
    const QSize shown = fitsWithoutBars ? maximumViewportSize() : viewport()->size();
    SetRange(*horizontalScrollBar(), drawingSize_.width(), shown.width());
    SetRange(*verticalScrollBar(), drawingSize_.height(), shown.height());
}

} // namespace vorlan
