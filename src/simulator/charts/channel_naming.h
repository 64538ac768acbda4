// Finds the name under which the charts show a channel.
#pragma once

#include "compiler/program_tables.h"

#include <optional>
#include <string>

namespace vorlan {

/// The name of the main program's channel variable at the address, as "C ", or of an array element, as
/// "C[2,5]". Channels in records, in routines and on the heap have none.
std::optional<std::string> NameOfChannelAt(const ProgramTables& tables, int32_t address);

} // namespace vorlan
