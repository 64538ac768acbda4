// Remembers which parts of the plot area are drawn on, so that the work of painting a chart is bounded by its
// size on the screen and not by the amount of its data.
#pragma once

#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vorlan {

/// Square cells over an area. What lies outside the area counts to the nearest cell.
class CellGrid {
public:
    CellGrid(const QRectF& area, double cellSize)
        : origin_(area.topLeft()), cellsPerPixel_(1 / cellSize),
          columns_(static_cast<int>(area.width() / cellSize) + 1),
          rows_(static_cast<int>(area.height() / cellSize) + 1) {}

    QPoint CellAt(QPointF pixel) const {
        const QPointF cell = (pixel - origin_) * cellsPerPixel_;
        return {static_cast<int>(std::clamp<double>(cell.x(), 0, columns_ - 1)),
                static_cast<int>(std::clamp<double>(cell.y(), 0, rows_ - 1))};
    }
    size_t Index(QPoint cell) const { return static_cast<size_t>(cell.y()) * columns_ + cell.x(); }
    size_t IndexAt(QPointF pixel) const { return Index(CellAt(pixel)); }
    size_t CellCount() const { return static_cast<size_t>(rows_) * columns_; }

private:
    QPointF origin_;
    double cellsPerPixel_;
    int columns_;
    int rows_;
};

/// The cells of a grid, each free at first.
class ScreenCells {
public:
    ScreenCells(const QRectF& area, double cellSize) : grid_(area, cellSize), taken_(grid_.CellCount()) {}

    bool IsFree(QPointF pixel) const { return taken_[grid_.IndexAt(pixel)] == 0; }
    void Take(QPointF pixel) { taken_[grid_.IndexAt(pixel)] = 1; }

    /// For all the cells that the rectangle touches.
    bool IsFree(const QRectF& rectangle) const;
    void Take(const QRectF& rectangle);

private:
    QRect CellsUnder(const QRectF& rectangle) const {
        return {grid_.CellAt(rectangle.topLeft()), grid_.CellAt(rectangle.bottomRight())};
    }

    CellGrid grid_;
    std::vector<uint8_t> taken_;
};

} // namespace vorlan
