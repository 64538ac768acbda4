// Saving the user's files, where a failure must not cost the old content.
#pragma once

#include <QString>

#include <string_view>

namespace vorlan {

/// Replaces the file with the bytes, or raises FileError and leaves it as it was. Only where no new file can
/// be made beside it is a file written in place; a failure part-way then loses its earlier content, and says
/// so.
void SaveSafely(const QString& path, std::string_view bytes);

} // namespace vorlan
