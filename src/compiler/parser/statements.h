// The choice among the statements, and the sequential control statements.
#pragma once

#include "compiler/parser/parser.h"

namespace vorlan::compiler {

/// One statement, which may be empty.
void ParseStatement(Parser& p, SymbolSet follow);

/// What follows a BEGIN, up to and including its END.
void ParseStatementsAndEnd(Parser& p, SymbolSet follow);

} // namespace vorlan::compiler
