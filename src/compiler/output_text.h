// Builds the lines of the output form, piece by piece.
#pragma once

#include "compiler/user_interface.h"
#include "platform/output_file.h"

#include <string>
#include <string_view>

namespace vorlan {

/// Whether a text is the running program's own, which is copied into the program output file.
enum class Echo : bool { off, on };

class OutputText {
public:
    OutputText(OutputForm& form, Boxes& boxes, OutputFile& resFile)
        : form_(form), boxes_(boxes), resFile_(resFile) {}

    void OutputAppend(std::string_view text, Echo echo = Echo::off);
    /// Appends the text and ends the line, even an empty one.
    void OutputLine(std::string_view text = {}, Echo echo = Echo::off);

    /// The prompt of the "Data Input" box: the line as it stood after the last OutputAppend.
    std::string PromptLine;
    /// Set while a typed value is echoed, so that the echo does not become the next prompt.
    bool EchoingInput = false;

private:
    OutputForm& form_;
    Boxes& boxes_;
    OutputFile& resFile_;
    std::string PendingLine;
};

} // namespace vorlan
