#include "environment/editor/source_text.h"

#include "platform/text.h"
#include "widgets/text_conversion.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace vorlan {
namespace {

constexpr std::string_view Utf8Mark = ByteOrderMark;
constexpr std::string_view Utf16LeMark = "\xFF\xFE";
constexpr std::string_view Utf16BeMark = "\xFE\xFF";

/// A Qt document would start a new line at each of these characters. While they are in the editor, a lone
/// low surrogate stands in for each: no file decodes to one, and it is drawn as an unknown character.
constexpr std::array<char16_t, 5> LineBreakers = {u'\r', u'\u2028', u'\u2029', u'\uFDD0', u'\uFDD1'};
constexpr char16_t FirstStandIn = 0xDC00;

void HideLineBreakers(QString& text) {
    for (size_t i = 0; i < LineBreakers.size(); ++i)
        text.replace(QChar(LineBreakers[i]), QChar(static_cast<char16_t>(FirstStandIn + i)));
}

void RestoreLineBreakers(QString& text) {
    QChar previous;
    for (QChar& c : text) {
        // Below 0xDC00 the difference is negative and becomes a huge index, so one comparison
        // covers both ends of the range. A low surrogate after a high one is half of a real
        // character: in 0xD83D 0xDC00 the second unit stays as it is.
        const auto index = static_cast<size_t>(c.unicode() - FirstStandIn);
        if (index < LineBreakers.size() && !previous.isHighSurrogate())
            c = LineBreakers[index];
        previous = c;
    }
}

std::string_view MarkOf(Encoding encoding) {
    switch (encoding) {
    case Encoding::utf16le: return Utf16LeMark;
    case Encoding::utf16be: return Utf16BeMark;
    case Encoding::utf8:
    case Encoding::latin1: break;
    }
    // Serves latin1 too: a file may begin with this mark although the rest is not UTF-8, and the
    // mark is then kept as well.
    return Utf8Mark;
}

Encoding EncodingOf(std::string_view bytes) {
    if (bytes.starts_with(Utf16LeMark))
        return Encoding::utf16le;
    if (bytes.starts_with(Utf16BeMark))
        return Encoding::utf16be;
    if (bytes.starts_with(Utf8Mark))
        bytes.remove_prefix(Utf8Mark.size());
    return IsUtf8(bytes) ? Encoding::utf8 : Encoding::latin1;
}

QStringDecoder::Encoding DecoderOf(Encoding encoding) {
    switch (encoding) {
    case Encoding::latin1: return QStringDecoder::Latin1;
    case Encoding::utf16le: return QStringDecoder::Utf16LE;
    case Encoding::utf16be: return QStringDecoder::Utf16BE;
    case Encoding::utf8: break;
    }
    return QStringDecoder::Utf8;
}

/// The text with its line ends and line breakers as a file holds them.
QString FileText(QString text) {
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
    RestoreLineBreakers(text);
    return text.replace("\n", "\r\n");
}

std::string Encoded(const QString& text, Encoding encoding) {
    switch (encoding) {
    case Encoding::latin1: {
        std::optional<std::string> bytes = Utf8ToLatin1(text.toStdString());
        // The bytes are used only if they give the same text back; otherwise the text goes out as
        // UTF-8.
        if (bytes && ToQString(*bytes) == text)
            return *std::move(bytes);
        break;
    }
    case Encoding::utf16le:
    case Encoding::utf16be: {
        QStringEncoder encoder(encoding == Encoding::utf16le ? QStringEncoder::Utf16LE
                                                             : QStringEncoder::Utf16BE);
        return QByteArray(encoder.encode(text)).toStdString();
    }
    case Encoding::utf8: break;
    }
    return text.toStdString();
}

} // namespace

SourceText DecodeSource(std::string_view bytes) {
    SourceText source{.encoding = EncodingOf(bytes), .bytes = std::string(bytes)};
    const std::string_view mark = MarkOf(source.encoding);
    source.byteOrderMark = bytes.starts_with(mark);
    if (source.byteOrderMark)
        bytes.remove_prefix(mark.size());

    // A second mark stays in the text, so that it is written again.
    QStringDecoder decoder(DecoderOf(source.encoding), QStringDecoder::Flag::ConvertInitialBom);
    source.text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    source.text.replace("\r\n", "\n");
    if (!source.text.contains(u'\n'))
        source.text.replace(u'\r', u'\n');
    HideLineBreakers(source.text);
    return source;
}

SourceText EncodeSource(const SourceText& file, const QString& text) {
    // Encoding again would make each line end "\r\n" and add one at the end if it was absent;
    // returning the kept bytes spares an unchanged file that.
    if (text == file.text && !file.bytes.empty())
        return file;
    const std::string mark(file.byteOrderMark ? MarkOf(file.encoding) : "");
    SourceText written = file;
    written.text = text;
    written.bytes = mark + Encoded(FileText(text), file.encoding);
    return written;
}

std::string CompilerBytes(const QString& text) {
    // Goes through UTF-8 whatever the file's encoding was, and puts no mark in front.
    return MachineText(FileText(text).toStdString());
}

} // namespace vorlan
