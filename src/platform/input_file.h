// Buffered reading of text and record files. Every failure of the file raises FileError.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace vorlan {

/// A file open for reading from its start. Lines end with CR LF or with LF alone.
class InputFile {
public:
    /// Opens ordinary files only: a pipe or a device might never come to an end.
    explicit InputFile(const std::filesystem::path& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool Eof() { return next_ == end_ && !Fill(); }
    /// At a line end, or at the end of the file.
    bool Eoln();

    /// The next byte, also one of a line end. Raises at the end of the file.
    char ReadChar();
    /// The rest of the current line, without its line end, which is passed.
    std::string ReadLine();
    /// Likewise, into a string that can be used again. False when the file ends before a line end.
    bool ReadWholeLine(std::string& line);

    /// The next number, after blanks and line ends; 0 at the end of the file. Raises ConversionError.
    int32_t ReadInt();
    double ReadReal();

    /// Fills the record. False when the file ends first.
    bool ReadRecord(std::span<char> record);
    std::string ReadToEnd();

private:
    bool Fill();
    std::string ReadWord();

    int descriptor_;
    std::vector<char> buffer_;
    size_t next_ = 0;
    size_t end_ = 0;
};

std::string ReadFile(const std::filesystem::path& path);

} // namespace vorlan
