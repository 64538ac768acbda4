// What a chart shows, as plain values. Places are in chart units, x to the right and y upward; sizes are in
// pixels. A view's model builds a ChartContent, and ChartControl draws it.
#pragma once

#include <QColor>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace vorlan {

enum class Axis : uint8_t { Bottom, Left };

/// A stretch of an axis.
struct AxisWindow {
    double minimum = 0;
    double maximum = 0;

    double Width() const { return maximum - minimum; }
    AxisWindow Shifted(double distance) const { return {minimum + distance, maximum + distance}; }
    bool operator==(const AxisWindow&) const = default;
};

struct LinePoint {
    QPointF at;
    QColor colour;
    bool operator==(const LinePoint&) const = default;
};

/// A thick line. Each of its segments has the colour of the point at which it ends.
using ColouredLine = std::vector<LinePoint>;

enum class MarkerShape : uint8_t { Diamond, DownTriangle, Rectangle, Circle };

/// Above the marker in a small box, or on its centre without one.
enum class LabelPlace : uint8_t { Above, Centred };

struct MarkerStyle {
    MarkerShape shape = MarkerShape::DownTriangle;
    QSize reach{4, 4}; // from the centre to the side, and to the top
    LabelPlace labelPlace = LabelPlace::Above;
    bool operator==(const MarkerStyle&) const = default;
};

struct Marker {
    QPointF at;
    QColor colour;
    QString label; // may be empty
    bool operator==(const Marker&) const = default;
};

struct Arrow {
    QPointF from;
    QPointF to;
    QColor colour;
    QString label;   // may be empty; drawn only while few arrows are in view
    int headGap = 0; // the head stops so far short, at the rim of a marker that would hide it
    bool operator==(const Arrow&) const = default;
};

struct BarSeries {
    QColor colour;
    std::vector<double> values; // by category
    bool operator==(const BarSeries&) const = default;
};

/// Category k stands at x = k, with one bar of each series side by side. Each bar is marked with its value.
struct BarGroups {
    std::vector<QString> categories; // the labels of the bottom axis
    std::vector<BarSeries> series;
    QString valueSuffix; // follows the number in the marks, and on the left axis
    bool operator==(const BarGroups&) const = default;
};

/// A line across the bars, with a text at the middle of the chart.
struct LevelLine {
    double level = 0;
    QString text;
    bool operator==(const LevelLine&) const = default;
};

/// A rectangle with lines of text on its centre.
struct TextBox {
    QPointF bottomLeft;
    QPointF topRight;
    QColor colour;
    bool hatched = false;
    QStringList lines;
    bool operator==(const TextBox&) const = default;
};

struct LegendEntry {
    QString title;
    QColor colour;
    bool operator==(const LegendEntry&) const = default;
};

/// Drawn in the order of the members, so markers lie on top.
struct ChartContent {
    std::vector<TextBox> boxes;
    BarGroups bars;
    std::optional<LevelLine> levelLine;
    std::vector<ColouredLine> lines;
    std::vector<Arrow> arrows;
    MarkerStyle markerStyle;
    std::vector<Marker> markers;
    std::vector<LegendEntry> legend;
    bool operator==(const ChartContent&) const = default;
};

/// From the least to the greatest coordinate in the content; nothing when it is empty.
std::optional<AxisWindow> ContentBounds(const ChartContent& content, Axis axis);

enum class LegendPlace : uint8_t { Hidden, Right, Top };

struct LegendStyle {
    LegendPlace place = LegendPlace::Hidden;
    bool inverted = false; // the first entry stands last
    int swatchWidth = 20;  // 0 for titles alone
};

/// All that surrounds the content. An empty text takes no room.
struct ChartStyle {
    QString title;
    QString foot;
    QString bottomTitle;
    QString leftTitle;
    QString rightTitle;
    QColor panel{240, 240, 240};
    QColor backWall{255, 255, 255};
    bool axesVisible = true;
    bool solidLeftGrid = false;              // else dotted, as the bottom axis's grid always is
    bool bottomTickAtEveryIncrement = false; // else the bottom axis has ticks only at its labels
    LegendStyle legend;
};

} // namespace vorlan
