#include "widgets/text_conversion.h"

#include <QFile>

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

} // namespace vorlan
