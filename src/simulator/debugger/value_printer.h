// Turns a value of any type into text: indented lines for the output form, or one line for a channel watch.
#pragma once

#include "compiler/output_text.h"
#include "compiler/program_tables.h"
#include "simulator/debugger/stored_value.h"
#include "simulator/machine/machine.h"

#include <string>

namespace vorlan {

void PrintValue(const ProgramTables& tables, const Machine& machine, OutputText& output, StoredValue value);

/// A structure that is too deep also ends the pending line of the output.
std::string WatchValueText(const ProgramTables& tables, const Machine& machine, OutputText& output,
                           StoredValue value);

/// The one-line text of a message in a channel whose type is the ctab entry.
std::string WatchValueText(const ProgramTables& tables, const Machine& machine, OutputText& output,
                           int32_t channelType, const MessageItem& message);

} // namespace vorlan
