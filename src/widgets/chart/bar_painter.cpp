#include "widgets/chart/bar_painter.h"

#include "widgets/chart/chart_fonts.h"
#include "widgets/chart/marker_painter.h"
#include "widgets/colours.h"
#include "widgets/text_conversion.h"

#include <QPainter>

namespace vorlan {
namespace {

/// The share of its category's width that a group of bars fills.
constexpr double GroupWidth = 0.7;
constexpr double NarrowestOutlinedBar = 4;
/// A mark may reach over a neighbouring bar, unless it would hide several.
constexpr double NarrowestCoverableBar = 10;
/// A mark that has no room at the end of its stem tries just above its bar.
constexpr double ShortStem = 3;

constexpr QColor LevelColour = Green;
constexpr double LevelLineWidth = 2;
constexpr double LevelTextLeftOfCentre = 13;

struct PlacedBar {
    QRectF box;
    double value;
    QColor colour;
};

/// Of the bars of one series that share a column of pixels, the tallest stands for all.
void PlaceSeries(const PlotFrame& frame, const BarSeries& series, AxisWindow place,
                 std::vector<PlacedBar>& placed) {
    std::optional<int> lastColumn;
    for (size_t category = 0; category < series.values.size(); ++category) {
        const double value = series.values[category];
        const AxisWindow sides = place.Shifted(category);
        const std::optional<QRectF> box = frame.VisibleRectangle({sides.minimum, 0}, {sides.maximum, value});
        if (!box)
            continue;
        const int column = qRound(box->left());
        if (column != lastColumn)
            placed.push_back({*box, value, series.colour});
        else if (value > placed.back().value)
            placed.back() = {*box, value, series.colour};
        lastColumn = column;
    }
}

std::vector<PlacedBar> PlaceBars(const PlotFrame& frame, const BarGroups& bars) {
    std::vector<PlacedBar> placed;
    double left = -GroupWidth / 2;
    for (const BarSeries& series : bars.series) {
        const double right = left + GroupWidth / bars.series.size();
        PlaceSeries(frame, series, {left, right}, placed);
        left = right;
    }
    return placed;
}

void DrawBar(QPainter& painter, const PlacedBar& bar) {
    QRect box(bar.box.topLeft().toPoint(), bar.box.bottomRight().toPoint());
    if (bar.box.width() >= NarrowestOutlinedBar) {
        painter.fillRect(box, Black);
        box.adjust(1, 1, -1, -1);
    } else {
        box.setWidth(std::max(1, box.width() - 1)); // an outline is shared with the next bar; a fill is not
    }
    if (box.isValid())
        painter.fillRect(box, bar.colour);
}

/// The text of the level line lies across the bars near the middle, and can take the room above a bar that is
/// a little lower than the level. Its mark then tries just above the bar, and then goes down into the bar, as
/// far as it must. Where only other marks take the room, it is left out, so that the marks of a crowd form
/// one row.
void DrawMark(QPainter& painter, LabelPainter& labels, const PlacedBar& bar, const QString& suffix,
              const std::optional<QRectF>& levelText) {
    const QPointF top(bar.box.center().x(), bar.box.top());
    const QString text = RealText(bar.value) + suffix;
    QRectF room(QPointF(), QSizeF(labels.BoxWidth(text), LabelPainter::Height));
    for (const double stem : {BarMarkStem, ShortStem}) {
        const QPointF centre = top - QPointF(0, stem + LabelPainter::Height / 2);
        if (labels.MayFit(centre) && labels.DrawBoxed(centre, text, Yellow)) {
            const QRectF stemBox(top - QPointF(0, stem), QSizeF(1, stem));
            painter.fillRect(stemBox.toRect(), Gray);
            labels.KeepClear(stemBox);
            return;
        }
        room.moveCenter(centre);
        if (!levelText || !levelText->intersects(room))
            return;
    }
    constexpr double Half = LabelPainter::Height / 2;
    for (double drop = ShortStem + Half; drop + Half <= bar.box.height(); drop += Half) {
        const QPointF centre = top + QPointF(0, drop);
        if (labels.MayFit(centre) && labels.DrawBoxed(centre, text, Yellow))
            return;
    }
}

void DrawLevelLine(QPainter& painter, LabelPainter& labels, const PlotFrame& frame, size_t categories,
                   double level) {
    const QPointF from(-GroupWidth / 2, level);
    const QPointF to(categories - 1.0 + GroupWidth / 2, level);
    if (const std::optional<QLineF> line = frame.VisibleLine(from, to)) {
        painter.setPen(QPen(LevelColour, LevelLineWidth));
        painter.drawLine(*line);
    }
    PaintMarkers(painter, labels, frame, {.shape = MarkerShape::Diamond},
                 {{from, LevelColour}, {to, LevelColour}});
}

/// The text hangs from the line, unless that is too near the floor.
QRectF DrawLevelText(QPainter& painter, LabelPainter& labels, const PlotFrame& frame,
                     const LevelLine& levelLine) {
    QFont font = ChartLabelFont();
    font.setBold(true);
    font.setItalic(true);
    QRectF box(QPointF(), QFontMetricsF(font).size(Qt::TextSingleLine, levelLine.text));
    box.moveLeft(painter.window().center().x() - LevelTextLeftOfCentre);
    box.moveTop(std::max(frame.Area().top(), std::min(frame.ToPixel({0, levelLine.level}).y() + 1,
                                                      frame.Area().bottom() - box.height())));
    painter.setFont(font);
    painter.setPen(White); // a halo, because the outlines of the bars pass behind the text
    for (const QPointF shift : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
        painter.drawText(box.translated(shift), Qt::TextDontClip, levelLine.text);
    painter.setPen(Black);
    painter.drawText(box, Qt::TextDontClip, levelLine.text);
    labels.KeepClear(box);
    return box;
}

} // namespace

void PaintBars(QPainter& painter, LabelPainter& labels, const PlotFrame& frame, const BarGroups& bars,
               const std::optional<LevelLine>& levelLine) {
    const std::vector<PlacedBar> placed = PlaceBars(frame, bars);
    for (const PlacedBar& bar : placed) {
        DrawBar(painter, bar);
        if (bar.box.width() < NarrowestCoverableBar)
            labels.KeepClear(bar.box);
    }
    std::optional<QRectF> levelText;
    if (levelLine) {
        DrawLevelLine(painter, labels, frame, bars.categories.size(), levelLine->level);
        levelText = DrawLevelText(painter, labels, frame, *levelLine);
    }
    for (const PlacedBar& bar : placed)
        DrawMark(painter, labels, bar, bars.valueSuffix, levelText);
}

} // namespace vorlan
