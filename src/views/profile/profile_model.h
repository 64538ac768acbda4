// What the performance profile draws: for each processor and interval, a column of one to four rectangles
// that tells in which quarter its busy fraction lay.
#pragma once

#include "simulator/charts/chart_records.h"
#include "widgets/chart/chart_data.h"
#include "widgets/colours.h"

#include <array>
#include <vector>

namespace vorlan {

/// From the lowest rectangle up.
inline constexpr std::array<QColor, 4> ProfileLevelColours = {Aqua, Lime, Yellow, Red};

ChartContent ProfileContent(const std::vector<ProfileSample>& samples);

} // namespace vorlan
