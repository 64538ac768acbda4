// Measures every view on each of a few runs at the machine's limits, and prints the slowest case of each.
#pragma once

#include "workloads.h"

namespace vorlan::bench {

void MeasureViews(Scale scale, const Workloads& workloads);

} // namespace vorlan::bench
