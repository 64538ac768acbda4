/*
 * Serves the source out of a one-line buffer: NextSourceChar steps through SourceLine and, when
 * that is used up, closes the old line before it reads the next.
 */
#include "compiler/scanner/source_reader.h"

#include "compiler/compiler.h"

#include <algorithm>

namespace vorlan::compiler {

void SourceReader::NextSourceChar() {
    // SourceLine starts out empty, so the very first call passes through EndLine and BeginLine
    // too.
    if (LinePos == SourceLine.size()) {
        if (srcFile_.Eof()) {
            listing_.ReportIncompleteProgram();
            throw CompileAborted();
        }
        EndLine();
        BeginLine();
    }
    CurChar = SourceLine[LinePos++];
}

bool SourceReader::Accept(char c) {
    if (CurChar != c)
        return false;
    NextSourceChar();
    return true;
}

void SourceReader::CountSymbol(Symbol symbol) {
    ++LineSymbolCount;
    if (LineMarkSymbols.Contains(symbol))
        ++LineMarkCount;
}

void SourceReader::EndLine() {
    listing_.EndLine();
    // Relies on the counts of the line just finished, so it must precede BeginLine, which clears
    // them.
    if (LineMarkCount > 0 && code_.InstructionsOnLine() == 0)
        code_.GenInstr(Opcode::linemark);
}

void SourceReader::BeginLine() {
    code_.BeginLine();
    ++LineCount;
    LineSymbolCount = 0;
    LineMarkCount = 0;
    LinePos = 0;
    SourceLine = srcFile_.ReadLine() + ' ';
    std::replace(SourceLine.begin(), SourceLine.end(), '\t', ' ');
}

} // namespace vorlan::compiler
