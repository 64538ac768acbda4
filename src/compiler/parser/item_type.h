// The type of an operand, and the rules that compare types.
#pragma once

#include "compiler/program_tables.h"

namespace vorlan::compiler {

/// The fields mean what they mean in tab.
struct ItemType {
    TypeCode TYP = TypeCode::notyp;
    int32_t REF = 0;
    int32_t SIZE = 0;
    bool CHFLAG = false;

    bool Is(TypeCode type) const { return TYP == type; }
    /// Of the type, or faulty already, so that a second error would only mislead.
    bool Passes(TypeCode type) const { return Is(type) || Is(TypeCode::notyp); }

    bool IsNumber() const { return Is(TypeCode::ints) || Is(TypeCode::reals); }
    bool IsOrdinal() const { return Is(TypeCode::ints) || Is(TypeCode::bools) || Is(TypeCode::chars); }
    bool PassesAsOrdinal() const { return IsOrdinal() || Is(TypeCode::notyp); }
    bool IsStructured() const { return Is(TypeCode::arrays) || Is(TypeCode::recs); }
    /// An operand of such a type is its value on the stack; any other is its address.
    bool IsValueType() const { return IsSimpleType(TYP) || Is(TypeCode::pnts) || Is(TypeCode::locks); }
};

/// The type of a variable, a parameter, a field or a function's result.
ItemType TypeOf(const IdentifierEntry& identifier);
/// The type that a type identifier names.
ItemType TypeNamedBy(const IdentifierEntry& identifier);

ItemType ElementType(const ArrayEntry& array);
ItemType ElementType(const ElementEntry& channelOrPointer);

/// Types are the same by declaration, not by structure; but pointers to one type, and NIL, go together.
bool TypesDiffer(const ProgramTables& tables, const ItemType& a, const ItemType& b);

} // namespace vorlan::compiler
