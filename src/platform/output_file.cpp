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

int CreateInPlaceOfLink(int folder, const char* name) {
    RaiseIfFailed(unlinkat(folder, name, 0) == 0 || errno == ENOENT ? 0 : errno);
    const int descriptor = openat(folder, name, O_CREAT | O_EXCL | WritingFlags, ReadAndWriteForAll);
    RaiseIfFailed(descriptor >= 0 ? 0 : errno);
    return descriptor;
}

/// Opens the file that has this name in the folder, and no other. A link, symbolic or hard, is replaced by a
/// new empty file and never written through, so whoever may write into the folder cannot make this program
/// write elsewhere. The kind of file is looked at before the name is opened, and again after, as it may
/// change in between.
int OpenOwnName(int folder, const char* name, int flags) {
    struct stat status {};
    if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(status.st_mode))
        RefuseAllButFile(status);
    // The file is emptied only once it is known to be this name's alone.
    const int descriptor = openat(folder, name, (flags & ~O_TRUNC) | WritingFlags, ReadAndWriteForAll);
    if (descriptor < 0) {
        RaiseIfFailed(errno == ELOOP ? 0 : errno);
        return CreateInPlaceOfLink(folder, name);
    }
    const int known = fstat(descriptor, &status) == 0 ? 0 : errno;
    if (known != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        RaiseIfFailed(known);
        RefuseAllButFile(status);
    }
    if (status.st_nlink > 1) {
        close(descriptor);
        return CreateInPlaceOfLink(folder, name);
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

void OutputFile::Create(const FileAt& file) {
    Open(file, O_CREAT | O_TRUNC);
}

void OutputFile::CreateNew(const FileAt& file) {
    Open(file, O_CREAT | O_EXCL);
}

void OutputFile::Append(const FileAt& file) {
    Open(file, O_APPEND);
}

void OutputFile::Open(const FileAt& file, int flags) {
    Release();
    TempFolder* const folder = file.Folder();
    if (folder != nullptr)
        folder->NoteWritten(file.Name().native());
    try {
        descriptor_ = OpenOwnName(FolderDescriptor(file), file.Name().c_str(), flags);
    } catch (const FileError& failure) {
        // The user is to know which file to remove or mend, in the folder where it is now.
        throw failure.About("write", file.Shown());
    }
    if (folder != nullptr) {
        folder_ = folder;
        name_ = file.Name();
        folder->Follow(*this);
    }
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
    if (folder_ != nullptr)
        folder_->Unfollow(*this);
    folder_ = nullptr;
    return failure;
}

// The copy in the new folder holds all that was written out, and what is still buffered follows it. Where it
// cannot be opened, the file goes on where it was, in the folder that this copy made.
void OutputFile::Reopen(int folder) noexcept {
    const int moved = openat(folder, name_.c_str(), O_APPEND | WritingFlags);
    if (moved < 0)
        return;
    close(descriptor_);
    descriptor_ = moved;
}

void WriteFile(const FileAt& file, std::string_view bytes) {
    OutputFile output;
    output.Create(file);
    output.Write(bytes);
    output.Close();
}

void CopyFile(const FileAt& source, const std::filesystem::path& target) {
    InputFile from(source);
    OutputFile to;
    to.CreateNew(target);
    for (std::string_view bytes = from.ReadAvailable(); !bytes.empty(); bytes = from.ReadAvailable())
        to.Write(bytes);
    to.Close();
}

} // namespace vorlan
