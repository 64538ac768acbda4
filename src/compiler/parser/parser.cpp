/*
 * Provides the steps that the parsing functions share: passing symbols, recovering from errors and
 * limiting recursion.
 */
#include "compiler/parser/parser.h"

#include "compiler/table_overflow.h"

namespace vorlan::compiler {
namespace {

constexpr int32_t MaxNesting = 1000;

} // namespace

NestingGuard::NestingGuard(int32_t& depth) : depth_(depth) {
    // The check comes before the count is raised, because a constructor that throws gets no
    // destructor call to lower it again.
    if (depth_ > MaxNesting)
        throw TableOverflow(CompilerTable::levels);
    ++depth_;
}

Parser::Parser(InputFile& srcFile, ErrorListing& listing, ProgramTables& programTables)
    : tables(programTables), code(tables), source(srcFile, listing, code), scanner(source, tables.StringPool),
      scopes(tables, source, code) {
    ReadSymbol();
    source.ForgetLineMarks();
}

bool Parser::Accept(Symbol symbol) {
    if (!At(symbol))
        return false;
    ReadSymbol();
    return true;
}

bool Parser::Expect(Symbol symbol, CompileError error) {
    const bool found = Accept(symbol);
    if (!found)
        ReportError(error);
    return found;
}

void Parser::SkipToSet(SymbolSet symbols, CompileError error) {
    ReportError(error);
    // Nothing is read if the current symbol is already in the set, so the caller must make
    // progress itself.
    while (!At(symbols))
        ReadSymbol();
}

void Parser::CheckFollow(SymbolSet expected, SymbolSet resumeAt, CompileError error) {
    if (!At(expected))
        SkipToSet(expected + resumeAt, error);
}

int32_t Parser::ReadName() {
    // The lookup must come first, since ReadSymbol replaces CurIdent.
    const int32_t entry = LookupCurrent();
    ReadSymbol();
    return entry;
}

void Parser::StartLineAtFirstSymbol() {
    if (source.AtFirstSymbolOfLine())
        code.StartLineHere();
}

} // namespace vorlan::compiler
