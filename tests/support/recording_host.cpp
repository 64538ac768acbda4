/*
 * Writes boxes into the same transcript as the output lines, and takes the text of input boxes
 * from the answers queue.
 */
#include "support/recording_host.h"

namespace vorlan::test {

void RecordingHost::ShowBox(BoxKind kind, const std::string& text) {
    std::string line(BoxPrefix);
    for (const char c : text) {
        // Keeps a box on one line: "a\rb" becomes "[box] a | b".
        if (c == '\r')
            line += " | ";
        else
            line += c;
    }
    transcript.push_back(line);
    lastBoxKind = kind;
}

std::optional<std::string> RecordingHost::InputBox(const std::string& /*caption*/,
                                                   const std::string& prompt) {
    // The prompt is recorded first, so a cancelled box shows in the transcript too.
    ShowBox(BoxKind::plain, prompt);
    if (answers.empty())
        return std::nullopt;
    std::string answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

Lines PrintedLines(const Lines& transcript) {
    Lines printed = transcript;
    std::erase_if(printed,
                  [](const std::string& line) { return line.empty() || line.starts_with(BoxPrefix); });
    return printed;
}

} // namespace vorlan::test
