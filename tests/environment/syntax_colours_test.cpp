/*
 * Checks the colouring of source text by turning the style of each character into a letter, so
 * that the expected colours stand as a string as long as the text.
 */
#include "environment/editor/syntax_colours.h"

#include <QString>
#include <gtest/gtest.h>

namespace vorlan {
namespace {

/// One letter for each character, in the order of TextStyle.
std::string Styles(const QString& text) {
    std::vector<TextStyle> styles(text.size());
    ColourSyntax(text, styles);
    std::string letters;
    for (const TextStyle style : styles)
        letters += ".+RNTPsc"[static_cast<int>(style)];
    return letters;
}

// In the fourth case the doubled quote stays inside the string, giving seven s, while the last
// quote has no partner and is coloured as a symbol.
TEST(SyntaxColours, WordsStringsAndComments) {
    const std::pair<const char*, const char*> cases[] = {
        {"BEGIN Begin beginning end2", "RRRRR.RRRRR..............."},
        {"my_end:=%SELF div x%y", "..+...++NNNNN.NNN...."},
        {"forall c:Channel self", "PPPPPP..+TTTTTTT....."},
        {"'if''s' if 'x", "sssssss.RR.+."},
        {"(* if\n'a' *) {if}", "cccccccccccc.+RR+"},
        {"(*) do (* do", "ccc.RR.++.RR"},
        {"'(*' do *)", "sccccccccc"},
    };
    for (const auto& [text, styles] : cases)
        EXPECT_EQ(Styles(text), styles) << text;
}

} // namespace
} // namespace vorlan
