// Small operations on byte strings. They know ASCII and UTF-8 only, so no locale changes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorlan {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

/// What may follow the first character of an identifier.
constexpr bool IsNameCharacter(char c) {
    return IsLetter(c) || IsDigit(c) || c == '_';
}

/// A blank or a control character, line ends included.
constexpr bool IsSpace(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

constexpr char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string UpperCase(std::string_view text);

/// The text without the spaces at both ends.
std::string Trim(std::string_view text);

/// The mark that some editors put at the start of a UTF-8 file.
inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// The number of bytes of the UTF-8 character that the text begins with; 0 when it begins with none, as an
/// empty text, a lone continuation byte, an overlong form or a surrogate do.
size_t FirstUtf8Length(std::string_view text);

/// The machine's characters are bytes, and the code of each is its number in Unicode: the set is Latin-1.
/// This gives the UTF-8 text in that set, or nothing when the text is not UTF-8 or holds a character beyond
/// 255.
std::optional<std::string> Utf8ToLatin1(std::string_view text);

/// The bytes that the compiler reads for a UTF-8 text, as the window and the test driver give them: the text
/// in the machine's set where all of it fits, so that each character of a string or a CHAR is one byte. It
/// stays as it is where it does not fit, and where those bytes, being UTF-8 themselves, would be shown as
/// another text. A text that is not UTF-8 is taken to be in the machine's set already.
std::string MachineText(std::string_view text);

} // namespace vorlan
