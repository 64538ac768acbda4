// Between Qt's strings and the byte strings and paths of the layers below.
#pragma once

#include <QString>

#include <filesystem>
#include <string_view>

namespace vorlan {

bool IsUtf8(std::string_view bytes);

/// Reads the bytes as UTF-8, or as Latin-1 when they are not valid UTF-8.
QString ToQString(std::string_view bytes);

QString PathText(const std::filesystem::path& path);
std::filesystem::path ToPath(const QString& text);

/// The general form of GeneralReal.
QString RealText(double value);

/// The text of a file, with "\n" for its line ends. Each line is decoded by itself, as ToQString does it.
QString PlainTextOf(std::string_view bytes);

/// Text from a Qt document, with "\n" for its paragraph ends and every other character as it stands.
QString WithNewlines(QString documentText);

} // namespace vorlan
