// The values that a field of a chart data file can have after a real run.
#pragma once

#include "simulator/charts/chart_records.h"

#include <cstdint>
#include <type_traits>

namespace vorlan::formats {

template <typename Value>
struct Bounds {
    /// How a file holds the value.
    using Number = std::conditional_t<std::is_enum_v<Value>, int32_t, Value>;

    constexpr Bounds(Value low, Value high) : lowest(low), highest(high) {}

    /// Also false for a real that is not a number.
    constexpr bool Hold(Number number) const {
        return number >= static_cast<Number>(lowest) && number <= static_cast<Number>(highest);
    }

    Value lowest;
    Value highest;
};

inline constexpr Bounds<int32_t> Processors{0, MaxProcessors - 1};
inline constexpr Bounds<int32_t> Processes{0, ProcessLimit};
inline constexpr Bounds<int32_t> Channels{1, ChannelLimit};
inline constexpr Bounds<ProcessState> States{ProcessState::procReady, ProcessState::procTerminated};
/// DURATION accepts a negative number, so times and fractions of time can be negative.
inline constexpr Bounds<double> Reals{-MaxChartTime, MaxChartTime};

} // namespace vorlan::formats
