// The error listing: one line for each source line with errors.
#pragma once

#include "compiler/compile_error.h"
#include "platform/output_file.h"

#include <cstdint>
#include <string_view>

namespace vorlan::compiler {

/// The source line that a line of the listing is about, or 0 when it names none.
int32_t SourceLineOfListing(std::string_view listingLine);

class ErrorListing {
public:
    explicit ErrorListing(OutputFile& errorFile) : errorFile_(errorFile) {}

    /// Lists the error, unless it lies so close to the one before that it is likely to be its consequence.
    void ReportError(CompileError error, int32_t lineNumber, std::string_view sourceLine, size_t column);
    /// Called between two source lines.
    void EndLine();
    void ReportIncompleteProgram();

    bool IsClean() const { return clean_; }

private:
    OutputFile& errorFile_;
    size_t ErrorPos = 0; // errors up to this column are not listed; 0 while the line has none
    bool clean_ = true;
};

} // namespace vorlan::compiler
