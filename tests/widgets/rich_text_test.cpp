#include "support/qt/widget_access.h"
#include "widgets/rich_text.h"

#include <gmock/gmock.h>

namespace vorlan {
namespace {

TEST(RichText, WritesEscapesThatOtherReadersKnow) {
    const std::string document = WriteRichText(u"a{b}\\\n\t\u00E9\uFFFD");
    EXPECT_TRUE(IsRichText(document));
    EXPECT_THAT(document, testing::EndsWith(" a\\{b\\}\\\\\\par\r\n\\tab \\u233?\\u-3?}\r\n"));
}

TEST(RichText, ReadsBackEveryCharacter) {
    QString text = "  leading blanks\n\n1 digit after a line end\t \\par ?";
    for (int code = 0; code <= 0xFFFF; ++code)
        text += QChar(code);
    EXPECT_TRUE(ReadRichText(WriteRichText(text)) == text);
}

TEST(RichText, ReadsForeignAndDamagedDocuments) {
    const std::pair<std::string_view, QString> cases[] = {
        {R"({\rtf1{\colortbl;\red0;}{\*\generator x;}{\b bold}\line caf\'e9})", "bold\ncaf\u00E9"},
        {R"({\rtf1\uc2\u8364\'80\'80!{\uc0\u65}\u66..})", "\u20AC!AB"},
        {R"({\rtf1 in}out)", "in"},
        {R"({\rtf1 cut\)", "cut"},
        {R"({\rtf1 a\'z)", "a"},
        {R"({\rtf1 a\u99999999999999b\u-)", "ab"},
        {"}}}", ""},
    };
    for (const auto& [document, text] : cases)
        EXPECT_EQ(ReadRichText(document), text) << document;
    EXPECT_EQ(ReadRichText(std::string(1'000'000, '{') + "deep"), "deep");
}

} // namespace
} // namespace vorlan
