/*
 * Gathers pieces of text in PendingLine until OutputLine hands the whole line to the form and
 * starts an empty one.
 */
#include "compiler/output_text.h"

namespace vorlan {
namespace {

constexpr size_t MaxLineLength = 255;
constexpr size_t ShortenedPromptLength = 250;

} // namespace

void OutputText::OutputAppend(std::string_view text, Echo echo) {
    if (echo == Echo::on)
        resFile_.Write(text);
    // A piece that would take the line past 255 characters is left out of it whole, though an
    // echoed one has already gone to the file.
    const bool fits = PendingLine.size() + text.size() <= MaxLineLength;
    if (fits)
        PendingLine += text;
    else
        boxes_.ShowBox(BoxKind::plain, "String too long!");

    if (EchoingInput)
        PromptLine.clear();
    else if (fits)
        PromptLine = PendingLine;
    else
        PromptLine = PendingLine.substr(0, ShortenedPromptLength) + "...";
}

void OutputText::OutputLine(std::string_view text, Echo echo) {
    PendingLine += text;
    if (echo == Echo::on)
        resFile_.WriteLine(text);
    form_.AddLine(PendingLine);
    PendingLine.clear();
}

} // namespace vorlan
