/*
 * Compiles statements by recursive descent: ParseStatement chooses a parser by the current symbol,
 * and the parsers for nested statements call it again. Control flow becomes jumps. A backward jump
 * uses a code index saved beforehand, while a forward jump is emitted with a provisional target
 * and patched once the place is reached. The follow set grows on the way down, so that after an
 * error each level knows which symbols its callers can go on from.
 */
#include "compiler/parser/statements.h"

#include "compiler/parser/assignments.h"
#include "compiler/parser/blocks.h"
#include "compiler/parser/calls.h"
#include "compiler/parser/case_statement.h"
#include "compiler/parser/expressions.h"
#include "compiler/parser/loop_heading.h"
#include "compiler/parser/parallel_statements.h"
#include "compiler/parser/selectors.h"
#include "compiler/parser/standard_procedures.h"

namespace vorlan::compiler {
namespace {

// statements = statement {";" statement}
void ParseStatements(Parser& p, SymbolSet follow, Symbol closingKeyword) {
    const SymbolSet statementFollow = follow.With(Semicolon, closingKeyword);
    ParseStatement(p, statementFollow);
    // The loop also runs when a statement starts without a semicolon before it: in "a := 1 b := 2"
    // the missing semicolon is reported and the second assignment is still compiled.
    while (p.At(StatementStartSymbols.With(Semicolon))) {
        p.Expect(Semicolon, SemicolonExpected);
        ParseStatement(p, statementFollow);
    }
}

void ParseAssignmentOrCall(Parser& p, SymbolSet follow) {
    const int32_t entry = p.ReadName();
    if (entry == NotFound)
        return;
    const IdentifierEntry& name = p.tables.tab[entry];
    // A function's name may be assigned only while its own block is the current one; elsewhere it
    // is a bad start of a statement.
    const bool isOwnResult = name.OBJ == ObjectKind::funktion && name.REF == p.scopes.Block();
    if (IsVariable(name) || isOwnResult)
        ParseAssignment(p, follow, name);
    else if (name.OBJ != ObjectKind::prozedure)
        p.ReportError(BadStatementStart);
    else if (IsPredeclared(name))
        ParseStandardProcedure(p, follow, static_cast<StandardProcedure>(name.ADR));
    else
        ParseCall(p, follow, entry);
}

// compound = BEGIN statements END
void ParseCompound(Parser& p, SymbolSet follow) {
    p.ReadSymbol();
    ParseStatementsAndEnd(p, follow);
}

// condition = expression
//     [expression] jumpiffalse
int32_t ParseCondition(Parser& p, SymbolSet follow, int32_t target = 0) {
    if (!ParseExpression(p, follow).Passes(TypeCode::bools))
        p.ReportError(BadConditionType);
    return p.code.GenInstrY(Opcode::jumpiffalse, target);
}

// if = IF condition THEN statement [ELSE statement]
//     [condition to L] [statement] L:   or   [condition to L] [statement] jump E  L: [statement] E:
void ParseIf(Parser& p, SymbolSet follow) {
    p.ReadSymbol();
    const int32_t skipThen = ParseCondition(p, follow.With(KwThen, KwDo));
    // A line that begins with THEN starts at its statement.
    if (p.code.InstructionsOnLine() == 1)
        p.code.StartLineHere();
    p.Expect(KwThen, ThenExpected);
    ParseStatement(p, follow.With(KwElse));
    if (!p.At(KwElse)) {
        p.code.PatchToHere(skipThen);
        return;
    }
    // The jump over the ELSE part must be emitted before skipThen is patched, so that a false
    // condition lands behind it. With the conditional jump at 10 and the THEN part at 11 to 13,
    // this jump is at 14 and skipThen leads to 15.
    const int32_t skipElse = p.code.GenInstr(Opcode::jump);
    p.StartLineAtFirstSymbol();
    p.code.PatchToHere(skipThen);
    p.ReadSymbol();
    ParseStatement(p, follow);
    p.code.PatchToHere(skipElse);
}

// while = WHILE condition DO statement
//     L: [condition to E] [statement] jump L  E:
void ParseWhile(Parser& p, SymbolSet follow) {
    p.ReadSymbol();
    // Taken before the condition, so that every round evaluates it again.
    const int32_t start = p.code.CodeCounter();
    const int32_t leave = ParseCondition(p, follow.With(KwDo));
    p.Expect(KwDo, DoExpected);
    ParseStatement(p, follow);
    p.code.GenInstrY(Opcode::jump, start);
    p.code.PatchToHere(leave);
}

// repeat = REPEAT statements UNTIL condition
//     L: [statements] [condition to L]
void ParseRepeat(Parser& p, SymbolSet follow) {
    // The backward target is known before the condition is compiled, so nothing has to be patched:
    // a false condition jumps here and a true one runs on.
    const int32_t start = p.code.CodeCounter();
    p.ReadSymbol();
    ParseStatements(p, follow, KwUntil);
    if (p.At(KwUntil))
        p.StartLineAtFirstSymbol();
    if (p.Expect(KwUntil, UntilExpected))
        ParseCondition(p, follow, start);
}

// for = loop start (TO | DOWNTO) expression DO statement
//     [loop start] [last value] forupinit E  B: [statement] forupstep B  E:   and likewise downward
void ParseFor(Parser& p, SymbolSet follow) {
    // No ReadSymbol comes before this, unlike in the other statements, so ParseLoopStart has to
    // pass the FOR itself.
    const LoopIndex index = ParseLoopStart(p, follow.With(KwTo, KwDownto, KwDo));
    // Must be noted before Accept passes the keyword, since both the init and the step instruction
    // depend on it.
    const bool downward = p.At(KwDownto);
    if (p.Accept(KwTo) || p.Accept(KwDownto))
        ParseExpressionOfType(p, follow.With(KwDo), index.type, BadLoopBoundType);
    else
        p.SkipToSet(follow.With(KwDo), ToExpected);
    const int32_t init = p.code.GenInstr(downward ? Opcode::fordowninit : Opcode::forupinit);
    p.Expect(KwDo, DoExpected);
    const int32_t body = p.code.CodeCounter();
    ParseStatement(p, follow);
    // The step returns to the body behind the init instruction, so the start and last value are
    // evaluated once. Init is patched to the place after the step.
    p.code.GenInstrY(downward ? Opcode::fordownstep : Opcode::forupstep, body);
    p.code.PatchToHere(init);
}

//     loadaddr cell, [variable], store
void OpenWithRecord(Parser& p, SymbolSet follow) {
    // The cell's address goes on the stack first and the record's address on top of it, which is
    // the order store needs to keep the record's address in the cell.
    p.code.GenInstrXY(Opcode::loadaddr, p.scopes.Level(), p.scopes.NextWithCell());
    const IdentifierEntry& name = p.tables.tab[p.ReadName()];
    const ItemType x = ParseVariable(p, follow, name);
    // A scope is opened even when the variable is no record, because ParseWith closes one whenever
    // it has called this function.
    p.scopes.OpenWith(x.Is(TypeCode::recs) ? x.REF : NotFound);
    if (!x.Is(TypeCode::recs))
        p.ReportError(NotARecord);
    else if (!IsVariable(name))
        p.ReportError(NotAVariable);
    else
        p.code.GenInstr(Opcode::store);
}

// with = WITH variable DO statement
void ParseWith(Parser& p, SymbolSet follow) {
    p.ReadSymbol();
    const bool opens = p.At(Identifier);
    if (opens)
        OpenWithRecord(p, follow.With(KwDo));
    else
        p.SkipToSet(follow.With(KwDo), IdentifierExpected);
    p.Expect(KwDo, DoExpected);
    ParseStatement(p, follow);
    if (opens)
        p.scopes.CloseWith();
}

} // namespace

void ParseStatement(Parser& p, SymbolSet follow) {
    // The guard lives until the return, so it spans the statements nested in this one.
    const NestingGuard nesting(p.statementDepth);
    switch (p.scanner.CurSymbol) {
    case Identifier: ParseAssignmentOrCall(p, follow); break;
    case KwBegin: ParseCompound(p, follow); break;
    case KwIf: ParseIf(p, follow); break;
    case KwCase: ParseCase(p, follow); break;
    case KwWhile: ParseWhile(p, follow); break;
    case KwRepeat: ParseRepeat(p, follow); break;
    case KwFor: ParseFor(p, follow); break;
    case KwWith: ParseWith(p, follow); break;
    case KwVar: ParseVarBlock(p, follow); break;
    case KwForall: ParseForall(p, follow); break;
    case KwFork: ParseFork(p, follow); break;
    case KwJoin: ParseJoin(p); break;
    // No symbol is read for an empty statement. CheckFollow then decides whether the current
    // symbol may stand here.
    default: break;
    }
    p.CheckFollow(follow, {}, SemicolonExpected);
}

void ParseStatementsAndEnd(Parser& p, SymbolSet follow) {
    ParseStatements(p, follow, KwEnd);
    p.StartLineAtFirstSymbol();
    p.Expect(KwEnd, EndExpected);
}

} // namespace vorlan::compiler
