// What the processor utilization chart draws in its two modes.
#pragma once

#include "simulator/charts/chart_records.h"
#include "simulator/host.h"
#include "widgets/chart/chart_data.h"

#include <vector>

namespace vorlan {

/// Two bars for each processor: since the start, and since the last break.
ChartContent PercentUtilizationContent(const std::vector<UtilizationBars>& processors);

/// A bar for each processor in the range, and a line at their average.
ChartContent OverallUtilizationContent(const std::vector<UtilizationRecord>& records, int32_t firstProcessor,
                                       int32_t lastProcessor);

} // namespace vorlan
