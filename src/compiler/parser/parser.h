// What the parsing functions share. There is one function for each grammar rule; it checks the types and
// emits the code as it goes.
//
// Two things hold throughout:
// - The scanner is one symbol ahead, and reading a symbol can start a line and so emit a linemark. The order
//   of reading and emitting therefore shows in the virtual times.
// - A function's `follow` holds the symbols that may come after its construct. After an error it skips to
//   one of them, and a faulty operand gets the type notyp, which most checks let pass.
#pragma once

#include "compiler/code_emitter.h"
#include "compiler/error_listing.h"
#include "compiler/scanner/scanner.h"
#include "compiler/scanner/source_reader.h"
#include "compiler/scopes.h"

namespace vorlan::compiler {

/// Counts one call of a recursive parsing function for as long as it lives, so that no source can use up the
/// stack. Constructs that fill a table as they nest need none.
class NestingGuard {
public:
    explicit NestingGuard(int32_t& depth);
    ~NestingGuard() { --depth_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    int32_t& depth_;
};

struct Parser {
    /// Reads the first symbol.
    Parser(InputFile& srcFile, ErrorListing& listing, ProgramTables& programTables);
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    bool At(SymbolSet symbols) const { return symbols.Contains(scanner.CurSymbol); }
    void ReadSymbol() { scanner.ReadSymbol(); }
    /// Passes the current symbol if it is the one given.
    bool Accept(Symbol symbol);
    /// Passes the symbol, or lists the error and stays.
    bool Expect(Symbol symbol, CompileError error);

    void ReportError(CompileError error) { source.ReportError(error); }
    /// Lists the error, and skips to one of the symbols.
    void SkipToSet(SymbolSet symbols, CompileError error);
    /// Unless the current symbol is expected, lists the error and skips to a symbol of either set.
    void CheckFollow(SymbolSet expected, SymbolSet resumeAt = {}, CompileError error = UnexpectedSymbol);

    /// The tab entry of the current symbol, an identifier, as Scopes::LookupName finds it.
    int32_t LookupCurrent() { return scopes.LookupName(scanner.CurIdent); }
    /// The same, and passes the identifier.
    int32_t ReadName();

    /// For END, ELSE and UNTIL: when one opens its line, the code before it belongs to the line before.
    void StartLineAtFirstSymbol();

    ProgramTables& tables;
    CodeEmitter code;
    SourceReader source;
    Scanner scanner;
    Scopes scopes;

    /// What may follow the innermost routine or the main program.
    SymbolSet blockFollow;
    int32_t ForallDepth = 0;
    /// The next call is the whole statement of a new process, which evaluates the arguments itself.
    bool ForkCallFlag = false;
    /// The name of the next VAR-block statement's routine.
    std::string VarBlockName = "********00";

    int32_t constantDepth = 0;
    int32_t factorDepth = 0;
    int32_t statementDepth = 0;
};

} // namespace vorlan::compiler
