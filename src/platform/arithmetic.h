// 32-bit arithmetic that is defined for every operand: it either wraps or saturates.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vorlan {

inline constexpr int32_t MinInt = std::numeric_limits<int32_t>::min();
inline constexpr int32_t MaxInt = std::numeric_limits<int32_t>::max();

/// The low 32 bits.
constexpr int32_t Wrap(int64_t value) {
    return static_cast<int32_t>(value);
}

constexpr int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, MinInt, MaxInt));
}

/// Toward zero, saturating; 0 for what is not a number.
inline int32_t Trunc(double value) {
    return std::isnan(value) ? 0 : static_cast<int32_t>(std::clamp<double>(value, MinInt, MaxInt));
}

/// To the nearest integer, halves to the even neighbour, saturating.
inline int32_t Round(double value) {
    return Trunc(std::nearbyint(value));
}

inline constexpr int32_t FullPercent = 100;

/// The part's share of the whole in percent, cut toward zero.
inline int32_t Percent(double part, double whole) {
    return Trunc(part / whole * FullPercent);
}

} // namespace vorlan
