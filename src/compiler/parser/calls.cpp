#include "compiler/parser/calls.h"

#include "compiler/parser/expressions.h"
#include "compiler/parser/selectors.h"

#include <utility>

namespace vorlan::compiler {
namespace {

// A duplicate declaration may have overwritten the routine's REF.
BlockEntry BlockOf(const ProgramTables& tables, int32_t routine) {
    const int32_t block = tables.tab[routine].REF;
    return block <= tables.BtabCount ? tables.btab[block] : BlockEntry{};
}

//     [expression], and loadblock for an array or record
void ParseValueArgument(Parser& p, SymbolSet follow, const ItemType& parameter) {
    const ItemType argument = ParseExpression(p, follow);
    if (argument.Is(TypeCode::notyp))
        return;
    if (TypesDiffer(p.tables, argument, parameter))
        p.ReportError(BadParameterType);
    else if (argument.IsStructured())
        p.code.GenInstrY(Opcode::loadblock, parameter.SIZE);
}

//     [variable] checklocal
// A channel may lie on any processor, so a variable that holds one is not checked.
void ParseVarArgument(Parser& p, SymbolSet follow, const ItemType& parameter) {
    if (!p.At(Identifier)) {
        p.ReportError(IdentifierExpected);
        return;
    }
    const int32_t entry = ReadTargetName(p);
    if (entry == NotFound)
        return;
    if (!IsVariable(p.tables.tab[entry]))
        p.ReportError(NotAVariable);
    const ItemType argument = ParseVariable(p, follow, p.tables.tab[entry]);
    if (!argument.CHFLAG)
        p.code.GenInstr(Opcode::checklocal);
    if (TypesDiffer(p.tables, argument, parameter))
        p.ReportError(BadParameterType);
}

void ParseArgument(Parser& p, SymbolSet follow, const IdentifierEntry& parameter) {
    if (parameter.NORMAL)
        ParseValueArgument(p, follow, TypeOf(parameter));
    else
        ParseVarArgument(p, follow, TypeOf(parameter));
}

// arguments = ["(" argument {"," argument} ")"]
// In tab, the parameters follow their routine.
void ParseArguments(Parser& p, SymbolSet follow, int32_t routine, int32_t lastParameter) {
    int32_t parameter = routine;
    if (p.At(LeftParen)) {
        do {
            p.ReadSymbol();
            if (parameter < lastParameter)
                ParseArgument(p, follow.With(Comma, Colon, RightParen), p.tables.tab[++parameter]);
            else
                p.ReportError(BadArgumentCount);
            p.CheckFollow({Comma, RightParen}, follow);
        } while (p.At(Comma));
        p.Expect(RightParen, RightParenExpected);
    }
    if (parameter < lastParameter)
        p.ReportError(BadArgumentCount);
}

} // namespace

// call = identifier arguments
//     markstack, [arguments], [parameval], call, [updatedisplay]
void ParseCall(Parser& p, SymbolSet follow, int32_t routine) {
    // Taken before the arguments, or a function called among them would send the new process off too early.
    const bool startsProcess = std::exchange(p.ForkCallFlag, false);
    const BlockEntry block = BlockOf(p.tables, routine);
    p.code.GenInstrY(Opcode::markstack, routine);
    ParseArguments(p, follow, routine, block.LASTPAR);
    if (startsProcess)
        p.code.GenInstrY(Opcode::parameval, block.PSIZE - FrameHeaderSize);
    p.code.GenInstrY(Opcode::call, block.PSIZE - 1);
    if (const int32_t level = p.tables.tab[routine].LEV; level < p.scopes.Level())
        p.code.GenInstrXY(Opcode::updatedisplay, level, p.scopes.Level());
}

} // namespace vorlan::compiler
