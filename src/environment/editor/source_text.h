// Between the bytes of a source file and the text in the editor. A text that is saved as it was read gets
// back the bytes that it was read from; a changed one gets the file's encoding and a CR LF for each line.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace vorlan {

enum class Encoding { utf8, latin1, utf16le, utf16be };

struct SourceText {
    /// "\n" ends a line, and no other character does: the editor and the compiler count the same lines.
    QString text;
    Encoding encoding = Encoding::utf8;
    bool byteOrderMark = false;
    /// The bytes that the text was read from or written as; empty for a text that has no file.
    std::string bytes;
};

/// A file that begins with a UTF-16 byte order mark is read as UTF-16. Other bytes that are not valid UTF-8
/// are read as Latin-1. When the file ends its lines by CR alone, with no LF anywhere, each CR ends a line.
SourceText DecodeSource(std::string_view bytes);

/// The text as the file should now hold it. The text of the file gives back its bytes. Any other text gets
/// the file's encoding and byte order mark, and a CR LF for every line, also the last; a text that Latin-1
/// cannot hold is written as UTF-8.
SourceText EncodeSource(const SourceText& file, const QString& text);

/// The bytes that the compiler reads, with no byte order mark and a CR LF for each line: the MachineText of
/// the text, so that each character of a string or a CHAR is one byte whatever the file holds.
std::string CompilerBytes(const QString& text);

} // namespace vorlan
