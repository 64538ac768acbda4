#include "compiler/parser/parallel_statements.h"

#include "compiler/parser/expressions.h"
#include "compiler/parser/loop_heading.h"
#include "compiler/parser/processor_clause.h"
#include "compiler/parser/statements.h"
#include "compiler/standard_names.h"

namespace vorlan::compiler {
namespace {

constexpr int32_t DefaultGroupSize = 1;

/// Whether the new process's statement is a call of one of the program's procedures. ParseCall is told too.
bool AnnounceCall(Parser& p) {
    const IdentifierEntry& name =
        p.tables.tab[p.At(Identifier) ? p.scopes.PeekName(p.scanner.CurIdent) : NotFound];
    p.ForkCallFlag = name.OBJ == ObjectKind::prozedure && !IsPredeclared(name);
    return p.ForkCallFlag;
}

// forall heading = loop start TO expression [GROUPING expression]
//     [loop start] [last value] ([group size] | literal 1)
LoopIndex ParseForallHeading(Parser& p, SymbolSet follow) {
    const LoopIndex index = ParseLoopStart(p, follow.With(KwTo, KwDo, KwGrouping));
    if (p.Accept(KwTo))
        ParseExpressionOfType(p, follow.With(KwDo, KwGrouping), index.type, BadLoopBoundType);
    else
        p.SkipToSet(follow.With(KwDo, KwGrouping), ToExpected);
    if (p.Accept(KwGrouping))
        ParseExpressionOfType(p, follow.With(KwDo), TypeCode::ints, BadGroupSizeType);
    else
        p.code.GenInstrY(Opcode::literal, DefaultGroupSize);
    return index;
}

//     newforallproc, jump S  B: [statement] groupstep B, endforallproc  S:
void ParseForallBody(Parser& p, SymbolSet follow) {
    const bool isCall = AnnounceCall(p);
    p.code.GenInstrY(Opcode::newforallproc, isCall);
    const int32_t skipBody = p.code.GenInstr(Opcode::jump);
    ParseStatement(p, follow);
    p.code.GenInstrXY(Opcode::groupstep, skipBody + 1, isCall);
    p.code.GenInstr(Opcode::endforallproc);
    p.code.PatchToHere(skipBody);
}

} // namespace

// forall = forall heading DO clause statement
//     [heading] forallbegin, groupstart Z  P: [clause] [body] groupnext P  Z: forallwait
void ParseForall(Parser& p, SymbolSet follow) {
    const LoopIndex index = ParseForallHeading(p, follow);
    p.code.GenInstr(Opcode::forallbegin);
    const int32_t groupStart = p.code.GenInstr(Opcode::groupstart);
    p.Expect(KwDo, DoExpected);

    // Only in the clause and the body does the name stand for this FORALL's own copy of the index.
    int32_t& forallLevel = p.tables.tab[index.entry].FORLEV;
    const int32_t outerLevel = forallLevel;
    const int32_t clause = p.code.CodeCounter();
    ++p.ForallDepth;
    forallLevel = -p.ForallDepth;
    ParseProcessorClause(p, follow);
    forallLevel = p.ForallDepth;
    ParseForallBody(p, follow);
    forallLevel = outerLevel;
    --p.ForallDepth;

    p.code.GenInstrY(Opcode::groupnext, clause);
    p.code.PatchToHere(groupStart);
    p.code.GenInstr(Opcode::forallwait);
}

// fork = FORK clause statement
//     forkstart, [clause] newproc, forkjump E, [statement] endproc  E:
void ParseFork(Parser& p, SymbolSet follow) {
    p.code.GenInstr(Opcode::forkstart);
    p.ReadSymbol();
    ParseProcessorClause(p, follow);
    p.code.GenInstrY(Opcode::newproc, AnnounceCall(p));
    const int32_t skipChild = p.code.GenInstr(Opcode::forkjump);
    ParseStatement(p, follow);
    p.code.GenInstr(Opcode::endproc);
    p.code.PatchToHere(skipChild);
}

// join = JOIN
//     join
void ParseJoin(Parser& p) {
    p.code.GenInstr(Opcode::join);
    p.ReadSymbol();
}

} // namespace vorlan::compiler
