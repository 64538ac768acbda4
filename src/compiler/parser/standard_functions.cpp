/*
 * Compiles a call of a predeclared function as its argument followed by a stdfunc instruction. The
 * tests rest on the order of StandardFunction: from round onwards an integer argument is converted
 * to real, and from eof onwards no argument is read at all. ParseStandardFunction checks the
 * argument, and GenFunctionOf picks the conversion and the variant.
 */
#include "compiler/parser/standard_functions.h"

#include "compiler/parser/expressions.h"

namespace vorlan::compiler {
namespace {

bool KeepsArgumentType(StandardFunction function) {
    return function == StandardFunction::absInt || function == StandardFunction::sqrInt;
}

bool WorksOnReals(StandardFunction function) {
    return function >= StandardFunction::round;
}

bool Accepts(StandardFunction function, const ItemType& argument) {
    switch (function) {
    case StandardFunction::odd:
    case StandardFunction::chr: return argument.Is(TypeCode::ints);
    case StandardFunction::ord: return argument.IsOrdinal();
    case StandardFunction::succ:
    case StandardFunction::pred: return argument.Is(TypeCode::chars);
    default: return argument.IsNumber();
    }
}

void GenFunction(Parser& p, StandardFunction function) {
    p.code.GenInstrY(Opcode::stdfunc, static_cast<int32_t>(function));
}

void GenFunctionOf(Parser& p, StandardFunction function, const ItemType& argument) {
    if (argument.Is(TypeCode::ints) && WorksOnReals(function))
        p.code.GenInstr(Opcode::inttoreal);
    // The name stands for the integer variant until the argument proves to be real; then absInt
    // becomes absReal and sqrInt becomes sqrReal.
    if (argument.Is(TypeCode::reals) && KeepsArgumentType(function))
        function =
            function == StandardFunction::absInt ? StandardFunction::absReal : StandardFunction::sqrReal;
    GenFunction(p, function);
}

} // namespace

// standard call = ["(" expression ")"]
//     [expression] [inttoreal] stdfunc
void ParseStandardFunction(Parser& p, SymbolSet follow, int32_t entry) {
    IdentifierEntry& name = p.tables.tab[entry];
    const auto function = static_cast<StandardFunction>(name.ADR);
    if (function >= StandardFunction::eof) {
        GenFunction(p, function);
        return;
    }
    p.Expect(LeftParen, LeftParenExpected);
    const ItemType argument = ParseExpression(p, follow.With(RightParen));
    // This has to come after the argument is parsed, since a nested call writes the same entry: in
    // abs(abs(1) + 2.5) the inner call leaves ints and the outer one then sets reals.
    if (KeepsArgumentType(function))
        name.TYP = argument.TYP;
    if (Accepts(function, argument))
        GenFunctionOf(p, function, argument);
    else if (!argument.Is(TypeCode::notyp))
        p.ReportError(BadFunctionArgument);
    p.Expect(RightParen, RightParenExpected);
}

} // namespace vorlan::compiler
