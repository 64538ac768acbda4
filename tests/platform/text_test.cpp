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

} // namespace
} // namespace vorlan
