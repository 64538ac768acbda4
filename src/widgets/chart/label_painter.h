// Writes the small labels in the plot area, and leaves out those that would cover something.
#pragma once

#include "widgets/chart/screen_cells.h"

#include <QColor>
#include <QFontMetricsF>
#include <QString>

#include <optional>

class QPainter;

namespace vorlan {

class LabelPainter {
public:
    static constexpr double Height = 13;

    LabelPainter(QPainter& painter, const QRectF& area);

    /// No later label will cover this rectangle.
    void KeepClear(const QRectF& rectangle) { cells_.Take(rectangle); }
    /// A cheap first test: false when no label can be centred here, whatever its text.
    bool MayFit(QPointF centre) const;

    /// The width of the box that a text gets.
    double BoxWidth(const QString& text) const;

    /// These return false when the label was left out.
    bool DrawPlain(QPointF centre, const QString& text);
    bool DrawBoxed(QPointF centre, const QString& text, const QColor& background);

private:
    std::optional<QRectF> TakeRoom(QPointF centre, const QString& text);
    void Write(const QRectF& box, const QString& text);

    QPainter& painter_;
    QRectF area_;
    ScreenCells cells_;
    QFont font_;
    QFontMetricsF metrics_;
};

} // namespace vorlan
