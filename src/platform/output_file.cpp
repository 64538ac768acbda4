#include "platform/output_file.h"

#include "platform/error.h"
#include "platform/input_file.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlan {
namespace {

void RaiseIfFailed(int code) {
    if (code != 0)
        throw FileError::FromErrno(code);
}

// Without O_NONBLOCK, opening a named pipe would wait for a reader for ever.
constexpr int WritingFlags = O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW;
constexpr mode_t ReadAndWriteForAll = 0666;

int CreateInPlaceOfLink(const std::filesystem::path& path) {
    RaiseIfFailed(unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : errno);
    const int descriptor = open(path.c_str(), O_CREAT | O_EXCL | WritingFlags, ReadAndWriteForAll);
    RaiseIfFailed(descriptor >= 0 ? 0 : errno);
    return descriptor;
}

/// Opens the file that has this name and no other. A link, symbolic or hard, is replaced by a new empty file
/// and never written through, so whoever may write into the folder cannot make this program write elsewhere.
/// The kind of file is looked at before the name is opened, and again after, as it may change in between.
int OpenOwnName(const std::filesystem::path& path, int flags) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && !S_ISLNK(status.st_mode))
        RefuseAllButFile(status);
    // The file is emptied only once it is known to be this name's alone.
    const int descriptor = open(path.c_str(), (flags & ~O_TRUNC) | WritingFlags, ReadAndWriteForAll);
    if (descriptor < 0) {
        RaiseIfFailed(errno == ELOOP ? 0 : errno);
        return CreateInPlaceOfLink(path);
    }
    const int known = fstat(descriptor, &status) == 0 ? 0 : errno;
    if (known != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        RaiseIfFailed(known);
        RefuseAllButFile(status);
    }
    if (status.st_nlink > 1) {
        close(descriptor);
        return CreateInPlaceOfLink(path);
    }
    if ((flags & O_TRUNC) != 0 && ftruncate(descriptor, 0) != 0) {
        const int failure = errno;
        close(descriptor);
        RaiseIfFailed(failure);
    }
    return descriptor;
}

} // namespace

void RefuseAllButFile(const struct stat& status) {
    if (S_ISDIR(status.st_mode))
        throw FileError::FromErrno(EISDIR);
    if (!S_ISREG(status.st_mode))
        throw FileError::NotRegularFile();
}

OutputFile::~OutputFile() {
    Release();
}

void OutputFile::Create(const std::filesystem::path& path) {
    Open(path, O_CREAT | O_TRUNC);
}

void OutputFile::CreateNew(const std::filesystem::path& path) {
    Open(path, O_CREAT | O_EXCL);
}

void OutputFile::Append(const std::filesystem::path& path) {
    Open(path, O_APPEND);
}

void OutputFile::Open(const std::filesystem::path& path, int flags) {
    Release();
    // The user is to know which file to remove or mend.
    descriptor_ = NamingFile("write", path, [&] { return OpenOwnName(path, flags); });
}

void OutputFile::WriteInt(int64_t value) {
    std::array<char, 24> digits;
    Write({digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr});
}

void OutputFile::WriteLine(std::string_view text) {
    buffer_ += text;
    Write(LineEnd);
}

void OutputFile::Flush() {
    RaiseIfFailed(WriteBuffer());
}

void OutputFile::Close() {
    RaiseIfFailed(Release());
}

// Gives errno, or 0. Bytes that could not be written are dropped, so a failure is reported once.
int OutputFile::WriteBuffer() noexcept {
    int failure = 0;
    for (std::string_view rest = buffer_; !rest.empty() && failure == 0;) {
        const ssize_t written = write(descriptor_, rest.data(), rest.size());
        if (written >= 0)
            rest.remove_prefix(written);
        else if (errno != EINTR)
            failure = errno;
    }
    buffer_.clear();
    return failure;
}

int OutputFile::Release() noexcept {
    int failure = WriteBuffer();
    if (IsOpen() && close(descriptor_) != 0 && failure == 0)
        failure = errno;
    descriptor_ = -1;
    return failure;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    OutputFile file;
    file.Create(path);
    file.Write(bytes);
    file.Close();
}

void CopyFile(const std::filesystem::path& source, const std::filesystem::path& target) {
    InputFile from(source);
    OutputFile to;
    to.CreateNew(target);
    for (std::string_view bytes = from.ReadAvailable(); !bytes.empty(); bytes = from.ReadAvailable())
        to.Write(bytes);
    to.Close();
}

} // namespace vorlan
