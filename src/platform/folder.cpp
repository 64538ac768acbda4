#include "platform/folder.h"

#include "platform/error.h"

namespace vorlan {

namespace fs = std::filesystem;

void EnsureFolder(const fs::path& folder) {
    std::error_code failure;
    fs::create_directory(folder, failure);
    if (failure)
        RaiseCannotCreate(folder);
}

void EnsureOwnFolder(const fs::path& folder) {
    // The path may end in a separator, which would make it name the link's target.
    const fs::path name = folder.has_filename() ? folder : folder.parent_path();
    std::error_code failure;
    if (fs::is_symlink(fs::symlink_status(name, failure)) && !fs::remove(name, failure))
        RaiseCannotCreate(folder);
    EnsureFolder(folder);
}

void RaiseCannotCreate(const fs::path& folder) {
    throw Error("Cannot create " + folder.string());
}

} // namespace vorlan
