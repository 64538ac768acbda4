#include "widgets/safe_save.h"

#include "platform/error.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace vorlan {
namespace {

/// Qt keeps the cause of a failure only as its text. The refusals that it words itself are of access, but
/// for a folder in the file's place.
int CauseOf(const QSaveFile& file) {
    if (QFileInfo(file.fileName()).isDir())
        return EISDIR;
    constexpr int HighestCause = EHWPOISON;
    for (int cause = 1; cause <= HighestCause; ++cause) {
        if (file.errorString() == qt_error_string(cause))
            return cause;
    }
    return EACCES;
}

/// A write that gets only part of the way does not say why; the next one does.
bool WriteAll(QSaveFile& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const qint64 count = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (count <= 0)
            return false;
        bytes.remove_prefix(count);
    }
    return true;
}

} // namespace

void SaveSafely(const QString& path, std::string_view bytes) {
    QSaveFile file(path);
    // Unbuffered, as commit() overlooks a failure in writing out the buffer.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteAll(file, bytes) || !file.commit())
        throw FileError::FromErrno(CauseOf(file));
}

} // namespace vorlan
