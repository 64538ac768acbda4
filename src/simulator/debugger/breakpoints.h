// Line breakpoints, and the list of all that can stop or slow a run.
#pragma once

#include "simulator/debugger/command_context.h"

namespace vorlan {

/// At line CommandArg, which becomes -1 when the line is left without a breakpoint.
void AddBreakpoint(const CommandContext& context);
void ClearBreakpoint(const CommandContext& context);
/// Sorts the breakpoints, and lists them with the traces, the alarm and the message parameters.
void DisplayBreaks(const CommandContext& context);

} // namespace vorlan
