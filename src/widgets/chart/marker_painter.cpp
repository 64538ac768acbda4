/*
 * Draws markers as copies of one prepared picture per colour, and then their labels. Markers
 * outside the axis windows are dropped first, and a large crowd is thinned to about one for each
 * screen cell. The labels come after all the pictures, so no marker is painted over a label.
 */
#include "widgets/chart/marker_painter.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>

namespace vorlan {
namespace {

/// Up to so many markers are all drawn, however they overlap.
constexpr size_t FewMarkers = 4'000;
/// In a crowd one marker stands for a cell of this many times its reach, which it just covers.
constexpr double CrowdCellPerReach = 1.5;
/// A crowd is read by its colours; more labels than this would only cost time.
constexpr int MostLabels = 1'000;
constexpr int OutlineDarkness = 170;
constexpr QColor LabelBackground{255, 255, 225};
constexpr std::array<double, 5> LabelShifts = {0, 3, -3, 6, -6};

// The marker stays in the caller's vector; the centre is rounded to a whole pixel, so that the
// picture is copied without blurring.
struct PlacedMarker {
    const Marker* marker;
    QPoint centre;
};

std::vector<PlacedMarker> PlaceMarkers(const PlotFrame& frame, QSize reach,
                                       const std::vector<Marker>& markers) {
    std::vector<PlacedMarker> placed;
    for (const Marker& marker : markers) {
        if (frame.InWindows(marker.at))
            placed.push_back({&marker, frame.ToPixel(marker.at).toPoint()});
    }
    if (placed.size() <= FewMarkers)
        return placed;

    // A reach of 4 by 6 gives cells of 6 pixels, within the marker's full width of 8. The lower
    // bound of 1 keeps a marker without reach from making cells of size zero.
    ScreenCells cells(frame.Area(), std::max(1, std::min(reach.width(), reach.height())) * CrowdCellPerReach);
    // The first marker to land in a cell takes it and later ones there are dropped, so the order
    // of the markers decides which are seen.
    std::erase_if(placed, [&](const PlacedMarker& candidate) {
        const bool hidden = !cells.IsFree(candidate.centre);
        cells.Take(candidate.centre);
        return hidden;
    });
    return placed;
}

void DrawShape(QPainter& painter, MarkerShape shape, const QRectF& box) {
    const QPointF centre = box.center();
    switch (shape) {
    case MarkerShape::Diamond:
        painter.drawPolygon(QPolygonF{{centre.x(), box.top()},
                                      {box.right(), centre.y()},
                                      {centre.x(), box.bottom()},
                                      {box.left(), centre.y()}});
        break;
    case MarkerShape::DownTriangle:
        painter.drawPolygon(QPolygonF{box.topLeft(), box.topRight(), {centre.x(), box.bottom()}});
        break;
    case MarkerShape::Rectangle: painter.drawRect(box); break;
    case MarkerShape::Circle: painter.drawEllipse(box); break;
    }
}

/// Copying a picture is many times faster than drawing its shape again.
QImage MarkerPicture(const MarkerStyle& style, const QColor& colour, double pixelRatio) {
    const QSizeF size = style.reach * 2;
    // One pixel more than the shape, for the outline: a reach of 4 by 4 at a pixel ratio of 2
    // gives (8 + 1) * 2 = 18 pixels each way.
    QImage picture(((size + QSizeF(1, 1)) * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(OutlineDarkness));
    painter.setBrush(colour);
    // Half a pixel in, the outline of width 1 fills whole pixels and is not cut off at the
    // picture's edge.
    DrawShape(painter, style.shape, QRectF({0.5, 0.5}, size));
    return picture;
}

/// A label may give way to the side, as long as it still stands over its marker.
bool DrawLabelAbove(LabelPainter& labels, QPoint markerTop, const QString& label) {
    // Half the label's height cancels out, so the top of the label lies MarkerLabelRise above the
    // top of the marker.
    const QPointF centre = markerTop + QPointF(0, LabelPainter::Height / 2 - MarkerLabelRise);
    // Tries the middle first, then 3 pixels right, 3 left, 6 right and 6 left, and stops at the
    // first place that is free.
    return std::ranges::any_of(LabelShifts, [&](double shift) {
        return labels.DrawBoxed(centre + QPointF(shift, 0), label, LabelBackground);
    });
}

void DrawLabels(LabelPainter& labels, const MarkerStyle& style, const std::vector<PlacedMarker>& placed) {
    int drawn = 0;
    for (const auto& [marker, centre] : placed) {
        const bool fitted =
            style.labelPlace == LabelPlace::Above
                ? DrawLabelAbove(labels, centre - QPoint(0, style.reach.height()), marker->label)
                : labels.DrawPlain(centre, marker->label);
        // Only labels that were really drawn count toward the limit; those left out do not use it
        // up.
        if (fitted && ++drawn == MostLabels)
            return;
    }
}

} // namespace

void PaintMarkers(QPainter& painter, LabelPainter& labels, const PlotFrame& frame, const MarkerStyle& style,
                  const std::vector<Marker>& markers) {
    const std::vector<PlacedMarker> placed = PlaceMarkers(frame, style.reach, markers);
    const QPoint toCorner(-style.reach.width(), -style.reach.height());
    QHash<QRgb, QImage> pictures;
    for (const auto& [marker, centre] : placed) {
        QImage& picture = pictures[marker->colour.rgb()];
        // Null for a colour met for the first time, so the picture is made once and reused for
        // later markers of that colour.
        if (picture.isNull())
            picture = MarkerPicture(style, marker->colour, painter.device()->devicePixelRatio());
        painter.drawImage(centre + toCorner, picture);
        // Labels above must not cover any marker. Labels centred on their markers would all be
        // refused if the markers were reserved too.
        if (style.labelPlace == LabelPlace::Above)
            labels.KeepClear(QRectF(centre + toCorner, style.reach * 2));
    }
    DrawLabels(labels, style, placed);
}

} // namespace vorlan
