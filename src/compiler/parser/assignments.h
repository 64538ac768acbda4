// Assignments to variables and function results, and sends, which are assignments to channels.
#pragma once

#include "compiler/parser/parser.h"

namespace vorlan::compiler {

/// Starts after the name of a variable, or of the function being compiled.
void ParseAssignment(Parser& p, SymbolSet follow, const IdentifierEntry& name);

} // namespace vorlan::compiler
