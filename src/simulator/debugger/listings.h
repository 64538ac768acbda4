// The commands that describe the stopped machine or the compiled program in the output form.
#pragma once

#include "simulator/debugger/command_context.h"

namespace vorlan {

/// Of the processes RangeFrom..RangeTo.
void ListStatus(const CommandContext& context);
/// Of the processors RangeFrom..RangeTo.
void ListUtilization(const CommandContext& context);
void ListTime(const CommandContext& context);

// Of the lines RangeFrom..RangeTo.
void ListCode(const CommandContext& context);
void ListSource(const CommandContext& context);

void DumpStack(const CommandContext& context);

} // namespace vorlan
