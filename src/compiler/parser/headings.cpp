#include "compiler/parser/headings.h"

#include "compiler/parser/item_type.h"
#include "compiler/parser/name_lists.h"

namespace vorlan::compiler {
namespace {

// A heading can only name its types, not define them.
ItemType ReadTypeName(Parser& p) {
    const int32_t entry = p.ReadName();
    if (p.tables.tab[entry].OBJ == ObjectKind::type1)
        return TypeNamedBy(p.tables.tab[entry]);
    if (entry != NotFound)
        p.ReportError(NotAType);
    return {};
}

// parameter type = ":" identifier
ItemType ParseParameterType(Parser& p, Storage storage) {
    ItemType type;
    if (!p.Expect(Colon, RightParenExpected))
        return type;
    if (p.At(Identifier))
        type = ReadTypeName(p);
    else
        p.ReportError(IdentifierExpected);
    if (type.CHFLAG && storage == Storage::value)
        p.ReportError(BadParameterType);
    p.CheckFollow({RightParen, Semicolon}, p.blockFollow.With(Comma, Identifier), SemicolonExpected);
    return type;
}

// group = [VAR] names parameter type
void ParseParameterGroup(Parser& p) {
    const Storage storage = p.Accept(KwVar) ? Storage::address : Storage::value;
    const std::vector<int32_t> names = DeclareVariableNames(p);
    ItemType type = ParseParameterType(p, storage);
    // A parameter never counts as holding a channel, so one that is passed on is checked to be local.
    type.CHFLAG = false;
    AllotCells(p, names, type, p.scopes.DataSize(), storage);
}

} // namespace

// parameters = "(" group {";" group} ")"
void ParseParameterList(Parser& p) {
    constexpr SymbolSet GroupStart{KwVar, Identifier};
    p.ReadSymbol();
    p.CheckFollow(GroupStart, p.blockFollow.With(RightParen), ParameterExpected);
    while (p.At(GroupStart)) {
        ParseParameterGroup(p);
        if (!p.At(RightParen)) {
            p.Expect(Semicolon, SemicolonExpected);
            p.CheckFollow(GroupStart, p.blockFollow.With(RightParen));
        }
    }
    if (p.Expect(RightParen, RightParenExpected))
        p.CheckFollow({Semicolon, Colon}, p.blockFollow);
}

// result type = ":" identifier
TypeCode ParseResultType(Parser& p) {
    if (!p.Expect(Colon, ColonExpected))
        return TypeCode::notyp;
    if (!p.At(Identifier)) {
        p.SkipToSet(p.blockFollow.With(Semicolon), IdentifierExpected);
        return TypeCode::notyp;
    }
    const TypeCode result = ReadTypeName(p).TYP;
    if (IsSimpleType(result))
        return result;
    p.ReportError(BadResultType);
    return TypeCode::notyp;
}

} // namespace vorlan::compiler
