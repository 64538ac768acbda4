// Expressions with their operators. Nothing is folded: every operator becomes an instruction.
#pragma once

#include "compiler/parser/item_type.h"
#include "compiler/parser/parser.h"

namespace vorlan::compiler {

ItemType ParseExpression(Parser& p, SymbolSet follow);

/// An expression that must have exactly this type.
void ParseExpressionOfType(Parser& p, SymbolSet follow, TypeCode type, CompileError error);

} // namespace vorlan::compiler
