#include "widgets/chart/plot_frame.h"

#include <algorithm>

namespace vorlan {
namespace {

QRectF AtLeastOnePixel(const QRectF& rectangle) {
    return {rectangle.topLeft(), rectangle.size().expandedTo({1, 1})};
}

QPointF Clamped(QPointF pixel, const QRectF& area) {
    return {std::clamp(pixel.x(), area.left(), area.right()),
            std::clamp(pixel.y(), area.top(), area.bottom())};
}

/// A part of a line, as fractions of its length.
struct Stretch {
    double enter = 0;
    double leave = 1;

    /// Keeps the part in which a coordinate that goes from `start` to `end` lies between the two edges.
    void Narrow(double start, double end, double lowEdge, double highEdge) {
        if (start == end)
            return;
        const double atLow = (lowEdge - start) / (end - start);
        const double atHigh = (highEdge - start) / (end - start);
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
    }
};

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
    const QLineF line(ToPixel(from), ToPixel(to));
    if (MissesArea(line.p1(), line.p2()))
        return std::nullopt;
    Stretch inside;
    inside.Narrow(line.x1(), line.x2(), area_.left(), area_.right());
    inside.Narrow(line.y1(), line.y2(), area_.top(), area_.bottom());
    if (inside.enter > inside.leave)
        return std::nullopt;
    return QLineF(Clamped(line.pointAt(inside.enter), area_), Clamped(line.pointAt(inside.leave), area_));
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
