/*
 * Converts between Qt's UTF-16 strings and byte strings, decoding file text leniently and paths
 * without loss. PathText and ToPath are each other's reverse, by way of lone surrogates for stray
 * bytes. ToolkitPath and FromToolkitPath build on them to exchange the current folder for the
 * system's link to it and back; both look that folder up anew, so it must not change in between.
 */
#include "widgets/text_conversion.h"

#include "platform/number_text.h"
#include "platform/text.h"

#include <QFile>

#include <algorithm>

namespace vorlan {
namespace {

QByteArrayView View(std::string_view bytes) {
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

} // namespace

bool IsUtf8(std::string_view bytes) {
    return View(bytes).isValidUtf8();
}

QString ToQString(std::string_view bytes) {
    return IsUtf8(bytes) ? QString::fromUtf8(View(bytes)) : QString::fromLatin1(View(bytes));
}

namespace {

// A byte that no UTF-8 sequence holds stands in a path's text as a lone low surrogate of this range, which no
// valid text holds, so that the path comes back from its text as it was.
constexpr char16_t FirstStrayByte = 0xDC80;
constexpr char16_t LastStrayByte = 0xDCFF;
// Byte 0xE9 becomes 0xDCE9. Bytes below 0x80 are valid UTF-8 by themselves, so the range starts at
// 0xDC80.
constexpr char16_t StrayByteBase = 0xDC00;

bool IsStrayByte(const QString& text, qsizetype at) {
    const char16_t unit = text[at].unicode();
    // After a high surrogate the unit is half of a real character: U+1F480 is 0xD83D 0xDC80, and
    // its second half is no stray byte.
    return unit >= FirstStrayByte && unit <= LastStrayByte && (at == 0 || !text[at - 1].isHighSurrogate());
}

} // namespace

QString PathText(const std::filesystem::path& path) {
    std::string_view bytes = path.native();
    if (IsUtf8(bytes))
        return QString::fromUtf8(View(bytes));
    QString text;
    while (!bytes.empty()) {
        // A length of 0 is taken to mean that no character starts here, and one byte is then
        // consumed as a stray.
        if (const size_t length = FirstUtf8Length(bytes)) {
            text += QString::fromUtf8(View(bytes.substr(0, length)));
            bytes.remove_prefix(length);
        } else {
            text += QChar(static_cast<char16_t>(StrayByteBase + static_cast<unsigned char>(bytes.front())));
            bytes.remove_prefix(1);
        }
    }
    return text;
}

std::filesystem::path ToPath(const QString& text) {
    std::string bytes;
    qsizetype runStart = 0;
    // Runs one step past the end to write out the last run. For "a", 0xDCE9, "b" it writes "a" and
    // the byte 0xE9 at 1, then "b" at 3.
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !IsStrayByte(text, at))
            continue;
        bytes += text.sliced(runStart, at - runStart).toUtf8().toStdString();
        if (at < text.size())
            bytes += static_cast<char>(text[at].unicode() - StrayByteBase);
        runStart = at + 1;
    }
    return bytes;
}

namespace {

constexpr char CurrentFolderLink[] = "/proc/self/cwd";

} // namespace

QString ToolkitPath(const QString& path) {
    const std::filesystem::path bytes = ToPath(path);
    std::error_code unknown;
    const std::filesystem::path current = std::filesystem::current_path(unknown);
    if (IsUtf8(bytes.native()) || unknown)
        return path;
    const std::filesystem::path inside = bytes.lexically_relative(current);
    // Empty when the path is relative, as the current folder is absolute; ".." first when it lies
    // outside that folder.
    if (inside.empty() || *inside.begin() == "..")
        return path;
    return inside == "." ? CurrentFolderLink : PathText(CurrentFolderLink / inside);
}

QString FromToolkitPath(const QString& text) {
    const QString link = CurrentFolderLink;
    std::error_code unknown;
    const std::filesystem::path current = std::filesystem::current_path(unknown);
    // The slash is part of the test, so that a longer name such as "/proc/self/cwd2" is not taken
    // for the link.
    if (unknown || !(text == link || text.startsWith(link + '/')))
        return text;
    // The slash is cut off as well, since joining an absolute path would replace the current
    // folder.
    return text == link ? PathText(current) : PathText(current / ToPath(text.mid(link.size() + 1)));
}

QString RealText(double value) {
    return QString::fromStdString(GeneralReal(value));
}

QString PlainTextOf(std::string_view bytes) {
    QString text;
    while (!bytes.empty()) {
        // Without a newline find() gives the largest value, and the minimum then takes all that is
        // left: "ab\nc" is cut into lengths 3 and 1.
        const size_t length = std::min(bytes.find('\n'), bytes.size() - 1) + 1;
        text += ToQString(bytes.substr(0, length));
        bytes.remove_prefix(length);
    }
    return text.replace("\r\n", "\n");
}

QString WithNewlines(QString documentText) {
    return documentText.replace(QChar::ParagraphSeparator, u'\n');
}

} // namespace vorlan
