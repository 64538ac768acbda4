// What the process assignment chart draws: a triangle with the process's number at (time, processor).
#pragma once

#include "simulator/charts/chart_records.h"
#include "widgets/chart/chart_data.h"

#include <vector>

namespace vorlan {

ChartContent AssignmentContent(const std::vector<AssignmentEvent>& events);

} // namespace vorlan
