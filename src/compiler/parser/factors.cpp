/*
 * Parses one operand and emits the code that leaves it on the stack: the value for simple types,
 * pointers and locks, the address for arrays and records. ParseFactor checks the start symbol and
 * the nesting, and ParseOneFactor picks the form. A named variable goes one of two ways: without
 * selectors it is loaded directly, and with them its address is built first and then loaded
 * through. Naming a channel receives from it, unless a question mark follows.
 */
#include "compiler/parser/factors.h"

#include "compiler/parser/calls.h"
#include "compiler/parser/expressions.h"
#include "compiler/parser/selectors.h"
#include "compiler/parser/standard_functions.h"
#include "compiler/standard_names.h"
#include "compiler/table_entries.h"

namespace vorlan::compiler {
namespace {

/// The two uses of a channel in an expression, for one way of reaching the channel.
struct ChannelAccess {
    Opcode receive;
    Opcode test;
};

// NORMAL tells the first two apart: a variable that holds the channel in its own cell, or a
// parameter whose cell holds an address.
constexpr ChannelAccess ChannelVariable{Opcode::rdchan, Opcode::testchan};
constexpr ChannelAccess ChannelParameter{Opcode::rdchanindirect, Opcode::testchanindirect};
// The address is already on the stack, so the level and offset stay at their default of 0.
constexpr ChannelAccess ChannelOnStack{Opcode::rdchantop, Opcode::testchantop};

// channel use = ["?"]
ItemType ParseChannelUse(Parser& p, const ItemType& channel, ChannelAccess access, int32_t level = 0,
                         int32_t offset = 0) {
    // With the question mark the result is a boolean; without it, the result has the type of the
    // channel's elements.
    if (p.Accept(QuestionMark)) {
        p.code.GenInstrXY(access.test, level, offset);
        return {TypeCode::bools};
    }
    p.code.GenInstrXY(access.receive, level, offset);
    return ElementType(p.tables.ctab[channel.REF]);
}

// A variable without selectors takes a single instruction.
ItemType ParseWholeVariable(Parser& p, const IdentifierEntry& variable) {
    const ItemType x = TypeOf(variable);
    // FORLEV must be tested before the type. ParseForall makes it negative for the processor
    // clause and positive for the body, and in both places the index must not be loaded from its
    // ordinary cell.
    if (variable.FORLEV > 0)
        p.code.GenInstrXY(Opcode::loadforallindex, variable.LEV, variable.ADR);
    else if (variable.FORLEV < 0)
        p.code.GenInstr(Opcode::loadgroupbase);
    else if (x.Is(TypeCode::chans))
        return ParseChannelUse(p, x, variable.NORMAL ? ChannelVariable : ChannelParameter, variable.LEV,
                               variable.ADR);
    else if (x.IsValueType())
        p.code.GenInstrXY(variable.NORMAL ? Opcode::loadvalue : Opcode::loadindirect, variable.LEV,
                          variable.ADR);
    else
        p.code.GenAddress(variable);
    return x;
}

//     [variable] (deref | rdchantop | testchantop); an array or record stays an address
ItemType ParseSelectedItem(Parser& p, SymbolSet follow, const IdentifierEntry& variable) {
    // QuestionMark joins the follow set so that a channel test after the selectors is not skipped
    // as an error.
    const ItemType x = ParseVariable(p, follow.With(QuestionMark), variable);
    if (x.Is(TypeCode::chans))
        return ParseChannelUse(p, x, ChannelOnStack);
    if (x.IsValueType())
        p.code.GenInstr(Opcode::deref);
    return x;
}

ItemType ParseNamedFactor(Parser& p, SymbolSet follow) {
    const int32_t entry = p.ReadName();
    const IdentifierEntry& name = p.tables.tab[entry];
    switch (name.OBJ) {
    case ObjectKind::konstant:
        // For a real, ADR is the operand of loadreal, as NewRealConstant gives it for a literal.
        // For other types it is the value itself.
        p.code.GenInstrY(name.TYP == TypeCode::reals ? Opcode::loadreal : Opcode::literal, name.ADR);
        return {name.TYP};
    case ObjectKind::variable:
        return p.At(SelectorSymbols) ? ParseSelectedItem(p, follow, name) : ParseWholeVariable(p, name);
    // A field named on its own takes the selector path even when no selector follows, so its
    // address is built before the load.
    case ObjectKind::component: return ParseSelectedItem(p, follow, name);
    case ObjectKind::funktion:
        if (IsPredeclared(name))
            ParseStandardFunction(p, follow, entry);
        else
            ParseCall(p, follow, entry);
        // The entry's type is enough, because ParseResultType only lets simple types through and
        // they need no REF.
        return {name.TYP};
    default: p.ReportError(NotAValue); return {};
    }
}

ItemType ParseLiteral(Parser& p) {
    ItemType x;
    if (p.At(RealLiteral)) {
        x.TYP = TypeCode::reals;
        // The constant is emitted before the next symbol is read, since reading replaces CurReal
        // and CurInt and may emit a linemark.
        p.code.GenInstrY(Opcode::loadreal, NewRealConstant(p.tables, p.scanner.CurReal));
    } else {
        x.TYP = p.At(IntLiteral) ? TypeCode::ints : TypeCode::chars;
        p.code.GenInstrY(Opcode::literal, p.scanner.CurInt);
    }
    p.ReadSymbol();
    return x;
}

ItemType ParseOneFactor(Parser& p, SymbolSet follow) {
    if (p.At(Identifier))
        return ParseNamedFactor(p, follow);
    if (p.Accept(LeftParen)) {
        const ItemType x = ParseExpression(p, follow.With(RightParen));
        p.Expect(RightParen, RightParenExpected);
        return x;
    }
    if (p.Accept(KwNot)) {
        // NOT takes a single factor, so NOT a AND b means (NOT a) AND b. A comparison after NOT
        // needs parentheses.
        const ItemType x = ParseFactor(p, follow);
        if (x.Is(TypeCode::bools))
            p.code.GenInstr(Opcode::boolnot);
        else if (!x.Is(TypeCode::notyp))
            p.ReportError(NotABoolean);
        return x;
    }
    return ParseLiteral(p);
}

} // namespace

// factor = literal | constant name | variable channel use | function call | "(" expression ")" | NOT factor
// A second factor in a row is an error, but is read, to get back in step.
ItemType ParseFactor(Parser& p, SymbolSet follow) {
    // Parentheses and NOT both come back through here, so this one guard bounds how deep they can
    // nest.
    const NestingGuard nesting(p.factorDepth);
    ItemType x;
    // If the skip ends at a follow symbol, the loop below does not run and the result stays notyp,
    // with no code emitted.
    p.CheckFollow(FactorStartSymbols, follow, FactorExpected);
    while (p.At(FactorStartSymbols)) {
        x = ParseOneFactor(p, follow);
        // For two factors in a row, as in a b, this lists the error and stops at b. The loop then
        // parses b, and its type replaces that of a.
        p.CheckFollow(follow, FactorStartSymbols);
    }
    return x;
}

} // namespace vorlan::compiler
