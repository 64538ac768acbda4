// Errors that carry the message which the user is to see.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorlan {

/// Ends the command in progress; what() is shown in an error box as it stands.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file could not be opened, read or written. The message names the cause, and may name the file.
class FileError : public Error {
public:
    explicit FileError(const std::string& cause) : Error(cause), cause_(cause) {}
    static FileError FromErrno(int code);
    static FileError BeyondEnd();
    /// A folder, a pipe or a device stands where a file was to be read.
    static FileError NotRegularFile();
    /// A line is longer than any that the file can validly hold.
    static FileError LineTooLong();
    /// The file is larger than any that it can validly be.
    static FileError TooLarge();

    /// The same cause, with the file that it befell: "Cannot <action> <path>: <cause>". An error that names
    /// its file already is given as it is, since the file that failed is nearer the cause than the action.
    FileError About(std::string_view action, const std::filesystem::path& path) const;
    /// What went wrong, without the file.
    const std::string& Cause() const { return cause_; }

private:
    FileError(const std::string& message, std::string cause) : Error(message), cause_(std::move(cause)) {}

    std::string cause_;
};

/// Performs an action on a file that the user chose, so that a failure names the file.
template <typename Action>
decltype(auto) NamingFile(std::string_view action, const std::filesystem::path& path, Action&& perform) {
    try {
        return perform();
    } catch (const FileError& failure) {
        throw failure.About(action, path);
    }
}

/// A text does not hold the number that it should.
class ConversionError : public Error {
public:
    using Error::Error;
};

} // namespace vorlan
