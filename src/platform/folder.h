// Making the folders that files are written into.
#pragma once

#include <filesystem>

namespace vorlan {

/// Creates the folder when it is missing, but not its parent.
void EnsureFolder(const std::filesystem::path& folder);

/// The folder's name without a separator at its end, which would make it name a link's target.
std::filesystem::path WithoutSeparator(const std::filesystem::path& folder);

/// Removes a link of the folder's name, never what it leads to, and passes over a failure.
void RemoveLinkInPlaceOf(const std::filesystem::path& folder);

/// Raises the Error of a failed EnsureFolder: "Cannot create " and the folder.
[[noreturn]] void RaiseCannotCreate(const std::filesystem::path& folder);

} // namespace vorlan
