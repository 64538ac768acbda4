#include "platform/error.h"

#include <cerrno>
#include <string>

namespace vorlan {

FileError FileError::FromErrno(int code) {
    switch (code) {
    case ENOENT:
    case ENOTDIR: return FileError("File not found");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return FileError("File access denied");
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileError("Disk full");
    case EMFILE:
    case ENFILE: return FileError("Too many open files");
    default: return FileError("I/O error " + std::to_string(code));
    }
}

FileError FileError::BeyondEnd() {
    return FileError("Read beyond end of file");
}

} // namespace vorlan
