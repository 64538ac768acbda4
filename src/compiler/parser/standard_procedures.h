// Calls of the predeclared procedures.
#pragma once

#include "compiler/parser/parser.h"
#include "compiler/standard_names.h"

namespace vorlan::compiler {

/// Starts after the name.
void ParseStandardProcedure(Parser& p, SymbolSet follow, StandardProcedure procedure);

} // namespace vorlan::compiler
