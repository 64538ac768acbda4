// Splits the source into symbols.
#pragma once

#include "compiler/scanner/source_reader.h"
#include "compiler/scanner/symbols.h"

#include <optional>
#include <string>

namespace vorlan::compiler {

class Scanner {
public:
    Scanner(SourceReader& source, std::string& stringPool) : source_(source), stringPool_(stringPool) {}

    void ReadSymbol();

    Symbol CurSymbol = Identifier;
    std::string CurIdent; // as PaddedName gives it
    int32_t CurInt = 0;   // an integer, a character's code, or a string's start in the pool
    double CurReal = 0;
    int32_t CurStringLength = 0;

private:
    std::optional<Symbol> Scan();
    Symbol ScanWord();
    Symbol ScanNumber();
    Symbol ScanReal(int64_t wholeDigits);
    int64_t ScanExponent();
    void ScaleReal(int64_t wholeDigits, int64_t exponent);
    Symbol ScanString();
    std::string ScanQuotedText();
    Symbol ScanAfterPeriod();
    void SkipComment();

    SourceReader& source_;
    std::string& stringPool_;
};

} // namespace vorlan::compiler
