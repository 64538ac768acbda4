// Buffered writing of text and record files. Every failure raises FileError.
//
// A file is written only under its own name: a link, symbolic or hard, in its place is replaced by a new
// file, and a name of any other kind (a pipe, a device, a folder) is refused without waiting. The files
// written here are those of the temporary folder, into which others may be able to write. A file that cannot
// be opened is named in the error.
#pragma once

#include "platform/file_at.h"
#include "platform/temp_folder.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct stat;

namespace vorlan {

inline constexpr std::string_view LineEnd = "\r\n";

/// Raises FileError unless the status is that of a file. Only a file is ever written: a pipe would take the
/// bytes away, or wait for a reader, and a device would do what it does.
void RefuseAllButFile(const struct stat& status);

/// A file of the temporary folder goes along when the folder is left for a new one (TempFolder::OpenFile).
class OutputFile final : TempFolder::OpenFile {
public:
    OutputFile() = default;
    /// Writes what is still buffered, but cannot report a failure: Close() does.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    /// Opens the file anew and empty. A file that was open is given up first.
    void Create(const FileAt& file);
    /// Creates the file, which must not exist yet.
    void CreateNew(const FileAt& file);
    /// Opens a file that exists, to write at its end.
    void Append(const FileAt& file);
    bool IsOpen() const { return descriptor_ >= 0; }

    void Write(std::string_view bytes) {
        buffer_ += bytes;
        if (buffer_.size() >= BufferSize)
            Flush();
    }
    void WriteInt(int64_t value);
    void WriteLine(std::string_view text = {});

    /// Makes the file on disk complete.
    void Flush();
    /// The file is closed afterwards even when this fails. Closing a closed file does nothing.
    void Close();

private:
    static constexpr size_t BufferSize = 64 * 1024;

    void Open(const FileAt& file, int flags);
    int WriteBuffer() noexcept;
    int Release() noexcept;
    void Reopen(int folder) noexcept override;

    int descriptor_ = -1;
    std::string buffer_;
    /// The temporary folder that the file is in, or null.
    TempFolder* folder_ = nullptr;
    std::filesystem::path name_;
};

/// Replaces the file's content.
void WriteFile(const FileAt& file, std::string_view bytes);

/// Copies the file into a new file at the target, which must not exist. A failure raises FileError with
/// its own cause, a full disk included.
void CopyFile(const FileAt& source, const std::filesystem::path& target);

} // namespace vorlan
