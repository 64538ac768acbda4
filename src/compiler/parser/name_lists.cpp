/*
 * Declares lists of names first and gives them types and cells later, because the type comes after
 * the names in the source. The tab entries returned by the first step link the two.
 */
#include "compiler/parser/name_lists.h"

#include "platform/arithmetic.h"

namespace vorlan::compiler {
namespace {

// names = identifier {"," identifier}
std::vector<int32_t> ParseNames(Parser& p, const auto& declare) {
    std::vector<int32_t> names;
    do {
        // The name is declared before Expect passes it, while CurIdent still holds it.
        if (p.At(Identifier))
            names.push_back(declare(p.scanner.CurIdent));
        p.Expect(Identifier, IdentifierExpected);
    } while (p.Accept(Comma));
    return names;
}

} // namespace

std::vector<int32_t> DeclareVariableNames(Parser& p) {
    return ParseNames(
        p, [&](const std::string& name) { return p.scopes.DeclareName(name, ObjectKind::variable); });
}

std::vector<int32_t> DeclareFieldNames(Parser& p, int32_t& lastField) {
    return ParseNames(p, [&](const std::string& name) { return p.scopes.DeclareField(name, lastField); });
}

void AllotCells(Parser& p, const std::vector<int32_t>& names, const ItemType& type, int32_t& nextCell,
                Storage storage) {
    for (const int32_t name : names) {
        IdentifierEntry& entry = p.tables.tab[name];
        entry.TYP = type.TYP;
        entry.REF = type.REF;
        entry.SIZE = type.SIZE;
        entry.CHFLAG = type.CHFLAG;
        entry.NORMAL = storage == Storage::value;
        entry.ADR = nextCell;
        // With nextCell 5 and a type of size 3, two names get cells 5 and 8, and nextCell ends at
        // 11. Names stored as addresses take one cell each. The 64-bit sum cannot overflow before
        // it is saturated.
        nextCell = Saturate(int64_t{nextCell} + (entry.NORMAL ? type.SIZE : 1));
    }
}

} // namespace vorlan::compiler
