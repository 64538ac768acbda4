// Cuts long lines down to what is exposed, and turns very many of them into pixels at once.
#pragma once

#include <QImage>
#include <QLine>
#include <QRect>

#include <optional>
#include <span>

namespace vorlan {

/// The part of the line that lies in the area, if any.
std::optional<QLineF> ClipLine(const QLineF& line, const QRectF& area);

/// A picture of the area that is black where a line passes, and transparent elsewhere. A pixel does not
/// depend on the area asked for, so pictures of neighbouring areas join without a seam.
QImage RasterizeLines(std::span<const QLine> lines, const QRect& area);

} // namespace vorlan
