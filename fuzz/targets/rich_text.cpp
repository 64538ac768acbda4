// The input is read as a rich-text document. That text, and the input itself, must survive being written.
#include "widgets/rich_text.h"

#include "targets/targets.h"

#include <stdexcept>

namespace vorlan::fuzz {
namespace {

void CheckRoundTrip(const QString& text) {
    const std::string document = WriteRichText(text);
    if (!IsRichText(document) || ReadRichText(document) != text)
        throw std::logic_error("The text has changed in " + document);
}

class RichTextTarget : public Target {
public:
    void Try(std::string_view input) override {
        CheckRoundTrip(ReadRichText(input));
        CheckRoundTrip(QString::fromUtf8(input.data(), std::ssize(input)));
    }

    Inputs Seeds() override {
        return {{"written", WriteRichText(u"BEGIN\n\t{ \\ } \u00e9\u20ac\uffff\nEND.")},
                {"foreign", R"({\rtf1{\colortbl;\red0;}{\*\generator x;}\uc2\u-3?? \'e9\~\line{\b a}\tab\)"
                            "\n\\par}"}};
    }
};

} // namespace

std::unique_ptr<Target> MakeRichTextTarget() {
    return std::make_unique<RichTextTarget>();
}

} // namespace vorlan::fuzz
