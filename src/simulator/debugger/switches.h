// The commands that take a setting over from the Parameters menu.
#pragma once

#include "simulator/debugger/command_context.h"

namespace vorlan {

void SwitchAlarm(const CommandContext& context);
void SwitchCongestion(const CommandContext& context);
void SwitchProfile(const CommandContext& context);
void SetLinkDelay(const CommandContext& context);

} // namespace vorlan
