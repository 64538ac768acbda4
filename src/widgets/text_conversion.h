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

} // namespace vorlan
