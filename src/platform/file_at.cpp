/*
 * Turns a FileAt into the folder descriptor and name that system calls take, and reads a file's
 * version through them.
 */
#include "platform/file_at.h"

#include "platform/error.h"
#include "platform/temp_folder.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace vorlan {

std::filesystem::path FileAt::Shown() const {
    return folder_ != nullptr ? folder_->Path() / name_ : name_;
}

int FolderDescriptor(const FileAt& file) {
    return file.Folder() != nullptr ? file.Folder()->Descriptor() : AT_FDCWD;
}

FileVersion VersionOf(const FileAt& file) noexcept {
    struct stat status {};
    try {
        const int flags = file.Folder() != nullptr ? AT_SYMLINK_NOFOLLOW : 0;
        if (fstatat(FolderDescriptor(file), file.Name().c_str(), &status, flags) != 0)
            return {};
    } catch (const FileError&) {
        // The check of the temporary folder can raise, which a noexcept function must not let out.
        return {};
    }
    return {status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_size};
}

} // namespace vorlan
