/*
 * Compiles a variable's address and the selectors that come after it. ParseVariable pushes the
 * address, then ParseSelectors loops over indexes, fields and dereferences, which emit code that
 * works on that address and replace x by the type of the part reached. That running type decides
 * which selector is legal next, so code and x have to advance together.
 */
#include "compiler/parser/selectors.h"

#include "compiler/parser/expressions.h"

namespace vorlan::compiler {
namespace {

/// The operand of a deref that must halt on NIL.
constexpr int32_t FollowsPointer = 1;

// indexes = "[" expression {"," expression} "]"
//     {[expression] index}
void ParseIndexes(Parser& p, SymbolSet follow, ItemType& x) {
    // The current symbol is the opening bracket on the first round and a comma on later ones, so
    // a[i, j] compiles just as a[i][j] does. After a wrong index type x still moves to the element
    // type, which lets later selectors be checked.
    do {
        p.ReadSymbol();
        const ItemType index = ParseExpression(p, follow.With(RightBracket, Comma));
        if (x.Is(TypeCode::arrays)) {
            const ArrayEntry& array = p.tables.atab[x.REF];
            if (index.Is(array.INXTYP))
                p.code.GenInstrY(Opcode::index, x.REF);
            else
                p.ReportError(BadIndexType);
            x = ElementType(array);
        } else {
            p.ReportError(NotAnArray);
        }
    } while (p.At(Comma));
    p.Expect(RightBracket, RightBracketExpected);
}

} // namespace

bool IsVariable(const IdentifierEntry& identifier) {
    return identifier.OBJ == ObjectKind::variable || identifier.OBJ == ObjectKind::component;
}

// variable = identifier [selectors]
ItemType ParseVariable(Parser& p, SymbolSet follow, const IdentifierEntry& variable) {
    p.code.GenAddress(variable);
    ItemType x = TypeOf(variable);
    if (p.At(SelectorSymbols))
        ParseSelectors(p, follow, x);
    return x;
}

int32_t ReadTargetName(Parser& p) {
    const int32_t entry = p.LookupCurrent();
    // FORLEV is negated while the processor clause is compiled, so this test lets the index
    // through there.
    if (p.tables.tab[entry].FORLEV > 0)
        p.ReportError(ForallIndexModified);
    p.ReadSymbol();
    return entry;
}

// selectors = {indexes | field | "^"}
void ParseSelectors(Parser& p, SymbolSet follow, ItemType& x) {
    if (x.Is(TypeCode::chans))
        p.ReportError(IllegalChannelUse);
    while (p.At(SelectorSymbols)) {
        if (p.At(LeftBracket))
            ParseIndexes(p, follow, x);
        else if (p.At(Period))
            ParseFieldSelector(p, x);
        else
            ParseDereference(p, x);
    }
    p.CheckFollow(follow);
}

// field = "." identifier
//     literal offset, add
void ParseFieldSelector(Parser& p, ItemType& x) {
    p.ReadSymbol();
    if (!p.At(Identifier)) {
        p.ReportError(IdentifierExpected);
        return;
    }
    if (!x.Is(TypeCode::recs)) {
        p.ReportError(NotARecord);
        return;
    }
    // For a record x.REF is its last field, where the search through the chain begins. An unknown
    // name leaves x as it was.
    if (const int32_t field = p.scopes.FindInChain(p.scanner.CurIdent, x.REF); field != NotFound) {
        p.code.GenFieldOffset(p.tables.tab[field]);
        x = TypeOf(p.tables.tab[field]);
    } else {
        p.ReportError(UndefinedIdentifier);
    }
    p.ReadSymbol();
}

// "^"
//     deref
void ParseDereference(Parser& p, ItemType& x) {
    p.ReadSymbol();
    if (!x.Is(TypeCode::pnts)) {
        p.ReportError(CaretNeedsPointer);
        return;
    }
    x = ElementType(p.tables.ctab[x.REF]);
    p.code.GenInstrY(Opcode::deref, FollowsPointer);
}

} // namespace vorlan::compiler
