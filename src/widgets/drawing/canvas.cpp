/*
 * Turns the figures of a drawing into painter calls, in their order, so that later ones cover
 * earlier ones. Smoothing is switched on once, and then std::visit picks the overload for each
 * figure's type. The overloads set the pen and brush they need themselves, so no figure depends on
 * the one before it. Lines are cut to the exposed part and circles outside it are skipped.
 */
#include "widgets/drawing/canvas.h"

#include "widgets/drawing/line_raster.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace vorlan {
namespace {

constexpr int TextInset = 2;
constexpr int ArrowHeadSize = 8;
/// QPainter takes too long over a web of more lines than this.
constexpr size_t MostSmoothLines = 200;
constexpr int PlainText = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

/// A smoothed stroke is sharp only when it runs through the middle of its pixels.
constexpr QPointF PixelMiddle(0.5, 0.5);

/// The path of a one-pixel outline that lies just inside the box.
QRectF Outline(const QRect& box) {
    // QRect's bottomRight() is the last pixel inside the box. A box from 0 with a width of 10
    // gives a path from 0.5 to 9.5, whose stroke covers exactly 0 to 10.
    return QRectF(box.topLeft() + PixelMiddle, box.bottomRight() + PixelMiddle);
}

QPoint CentredAt(QPointF centre, QSize size) {
    return {static_cast<int>(centre.x() - size.width() / 2.0),
            static_cast<int>(centre.y() - size.height() / 2.0)};
}

} // namespace

void Canvas::Paint(const Drawing& drawing) {
    painter_.setRenderHint(QPainter::Antialiasing);
    for (const Figure& figure : drawing)
        std::visit([this](const auto& shape) { Paint(shape); }, figure);
}

void Canvas::Paint(const figure::Line& line) {
    // The margin keeps the ends that the cut makes, and their caps, out of sight. A line of width
    // 3 is cut 4 pixels outside the exposed part.
    const int reach = line.width + 1;
    const std::optional<QLineF> part = ClipLine(QLineF(line.from, line.to).translated(PixelMiddle),
                                                exposed_.adjusted(-reach, -reach, reach, reach));
    if (!part)
        return;
    painter_.setPen(QPen(line.colour, line.width));
    painter_.drawLine(*part);
}

void Canvas::Paint(const figure::Web& web) {
    if (web.lines.size() > MostSmoothLines) {
        // The picture covers just the exposed part. Its lines have hard edges, unlike the smoothed
        // strokes below.
        painter_.drawImage(exposed_.topLeft(), RasterizeLines(web.lines, exposed_));
        return;
    }
    for (const QLine& line : web.lines)
        Paint(figure::Line{line.p1(), line.p2()});
}

void Canvas::Paint(const figure::Arc& arc) {
    QPainterPath path(arc.points[0]);
    path.cubicTo(arc.points[1], arc.points[2], arc.points[3]);
    // With a brush, drawPath would also fill the space between the curve and its chord.
    UseTools(arc.colour, Qt::NoBrush);
    painter_.drawPath(path.translated(PixelMiddle));
}

void Canvas::Paint(const figure::Circle& circle) {
    // A long text sticks out of its circle on both sides.
    const int overhang = circle.box.width();
    // One box width on either side is enough for a text up to three times as wide as the box.
    if (!exposed_.intersects(circle.box.adjusted(-overhang, 0, overhang, 0)))
        return;
    UseTools(Black, circle.fill);
    painter_.drawEllipse(Outline(circle.box));
    const QSize size = TextSize(circle.text);
    // QRectF keeps the half pixel of the middle that QRect::center() would round away.
    painter_.drawText(QRect(CentredAt(QRectF(circle.box).center(), size), size), PlainText | Qt::TextDontClip,
                      circle.text);
}

void Canvas::Paint(const figure::TextBox& textBox) {
    UseTools(Black, textBox.fill);
    painter_.drawRect(Outline(textBox.box));
    // Without Qt::TextDontClip the painter cuts the text at this rectangle, which the insets keep
    // off the frame.
    painter_.drawText(textBox.box.adjusted(TextInset, TextInset, -1, -1), PlainText, textBox.text);
}

void Canvas::Paint(const figure::Label& label) {
    using enum figure::Label::Anchor;
    QRect box(label.position.toPoint(), TextSize(label.text));
    if (label.anchor == TopRight)
        box.translate(-box.width(), 0);
    else if (label.anchor == Centre)
        box.moveTopLeft(CentredAt(label.position, box.size()));
    // The order matters for a text wider than the drawing: it then begins at 0 and loses its end,
    // not its start. In a width of 200, a box of 60 at 170 moves to 140.
    box.moveLeft(std::max(0, std::min(box.left(), width_ - box.width())));
    painter_.fillRect(box, White);
    UseTools(Black, Qt::NoBrush);
    painter_.drawText(box, PlainText | Qt::TextDontClip, label.text);
}

void Canvas::Paint(const figure::ArrowHead& head) {
    // Y grows downward, so the base of an upward head has the larger y: a tip at (50, 20) has its
    // base from (46, 28) to (54, 28).
    const int toBase = head.direction == figure::ArrowHead::Direction::Up ? ArrowHeadSize : -ArrowHeadSize;
    const QPolygonF triangle{{0, 0}, QPoint(-ArrowHeadSize / 2, toBase), QPoint(ArrowHeadSize / 2, toBase)};
    UseTools(Black, Black);
    painter_.drawPolygon(triangle.translated(head.tip + PixelMiddle));
}

void Canvas::UseTools(const QColor& outline, const QBrush& fill) {
    // The mitre join keeps the corners of frames square, where a pen's default join would bevel
    // them.
    painter_.setPen(QPen(outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.setBrush(fill);
}

QSize Canvas::TextSize(const QString& text) const {
    return painter_.fontMetrics().size(Qt::TextSingleLine, text);
}

} // namespace vorlan
