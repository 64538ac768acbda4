/*
 * Keeps a stack of open blocks, one Scope for each static level, and resolves names against it.
 * Declared names hang together through LINK: a block's chain starts at its LAST in btab, a
 * record's at a field number that the caller holds. Search tries the open WITH records first and
 * then the blocks from the inside out, while Declare looks only at the one chain it extends.
 */
#include "compiler/scopes.h"

#include "compiler/standard_names.h"
#include "compiler/table_entries.h"
#include "compiler/table_overflow.h"
#include "platform/arithmetic.h"

#include <algorithm>

namespace vorlan::compiler {
namespace {

constexpr size_t MaxWithDepth = 10;

} // namespace

// Level 0 is the standard block, so the display has an entry before the first OpenBlock.
Scopes::Scopes(ProgramTables& tables, SourceReader& source, CodeEmitter& code)
    : tables_(tables), source_(source), code_(code), ScopeDisplay{{.block = StandardBlock}} {}

void Scopes::OpenBlock(int32_t routine) {
    if (Level() == MaxLevel)
        throw TableOverflow(CompilerTable::levels);
    ScopeDisplay.push_back({.block = NewBlockEntry(tables_)});
    tables_.tab[routine].TYP = TypeCode::notyp;
    // Block() already means the entry pushed above, which ties the routine to its own block.
    tables_.tab[routine].REF = Block();
}

void Scopes::CloseBlock() {
    // WITH statements at the same depth share a cell, so the frame grows by the deepest nesting
    // only. With DataSize 12 and at most two WITHs open at once, the cells are 12 and 13 and VSIZE
    // is 14.
    tables_.btab[Block()].VSIZE = WithCell(ScopeDisplay.back().WithCellCount);
    ScopeDisplay.pop_back();
}

void Scopes::OpenWith(int32_t lastField) {
    Scope& scope = ScopeDisplay.back();
    if (scope.WithRecords.size() == MaxWithDepth)
        throw TableOverflow(CompilerTable::withs);
    scope.WithRecords.push_back(lastField);
    scope.WithCellCount = std::max(scope.WithCellCount, scope.WithRecords.size());
}

int32_t Scopes::WithCell(size_t withsAround) const {
    // The sum is taken in 64 bits so that it cannot wrap before Saturate sees it.
    return Saturate(ScopeDisplay.back().DataSize + static_cast<int64_t>(withsAround));
}

int32_t Scopes::DeclareName(const std::string& name, ObjectKind kind) {
    // LAST goes in by reference, so Declare moves the head of the block's chain.
    return Declare(name, kind, tables_.btab[Block()].LAST);
}

int32_t Scopes::DeclareField(const std::string& name, int32_t& lastField) {
    return Declare(name, ObjectKind::component, lastField);
}

int32_t Scopes::Declare(const std::string& name, ObjectKind kind, int32_t& last) {
    if (tables_.TabCount == MaxTab)
        throw TableOverflow(CompilerTable::identifiers);
    const int32_t earlier = FindInChain(name, last);
    if (earlier == NotFound) {
        // LINK takes the old head before last is overwritten with the new entry.
        last = NewIdentifierEntry(
            tables_, {.NAME = name, .LINK = last, .OBJ = kind, .LEV = static_cast<uint8_t>(Level())});
        return last;
    }
    if (kind == ObjectKind::type1 && tables_.tab[earlier].TYP == TypeCode::forwards)
        return earlier;
    source_.ReportError(DuplicateIdentifier);
    return tables_.TabCount;
}

int32_t Scopes::LookupName(const std::string& name) {
    const Match match = Search(name);
    if (match.entry == NotFound)
        source_.ReportError(UndefinedIdentifier);
    if (match.withDepth > 0) {
        // withDepth counts from 1 but cells from 0: a field of the second open WITH, with DataSize
        // 12, has its record address in cell 13.
        code_.GenInstrXY(Opcode::loadvalue, Level(), WithCell(match.withDepth - 1));
        code_.GenFieldOffset(tables_.tab[match.entry]);
    }
    return match.entry;
}

// Only the innermost block's WITH statements count: their cells lie in its frame.
Scopes::Match Scopes::Search(const std::string& name) {
    const std::vector<int32_t>& records = ScopeDisplay.back().WithRecords;
    // Runs from the innermost WITH outwards, so an inner record's field hides an outer one of the
    // same name.
    for (size_t depth = records.size(); depth > 0; --depth) {
        if (const int32_t field = FindInChain(name, records[depth - 1]); field != NotFound)
            return {field, depth};
    }
    for (int32_t level = Level(); level >= 0; --level) {
        if (const int32_t entry = FindInChain(name, tables_.btab[ScopeDisplay[level].block].LAST);
            entry != NotFound)
            return {entry};
    }
    return {};
}

// Every chain leads to the entry NotFound, so with the name in it the walk ends there at the latest.
int32_t Scopes::FindInChain(const std::string& name, int32_t last) {
    tables_.tab[NotFound].NAME = name;
    int32_t entry = last;
    while (tables_.tab[entry].NAME != name)
        entry = tables_.tab[entry].LINK;
    return entry;
}

} // namespace vorlan::compiler
