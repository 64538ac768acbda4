/*
 * Creates folders and removes links that stand in their place.
 */
#include "platform/folder.h"

#include "platform/error.h"

namespace vorlan {

namespace fs = std::filesystem;

void EnsureFolder(const fs::path& folder) {
    std::error_code failure;
    // A folder that exists already sets no error.
    fs::create_directory(folder, failure);
    if (failure)
        RaiseCannotCreate(folder);
}

fs::path WithoutSeparator(const fs::path& folder) {
    // "/a/b/" has no filename, so its parent path, "/a/b", is the name wanted; "/a/b" is returned
    // unchanged.
    return folder.has_filename() ? folder : folder.parent_path();
}

void RemoveLinkInPlaceOf(const fs::path& folder) {
    const fs::path name = WithoutSeparator(folder);
    std::error_code ignored;
    if (fs::is_symlink(fs::symlink_status(name, ignored)))
        fs::remove(name, ignored);
}

void RaiseCannotCreate(const fs::path& folder) {
    throw Error("Cannot create " + folder.string());
}

} // namespace vorlan
