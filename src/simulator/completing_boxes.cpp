#include "simulator/completing_boxes.h"

namespace vorlan {

void CompletingBoxes::ShowBox(BoxKind kind, const std::string& text) {
    CompleteFiles();
    boxes_.ShowBox(kind, text);
}

std::optional<std::string> CompletingBoxes::InputBox(const std::string& caption, const std::string& prompt) {
    CompleteFiles();
    return boxes_.InputBox(caption, prompt);
}

void CompletingBoxes::CompleteFiles() {
    session_.recorder.CompleteFiles();
    session_.files.ResFile.Flush();
    session_.files.GraphFile.Flush();
}

} // namespace vorlan
