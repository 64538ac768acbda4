// The sixteen basic colours, by the names that the charts and drawings use.
#pragma once

#include <QColor>

namespace vorlan {

inline constexpr QColor Black{0, 0, 0};
inline constexpr QColor Maroon{128, 0, 0};
inline constexpr QColor Green{0, 128, 0};
inline constexpr QColor Olive{128, 128, 0};
inline constexpr QColor Navy{0, 0, 128};
inline constexpr QColor Purple{128, 0, 128};
inline constexpr QColor Teal{0, 128, 128};
inline constexpr QColor Gray{128, 128, 128};
inline constexpr QColor Silver{192, 192, 192};
inline constexpr QColor Red{255, 0, 0};
inline constexpr QColor Lime{0, 255, 0};
inline constexpr QColor Yellow{255, 255, 0};
inline constexpr QColor Blue{0, 0, 255};
inline constexpr QColor Fuchsia{255, 0, 255};
inline constexpr QColor Aqua{0, 255, 255};
inline constexpr QColor White{255, 255, 255};

} // namespace vorlan
