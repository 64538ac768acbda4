/*
 * Completes the session's files before handing each call to the wrapped boxes, whose answer
 * InputBox returns unchanged.
 */
#include "simulator/completing_boxes.h"

namespace vorlan {

void CompletingBoxes::ShowBox(BoxKind kind, const std::string& text) {
    session_.CompleteFiles();
    boxes_.ShowBox(kind, text);
}

std::optional<std::string> CompletingBoxes::InputBox(const std::string& caption, const std::string& prompt) {
    session_.CompleteFiles();
    return boxes_.InputBox(caption, prompt);
}

} // namespace vorlan
