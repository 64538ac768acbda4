/*
 * Paints a row of swatches and labels on a plain background. The constructor fixes the height and
 * derives the least width from the items; each paint fills the strip and then draws the items in
 * order. Swatches and labels share Top and SwatchSize, which keeps them level.
 */
#include "widgets/legend_strip.h"

#include "widgets/chart/chart_fonts.h"
#include "widgets/colours.h"

#include <QPainter>

namespace vorlan {
namespace {

constexpr int Top = 5;
constexpr int SwatchSize = 15;
constexpr int RightMargin = 4;

// At x = 10 the box runs from 10.5 to 24.5, and a pen one pixel wide covers 10 to 25, which is the
// full 15 pixels.
void DrawSwatch(QPainter& painter, const LegendStripItem& item) {
    // The outline runs along the middle of the outermost pixels.
    const QRectF box = QRectF(item.x, Top, SwatchSize, SwatchSize).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Black);
    painter.setBrush(item.colour);
    switch (item.shape) {
    case SwatchShape::Square: painter.drawRect(box); break;
    case SwatchShape::HatchedSquare:
        painter.setPen(item.colour);
        painter.setBrush(QBrush(item.colour, Qt::DiagCrossPattern));
        painter.drawRect(box);
        break;
    case SwatchShape::DownTriangle:
        painter.drawPolygon(QPolygonF{box.topLeft(), box.topRight(), {box.center().x(), box.bottom()}});
        break;
    case SwatchShape::Circle: painter.drawEllipse(box); break;
    }
}

} // namespace

LegendStrip::LegendStrip(const char* objectName, int height, QColor background,
                         std::vector<LegendStripItem> items, QWidget* parent)
    : QWidget(parent), background_(background), items_(std::move(items)) {
    setObjectName(objectName);
    setFixedHeight(height);
    if (!items_.empty()) {
        // The last item stands for the right end of the row, so items must come in order from left
        // to right. The font is the one that paintEvent draws with.
        const LegendStripItem& last = items_.back();
        setMinimumWidth(last.labelX + QFontMetrics(ChartLabelFont()).horizontalAdvance(last.label) +
                        RightMargin);
    }
}

void LegendStrip::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(ChartLabelFont());
    for (const LegendStripItem& item : items_) {
        DrawSwatch(painter, item);
        // A hatched swatch leaves its own colour in the pen.
        painter.setPen(Black);
        painter.drawText(QRect(item.labelX, Top, width(), SwatchSize), Qt::AlignVCenter, item.label);
    }
}

} // namespace vorlan
