// Measures what the window adds to the time of a run.
#pragma once

#include "workloads.h"

namespace vorlan::bench {

void MeasureRunsAgainstDriver(Scale scale, const Workloads& workloads);
void MeasureWatchGrowth(Scale scale, const Workload& writes);

} // namespace vorlan::bench
