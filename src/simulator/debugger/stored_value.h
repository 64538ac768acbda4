// A typed value in the machine's memory, and the way to its components.
#pragma once

#include "compiler/program_tables.h"

#include <cstdint>
#include <string>

namespace vorlan {

/// What is said of a pointer or channel number that leads nowhere.
inline constexpr const char* OutsideMemory = "Illegal Memory Reference";

/// All its words lie in the memory, but the pointers and channel numbers in them may have been spoilt.
struct StoredValue {
    TypeCode type = TypeCode::notyp;
    int32_t ref = 0;
    int32_t address = 0;

    bool IsArrayOrRecord() const { return type == TypeCode::arrays || type == TypeCode::recs; }
};

/// The index must be within the bounds.
inline StoredValue ElementOf(const ArrayEntry& array, int32_t address, int32_t index) {
    return {array.ELTYP, array.ELREF, address + (index - array.LOW1) * array.ELSIZE};
}

inline StoredValue FieldOf(const IdentifierEntry& field, int32_t address) {
    return {field.TYP, field.REF, address + field.ADR};
}

/// The text of a value of a simple type or of a lock; empty for any other type. The real counts only when the
/// word is RealMarker.
std::string ScalarText(TypeCode type, int32_t word, double real);

} // namespace vorlan
