// Type denoters: names of types, arrays, records, channels and pointers.
#pragma once

#include "compiler/parser/item_type.h"
#include "compiler/parser/parser.h"

namespace vorlan::compiler {

/// Where a type stands, which decides what it may do with a type that is declared later.
enum class TypePlace {
    definition, // right of "=" in a TYPE section: "^" may bring in a new name as a forward type
    element,    // after "^" or CHANNEL OF: a forward type is judged at the end of the TYPE section
    other,
};

ItemType ParseType(Parser& p, SymbolSet follow, TypePlace place = TypePlace::other);

} // namespace vorlan::compiler
