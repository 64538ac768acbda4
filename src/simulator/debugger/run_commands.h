// The commands that start, resume and end a run.
#pragma once

#include "simulator/debugger/command_context.h"

namespace vorlan {

void RunProgram(const CommandContext& context);
void ContinueProgram(const CommandContext& context);
/// Runs until the step process has entered CommandArg lines.
void StepProgram(const CommandContext& context);
void ChooseStepProcess(const CommandContext& context);
void TerminateProgram(const CommandContext& context);

} // namespace vorlan
