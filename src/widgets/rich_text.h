// Unformatted text to and from the rich-text format (RTF), which Qt does not know. Lines end with "\n".
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace vorlan {

/// A document of ASCII characters that holds the text in Courier New.
std::string WriteRichText(QStringView text);

bool IsRichText(std::string_view bytes);

/// The text of a document, without its formatting. Any bytes will do: what makes no sense is skipped.
QString ReadRichText(std::string_view bytes);

} // namespace vorlan
