#include "compiler/parser/blocks.h"

#include "compiler/parser/architecture_clause.h"
#include "compiler/parser/declarations.h"
#include "compiler/parser/headings.h"
#include "compiler/parser/statements.h"

#include <utility>

namespace vorlan::compiler {
namespace {

enum class BlockKind { program, procedure, function };

void ParseBlock(Parser& p, SymbolSet follow, BlockKind kind);

void EndParameters(Parser& p) {
    BlockEntry& block = p.tables.btab[p.scopes.Block()];
    block.LASTPAR = p.tables.TabCount;
    block.PSIZE = p.scopes.DataSize();
}

// heading = [parameters] [result type] ";"
void ParseHeading(Parser& p, int32_t routine, BlockKind kind) {
    p.CheckFollow({LeftParen, Semicolon, Colon}, p.blockFollow, ParameterExpected);
    if (kind != BlockKind::program && p.At(LeftParen))
        ParseParameterList(p);
    EndParameters(p);
    if (kind == BlockKind::function)
        p.tables.tab[routine].TYP = ParseResultType(p);
    p.Expect(Semicolon, SemicolonExpected);
}

// routine = (PROCEDURE | FUNCTION) identifier block ";"
//     [block] exitproc | exitfunc
void ParseRoutineDeclaration(Parser& p) {
    const bool isFunction = p.At(KwFunction);
    p.ReadSymbol();
    if (!p.At(Identifier))
        p.ReportError(IdentifierExpected);
    p.scopes.DeclareName(p.At(Identifier) ? p.scanner.CurIdent : PaddedName(""),
                         isFunction ? ObjectKind::funktion : ObjectKind::prozedure);
    p.ReadSymbol();
    ParseBlock(p, p.blockFollow.With(Semicolon), isFunction ? BlockKind::function : BlockKind::procedure);
    p.code.GenInstr(isFunction ? Opcode::exitfunc : Opcode::exitproc);
    p.Expect(Semicolon, SemicolonExpected);
}

// declarations = [constants] [types] [variables] {routine}
// A section that is out of order is an error, but its names are declared all the same.
void ParseDeclarations(Parser& p) {
    do {
        if (p.At(KwConst))
            ParseConstSection(p);
        if (p.At(KwType))
            ParseTypeSection(p);
        if (p.At(KwVar))
            ParseVarSection(p);
        while (p.At({KwProcedure, KwFunction}))
            ParseRoutineDeclaration(p);
        p.CheckFollow(KwBegin, SectionStartSymbols, BeginExpected);
    } while (!p.At(StatementStartSymbols));
}

// body = statements END
void ParseBodyAndClose(Parser& p, SymbolSet follow) {
    ParseStatementsAndEnd(p, follow);
    p.scopes.CloseBlock();
    p.CheckFollow(follow.With(Period));
}

// block = heading [architecture] declarations BEGIN body
// It belongs to the identifier that was declared last.
void ParseBlock(Parser& p, SymbolSet follow, BlockKind kind) {
    const SymbolSet outerFollow = std::exchange(p.blockFollow, follow);
    const int32_t routine = p.tables.TabCount;
    p.scopes.OpenBlock(routine);
    ParseHeading(p, routine, kind);
    if (kind == BlockKind::program)
        ParseArchitecture(p);
    ParseDeclarations(p);
    p.tables.tab[routine].ADR = p.code.CodeCounter();
    p.ReadSymbol();
    ParseBodyAndClose(p, follow);
    p.blockFollow = outerFollow;
}

// btab is full long before the last character has run through its codes.
std::string NextVarBlockName(Parser& p) {
    std::string name = p.VarBlockName;
    ++p.VarBlockName.back();
    return name;
}

} // namespace

// program = PROGRAM identifier block "."
//     [block] halt
void ParseProgram(Parser& p) {
    if (p.Expect(KwProgram, ProgramExpected)) {
        if (p.At(Identifier))
            p.tables.ProgramName = p.scanner.CurIdent;
        p.Expect(Identifier, IdentifierExpected);
    }
    ParseBlock(p, SectionStartSymbols, BlockKind::program);
    if (!p.At(Period))
        p.ReportError(PeriodExpected);
    if (p.tables.btab[MainBlock].VSIZE > StackSize - ExpressionStackSize)
        p.ReportError(MainProgramTooLarge);
    p.code.GenInstr(Opcode::halt);
    p.code.Finish();
}

// VAR block = variables BEGIN body
//     markstack, call, [body], endvarblock
// It is a hidden procedure without parameters, called where it stands.
void ParseVarBlock(Parser& p, SymbolSet follow) {
    const int32_t routine = p.scopes.DeclareName(NextVarBlockName(p), ObjectKind::prozedure);
    p.scopes.OpenBlock(routine);
    EndParameters(p);
    ParseVarSection(p);
    p.CheckFollow(KwBegin, SectionStartSymbols, BeginExpected);
    p.ReadSymbol();
    p.code.GenInstrY(Opcode::markstack, routine);
    p.code.GenInstrY(Opcode::call, FrameHeaderSize - 1);
    p.tables.tab[routine].ADR = p.code.CodeCounter();
    ParseBodyAndClose(p, follow);
    p.code.GenInstr(Opcode::endvarblock);
}

} // namespace vorlan::compiler
