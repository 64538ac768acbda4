/*
 * Builds the user's message by taking the full table's CompilerTable value as an index into a list
 * of names.
 */
#include "compiler/table_overflow.h"

#include "compiler/program_tables.h"

#include <array>

namespace vorlan::compiler {

std::string TableOverflow::Message() const {
    constexpr std::array Names{"IDENTIFIER", "PROCEDURES", "STRINGS",  "ARRAYS", "LEVELS",
                               "CODE",       "WITHS",      "CHANNELS", "REALS"};
    // Catches a missing name, but not two in the wrong order.
    static_assert(Names.size() == static_cast<size_t>(CompilerTable::reals) + 1);
    return " COMPILER TABLE FOR " + PaddedName(Names[static_cast<size_t>(table_)]) + " IS TOO SMALL";
}

} // namespace vorlan::compiler
