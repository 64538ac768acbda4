/*
 * Cuts lines to a rectangle, and plots large numbers of them into a picture with one byte per
 * pixel. RasterizeLines moves each line into the picture's coordinates and swaps the axes of steep
 * ones, so that PlotFlatLine has just one case to handle. There ClipLine limits the columns to
 * walk, while the rows are reckoned from the uncut line and so do not shift with the cut.
 */
#include "widgets/drawing/line_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vorlan {
namespace {

constexpr uchar Opaque = 255;
constexpr int FractionBits = 32;
constexpr int64_t One = int64_t{1} << FractionBits;

/// The pixels of a picture, in which x and y may have changed places.
struct Raster {
    uchar* pixels;
    QSize size;
    qsizetype xStride;
    qsizetype yStride;

    // No pixel moves: with the strides swapped, a step in x goes down one row of the picture.
    Raster Transposed() const { return {pixels, size.transposed(), yStride, xStride}; }
};

QLine Transposed(const QLine& line) {
    return {line.p1().transposed(), line.p2().transposed()};
}

/// Sets one pixel in each column, so the line must be no steeper than a diagonal.
void PlotFlatLine(const Raster raster, const QLine& line) {
    // Heights from -0.5 on round to row 0, so the area begins a little before the picture. The row
    // check below drops what falls outside.
    const std::optional<QLineF> part = ClipLine(line, QRectF({}, raster.size).adjusted(-1, -1, 0, 0));
    if (!part)
        return;
    const int first = std::max(0, static_cast<int>(std::min(part->x1(), part->x2())));
    const int last = std::min(raster.size.width() - 1, static_cast<int>(std::max(part->x1(), part->x2())));

    // In a flat line dx is 0 only when both ends are the same point.
    const int64_t slope = line.dx() == 0 ? 0 : line.dy() * One / line.dx();
    // The added half makes the shift round to the nearest row. A line from (0, 0) to (4, 2) has a
    // slope of 0.5 and sets rows 0, 1, 1, 2, 2.
    int64_t y = line.y1() * One + One / 2 + slope * (first - line.x1());
    for (int x = first; x <= last; ++x, y += slope) {
        const int64_t row = y >> FractionBits;
        if (row >= 0 && row < raster.size.height())
            raster.pixels[x * raster.xStride + row * raster.yStride] = Opaque;
    }
}

} // namespace

std::optional<QLineF> ClipLine(const QLineF& line, const QRectF& area) {
    // How far along the line, from 0 to 1, it enters and leaves the area.
    double enter = 0;
    double leave = 1;
    // Narrows the stretch to what lies between two edges, and tells whether anything is left. For
    // x from 0 to 10 and edges at 2 and 8, it runs from 0.2 to 0.8. A line parallel to the edges
    // is either wholly between them or not at all, and must not reach the division.
    const auto keepBetween = [&](double low, double high, double start, double change) {
        if (change == 0)
            return start >= low && start <= high;
        const double atLow = (low - start) / change;
        const double atHigh = (high - start) / change;
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
        return enter <= leave;
    };
    if (!keepBetween(area.left(), area.right(), line.x1(), line.dx()) ||
        !keepBetween(area.top(), area.bottom(), line.y1(), line.dy()))
        return std::nullopt;
    return QLineF(line.pointAt(enter), line.pointAt(leave));
}

QImage RasterizeLines(std::span<const QLine> lines, const QRect& area) {
    QImage picture(area.size(), QImage::Format_Alpha8);
    picture.fill(0);
    // QImage pads its rows to four bytes, so the step from row to row can exceed the width.
    const Raster raster{picture.bits(), picture.size(), 1, picture.bytesPerLine()};
    for (const QLine& line : lines) {
        const QLine inPicture = line.translated(-area.topLeft());
        if (std::abs(line.dx()) >= std::abs(line.dy()))
            PlotFlatLine(raster, inPicture);
        else
            PlotFlatLine(raster.Transposed(), Transposed(inPicture));
    }
    return picture;
}

} // namespace vorlan
