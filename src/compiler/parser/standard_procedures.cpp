/*
 * Compiles calls of the predeclared procedures straight into machine instructions.
 * ParseStandardProcedure picks the shape of the argument list: ParseItems for the optional lists
 * of the read and write family, ParseSingleArgument for one argument in parentheses, or nothing.
 * Both take the parser of an item as a function pointer, so each procedure adds no more than its
 * own checks and instruction. Arguments are compiled first, and the instruction that uses them
 * follows.
 */
#include "compiler/parser/standard_procedures.h"

#include "compiler/parser/expressions.h"
#include "compiler/parser/selectors.h"

namespace vorlan::compiler {
namespace {

// target = variable
ItemType ParseTargetVariable(Parser& p, SymbolSet follow) {
    if (!p.At(Identifier)) {
        p.ReportError(IdentifierExpected);
        return {};
    }
    // ReadTargetName is used because the variable is about to be changed, so a FORALL index is
    // reported here.
    const int32_t entry = ReadTargetName(p);
    if (entry == NotFound)
        return {};
    if (!IsVariable(p.tables.tab[entry])) {
        p.ReportError(NotAVariable);
        return {};
    }
    return ParseVariable(p, follow.With(Comma, RightParen), p.tables.tab[entry]);
}

// items = ["(" item {"," item} ")"]
void ParseItems(Parser& p, SymbolSet follow, void (*parseItem)(Parser&, SymbolSet)) {
    // Without a parenthesis the list is simply empty and no code comes from it, so a bare READLN
    // compiles to the readln instruction alone.
    if (!p.Accept(LeftParen))
        return;
    do {
        parseItem(p, follow);
    } while (p.Accept(Comma));
    p.Expect(RightParen, RightParenExpected);
}

// read item = target
//     [target] read
void ParseReadItem(Parser& p, SymbolSet follow) {
    const ItemType target = ParseTargetVariable(p, follow);
    // The type code travels as the operand of read, so the machine knows what kind of value to
    // store at the address on the stack.
    if (target.IsNumber() || target.Passes(TypeCode::chars))
        p.code.GenInstrY(Opcode::read, static_cast<int32_t>(target.TYP));
    else
        p.ReportError(BadReadType);
    p.CheckFollow({Comma, RightParen}, follow);
}

// formatted value = expression [":" expression [":" expression]]
//     [value] write  |  [value] [width] writewidth  |  [value] [width] [decimals] writereal
void ParseFormattedValue(Parser& p, SymbolSet follow) {
    const ItemType value = ParseExpression(p, follow);
    if (!IsSimpleType(value.TYP))
        p.ReportError(BadWriteType);
    // The number of colons selects the instruction: x gives write, x:8 gives writewidth, and x:8:2
    // gives writereal. The last has no type operand, because decimals are accepted for reals
    // alone.
    if (!p.Accept(Colon)) {
        p.code.GenInstrY(Opcode::write, static_cast<int32_t>(value.TYP));
        return;
    }
    ParseExpressionOfType(p, follow, TypeCode::ints, BadFieldWidthType);
    if (!p.At(Colon)) {
        p.code.GenInstrY(Opcode::writewidth, static_cast<int32_t>(value.TYP));
        return;
    }
    if (!value.Is(TypeCode::reals))
        p.ReportError(DecimalsNeedReal);
    p.ReadSymbol();
    ParseExpressionOfType(p, follow, TypeCode::ints, BadFieldWidthType);
    p.code.GenInstr(Opcode::writereal);
}

// write item = string | formatted value
//     literal length, writestring
void ParseWriteItem(Parser& p, SymbolSet follow) {
    // A literal of one character arrives as a CharLiteral and goes through ParseFormattedValue, so
    // this branch sees texts of two or more.
    if (p.At(StringLiteral)) {
        // Both numbers must be taken before ReadSymbol, as the next symbol may overwrite CurInt.
        // If 'ABC' is the first text in the pool, this emits literal 3 and writestring 0.
        p.code.GenInstrY(Opcode::literal, p.scanner.CurStringLength);
        p.code.GenInstrY(Opcode::writestring, p.scanner.CurInt);
        p.ReadSymbol();
    } else {
        ParseFormattedValue(p, follow.With(Comma, RightParen, Colon));
    }
}

//     writebegin, [items], [writeln], writeend
void ParseWrite(Parser& p, SymbolSet follow, bool endsLine) {
    // The begin and end instructions enclose the whole statement, even one without items, and the
    // line end is written before writeend.
    p.code.GenInstr(Opcode::writebegin);
    ParseItems(p, follow, ParseWriteItem);
    if (endsLine)
        p.code.GenInstr(Opcode::writeln);
    p.code.GenInstr(Opcode::writeend);
}

//     [target] newblock | disposeblock
void ParseHeapArgument(Parser& p, SymbolSet follow, Opcode op) {
    const ItemType target = ParseTargetVariable(p, follow);
    // The operand is the size of what the pointer points to, not of the pointer: for a record of 3
    // words it is 3, both for newblock and for disposeblock.
    if (target.Is(TypeCode::pnts))
        p.code.GenInstrY(op, p.tables.ctab[target.REF].ELSIZE);
    else
        p.ReportError(HeapNeedsPointer);
}

//     [target] lock | unlock
void ParseLockArgument(Parser& p, SymbolSet follow, Opcode op) {
    if (ParseTargetVariable(p, follow).Is(TypeCode::locks))
        p.code.GenInstr(op);
    else
        p.ReportError(NotALock);
}

//     [expression] duration
void ParseDurationArgument(Parser& p, SymbolSet follow, Opcode op) {
    ParseExpressionOfType(p, follow.With(RightParen), TypeCode::ints, NotAnInteger);
    p.code.GenInstr(op);
}

// single argument = "(" argument ")"
void ParseSingleArgument(Parser& p, SymbolSet follow, void (*parseArgument)(Parser&, SymbolSet, Opcode),
                         Opcode op) {
    // Without the opening parenthesis neither the argument nor op is compiled.
    if (!p.Expect(LeftParen, LeftParenExpected))
        return;
    parseArgument(p, follow, op);
    p.Expect(RightParen, RightParenExpected);
}

} // namespace

void ParseStandardProcedure(Parser& p, SymbolSet follow, StandardProcedure procedure) {
    switch (procedure) {
    case StandardProcedure::read: ParseItems(p, follow, ParseReadItem); break;
    case StandardProcedure::readln:
        ParseItems(p, follow, ParseReadItem);
        p.code.GenInstr(Opcode::readln);
        break;
    case StandardProcedure::write:
    case StandardProcedure::writeln: ParseWrite(p, follow, procedure == StandardProcedure::writeln); break;
    case StandardProcedure::newBlock:
        ParseSingleArgument(p, follow, ParseHeapArgument, Opcode::newblock);
        break;
    case StandardProcedure::dispose:
        ParseSingleArgument(p, follow, ParseHeapArgument, Opcode::disposeblock);
        break;
    case StandardProcedure::lock: ParseSingleArgument(p, follow, ParseLockArgument, Opcode::lock); break;
    case StandardProcedure::unlock: ParseSingleArgument(p, follow, ParseLockArgument, Opcode::unlock); break;
    case StandardProcedure::duration:
        ParseSingleArgument(p, follow, ParseDurationArgument, Opcode::duration);
        break;
    case StandardProcedure::seqoff: p.code.GenInstr(Opcode::seqoff); break;
    case StandardProcedure::seqon: p.code.GenInstr(Opcode::seqon); break;
    }
}

} // namespace vorlan::compiler
