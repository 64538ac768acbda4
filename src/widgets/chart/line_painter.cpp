/*
 * Draws thick lines and arrows, and finds the arrow near a pixel. Both painters first cut their
 * input to the visible strokes, then thin these out until the estimated effort is within a limit,
 * and then draw what is left. Arrows also change their style with the number in view: few are
 * smooth and labelled, many are drawn in the quickest way.
 */
#include "widgets/chart/line_painter.h"

#include "widgets/chart/chart_fonts.h"
#include "widgets/colours.h"

#include <QPainter>
#include <QSet>

#include <cmath>

namespace vorlan {
namespace {

constexpr double LineWidth = 5;
constexpr double HeadLength = 8;
constexpr double HeadHalfWidth = 3;
constexpr double ClickReach = 5;

/// Up to so many arrows are drawn smooth and with filled heads, and up to so many with their labels.
constexpr size_t FewArrows = 300;
constexpr size_t FewLabelledArrows = 60;
constexpr int WidestArrowLabel = 80;

/// The effort of drawing is counted in pixels of thin line; each line costs some on top of its length.
constexpr double EffortLimit = 1'500'000;
constexpr double EffortPerLine = 100;

/// The visible part of a segment or an arrow.
template <typename Source>
struct Stroke {
    // Already in pixels and cut to the plot area, so its ends may differ from those of the source.
    QLineF line;
    // Points into the caller's vector, which must not change while the strokes are in use.
    const Source* source;
};

// A stroke 300 pixels across and 40 down costs 100 + 300 = 400.
template <typename Source>
double Effort(const std::vector<Stroke<Source>>& strokes) {
    double effort = 0;
    for (const Stroke<Source>& stroke : strokes)
        effort += EffortPerLine + std::max(std::abs(stroke.line.dx()), std::abs(stroke.line.dy()));
    return effort;
}

/// Keeps one stroke for each pair of cells, with cells just large enough to come within the limit.
template <typename Source>
void ThinOut(std::vector<Stroke<Source>>& strokes, const QRectF& area, const QPainter& painter) {
    // A dense screen has more real pixels for the same line, so a ratio of 2 halves the limit to
    // 750,000.
    const double limit = EffortLimit / painter.device()->devicePixelRatio();
    const double farTooMuch = 8 * limit;
    double cellSize = 1;
    for (double effort = Effort(strokes); effort > limit; effort = Effort(strokes)) {
        // Each round costs time too, so far too much is thinned in long strides.
        cellSize = effort > farTooMuch ? std::max(2 * cellSize, HeadLength) : 1.5 * cellSize;
        const CellGrid grid(area, cellSize);
        QSet<size_t> pairs;
        pairs.reserve(std::ssize(strokes));
        std::erase_if(strokes, [&](const Stroke<Source>& stroke) {
            const qsizetype before = pairs.size();
            // Start cell times cell count plus end cell gives each ordered pair its own number. A
            // set that does not grow has met the pair before, so the first stroke of a pair stays
            // and arrows in opposite directions between two cells both remain.
            pairs.insert(grid.IndexAt(stroke.line.p1()) * grid.CellCount() + grid.IndexAt(stroke.line.p2()));
            return pairs.size() == before;
        });
    }
}

/// The two back corners of the head at the line's end. A line without length points to the right.
std::pair<QPointF, QPointF> HeadCorners(const QLineF& line) {
    // An arrow from (0, 0) to (20, 0) has the back of its head at (12, 0) and the corners at (12,
    // 3) and (12, -3). The test for length avoids a division by zero.
    const double length = line.length();
    const QPointF along = length > 0 ? (line.p2() - line.p1()) / length : QPointF(1, 0);
    const QPointF back = line.p2() - along * HeadLength;
    const QPointF across = QPointF(-along.y(), along.x()) * HeadHalfWidth;
    return {back + across, back - across};
}

void DrawSmoothArrow(QPainter& painter, const QLineF& line, const QColor& colour, bool withHead) {
    painter.setPen(colour);
    painter.drawLine(line);
    if (withHead) {
        const auto [left, right] = HeadCorners(line);
        painter.setBrush(colour);
        painter.drawPolygon(QPolygonF{line.p2(), left, right});
    }
}

void DrawQuickArrow(QPainter& painter, const QLineF& line, const QColor& colour, bool withHead) {
    // Width 0 is Qt's cosmetic pen, one device pixel wide at any scale.
    painter.setPen(QPen(colour, 0));
    painter.drawLine(line);
    if (withHead) {
        const auto [left, right] = HeadCorners(line);
        painter.drawLine(left, line.p2());
        painter.drawLine(right, line.p2());
    }
}

void DrawArrowLabels(LabelPainter& labels, const std::vector<Stroke<Arrow>>& strokes) {
    const QFontMetrics metrics(ChartLabelFont());
    const QPointF headReach(HeadLength, HeadLength);
    // All heads are reserved before the first label is drawn; in a single pass, an early label
    // could cover the head of a later arrow.
    for (const auto& [line, arrow] : strokes) {
        if (!arrow->label.isEmpty())
            labels.KeepClear(QRectF(line.p2() - headReach, line.p2() + headReach));
    }
    for (const auto& [line, arrow] : strokes)
        labels.DrawBoxed(line.center(), metrics.elidedText(arrow->label, Qt::ElideRight, WidestArrowLabel),
                         White);
}

// The distance to the segment, not to the endless line through it. For a line from (0, 0) to (10,
// 0) and the pixel (13, 4), the nearest point is at 1.3 of the length, which is clamped to 1, so
// the distance is 5.
double Distance(QPointF pixel, const QLineF& line) {
    const QPointF along = line.p2() - line.p1();
    const double lengthSquared = QPointF::dotProduct(along, along);
    const double nearest =
        lengthSquared > 0 ? QPointF::dotProduct(pixel - line.p1(), along) / lengthSquared : 0;
    return QLineF(pixel, line.pointAt(std::clamp(nearest, 0.0, 1.0))).length();
}

} // namespace

void PaintLines(QPainter& painter, const PlotFrame& frame, const std::vector<ColouredLine>& lines) {
    std::vector<Stroke<LinePoint>> strokes;
    for (const ColouredLine& points : lines) {
        for (size_t end = 1; end < points.size(); ++end) {
            // Each segment takes its colour from the point where it ends; the colour of the first
            // point is not used.
            if (const std::optional<QLineF> line = frame.VisibleLine(points[end - 1].at, points[end].at))
                strokes.push_back({*line, &points[end]});
        }
    }
    ThinOut(strokes, frame.Area(), painter);

    for (const auto& [line, end] : strokes) {
        painter.setPen(QPen(end->colour, LineWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(line);
    }
}

void PaintArrows(QPainter& painter, LabelPainter& labels, const PlotFrame& frame,
                 const std::vector<Arrow>& arrows) {
    std::vector<Stroke<Arrow>> strokes;
    strokes.reserve(arrows.size());
    for (const Arrow& arrow : arrows) {
        if (const std::optional<QLineF> line = frame.VisibleLine(arrow.from, arrow.to))
            strokes.push_back({*line, &arrow});
    }
    // Counted before thinning, so a crowd keeps the quick style even if few of its strokes are
    // left.
    const size_t inView = strokes.size();
    ThinOut(strokes, frame.Area(), painter);

    const bool smooth = inView <= FewArrows;
    const auto draw = smooth ? DrawSmoothArrow : DrawQuickArrow;
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    // A copy of each stroke, so that shortening it here leaves the line used for placing the
    // labels alone.
    for (auto [line, arrow] : strokes) {
        // When the target is out of view the line stops at the edge, and a head there would mark a
        // false end.
        const bool withHead = frame.Area().contains(frame.ToPixel(arrow->to));
        // With a gap of 6, a line of 40 is drawn 34 long; one no longer than the gap keeps its
        // length.
        if (withHead && arrow->headGap > 0 && line.length() > arrow->headGap)
            line.setLength(line.length() - arrow->headGap);
        draw(painter, line, arrow->colour, withHead);
    }
    // Markers and their labels are painted next with the same painter and expect smoothing to be
    // off.
    painter.setRenderHint(QPainter::Antialiasing, false);

    if (inView <= FewLabelledArrows)
        DrawArrowLabels(labels, strokes);
}

// Looks at every visible arrow, at most 5 pixels away. The limit starts as the best distance and
// shrinks with each arrow found.
std::optional<int> ArrowAt(const PlotFrame& frame, const std::vector<Arrow>& arrows, QPointF pixel) {
    std::optional<int> nearest;
    double nearestDistance = ClickReach;
    for (int index = 0; index < std::ssize(arrows); ++index) {
        const std::optional<QLineF> line = frame.VisibleLine(arrows[index].from, arrows[index].to);
        if (!line)
            continue;
        // Of two that are equally near, the later lies on top.
        if (const double distance = Distance(pixel, *line); distance <= nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace vorlan
