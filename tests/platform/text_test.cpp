#include "platform/text.h"

#include <gtest/gtest.h>

#include <optional>

namespace vorlan {
namespace {

TEST(Utf8ToLatin1, TakesTheFirst256CharactersAndNothingElse) {
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"", ""},
        {"a\xC2\x80\xC3\xA9\xC3\xBF", "a\x80\xE9\xFF"},
        {"\xC4\x80", std::nullopt},         // the first character beyond the set
        {"\xE2\x82\xAC", std::nullopt},     // three bytes
        {"\xF0\x9F\x90\x80", std::nullopt}, // four bytes
        {"\xC0\x80", std::nullopt},         // an overlong form of 0
        {"\xC1\xBF", std::nullopt},         // and of 127
        {"\xC3", std::nullopt},             // a character cut short
        {"\xE9t\xE9", std::nullopt},        // Latin-1 already
        {"\xA9", std::nullopt},             // a continuation byte alone
    };
    for (const auto& [utf8, latin1] : cases)
        EXPECT_EQ(Utf8ToLatin1(utf8), latin1) << utf8;
}

TEST(MachineText, IsLatin1WhereThatShowsTheSameText) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"c := '\xC3\xA9'", "c := '\xE9'"},
        {"\xC3\xA9 \xE2\x82\xAC", "\xC3\xA9 \xE2\x82\xAC"}, // a character beyond the set keeps it all
        {"\xE9t\xE9", "\xE9t\xE9"},                         // Latin-1 already
        {"\xC3\x83\xC2\xA9", "\xC3\x83\xC2\xA9"},           // in Latin-1, the UTF-8 of another text
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(MachineText(text), bytes) << text;
}

} // namespace
} // namespace vorlan
