/*
 * Turns expressions into stack code by recursive descent, one level of functions for each operator
 * precedence: relations, then adding, then multiplying operators, with ParseFactor below them.
 * Operands emit their own code first and the operator's instruction follows, so a + b * c gives a,
 * b, c, mul, add. Each level hands the operand's type back up, and the type checks pick the result
 * type from it. The type notyp marks a faulty operand and keeps most later checks quiet.
 */
#include "compiler/parser/expressions.h"

#include "compiler/parser/factors.h"

namespace vorlan::compiler {
namespace {

constexpr SymbolSet MultiplyingOperators{Times, Slash, KwDiv, KwMod, KwAnd, KwShl, KwShr};
constexpr SymbolSet AddingOperators{Plus, Minus, KwOr, KwXor};
constexpr SymbolSet RelationalOperators{Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual};

// The default stands for GreaterEqual, so an operator added to one of the sets above needs its own
// case here, or it becomes ge.
Opcode OpcodeOf(Symbol operation) {
    switch (operation) {
    case Times: return Opcode::mul;
    case Slash: return Opcode::realdiv;
    case KwDiv: return Opcode::div;
    case KwMod: return Opcode::mod;
    case KwAnd: return Opcode::booland;
    case KwShl: return Opcode::shl;
    case KwShr: return Opcode::shr;
    case Plus: return Opcode::add;
    case Minus: return Opcode::sub;
    case KwOr: return Opcode::boolor;
    case KwXor: return Opcode::boolxor;
    case Equal: return Opcode::eq;
    case NotEqual: return Opcode::ne;
    case Less: return Opcode::lt;
    case LessEqual: return Opcode::le;
    case Greater: return Opcode::gt;
    default: return Opcode::ge;
    }
}

// The symbol is saved first, because reading on replaces CurSymbol.
Symbol ReadOperator(Parser& p) {
    const Symbol operation = p.scanner.CurSymbol;
    p.ReadSymbol();
    return operation;
}

bool PassesAsNumber(const ItemType& x) {
    return x.IsNumber() || x.Is(TypeCode::notyp);
}

// Integers and reals mix without a conversion: a value carries its kind at run time.
TypeCode ArithResultType(Parser& p, const ItemType& x, const ItemType& y) {
    if (!PassesAsNumber(x) || !PassesAsNumber(y))
        p.ReportError(NotANumber);
    // An operand of type notyp passed the check above without an error, but the result is still
    // unknown.
    if (!x.IsNumber() || !y.IsNumber())
        return TypeCode::notyp;
    // Both are numbers here. If x is not real it is an integer, and then y alone decides: integer
    // with real gives real, integer with integer gives integer.
    return x.Is(TypeCode::reals) ? x.TYP : y.TYP;
}

// Both operands must have the given type. The error is held back when either one is notyp, since
// that fault has been met already.
TypeCode UniformResultType(Parser& p, const ItemType& x, const ItemType& y, TypeCode type,
                           CompileError error) {
    if (x.Is(type) && y.Is(type))
        return type;
    if (!x.Is(TypeCode::notyp) && !y.Is(TypeCode::notyp))
        p.ReportError(error);
    return TypeCode::notyp;
}

TypeCode ResultType(Parser& p, const ItemType& x, Symbol operation, const ItemType& y) {
    switch (operation) {
    case Plus:
    case Minus:
    case Times: return ArithResultType(p, x, y);
    // The quotient is real even for two integers, so 7 / 2 has type reals, while DIV falls to the
    // default and stays an integer.
    case Slash: return ArithResultType(p, x, y) == TypeCode::notyp ? TypeCode::notyp : TypeCode::reals;
    case KwAnd:
    case KwOr:
    case KwXor: return UniformResultType(p, x, y, TypeCode::bools, NotABoolean);
    default: return UniformResultType(p, x, y, TypeCode::ints, NotAnInteger);
    }
}

ItemType GenOperation(Parser& p, const ItemType& x, Symbol operation, const ItemType& y) {
    const TypeCode result = ResultType(p, x, operation, y);
    // A faulty operation emits nothing, except that Slash emits realdiv in either case.
    if (result != TypeCode::notyp || operation == Slash)
        p.code.GenInstr(OpcodeOf(operation));
    return {result};
}

// term = factor {("*" | "/" | DIV | MOD | AND | SHL | SHR) factor}
//     [factor] {[factor] operator}
ItemType ParseTerm(Parser& p, SymbolSet follow) {
    ItemType x = ParseFactor(p, follow + MultiplyingOperators);
    while (p.At(MultiplyingOperators)) {
        const Symbol operation = ReadOperator(p);
        // The right factor is parsed as an argument, so its code comes out before GenOperation
        // adds the operator. Feeding the result back into x groups to the left: a / b / c becomes
        // a, b, realdiv, c, realdiv.
        x = GenOperation(p, x, operation, ParseFactor(p, follow + MultiplyingOperators));
    }
    return x;
}

// signed term = ("+" | "-") term
//     [term] negate
ItemType ParseSignedTerm(Parser& p, SymbolSet follow) {
    const Symbol sign = ReadOperator(p);
    // The sign covers the whole term, not just its first factor: -a * b gives a, b, mul, negate.
    const ItemType x = ParseTerm(p, follow.With(Plus, Minus));
    if (!PassesAsNumber(x))
        p.ReportError(NotANumber);
    else if (sign == Minus)
        p.code.GenInstr(Opcode::negate);
    return x;
}

// simple expression = (term | signed term) {("+" | "-" | OR | XOR) term}
//     [term] {[term] operator}
ItemType ParseSimpleExpression(Parser& p, SymbolSet follow) {
    ItemType x = p.At({Plus, Minus}) ? ParseSignedTerm(p, follow) : ParseTerm(p, follow + AddingOperators);
    while (p.At(AddingOperators)) {
        const Symbol operation = ReadOperator(p);
        x = GenOperation(p, x, operation, ParseTerm(p, follow + AddingOperators));
    }
    return x;
}

// Simple types must match, except that integers and reals may be compared with each other.
// Pointers can only be tested for equality, and what they point to is not compared here.
bool CanCompare(const ItemType& x, Symbol relation, const ItemType& y) {
    if (IsSimpleType(x.TYP))
        return x.Is(y.TYP) || (x.IsNumber() && y.IsNumber());
    return x.Is(TypeCode::pnts) && y.Is(TypeCode::pnts) && (relation == Equal || relation == NotEqual);
}

} // namespace

// expression = simple expression [("=" | "<>" | "<" | "<=" | ">" | ">=") simple expression]
//     [left] [right] comparison
ItemType ParseExpression(Parser& p, SymbolSet follow) {
    const ItemType x = ParseSimpleExpression(p, follow + RelationalOperators);
    // This is a test and not a loop, so an expression takes one relation at most. In a < b < c the
    // second Less is left for the caller.
    if (!p.At(RelationalOperators))
        return x;
    const Symbol relation = ReadOperator(p);
    if (CanCompare(x, relation, ParseSimpleExpression(p, follow)))
        p.code.GenInstr(OpcodeOf(relation));
    else
        p.ReportError(BadComparison);
    // The result is boolean even after a bad comparison, so a caller that wants a condition does
    // not list a second error.
    return {TypeCode::bools};
}

// An expression of type notyp fails this test too, and an integer is not accepted where a real is
// asked for.
void ParseExpressionOfType(Parser& p, SymbolSet follow, TypeCode type, CompileError error) {
    if (!ParseExpression(p, follow).Is(type))
        p.ReportError(error);
}

} // namespace vorlan::compiler
