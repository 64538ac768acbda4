// The operands of expressions.
#pragma once

#include "compiler/parser/item_type.h"
#include "compiler/parser/parser.h"

namespace vorlan::compiler {

ItemType ParseFactor(Parser& p, SymbolSet follow);

} // namespace vorlan::compiler
