/*
 * Finds the stretch that the content covers along one axis, by widening it point by point over the
 * boxes, bars, lines, arrows and markers. The level line and the legend do not count.
 */
#include "widgets/chart/chart_data.h"

#include <algorithm>

namespace vorlan {

std::optional<AxisWindow> ContentBounds(const ChartContent& content, Axis axis) {
    std::optional<AxisWindow> bounds;
    const auto include = [&](QPointF point) {
        const double value = axis == Axis::Bottom ? point.x() : point.y();
        // The first point starts a stretch of no width, so a lone point at 7 gives 7 to 7, not 0
        // to 7.
        bounds = bounds ? AxisWindow{std::min(bounds->minimum, value), std::max(bounds->maximum, value)}
                        : AxisWindow{value, value};
    };

    for (const TextBox& box : content.boxes) {
        include(box.bottomLeft);
        include(box.topRight);
    }
    constexpr double HalfCategory = 0.5;
    for (const BarSeries& series : content.bars.series) {
        for (size_t category = 0; category < series.values.size(); ++category) {
            // Category 2 covers 1.5 to 2.5 on the bottom axis. The zero keeps the foot of the bars
            // within the left one.
            include({category - HalfCategory, 0});
            include({category + HalfCategory, series.values[category]});
        }
    }
    for (const ColouredLine& line : content.lines) {
        for (const LinePoint& point : line)
            include(point.at);
    }
    for (const Arrow& arrow : content.arrows) {
        include(arrow.from);
        include(arrow.to);
    }
    for (const Marker& marker : content.markers)
        include(marker.at);
    return bounds;
}

} // namespace vorlan
