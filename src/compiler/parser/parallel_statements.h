// The statements that create processes and wait for them. Each function starts at its keyword.
#pragma once

#include "compiler/parser/parser.h"

namespace vorlan::compiler {

void ParseForall(Parser& p, SymbolSet follow);
void ParseFork(Parser& p, SymbolSet follow);
void ParseJoin(Parser& p);

} // namespace vorlan::compiler
