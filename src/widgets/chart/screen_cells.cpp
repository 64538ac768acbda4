/*
 * Checks and marks whole rectangles of cells row by row, which works because the cells of one row
 * lie side by side in the single byte array.
 */
#include "widgets/chart/screen_cells.h"

namespace vorlan {

bool ScreenCells::IsFree(const QRectF& rectangle) const {
    const QRect cells = CellsUnder(rectangle);
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        const uint8_t* first = &taken_[grid_.Index({cells.left(), row})];
        // One taken cell is enough to refuse the rectangle.
        if (std::count(first, first + cells.width(), 0) != cells.width())
            return false;
    }
    return true;
}

void ScreenCells::Take(const QRectF& rectangle) {
    const QRect cells = CellsUnder(rectangle);
    for (int row = cells.top(); row <= cells.bottom(); ++row)
        std::fill_n(&taken_[grid_.Index({cells.left(), row})], cells.width(), 1);
}

} // namespace vorlan
