// What follows the name of a routine: its parameters and its result type.
#pragma once

#include "compiler/parser/parser.h"

namespace vorlan::compiler {

/// Starts at "(", with the routine's block open.
void ParseParameterList(Parser& p);

/// Gives notyp after an error.
TypeCode ParseResultType(Parser& p);

} // namespace vorlan::compiler
