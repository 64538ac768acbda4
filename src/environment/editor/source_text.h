// Between the bytes of a source file and the text in the editor. Apart from its line ends, which become
// CR LF, a file that is opened and saved again keeps every byte.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace vorlan {

enum class Encoding { utf8, latin1 };

struct SourceText {
    /// "\n" ends a line, and no other character does: the editor and the compiler count the same lines.
    QString text;
    Encoding encoding = Encoding::utf8;
    bool byteOrderMark = false;
};

/// Bytes that are not valid UTF-8 are read as Latin-1.
SourceText DecodeSource(std::string_view bytes);

/// Every line gets its CR LF, also the last. A text that Latin-1 cannot hold is written as UTF-8.
std::string EncodeSource(const SourceText& source);

} // namespace vorlan
