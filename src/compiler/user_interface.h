// How the compiler and the simulator reach the user, whether a window or the test driver stands behind it.
#pragma once

#include <optional>
#include <string>

namespace vorlan {

class OutputForm {
public:
    virtual ~OutputForm() = default;

    virtual void AddLine(const std::string& line) = 0;
    /// Gives the form the input focus, when it is showing.
    virtual void Focus() = 0;
};

enum class BoxKind { plain, warning, error };

/// Modal boxes. A CR in a text starts a new line.
class Boxes {
public:
    virtual ~Boxes() = default;

    virtual void ShowBox(BoxKind kind, const std::string& text) = 0;
    /// The text entered, in UTF-8, or nothing when the box is cancelled.
    virtual std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt) = 0;
};

} // namespace vorlan
