#include "widgets/safe_save.h"

#include "platform/error.h"
#include "widgets/text_conversion.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace vorlan {
namespace {

/// Qt keeps the cause of a failure only as its text. The refusals that it words itself are of access, but
/// for a folder in the file's place.
int CauseOf(const QFileDevice& file) {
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
bool WriteAll(QFileDevice& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const qint64 count = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (count <= 0)
            return false;
        bytes.remove_prefix(count);
    }
    return true;
}

/// False when the file cannot be opened, which leaves it as it was. Raises when the writing fails part-way.
bool WriteInPlace(const QString& path, std::string_view bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    if (!WriteAll(file, bytes) || !file.flush()) {
        const int cause = CauseOf(file);
        throw FileError(std::string(FileError::FromErrno(cause).what()) +
                        "\nThe file could be written only in part, and its earlier content is lost.");
    }
    return true;
}

} // namespace

void SaveSafely(const QString& path, std::string_view bytes) {
    // The toolkit's file code takes a path as a text, which it must be able to hold.
    const QString openable = ToolkitPath(path);
    QSaveFile file(openable);
    // Unbuffered, as commit() overlooks a failure in writing out the buffer.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (!WriteAll(file, bytes) || !file.commit())
            throw FileError::FromErrno(CauseOf(file));
        return;
    }
    // Where no file may be made beside it, as in a folder that is read-only, a file that exists is written in
    // place. Nothing else is: a name of any other kind may wait for a reader, or be a folder; and a disk that
    // is full would cut the writing short.
    const int cause = CauseOf(file);
    const bool refused = cause == EACCES || cause == EPERM;
    if (!refused || !QFileInfo(openable).isFile() || !WriteInPlace(openable, bytes))
        throw FileError::FromErrno(cause);
}

} // namespace vorlan
