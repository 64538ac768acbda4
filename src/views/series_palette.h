// The colours that tell the series of a chart apart.
#pragma once

#include "widgets/colours.h"

#include <array>

namespace vorlan {

inline constexpr std::array<QColor, 14> SeriesPalette = {Red,     Green, Blue,   Yellow, Black, Aqua,   Gray,
                                                         Fuchsia, Teal,  Maroon, Olive,  Lime,  Purple, Navy};

/// The palette repeats.
constexpr QColor SeriesColour(size_t number) {
    return SeriesPalette[number % SeriesPalette.size()];
}

} // namespace vorlan
