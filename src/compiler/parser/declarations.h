// The CONST, TYPE and VAR sections. Each function starts at its keyword.
#pragma once

#include "compiler/parser/parser.h"

namespace vorlan::compiler {

void ParseConstSection(Parser& p);
void ParseTypeSection(Parser& p);
void ParseVarSection(Parser& p);

/// Ends a declaration, and makes sure that another one or a section follows.
void ExpectSemicolon(Parser& p);

} // namespace vorlan::compiler
