#include "compiler/error_listing.h"

#include <algorithm>

namespace vorlan::compiler {
namespace {

constexpr size_t QuietColumns = 3;

} // namespace

void ErrorListing::ReportError(CompileError error, int32_t lineNumber, std::string_view sourceLine,
                               size_t column) {
    if (ErrorPos == 0) {
        sourceLine.remove_prefix(std::min(sourceLine.find_first_not_of(' '), sourceLine.size()));
        errorFile_.Write("(" + std::to_string(lineNumber) + "):  ");
        errorFile_.Write(sourceLine);
        errorFile_.Write(" :");
    }
    if (column > ErrorPos) {
        errorFile_.Write(" * ");
        errorFile_.Write(ErrorMessageText(error));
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
