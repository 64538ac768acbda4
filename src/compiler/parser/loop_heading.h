// What FOR and FORALL have in common: the index and its first value.
#pragma once

#include "compiler/parser/parser.h"

namespace vorlan::compiler {

struct LoopIndex {
    int32_t entry = NotFound;
    TypeCode type = TypeCode::ints;
};

/// Starts at FOR or FORALL. The follow set holds the keywords of the rest of the heading.
LoopIndex ParseLoopStart(Parser& p, SymbolSet follow);

} // namespace vorlan::compiler
