#include "platform/error.h"

#include <cerrno>
#include <string>

namespace vorlan {

FileError FileError::FromErrno(int code) {
    switch (code) {
    case ENOENT:
    case ENOTDIR: return FileError("File not found");
    case EACCES:
    case EPERM: return FileError("File access denied");
    case EROFS: return FileError("The disk is read-only");
    case EISDIR: return FileError("Is a folder, not a file");
    // Opening a device that is missing, or a pipe that nothing reads, for writing.
    case ENXIO:
    case ENODEV: return NotRegularFile();
    case ENOSPC:
    case EDQUOT: return FileError("Disk full");
    // Set by the user's limits (ulimit -f), or the largest file that the disk can hold.
    case EFBIG: return FileError("File larger than the file size limit allows");
    case ELOOP: return FileError("Links in the name lead round in a loop");
    case ENAMETOOLONG: return FileError("File name too long");
    case EMFILE:
    case ENFILE: return FileError("Too many open files");
    default: return FileError("I/O error " + std::to_string(code));
    }
}

FileError FileError::BeyondEnd() {
    return FileError("Read beyond end of file");
}

FileError FileError::NotRegularFile() {
    return FileError("Not a regular file");
}

FileError FileError::LineTooLong() {
    return FileError("Line too long");
}

FileError FileError::TooLarge() {
    return FileError("File too large");
}

FileError FileError::About(std::string_view action, const std::filesystem::path& path) const {
    if (what() != cause_)
        return *this;
    return {"Cannot " + std::string(action) + " " + path.string() + ": " + cause_, cause_};
}

} // namespace vorlan
