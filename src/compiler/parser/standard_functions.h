// Calls of the predeclared functions.
#pragma once

#include "compiler/parser/parser.h"

namespace vorlan::compiler {

/// Starts after the name. Afterwards the function's tab entry holds the type of this call's result.
void ParseStandardFunction(Parser& p, SymbolSet follow, int32_t entry);

} // namespace vorlan::compiler
