#include "widgets/text_conversion.h"

#include "platform/number_text.h"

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

QString PathText(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

std::filesystem::path ToPath(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

QString RealText(double value) {
    return QString::fromStdString(GeneralReal(value));
}

QString PlainTextOf(std::string_view bytes) {
    QString text;
    while (!bytes.empty()) {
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
