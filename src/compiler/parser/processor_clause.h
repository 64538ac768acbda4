// The clause that places a new process, and hands it the memory of variables.
#pragma once

#include "compiler/parser/parser.h"

namespace vorlan::compiler {

/// The code leaves the processor's number on the stack, also when there is no clause.
void ParseProcessorClause(Parser& p, SymbolSet follow);

} // namespace vorlan::compiler
