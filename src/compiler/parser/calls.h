// Calls of the program's own procedures and functions.
#pragma once

#include "compiler/parser/parser.h"

namespace vorlan::compiler {

/// Starts after the routine's name.
void ParseCall(Parser& p, SymbolSet follow, int32_t routine);

} // namespace vorlan::compiler
