#include "platform/folder.h"

#include "platform/error.h"

namespace vorlan {

void EnsureFolder(const std::filesystem::path& folder) {
    std::error_code failure;
    std::filesystem::create_directory(folder, failure);
    if (failure)
        RaiseCannotCreate(folder);
}

void RaiseCannotCreate(const std::filesystem::path& folder) {
    throw Error("Cannot create " + folder.string());
}

} // namespace vorlan
