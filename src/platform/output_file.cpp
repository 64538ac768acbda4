#include "platform/output_file.h"

#include "platform/error.h"
#include "platform/input_file.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <unistd.h>

namespace vorlan {
namespace {

void RaiseIfFailed(int code) {
    if (code != 0)
        throw FileError::FromErrno(code);
}

} // namespace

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
    constexpr mode_t ReadAndWriteForAll = 0666;
    Release();
    // Without O_NONBLOCK, opening a named pipe would wait for a reader for ever.
    descriptor_ = open(path.c_str(), flags | O_WRONLY | O_CLOEXEC | O_NONBLOCK, ReadAndWriteForAll);
    RaiseIfFailed(IsOpen() ? 0 : errno);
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
