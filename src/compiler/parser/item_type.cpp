/*
 * Builds operand types from entries of the program tables and compares them.
 */
#include "compiler/parser/item_type.h"

namespace vorlan::compiler {

ItemType TypeOf(const IdentifierEntry& identifier) {
    return {identifier.TYP, identifier.REF, identifier.SIZE, identifier.CHFLAG};
}

ItemType TypeNamedBy(const IdentifierEntry& identifier) {
    // A type identifier keeps the size of its type in ADR, where a variable has its address, so
    // TypeOf would not do here.
    return {identifier.TYP, identifier.REF, identifier.ADR, identifier.CHFLAG};
}

ItemType ElementType(const ArrayEntry& array) {
    return {array.ELTYP, array.ELREF, array.ELSIZE, array.ELCHFLAG};
}

ItemType ElementType(const ElementEntry& channelOrPointer) {
    return {channelOrPointer.ELTYP, channelOrPointer.ELREF, channelOrPointer.ELSIZE};
}

bool TypesDiffer(const ProgramTables& tables, const ItemType& a, const ItemType& b) {
    if (a.TYP != b.TYP)
        return true;
    if (!a.Is(TypeCode::pnts))
        return a.REF != b.REF;
    // A pointer with REF 0 is NIL and goes with every pointer. Otherwise two pointers agree when
    // their ctab entries name the same target type, even if the entries are different.
    const bool eitherIsNil = a.REF == 0 || b.REF == 0;
    const ElementEntry& targetOfA = tables.ctab[a.REF];
    const ElementEntry& targetOfB = tables.ctab[b.REF];
    return !eitherIsNil && (targetOfA.ELTYP != targetOfB.ELTYP || targetOfA.ELREF != targetOfB.ELREF);
}

} // namespace vorlan::compiler
