/*
 * Paints the contents of the plot area in a fixed order, later kinds over earlier ones, and tells
 * the layout how much room they need at the edges. Bars, arrows and markers share one
 * LabelPainter, so room taken by one kind is closed to the labels of the next.
 */
#include "widgets/chart/content_painter.h"

#include "widgets/chart/bar_painter.h"
#include "widgets/chart/chart_fonts.h"
#include "widgets/chart/line_painter.h"
#include "widgets/chart/marker_painter.h"
#include "widgets/colours.h"

#include <QPainter>

namespace vorlan {
namespace {

constexpr double Clearance = 4;
constexpr double BarEdgeClearance = 1;

// These texts bypass the LabelPainter, so they reserve no room and later labels may cover them.
// Each is centred in the visible part of its box.
void PaintBoxes(QPainter& painter, const PlotFrame& frame, const std::vector<TextBox>& boxes) {
    painter.setFont(ChartLabelFont());
    for (const TextBox& box : boxes) {
        const std::optional<QRectF> visible = frame.VisibleRectangle(box.bottomLeft, box.topRight);
        if (!visible)
            continue;
        painter.setPen(box.colour);
        painter.setBrush(QBrush(box.colour, box.hatched ? Qt::DiagCrossPattern : Qt::SolidPattern));
        painter.drawRect(*visible);
        painter.setPen(Black);
        painter.drawText(*visible, Qt::AlignCenter, box.lines.join('\n'));
    }
}

} // namespace

QMarginsF ContentInsets(const ChartContent& content) {
    // The first and the last bar of a crowd would lie under the left axis and beyond the right edge.
    if (!content.bars.series.empty())
        return {BarEdgeClearance, BarMarkRise + Clearance, BarEdgeClearance, 0};

    // A marker on the edge of a window sticks out by its reach: a reach of 4 by 6 gives 8 at the
    // sides and 10 at the ends. Only the first marker is asked whether there are labels.
    const MarkerStyle& style = content.markerStyle;
    const double side = style.reach.width() + Clearance;
    const double end = style.reach.height() + Clearance;
    const bool labelsAbove = style.labelPlace == LabelPlace::Above && !content.markers.empty() &&
                             !content.markers.front().label.isEmpty();
    return {side, labelsAbove ? end + MarkerLabelRise : end, side, end};
}

void PaintContent(QPainter& painter, const PlotFrame& frame, const ChartContent& content) {
    LabelPainter labels(painter, frame.Area());
    PaintBoxes(painter, frame, content.boxes);
    PaintBars(painter, labels, frame, content.bars, content.levelLine);
    PaintLines(painter, frame, content.lines);
    PaintArrows(painter, labels, frame, content.arrows);
    PaintMarkers(painter, labels, frame, content.markerStyle, content.markers);
}

} // namespace vorlan
