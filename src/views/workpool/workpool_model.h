// The five pictures of a workpool replay's state.
#pragma once

#include "views/workpool/workpool_state.h"
#include "widgets/chart/chart_data.h"
#include "widgets/colours.h"

#include <vector>

namespace vorlan {

inline constexpr QColor ChannelColour = Yellow;
inline constexpr QColor PutworkColour = Lime;
inline constexpr QColor GetworkColour{255, 204, 0};
inline constexpr QColor IdleColour{255, 204, 255};
inline constexpr QColor ActiveColour = Aqua;

/// The channels in a row, each centred over its group of workers, and the putter above its channel.
ChartContent BuildWorkgroupsChart(const std::vector<WorkpoolChannel>& channels);

/// A Putwork and a Getwork bar for each workload, numbered from firstNumber.
ChartContent BuildWorkloadChart(const std::vector<Workload>& workloads, int firstNumber);

/// The live processes in rows of five, rising upward.
ChartContent BuildActiveIdleChart(const std::vector<LiveProcess>& processes);

} // namespace vorlan
