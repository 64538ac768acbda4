/*
 * Parses the optional clause that chooses the processor of a new process and lists its ports. The
 * processor comes first in the code, then each port item as an address narrowed by selectors.
 * ParsePortSelector and ParsePortDimension call each other, so every index range wraps a loop
 * around the code for the rest of its item.
 */
#include "compiler/parser/processor_clause.h"

#include "compiler/parser/expressions.h"
#include "compiler/parser/selectors.h"

namespace vorlan::compiler {
namespace {

void ParsePortSelector(Parser& p, SymbolSet follow, ItemType x);

// range = expression [".." expression]
//     [first] ([last] | portindex)
ItemType ParseRange(Parser& p, SymbolSet follow) {
    const SymbolSet boundFollow = follow.With(RightBracket, Comma, Colon);
    const ItemType first = ParseExpression(p, boundFollow);
    // A single index has no last bound, and portindex takes the place of that bound's code.
    if (p.At({RightBracket, Comma}))
        p.code.GenInstr(Opcode::portindex);
    else if (p.Accept(Colon))
        ParseExpressionOfType(p, boundFollow, first.TYP, BadIndexType);
    else
        p.SkipToSet(follow.With(RightBracket, Comma), ColonExpected);
    return first;
}

// dimension = range ("," dimension | "]" port selector)
//     [range]  L: portrangestart X, index, [the rest of the item], portrangeend L  X:
void ParsePortDimension(Parser& p, SymbolSet follow, const ItemType& x) {
    const ItemType index = ParseRange(p, follow);
    if (!x.Is(TypeCode::arrays)) {
        p.ReportError(NotAnArray);
        // The rest of the item is left unread here; CheckFollow in ParsePortItem skips it.
        return;
    }
    const ArrayEntry& array = p.tables.atab[x.REF];
    if (!index.Is(array.INXTYP)) {
        p.ReportError(BadIndexType);
        return;
    }
    // The address is kept for two uses: portrangeend jumps back to it, and PatchToHere makes it
    // lead past the loop. In a[1..2, 3..4] the first range is evaluated before the outer loop, but
    // the second lies inside it.
    const int32_t loop = p.code.GenInstr(Opcode::portrangestart);
    p.code.GenInstrY(Opcode::index, x.REF);
    if (p.Accept(Comma))
        ParsePortDimension(p, follow, ElementType(array));
    else if (p.Expect(RightBracket, RightBracketExpected))
        ParsePortSelector(p, follow, ElementType(array));
    p.code.GenInstrY(Opcode::portrangeend, loop);
    p.code.PatchToHere(loop);
}

// port selector = {field | "^"} ["[" dimension]
//     [selectors] ([dimension] | portblock | portsimple)
void ParsePortSelector(Parser& p, SymbolSet follow, ItemType x) {
    while (p.At({Period, Caret})) {
        if (p.At(Period))
            ParseFieldSelector(p, x);
        else
            ParseDereference(p, x);
    }
    // After a bracket, the final portblock or portsimple is left to the nested call, so it lands
    // inside the innermost loop. For a[1..3].f, the field selection and portsimple both sit
    // between portrangestart and portrangeend.
    if (p.Accept(LeftBracket))
        ParsePortDimension(p, follow, x);
    else if (x.IsStructured())
        p.code.GenInstrY(Opcode::portblock, x.SIZE);
    else
        p.code.GenInstr(Opcode::portsimple);
}

// port item = [identifier port selector]
//     address, [port selector]
void ParsePortItem(Parser& p, SymbolSet follow) {
    const int32_t entry = p.At(Identifier) ? p.ReadName() : NotFound;
    // An item without a name emits nothing.
    if (entry == NotFound)
        return;
    const IdentifierEntry& name = p.tables.tab[entry];
    if (!IsVariable(name))
        p.ReportError(NotAVariable);
    // The address is emitted even after the error, and parsing goes on through the selectors to
    // stay in step.
    p.code.GenAddress(name);
    ParsePortSelector(p, follow, TypeOf(name));
    p.CheckFollow(follow.With(RightParen, Semicolon));
}

} // namespace

// clause = ["(" ["@" expression] [PORT port item {";" port item}] ")"]
//     ([expression] | chooseprocessor) {[port item]}
void ParseProcessorClause(Parser& p, SymbolSet follow) {
    if (!p.Accept(LeftParen)) {
        p.code.GenInstr(Opcode::chooseprocessor);
        return;
    }
    // Without an expression chooseprocessor stands in, so (PORT x) still has its processor code
    // ahead of the port items.
    if (p.Accept(AtSign))
        ParseExpressionOfType(p, follow.With(RightParen, KwPort), TypeCode::ints, NotAnInteger);
    else
        p.code.GenInstr(Opcode::chooseprocessor);
    if (p.Accept(KwPort)) {
        do {
            ParsePortItem(p, follow);
        } while (p.Accept(Semicolon));
    }
    p.Expect(RightParen, RightParenExpected);
}

} // namespace vorlan::compiler
