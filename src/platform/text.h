// Small operations on byte strings. They know ASCII only, so no locale changes them.
#pragma once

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

} // namespace vorlan
