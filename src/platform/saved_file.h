// Saving the user's files, where a failure must not cost the old content, and the file stays the one that it
// was: with its owner, its group, its permissions and its other links.
#pragma once

#include <filesystem>
#include <string_view>

namespace vorlan {

/// Raises FileError when the name is anything but a file or nothing, and never opens it: a pipe would wait
/// for a reader, and a device or a folder is no file of the user's. A link counts as what it leads to.
void RefuseAllButFileOrNothing(const std::filesystem::path& path);

/// Replaces the file's content with the bytes, or raises FileError and leaves it as it was. The new content
/// is written beside the file and then put in its place. Where that cannot be done, the file is written in
/// place: where no file can be made beside it (a read-only folder), and where the new file could not have the
/// old one's owner or group, or its other links. Room for the new content is reserved first, so that a full
/// disk or the file size limit leaves the file whole. Where the disk cannot reserve room, or needs new room
/// to write over what it holds (copy on write), or fails, a failure part-way loses the earlier content, and
/// says so.
void SaveSafely(const std::filesystem::path& path, std::string_view bytes);

} // namespace vorlan
