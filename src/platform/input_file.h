// Buffered reading of text and record files. Every failure of the file raises FileError.
#pragma once

#include "platform/file_at.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace vorlan {

/// The largest file that a window shows whole: a source, a listing, the log or the program's output. No
/// line of them can be longer.
inline constexpr size_t LargestShownFile = 64 * 1024 * 1024;

/// A file open for reading from its start. Lines end with CR LF or with LF alone.
class InputFile {
public:
    /// Opens ordinary files only: a pipe or a device might never come to an end. In the temporary folder a
    /// link in the file's place is refused, as it leads out of the folder.
    explicit InputFile(const FileAt& file);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool Eof() { return next_ == end_ && !Fill(); }
    /// At a line end, or at the end of the file.
    bool Eoln();

    /// The next byte, also one of a line end. Raises at the end of the file.
    char ReadChar();
    /// The rest of the current line, without its line end, which is passed. A line longer than `longest`
    /// is damage: it raises FileError, "Line too long", when no more than that of it has been read.
    std::string ReadLine(size_t longest = LargestShownFile);
    /// Likewise, into a string that can be used again. False when the file ends before a line end.
    bool ReadWholeLine(std::string& line, size_t longest);
    /// Passes the rest of the current line and its line end, however long it is.
    void SkipLine();
    /// Passes the UTF-8 byte order mark that a file may begin with. Called before anything is read.
    void SkipByteOrderMark();

    /// The next number, after blanks and line ends; 0 at the end of the file. Raises ConversionError,
    /// also for a word longer than LongestNumber, which is not read further.
    int32_t ReadInt();
    double ReadReal();
    static constexpr size_t LongestNumber = 4096;

    /// Fills the record. False when the file ends first.
    bool ReadRecord(std::span<char> record);
    /// Raises FileError, "File too large", when the rest is longer than `largest`.
    std::string ReadToEnd(size_t largest);
    /// The bytes that follow, as many as are at hand; none at the end of the file. They stay valid until
    /// the next read.
    std::string_view ReadAvailable();

private:
    bool Fill();
    std::string ReadWord();

    int descriptor_;
    std::vector<char> buffer_;
    size_t next_ = 0;
    size_t end_ = 0;
};

std::string ReadFile(const FileAt& file, size_t largest = LargestShownFile);

} // namespace vorlan
