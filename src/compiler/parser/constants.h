// Constants, as in CONST sections, array bounds, CASE labels and the ARCHITECTURE clause.
#pragma once

#include "compiler/parser/parser.h"

namespace vorlan::compiler {

struct ConstItem {
    TypeCode TYP = TypeCode::notyp;
    int32_t value = 0; // for a real, its entry in RealConstants
};

ConstItem ParseConstant(Parser& p, SymbolSet follow);

} // namespace vorlan::compiler
