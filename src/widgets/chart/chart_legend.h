// The legend beside or above the plot area. It shows as many of its entries as fit.
#pragma once

#include "widgets/chart/chart_data.h"

#include <QMargins>
#include <QRect>

#include <span>

class QPainter;

namespace vorlan {

class ChartLegend {
public:
    /// The entries must outlive the legend.
    ChartLegend(const LegendStyle& style, std::span<const LegendEntry> entries);

    /// What the legend takes from the sides of a chart of this size.
    QMargins Room(QSize chartSize) const;
    void Paint(QPainter& painter, QSize chartSize, const QRect& plotArea, int firstEntry) const;

private:
    bool IsShown() const { return style_.place != LegendPlace::Hidden && !entries_.empty(); }
    int EntryWidth(QSize chartSize) const;
    int SwatchRoom() const;
    void PaintEntry(QPainter& painter, const QRect& cell, const LegendEntry& entry) const;

    LegendStyle style_;
    std::span<const LegendEntry> entries_;
    int widestTitle_ = 0;
};

} // namespace vorlan
