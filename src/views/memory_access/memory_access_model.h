// The triangles of the memory access pattern chart.
#pragma once

#include "simulator/charts/chart_records.h"
#include "widgets/chart/chart_data.h"

#include <cstdint>
#include <vector>

namespace vorlan {

/// What a row stands for. The triangles are labelled with the other.
enum class AccessView : uint8_t { location, process };

QColor AccessKindColour(AccessKind kind);

/// One triangle for each access, in their order.
ChartContent BuildAccessChart(const std::vector<MemoryAccessEvent>& accesses, AccessView view);

} // namespace vorlan
