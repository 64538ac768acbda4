/*
 * Measures, places and draws a chart's legend, as a column right of the plot or as a row above it.
 * The widest title is measured on construction; the room to be left beside the plot and the cells
 * that are painted both derive from it, so they agree. The entries are held as a span, so their
 * owner must keep them alive and unchanged.
 */
#include "widgets/chart/chart_legend.h"

#include "widgets/chart/chart_fonts.h"
#include "widgets/colours.h"

#include <QPainter>

#include <algorithm>

namespace vorlan {
namespace {

constexpr int RowHeight = 15;
constexpr int SwatchHeight = 9;
constexpr int Padding = 4;
constexpr int GapToPlot = 10;
/// No entry takes more than this share of the chart's width; a longer title is cut.
constexpr double WidestShare = 0.35;

/// Measuring text is slow, so only the titles with the most characters are measured.
int WidestTitle(std::span<const LegendEntry> entries) {
    constexpr size_t MostMeasured = 200;
    std::vector<LegendEntry> longest(std::min(entries.size(), MostMeasured));
    // Up to 200 entries, every title is measured. Beyond that, one with fewer but wider letters
    // may be passed over, and is cut when drawn.
    std::partial_sort_copy(entries.begin(), entries.end(), longest.begin(), longest.end(),
                           [](const auto& a, const auto& b) { return a.title.size() > b.title.size(); });
    const QFontMetrics metrics(ChartLabelFont());
    int widest = 0;
    for (const LegendEntry& entry : longest)
        widest = std::max(widest, metrics.horizontalAdvance(entry.title) + 1);
    return widest;
}

void DrawOutlined(QPainter& painter, const QRect& box, const QColor& fill) {
    painter.fillRect(box, Black);
    painter.fillRect(box.adjusted(1, 1, -1, -1), fill);
}

} // namespace

// IsShown() runs while the object is being built, so the members it reads must be declared ahead
// of widestTitle_.
ChartLegend::ChartLegend(const LegendStyle& style, std::span<const LegendEntry> entries)
    : style_(style), entries_(entries), widestTitle_(IsShown() ? WidestTitle(entries) : 0) {}

int ChartLegend::SwatchRoom() const {
    return style_.swatchWidth > 0 ? style_.swatchWidth + Padding : 0;
}

// In a chart 600 wide, a title of 100 with a swatch of 20 takes 24 + 100 + 8 = 132 pixels. A title
// of 300 is held to the share of 210, plus 8.
int ChartLegend::EntryWidth(QSize chartSize) const {
    return std::min(SwatchRoom() + widestTitle_, qRound(chartSize.width() * WidestShare)) + 2 * Padding;
}

QMargins ChartLegend::Room(QSize chartSize) const {
    if (!IsShown())
        return {};
    if (style_.place == LegendPlace::Right)
        return {0, 0, GapToPlot + EntryWidth(chartSize), 0};
    // The row takes 15 + 4 + 5 = 24 pixels above the plot, of which the last 5 stay free below its
    // box.
    return {0, RowHeight + Padding + GapToPlot / 2, 0, 0};
}

void ChartLegend::Paint(QPainter& painter, QSize chartSize, const QRect& plotArea, int firstEntry) const {
    if (!IsShown())
        return;
    const bool column = style_.place == LegendPlace::Right;
    const QSize cell(EntryWidth(chartSize), RowHeight);
    const int fitting = column ? (plotArea.height() - Padding) / RowHeight : plotArea.width() / cell.width();
    // A first entry below 0 counts as 0, and one past the end as the last. This needs at least one
    // entry.
    const auto rest = entries_.subspan(std::clamp<qsizetype>(firstEntry, 0, std::ssize(entries_) - 1));
    // One entry is drawn even where none fits, and no more than remain.
    const int count = std::clamp<qsizetype>(fitting, 1, std::ssize(rest));

    const QPoint stride = column ? QPoint(0, cell.height()) : QPoint(cell.width(), 0);
    const QPoint corner = column ? plotArea.topRight() + QPoint(GapToPlot, 0)
                                 : QPoint(plotArea.center().x() - count * cell.width() / 2,
                                          plotArea.top() - Room(chartSize).top());
    const QRect firstCell(corner + QPoint(0, Padding / 2), cell);
    // The box runs from the first cell to the last, and so closes around the entries shown.
    const QRect cells = firstCell.united(firstCell.translated(stride * (count - 1)));
    DrawOutlined(painter, cells.adjusted(0, -Padding / 2, 0, Padding / 2), White);

    painter.setFont(ChartLabelFont());
    painter.setPen(Black);
    for (int place = 0; place < count; ++place)
        PaintEntry(painter, firstCell.translated(stride * place),
                   rest[style_.inverted ? count - 1 - place : place]);
}

void ChartLegend::PaintEntry(QPainter& painter, const QRect& cell, const LegendEntry& entry) const {
    if (style_.swatchWidth > 0) {
        const QPoint corner = cell.topLeft() + QPoint(Padding, (RowHeight - SwatchHeight) / 2);
        DrawOutlined(painter, {corner, QSize(style_.swatchWidth, SwatchHeight)}, entry.colour);
    }
    // The title starts 4 + 24 = 28 pixels into the cell beside a swatch of 20, or 4 without one.
    const QRect titleBox = cell.adjusted(Padding + SwatchRoom(), 0, -Padding, 0);
    painter.drawText(titleBox, Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(entry.title, Qt::ElideRight, titleBox.width()));
}

} // namespace vorlan
