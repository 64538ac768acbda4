/*
 * Turns a memory word into text according to its type code; a zero word reads FALSE or UNLOCKED,
 * and any other value of that word TRUE or LOCKED.
 */
#include "simulator/debugger/stored_value.h"

#include "platform/number_text.h"
#include "simulator/machine/word.h"

namespace vorlan {

std::string ScalarText(TypeCode type, int32_t word, double real) {
    switch (type) {
    case TypeCode::reals: return GeneralReal(WordToReal(word, real));
    case TypeCode::ints: return std::to_string(word);
    case TypeCode::bools: return word == 0 ? "FALSE" : "TRUE";
    case TypeCode::chars: return {static_cast<char>(word)};
    case TypeCode::locks: return word == 0 ? "UNLOCKED" : "LOCKED";
    default: return {};
    }
}

} // namespace vorlan
