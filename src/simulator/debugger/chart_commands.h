// The commands that have a chart drawn from the chart data files. They need no machine.
#pragma once

#include "simulator/debugger/command_context.h"

namespace vorlan {

void ChartOverallUtilization(const CommandContext& context);
void ChartChannels(const CommandContext& context);
void ChartMemoryAccesses(const CommandContext& context);

} // namespace vorlan
