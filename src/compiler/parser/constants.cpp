/*
 * Parses a constant and folds integer arithmetic while compiling. Each operand becomes a type with
 * a value, where a real's value is the index of an entry in RealConstants. A failed operand comes
 * back without a type, which callers can test for.
 */
#include "compiler/parser/constants.h"

#include "compiler/table_entries.h"
#include "platform/arithmetic.h"

namespace vorlan::compiler {
namespace {

ConstItem RealConstant(Parser& p, double value) {
    return {TypeCode::reals, NewRealConstant(p.tables, value)};
}

// Leaves the name as the current symbol; ParseOperand reads past it, also after an error.
ConstItem NamedConstant(Parser& p, int32_t sign) {
    const int32_t entry = p.LookupCurrent();
    if (entry == NotFound)
        return {};
    const IdentifierEntry& constant = p.tables.tab[entry];
    if (constant.OBJ != ObjectKind::konstant) {
        p.ReportError(NotAConstant);
        return {};
    }
    // The product is formed in 64 bits because negating the lowest 32-bit integer gives
    // 2147483648, which does not fit in 32.
    if (constant.TYP != TypeCode::reals)
        return {constant.TYP, Wrap(int64_t{sign} * constant.ADR)};
    // A duplicate declaration may have overwritten the constant's ADR.
    const bool intact = constant.ADR > 0 && constant.ADR < p.tables.RealCount;
    // The signed value gets an entry through RealConstant, so the named constant's own entry is
    // not changed.
    return RealConstant(p, intact ? sign * p.tables.RealConstants[constant.ADR] : 0);
}

// operand = character | ["+" | "-"] (identifier | integer | real)
ConstItem ParseOperand(Parser& p, SymbolSet follow) {
    ConstItem operand;
    if (p.At(CharLiteral)) {
        operand = {TypeCode::chars, p.scanner.CurInt};
        p.ReadSymbol();
        return operand;
    }
    // Only one sign is taken: after a plus, a minus is left standing and ends in ConstantExpected.
    const int32_t sign = !p.Accept(Plus) && p.Accept(Minus) ? -1 : 1;
    switch (p.scanner.CurSymbol) {
    case Identifier: operand = NamedConstant(p, sign); break;
    case IntLiteral: operand = {TypeCode::ints, sign * p.scanner.CurInt}; break;
    case RealLiteral: operand = RealConstant(p, sign * p.scanner.CurReal); break;
    default: p.SkipToSet(follow, ConstantExpected); return {};
    }
    p.ReadSymbol();
    return operand;
}

// The operands come from 32-bit values, so even their product fits in 64 bits before it is
// wrapped.
int32_t Fold(int64_t left, Symbol operation, int64_t right) {
    switch (operation) {
    case Plus: return Wrap(left + right);
    case Minus: return Wrap(left - right);
    default: return Wrap(left * right);
    }
}

} // namespace

// constant = operand [("+" | "-" | "*") constant]
// So integers fold from the right and without precedence: 2*3+4 is 14.
ConstItem ParseConstant(Parser& p, SymbolSet follow) {
    // Every further operand is a recursive call, so a long chain of operators nests as deep as it
    // is long.
    const NestingGuard nesting(p.constantDepth);
    p.CheckFollow(ConstStartSymbols, follow, ConstantExpected);
    if (!p.At(ConstStartSymbols))
        return {};
    ConstItem constant = ParseOperand(p, follow);
    // The rest is folded first, so 10-3-2 is 10-(3-2), which is 9. After a real or a character no
    // operator is taken, and the check of the follow set below meets it.
    if (constant.TYP == TypeCode::ints && p.At({Plus, Minus, Times})) {
        const Symbol operation = p.scanner.CurSymbol;
        p.ReadSymbol();
        const ConstItem rest = ParseConstant(p, follow);
        if (rest.TYP == TypeCode::ints)
            constant.value = Fold(constant.value, operation, rest.value);
        else
            p.ReportError(NotAConstant);
    }
    p.CheckFollow(follow);
    return constant;
}

} // namespace vorlan::compiler
