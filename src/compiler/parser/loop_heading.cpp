/*
 * Parses the start of a loop, leaving the index's address and then its first value on the stack.
 * The type found for the index is what the bounds are checked against.
 */
#include "compiler/parser/loop_heading.h"

#include "compiler/parser/expressions.h"

namespace vorlan::compiler {
namespace {

LoopIndex ParseLoopIndex(Parser& p) {
    const int32_t entry = p.ReadName();
    if (entry == NotFound)
        return {};
    const IdentifierEntry& index = p.tables.tab[entry];
    if (index.OBJ != ObjectKind::variable) {
        p.ReportError(NotAVariable);
        // The type stays at its default of ints, so the bounds are then checked as integers.
        return {entry};
    }
    // The index must lie in its own cell; one reached through an address is refused.
    if (index.NORMAL)
        p.code.GenAddress(index);
    else
        p.ReportError(BadIndexType);
    if (!TypeOf(index).PassesAsOrdinal())
        p.ReportError(BadLoopIndexType);
    return {entry, index.TYP};
}

} // namespace

// loop start = (FOR | FORALL) identifier ":=" expression
//     loadaddr index, [first value]
LoopIndex ParseLoopStart(Parser& p, SymbolSet follow) {
    p.ReadSymbol();
    LoopIndex index;
    if (p.At(Identifier))
        index = ParseLoopIndex(p);
    else
        p.SkipToSet(follow.With(Becomes), IdentifierExpected);
    if (p.Accept(Becomes))
        ParseExpressionOfType(p, follow, index.type, BadLoopBoundType);
    else
        p.SkipToSet(follow, BecomesExpected);
    return index;
}

} // namespace vorlan::compiler
