// Hands out the source one character at a time, and does what is due between two lines.
#pragma once

#include "compiler/code_emitter.h"
#include "compiler/error_listing.h"
#include "compiler/scanner/symbols.h"
#include "platform/input_file.h"

#include <string>

namespace vorlan::compiler {

/// Every line gets a blank at its end. So no symbol spans two lines, and looking at the character after a
/// symbol never starts the next line.
class SourceReader {
public:
    SourceReader(InputFile& srcFile, ErrorListing& listing, CodeEmitter& code)
        : srcFile_(srcFile), listing_(listing), code_(code) {}

    char CurChar = ' ';

    /// Raises CompileAborted at the end of the source, which a complete program never reaches.
    void NextSourceChar();
    /// Passes the current character if it is the one given.
    bool Accept(char c);
    bool AtFirstColumn() const { return LinePos == 1; }

    /// Lists the error at the current column.
    void ReportError(CompileError error) { listing_.ReportError(error, LineCount, SourceLine, LinePos); }

    void CountSymbol(Symbol symbol);
    void ForgetLineMarks() { LineMarkCount = 0; }
    bool AtFirstSymbolOfLine() const { return LineSymbolCount == 1; }

private:
    void EndLine();
    void BeginLine();

    InputFile& srcFile_;
    ErrorListing& listing_;
    CodeEmitter& code_;

    std::string SourceLine;
    size_t LinePos = 0; // the column of CurChar, from 1
    int32_t LineCount = 0;
    size_t LineSymbolCount = 0;
    size_t LineMarkCount = 0;
};

} // namespace vorlan::compiler
