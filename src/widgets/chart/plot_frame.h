// The mapping between chart units and the pixels of the plot area.
#pragma once

#include "widgets/chart/chart_data.h"

#include <QLineF>
#include <QMarginsF>
#include <QRectF>

#include <optional>

namespace vorlan {

/// The axis windows fill the area but for the insets, so that a marker at the very edge is drawn whole.
class PlotFrame {
public:
    PlotFrame(const QRectF& area, const QMarginsF& insets, AxisWindow bottom, AxisWindow left);

    const QRectF& Area() const { return area_; }
    /// The part of the area that the axis windows fill.
    const QRectF& Inner() const { return inner_; }

    QPointF ToPixel(QPointF point) const {
        return {inner_.left() + (point.x() - bottom_.minimum) * xScale_,
                inner_.bottom() - (point.y() - left_.minimum) * yScale_};
    }
    QPointF ToChart(QPointF pixel) const;

    bool InWindows(QPointF point) const {
        return point.x() >= bottom_.minimum && point.x() <= bottom_.maximum && point.y() >= left_.minimum &&
               point.y() <= left_.maximum;
    }

    /// Pixels far outside the area overflow the painter's integers, so all that is drawn is cut first.
    /// These take chart units and give pixels; nothing when no part is in the area.
    std::optional<QLineF> VisibleLine(QPointF from, QPointF to) const;
    std::optional<QRectF> VisibleRectangle(QPointF corner, QPointF oppositeCorner) const;

private:
    bool MissesArea(QPointF pixel, QPointF otherPixel) const;

    QRectF area_;
    QRectF inner_;
    AxisWindow bottom_;
    AxisWindow left_;
    double xScale_;
    double yScale_;
};

} // namespace vorlan
