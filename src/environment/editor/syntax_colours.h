// Which colour each character of a program gets. It looks at words alone, so any text will do.
#pragma once

#include <QStringView>

#include <cstdint>
#include <span>

namespace vorlan {

enum class TextStyle : uint8_t {
    plain,
    symbol,
    reservedWord,
    standardName,
    typeName,
    parallelWord,
    stringLiteral,
    comment
};

/// There is one style for each character. What is no symbol, known word, string or comment keeps the style
/// that it has.
void ColourSyntax(QStringView text, std::span<TextStyle> styles);

} // namespace vorlan
