// The commands that print or trace the variable VarName of the process VarProcess.
#pragma once

#include "simulator/debugger/command_context.h"

namespace vorlan {

void WriteVariable(const CommandContext& context);
/// Leaves the text in the command block's WatchValueText.
void WatchVariable(const CommandContext& context);
/// Asks for the variable, and looks for it in the current process.
void TryVariable(const CommandContext& context);

void TraceVariable(const CommandContext& context);
void ClearTrace(const CommandContext& context);

} // namespace vorlan
