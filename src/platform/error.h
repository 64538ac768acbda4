// Errors that carry the message which the user is to see.
#pragma once

#include <stdexcept>

namespace vorlan {

/// Ends the command in progress; what() is shown in an error box as it stands.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file could not be opened, read or written. The message names the cause.
class FileError : public Error {
public:
    using Error::Error;
    static FileError FromErrno(int code);
    static FileError BeyondEnd();
};

/// A text does not hold the number that it should.
class ConversionError : public Error {
public:
    using Error::Error;
};

} // namespace vorlan
