/*
 * Parses the CONST, TYPE and VAR sections and fills in the identifier table. A name is declared
 * first and completed once its constant or type has been parsed. Pointers may refer to a type that
 * is defined later in the same section: their elements wait in ctab as forwards until the
 * definition arrives, and those still waiting at the end of the section are errors.
 */
#include "compiler/parser/declarations.h"

#include "compiler/parser/constants.h"
#include "compiler/parser/name_lists.h"
#include "compiler/parser/types.h"

#include <algorithm>

namespace vorlan::compiler {
namespace {

SymbolSet DeclarationFollow(const Parser& p) {
    return p.blockFollow.With(Comma, Semicolon, Identifier);
}

// defined name = identifier "="
int32_t ParseDefinedName(Parser& p, ObjectKind kind) {
    const int32_t entry = p.scopes.DeclareName(p.scanner.CurIdent, kind);
    p.ReadSymbol();
    p.Expect(Equal, EqualExpected);
    return entry;
}

// Several pointers may wait for the same name, so the search goes through the whole table and does
// not stop at the first match.
void CompletePointersTo(ProgramTables& tables, int32_t forward, const ItemType& type) {
    for (ElementEntry& element : tables.ctab) {
        if (element.ELTYP == TypeCode::forwards && element.ELREF == forward)
            element = {type.TYP, type.REF, type.SIZE};
    }
}

void ParseTypeDefinition(Parser& p) {
    const int32_t entry = ParseDefinedName(p, ObjectKind::type1);
    const ItemType type = ParseType(p, DeclarationFollow(p), TypePlace::definition);
    IdentifierEntry& name = p.tables.tab[entry];
    // This test must come before TYP is overwritten below, or the waiting pointers would never be
    // completed.
    if (name.TYP == TypeCode::forwards)
        CompletePointersTo(p.tables, entry, type);
    name.TYP = type.TYP;
    name.REF = type.REF;
    // For a type, ADR holds the size in place of an address.
    name.ADR = type.SIZE;
    name.CHFLAG = type.CHFLAG;
    ExpectSemicolon(p);
}

} // namespace

// constants = CONST identifier "=" constant ";" {identifier "=" constant ";"}
void ParseConstSection(Parser& p) {
    p.ReadSymbol();
    p.CheckFollow(Identifier, BlockStartSymbols, IdentifierExpected);
    while (p.At(Identifier)) {
        IdentifierEntry& name = p.tables.tab[ParseDefinedName(p, ObjectKind::konstant)];
        const ConstItem constant = ParseConstant(p, DeclarationFollow(p));
        name.TYP = constant.TYP;
        name.REF = 0;
        // For a real this is the index in RealConstants, which NamedConstant later uses to fetch
        // the number.
        name.ADR = constant.value;
        ExpectSemicolon(p);
    }
}

// types = TYPE identifier "=" type ";" {identifier "=" type ";"}
void ParseTypeSection(Parser& p) {
    p.ReadSymbol();
    p.CheckFollow(Identifier, BlockStartSymbols, IdentifierExpected);
    // Taken before the definitions add entries, so that the check below covers those of this
    // section; entry 0 is left out.
    const int32_t firstToCheck = std::max(p.tables.CtabCount, 1);
    while (p.At(Identifier))
        ParseTypeDefinition(p);
    for (int32_t entry = firstToCheck; entry <= p.tables.CtabCount; ++entry) {
        if (p.tables.ctab[entry].ELTYP == TypeCode::forwards)
            p.ReportError(UnresolvedPointer);
    }
}

// variables = VAR {names ":" type ";"}
void ParseVarSection(Parser& p) {
    p.ReadSymbol();
    while (p.At(Identifier)) {
        const std::vector<int32_t> names = DeclareVariableNames(p);
        p.Expect(Colon, ColonExpected);
        const ItemType type = ParseType(p, DeclarationFollow(p));
        // Cells can be allotted only now, because the names come before the type that decides
        // their size.
        AllotCells(p, names, type, p.scopes.DataSize());
        ExpectSemicolon(p);
    }
}

void ExpectSemicolon(Parser& p) {
    // A comma or colon in the semicolon's place is read past as if it were the semicolon, after
    // the error has been reported.
    if (!p.Expect(Semicolon, SemicolonExpected) && p.At({Comma, Colon}))
        p.ReadSymbol();
    p.CheckFollow(BlockStartSymbols.With(Identifier), p.blockFollow);
}

} // namespace vorlan::compiler
