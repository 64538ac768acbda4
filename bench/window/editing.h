// Measures the wait before one can type, and the wait for a compile.
#pragma once

#include "workloads.h"

namespace vorlan::bench {

void MeasureStartUp(Scale scale);
void MeasureCompile(Scale scale);

} // namespace vorlan::bench
