/*
 * Reserves table entries by advancing the counts kept in ProgramTables, and throws before a count
 * passes its limit.
 */
#include "compiler/table_entries.h"

#include "compiler/table_overflow.h"

#include <utility>

namespace vorlan::compiler {
namespace {

// The count names the last entry in use, so it is raised first. With 4 in use and a limit of 5 the
// call gives 5, and the next one throws and leaves the count alone.
int32_t NextEntry(int32_t& lastInUse, int32_t limit, CompilerTable table) {
    if (lastInUse == limit)
        throw TableOverflow(table);
    return ++lastInUse;
}

} // namespace

int32_t NewIdentifierEntry(ProgramTables& tables, IdentifierEntry identifier) {
    const int32_t entry = NextEntry(tables.TabCount, MaxTab, CompilerTable::identifiers);
    tables.tab[entry] = std::move(identifier);
    return entry;
}

int32_t NewArrayEntry(ProgramTables& tables) {
    // Only reserves the number; the caller fills the entry.
    return NextEntry(tables.AtabCount, MaxArrays, CompilerTable::arrays);
}

int32_t NewBlockEntry(ProgramTables& tables) {
    return NextEntry(tables.BtabCount, MaxBlocks, CompilerTable::procedures);
}

int32_t NewElementEntry(ProgramTables& tables) {
    return NextEntry(tables.CtabCount, MaxElementTypes, CompilerTable::channels);
}

int32_t NewRealConstant(ProgramTables& tables, double value) {
    // RealCount names the next free slot instead, so the value is stored before the count goes up.
    if (tables.RealCount > MaxRealConstants)
        throw TableOverflow(CompilerTable::reals);
    tables.RealConstants[tables.RealCount] = value;
    return tables.RealCount++;
}

} // namespace vorlan::compiler
