/*
 * Upper-casing, trimming and conversion between UTF-8 and one-byte characters. FirstUtf8Length is
 * the sole judge of what is well formed: IsWhollyUtf8 and Utf8ToLatin1 step through a text by the
 * lengths it gives and stop at its 0. MachineText builds on both to decide whether a text is
 * converted or kept. Nothing here holds state between calls.
 */
#include "platform/text.h"

namespace vorlan {
namespace {

constexpr bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool IsWhollyUtf8(std::string_view text) {
    while (!text.empty()) {
        const size_t length = FirstUtf8Length(text);
        // A length of 0 would remove nothing, so without this return the loop would not end.
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

} // namespace

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = UpperCase(c);
    return upper;
}

std::string Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

size_t FirstUtf8Length(std::string_view text) {
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    // The range of the second byte excludes the overlong forms, the surrogates and what lies beyond U+10FFFF.
    struct Form {
        unsigned char firstLead, lastLead, lowSecond, highSecond;
        size_t length;
    };
    // Leads 0x80 to 0xC1 and 0xF5 to 0xFF fall in no form and reach the final return of 0.
    constexpr Form Forms[] = {
        {0x00, 0x7F, 0, 0, 1},       {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
        {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3},
        {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4}};
    for (const Form& form : Forms) {
        if (lead < form.firstLead || lead > form.lastLead)
            continue;
        if (form.length == 1)
            return 1;
        // Must come before the reads of text[1] and beyond, since a character may be cut off at
        // the end of the text.
        if (text.size() < form.length)
            return 0;
        const auto second = static_cast<unsigned char>(text[1]);
        if (second < form.lowSecond || second > form.highSecond)
            return 0;
        for (size_t i = 2; i < form.length; ++i) {
            if (!IsContinuation(static_cast<unsigned char>(text[i])))
                return 0;
        }
        return form.length;
    }
    return 0;
}

std::optional<std::string> Utf8ToLatin1(std::string_view text) {
    // 0xC3 0xBF is 255, the last character that fits. For example, 0xC3 0xA9 gives (0x03 << 6) |
    // 0x29 = 0xE9.
    constexpr unsigned char LastTwoByteLeadInLatin1 = 0xC3;
    std::string bytes;
    while (!text.empty()) {
        const size_t length = FirstUtf8Length(text);
        const auto lead = static_cast<unsigned char>(text[0]);
        if (length == 1)
            bytes += text[0];
        else if (length == 2 && lead <= LastTwoByteLeadInLatin1)
            bytes += static_cast<char>(((lead & 0x1F) << 6) | (static_cast<unsigned char>(text[1]) & 0x3F));
        else
            return std::nullopt;
        text.remove_prefix(length);
    }
    return bytes;
}

std::string MachineText(std::string_view text) {
    // The four bytes C3 83 C2 A9 convert to C3 A9, which is UTF-8 again, so that text is returned
    // unconverted.
    std::optional<std::string> bytes = Utf8ToLatin1(text);
    // Bytes equal to the text are ASCII, which reads the same either way.
    if (!bytes || (*bytes != text && IsWhollyUtf8(*bytes)))
        return std::string(text);
    return *std::move(bytes);
}

} // namespace vorlan
