// The constructs that have a frame of their own: the program, routines and VAR-block statements.
#pragma once

#include "compiler/parser/parser.h"

namespace vorlan::compiler {

void ParseProgram(Parser& p);

void ParseVarBlock(Parser& p, SymbolSet follow);

} // namespace vorlan::compiler
