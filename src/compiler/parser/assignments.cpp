/*
 * Compiles an assignment by emitting the code for the target, then that for the value, and last a
 * store or, for a channel, a send. Both ways share one check of the types, and when it fails no
 * store or send is emitted. An integer given to a real target passes the check and selects an
 * instruction that converts it.
 */
#include "compiler/parser/assignments.h"

#include "compiler/parser/expressions.h"
#include "compiler/parser/selectors.h"

namespace vorlan::compiler {
namespace {

constexpr int32_t FunctionResultCell = 0;

bool NeedsConversion(const ItemType& target, const ItemType& value) {
    return target.Is(TypeCode::reals) && value.Is(TypeCode::ints);
}

bool IsAssignable(const ProgramTables& tables, const ItemType& target, const ItemType& value) {
    if (IsSimpleType(target.TYP))
        return target.Is(value.TYP) || NeedsConversion(target, value);
    return (target.IsValueType() || target.IsStructured()) && !TypesDiffer(tables, target, value);
}

bool CheckAssignment(Parser& p, const ItemType& target, const ItemType& value) {
    if (!IsAssignable(p.tables, target, value)) {
        // A side without a type draws no message here, but the assignment still counts as failed.
        if (!target.Is(TypeCode::notyp) && !value.Is(TypeCode::notyp))
            p.ReportError(BadAssignment);
        return false;
    }
    // This error does not return false, so the code is emitted all the same.
    if (target.IsStructured() && target.CHFLAG)
        p.ReportError(IllegalChannelUse);
    return true;
}

//     store | storeinttoreal | cpblock
void GenStore(Parser& p, const ItemType& target, const ItemType& value, bool throughVarParameter) {
    if (!CheckAssignment(p, target, value))
        return;
    if (target.IsStructured())
        p.code.GenInstrXY(Opcode::cpblock, target.SIZE, throughVarParameter);
    else
        p.code.GenInstrY(NeedsConversion(target, value) ? Opcode::storeinttoreal : Opcode::store,
                         throughVarParameter);
}

//     wrchan | wrchaninttoreal | copyforsend, wrchan
void GenSend(Parser& p, const ItemType& channel, const ItemType& value) {
    // The value is checked against what the channel carries, not against the channel's own type.
    const ItemType element = ElementType(p.tables.ctab[channel.REF]);
    if (!CheckAssignment(p, element, value))
        return;
    if (element.IsStructured())
        p.code.GenInstrY(Opcode::copyforsend, element.SIZE);
    const Opcode send = NeedsConversion(element, value) ? Opcode::wrchaninttoreal : Opcode::wrchan;
    // The send is entered under its own instruction index, which GenInstrY returns, with the
    // channel's ctab entry.
    p.tables.SendTypes[p.code.GenInstrY(send, element.SIZE)] = channel.REF;
}

} // namespace

// assignment = variable ":=" expression
//     [variable] [expression] store or send
void ParseAssignment(Parser& p, SymbolSet follow, const IdentifierEntry& name) {
    // The result cell lies in the function's own frame, one level deeper than the level at which
    // its name is declared.
    if (name.OBJ == ObjectKind::funktion)
        p.code.GenInstrXY(Opcode::loadaddr, name.LEV + 1, FunctionResultCell);
    if (name.FORLEV > 0)
        p.ReportError(ForallIndexModified);
    const ItemType target = ParseVariable(p, follow.With(Equal, Becomes), name);
    p.Expect(Becomes, BecomesExpected);
    const ItemType value = ParseExpression(p, follow);
    if (target.Is(TypeCode::chans))
        GenSend(p, target, value);
    else
        GenStore(p, target, value, !name.NORMAL);
}

} // namespace vorlan::compiler
