/*
 * Gathers the errors of one source line on one listing line, and reads the line number back from
 * it. ErrorPos tells whether the line has been opened and which columns are muted, until EndLine
 * resets it.
 */
#include "compiler/error_listing.h"

#include "platform/number_text.h"

#include <algorithm>

namespace vorlan::compiler {
namespace {

constexpr size_t QuietColumns = 3;

} // namespace

// A line about an error begins with the number of its source line in brackets.
int32_t SourceLineOfListing(std::string_view listingLine) {
    const size_t close = listingLine.find(')');
    if (!listingLine.starts_with('(') || close == std::string_view::npos)
        return 0;
    return ParseInt(listingLine.substr(1, close - 1)).value_or(0);
}

void ErrorListing::ReportError(CompileError error, int32_t lineNumber, std::string_view sourceLine,
                               size_t column) {
    if (ErrorPos == 0) {
        // A line of blanks gives npos, which the minimum cuts to the line's length, so the whole
        // line is dropped.
        sourceLine.remove_prefix(std::min(sourceLine.find_first_not_of(' '), sourceLine.size()));
        errorFile_.Write("(" + std::to_string(lineNumber) + "):  ");
        errorFile_.Write(sourceLine);
        errorFile_.Write(" :");
    }
    if (column > ErrorPos) {
        errorFile_.Write(" * ");
        errorFile_.Write(ErrorMessageText(error));
        // An error at column 10 mutes columns up to 13; the next one listed is at 14 or beyond.
        ErrorPos = column + QuietColumns;
        clean_ = false;
    }
}

void ErrorListing::EndLine() {
    if (ErrorPos != 0)
        errorFile_.WriteLine();
    ErrorPos = 0;
}

void ErrorListing::ReportIncompleteProgram() {
    errorFile_.WriteLine();
    errorFile_.WriteLine(" PROGRAM INCOMPLETE");
}

} // namespace vorlan::compiler
