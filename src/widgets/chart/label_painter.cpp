/*
 * Places small labels and refuses those that would leave the area or overlap room already taken.
 * Both drawing methods first claim a box through TakeRoom, so whoever draws or reserves first
 * wins.
 */
#include "widgets/chart/label_painter.h"

#include "widgets/chart/chart_fonts.h"
#include "widgets/colours.h"

#include <QPainter>

#include <cmath>

namespace vorlan {
namespace {

constexpr double CellSize = 2;
constexpr double Padding = 2;
constexpr double LeastWidth = 10;
constexpr double Baseline = 10.5;

// Rounds the corner to whole pixels: a centre at height 100 puts the top at 94, not 93.5.
QRectF BoxAround(QPointF centre, double width) {
    return {std::round(centre.x() - width / 2), std::round(centre.y() - LabelPainter::Height / 2), width,
            LabelPainter::Height};
}

} // namespace

LabelPainter::LabelPainter(QPainter& painter, const QRectF& area)
    : painter_(painter), area_(area), cells_(area, CellSize), font_(ChartLabelFont()), metrics_(font_) {}

bool LabelPainter::MayFit(QPointF centre) const {
    return area_.contains(centre) && cells_.IsFree(BoxAround(centre, LeastWidth));
}

double LabelPainter::BoxWidth(const QString& text) const {
    return std::ceil(metrics_.horizontalAdvance(text)) + 2 * Padding;
}

bool LabelPainter::DrawPlain(QPointF centre, const QString& text) {
    const std::optional<QRectF> box = TakeRoom(centre, text);
    if (box)
        Write(*box, text);
    return box.has_value();
}

bool LabelPainter::DrawBoxed(QPointF centre, const QString& text, const QColor& background) {
    const std::optional<QRectF> box = TakeRoom(centre, text);
    if (!box)
        return false;
    painter_.fillRect(box->toRect().adjusted(-1, -1, 1, 1), Gray);
    painter_.fillRect(box->toRect(), background);
    Write(*box, text);
    return true;
}

std::optional<QRectF> LabelPainter::TakeRoom(QPointF centre, const QString& text) {
    if (text.isEmpty() || !MayFit(centre))
        return std::nullopt;
    QRectF box = BoxAround(centre, BoxWidth(text));
    // Near a side the box slides inward: in an area from 0 to 200, a box 60 wide centred at 190
    // would start at 160 and is moved to 138. One too wide for the area still sticks out and is
    // refused below.
    box.moveLeft(
        std::max(area_.left() + Padding, std::min(box.left(), area_.right() - Padding - box.width())));
    if (!area_.contains(box) || !cells_.IsFree(box))
        return std::nullopt;
    // Taken only after both tests, so a refused label blocks nothing.
    cells_.Take(box);
    return box;
}

void LabelPainter::Write(const QRectF& box, const QString& text) {
    painter_.setFont(font_);
    painter_.setPen(Black);
    painter_.drawText(box.topLeft() + QPointF(Padding, Baseline), text);
}

} // namespace vorlan
