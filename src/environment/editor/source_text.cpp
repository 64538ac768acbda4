#include "environment/editor/source_text.h"

#include "platform/text.h"
#include "widgets/text_conversion.h"

#include <QStringDecoder>

#include <array>

namespace vorlan {
namespace {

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
        const auto index = static_cast<size_t>(c.unicode() - FirstStandIn);
        if (index < LineBreakers.size() && !previous.isHighSurrogate())
            c = LineBreakers[index];
        previous = c;
    }
}

} // namespace

SourceText DecodeSource(std::string_view bytes) {
    SourceText source;
    source.byteOrderMark = bytes.starts_with(ByteOrderMark);
    if (source.byteOrderMark)
        bytes.remove_prefix(ByteOrderMark.size());
    source.encoding = IsUtf8(bytes) ? Encoding::utf8 : Encoding::latin1;

    QStringDecoder decoder(source.encoding == Encoding::utf8 ? QStringDecoder::Utf8 : QStringDecoder::Latin1,
                           QStringDecoder::Flag::ConvertInitialBom);
    source.text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    source.text.replace("\r\n", "\n");
    HideLineBreakers(source.text);
    return source;
}

std::string EncodeSource(const SourceText& source) {
    QString text = source.text;
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
    RestoreLineBreakers(text);
    text.replace("\n", "\r\n");

    const std::string mark(source.byteOrderMark ? ByteOrderMark : "");
    const std::string utf8 = text.toStdString();
    if (source.encoding == Encoding::latin1) {
        const std::optional<std::string> bytes = Utf8ToLatin1(utf8);
        if (bytes && ToQString(*bytes) == text)
            return mark + *bytes;
    }
    return mark + utf8;
}

} // namespace vorlan
