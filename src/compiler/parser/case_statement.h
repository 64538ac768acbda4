// The CASE statement and its table of labels.
#pragma once

#include "compiler/parser/parser.h"

namespace vorlan::compiler {

void ParseCase(Parser& p, SymbolSet follow);

} // namespace vorlan::compiler
