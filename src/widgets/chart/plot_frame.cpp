#include "widgets/chart/plot_frame.h"

#include <algorithm>
#include <cmath>

namespace vorlan {
namespace {

QRectF AtLeastOnePixel(const QRectF& rectangle) {
    return {rectangle.topLeft(), rectangle.size().expandedTo({1, 1})};
}

bool IsInside(QPointF pixel, const QRectF& area) {
    return pixel.x() >= area.left() && pixel.x() <= area.right() && pixel.y() >= area.top() &&
           pixel.y() <= area.bottom();
}

QPointF Clamped(QPointF pixel, const QRectF& area) {
    return {std::clamp(pixel.x(), area.left(), area.right()),
            std::clamp(pixel.y(), area.top(), area.bottom())};
}

/// Draws the end back along its line until its x is between the edges; the other end is not beyond the same
/// edge. Measuring from the other end keeps the result exact, however far out this one lay.
constexpr QPointF CutInX(QPointF end, QPointF otherEnd, double lowEdge, double highEdge) {
    const double x = std::clamp(end.x(), lowEdge, highEdge);
    if (x == end.x())
        return end;
    return {x, std::lerp(otherEnd.y(), end.y(), (x - otherEnd.x()) / (end.x() - otherEnd.x()))};
}

constexpr QPointF CutInY(QPointF end, QPointF otherEnd, double lowEdge, double highEdge) {
    return CutInX(end.transposed(), otherEnd.transposed(), lowEdge, highEdge).transposed();
}

} // namespace

PlotFrame::PlotFrame(const QRectF& area, const QMarginsF& insets, AxisWindow bottom, AxisWindow left)
    : area_(AtLeastOnePixel(area)), inner_(AtLeastOnePixel(area_ - insets)), bottom_(bottom), left_(left),
      xScale_(inner_.width() / bottom.Width()), yScale_(inner_.height() / left.Width()) {}

QPointF PlotFrame::ToChart(QPointF pixel) const {
    return {bottom_.minimum + (pixel.x() - inner_.left()) / xScale_,
            left_.minimum + (inner_.bottom() - pixel.y()) / yScale_};
}

bool PlotFrame::MissesArea(QPointF pixel, QPointF otherPixel) const {
    return std::max(pixel.x(), otherPixel.x()) < area_.left() ||
           std::min(pixel.x(), otherPixel.x()) > area_.right() ||
           std::max(pixel.y(), otherPixel.y()) < area_.top() ||
           std::min(pixel.y(), otherPixel.y()) > area_.bottom();
}

std::optional<QLineF> PlotFrame::VisibleLine(QPointF from, QPointF to) const {
    QPointF start = ToPixel(from);
    QPointF end = ToPixel(to);
    // Most lines of a crowded chart need no cutting.
    if (IsInside(start, area_) && IsInside(end, area_))
        return QLineF(start, end);
    if (MissesArea(start, end))
        return std::nullopt;
    start = CutInX(start, end, area_.left(), area_.right());
    end = CutInX(end, start, area_.left(), area_.right());
    if (MissesArea(start, end))
        return std::nullopt;
    start = CutInY(start, end, area_.top(), area_.bottom());
    end = CutInY(end, start, area_.top(), area_.bottom());
    return QLineF(start, end);
}

std::optional<QRectF> PlotFrame::VisibleRectangle(QPointF corner, QPointF oppositeCorner) const {
    const QPointF pixel = ToPixel(corner);
    const QPointF oppositePixel = ToPixel(oppositeCorner);
    if (MissesArea(pixel, oppositePixel))
        return std::nullopt;
    const QRectF outside = area_.adjusted(-2, -2, 2, 2); // so that a cut side shows no outline
    return QRectF(Clamped(pixel, outside), Clamped(oppositePixel, outside)).normalized();
}

} // namespace vorlan
