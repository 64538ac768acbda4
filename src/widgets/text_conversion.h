// Between Qt's strings and the byte strings and paths of the layers below.
#pragma once

#include <QString>

#include <filesystem>
#include <string_view>

namespace vorlan {

bool IsUtf8(std::string_view bytes);

/// Reads the bytes as UTF-8, or as Latin-1 when they are not valid UTF-8.
QString ToQString(std::string_view bytes);

/// A path is bytes, and the system does not ask that they be UTF-8. A byte that is not part of UTF-8 stands
/// in the text as a character that no valid text holds, so that ToPath gives back every path as it was; the
/// toolkit's own file code cannot open such a text, and shows the character as an unknown one.
QString PathText(const std::filesystem::path& path);
std::filesystem::path ToPath(const QString& text);

/// A text of the path that the toolkit's file dialogs can open. They cannot hold a name that is not UTF-8,
/// but the current folder, where the program was started, also has a name that is: that of the system's link
/// to it. Other paths are left as they are.
QString ToolkitPath(const QString& path);
/// The text of the path for which ToolkitPath gave this one.
QString FromToolkitPath(const QString& text);

/// The general form of GeneralReal.
QString RealText(double value);

/// The text of a file, with "\n" for its line ends. Each line is decoded by itself, as ToQString does it.
QString PlainTextOf(std::string_view bytes);

/// Text from a Qt document, with "\n" for its paragraph ends and every other character as it stands.
QString WithNewlines(QString documentText);

} // namespace vorlan
