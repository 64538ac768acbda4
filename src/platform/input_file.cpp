/*
 * Reads a file through one buffer, whose unread bytes lie from next_ up to end_. Eof calls Fill
 * when the two meet, so the methods ask Eof before they touch buffer_[next_]. A line, word or
 * record may run across several fills, and is therefore gathered piece by piece in a loop. The
 * descriptor is opened by the constructor and closed by the destructor.
 */
#include "platform/input_file.h"

#include "platform/error.h"
#include "platform/number_text.h"
#include "platform/text.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlan {
namespace {

constexpr size_t BufferSize = 64 * 1024;

int OpenOrdinaryFile(const FileAt& file) {
    const bool inTempFolder = file.Folder() != nullptr;
    // Without O_NONBLOCK, opening a pipe would wait for a writer before the check below could
    // refuse it.
    const int descriptor = openat(FolderDescriptor(file), file.Name().c_str(),
                                  O_RDONLY | O_CLOEXEC | O_NONBLOCK | (inTempFolder ? O_NOFOLLOW : 0));
    // With O_NOFOLLOW, a link in the file's place fails with ELOOP.
    if (descriptor < 0)
        throw inTempFolder && errno == ELOOP ? FileError::NotRegularFile() : FileError::FromErrno(errno);
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        // Saved first, since close may overwrite errno.
        const int cause = errno;
        close(descriptor);
        throw FileError::FromErrno(cause);
    }
    if (!S_ISREG(status.st_mode)) {
        close(descriptor);
        throw S_ISDIR(status.st_mode) ? FileError::FromErrno(EISDIR) : FileError::NotRegularFile();
    }
    return descriptor;
}

} // namespace

InputFile::InputFile(const FileAt& file) : descriptor_(OpenOrdinaryFile(file)), buffer_(BufferSize) {}

InputFile::~InputFile() {
    close(descriptor_);
}

bool InputFile::Fill() {
    ssize_t count = 0;
    while ((count = read(descriptor_, buffer_.data(), buffer_.size())) < 0) {
        // A read that a signal interrupted is simply tried again.
        if (errno != EINTR)
            throw FileError::FromErrno(errno);
    }
    next_ = 0;
    end_ = count;
    return count > 0;
}

bool InputFile::Eoln() {
    return Eof() || buffer_[next_] == '\r' || buffer_[next_] == '\n';
}

char InputFile::ReadChar() {
    if (Eof())
        throw FileError::BeyondEnd();
    return buffer_[next_++];
}

std::string InputFile::ReadLine(size_t longest) {
    std::string line;
    ReadWholeLine(line, longest);
    return line;
}

// With longest 3, "abc" and CR LF fits: the piece has four bytes, and the CR is dropped
// afterwards. "abcd" and LF passes the check in the loop too, but is refused by the one after it.
bool InputFile::ReadWholeLine(std::string& line, size_t longest) {
    // One more, for the CR of a CR LF.
    const size_t longestWithEnd = longest + 1;
    line.clear();
    bool ended = false;
    while (!ended && !Eof()) {
        const std::string_view available(&buffer_[next_], end_ - next_);
        const std::string_view piece = available.substr(0, available.find('\n'));
        // The line never exceeds longestWithEnd, so the subtraction cannot wrap.
        if (piece.size() > longestWithEnd - line.size())
            throw FileError::LineTooLong();
        line += piece;
        // A piece shorter than what is available was cut at an LF, which is then passed as well.
        ended = piece.size() < available.size();
        next_ += piece.size() + (ended ? 1 : 0);
    }
    // Done after the loop, as the CR and its LF may come from different fills.
    if (line.ends_with('\r'))
        line.pop_back();
    if (line.size() > longest)
        throw FileError::LineTooLong();
    return ended;
}

void InputFile::SkipLine() {
    bool ended = false;
    while (!ended && !Eof()) {
        const std::string_view available(&buffer_[next_], end_ - next_);
        const size_t lineEnd = available.find('\n');
        ended = lineEnd != std::string_view::npos;
        next_ += ended ? lineEnd + 1 : available.size();
    }
}

void InputFile::SkipByteOrderMark() {
    // A file's first read gives all of its start that fits the buffer, so the mark is there whole.
    if (!Eof() && std::string_view(&buffer_[next_], end_ - next_).starts_with(ByteOrderMark))
        next_ += ByteOrderMark.size();
}

// The blank that ends the word stays unread. An empty word means that the file ended first.
std::string InputFile::ReadWord() {
    while (!Eof() && IsSpace(buffer_[next_]))
        ++next_;
    std::string word;
    while (!Eof() && !IsSpace(buffer_[next_])) {
        if (word.size() == LongestNumber)
            throw ConversionError("Number too long");
        word += buffer_[next_++];
    }
    return word;
}

int32_t InputFile::ReadInt() {
    const std::string word = ReadWord();
    return word.empty() ? 0 : TextToInt(word);
}

double InputFile::ReadReal() {
    const std::string word = ReadWord();
    return word.empty() ? 0 : TextToReal(word);
}

// When the file ends early, the bytes already copied stay in the caller's record. An empty record
// succeeds without a read.
bool InputFile::ReadRecord(std::span<char> record) {
    while (!record.empty() && !Eof()) {
        const size_t count = std::min(record.size(), end_ - next_);
        std::copy_n(&buffer_[next_], count, record.begin());
        next_ += count;
        record = record.subspan(count);
    }
    return record.empty();
}

std::string InputFile::ReadToEnd(size_t largest) {
    std::string bytes;
    for (std::string_view piece = ReadAvailable(); !piece.empty(); piece = ReadAvailable()) {
        // Written as a subtraction so that no sum can overflow; the bytes never exceed the limit.
        if (piece.size() > largest - bytes.size())
            throw FileError::TooLarge();
        bytes += piece;
    }
    return bytes;
}

std::string_view InputFile::ReadAvailable() {
    if (Eof())
        return {};
    const std::string_view available(&buffer_[next_], end_ - next_);
    next_ = end_;
    return available;
}

std::string ReadFile(const FileAt& file, size_t largest) {
    return InputFile(file).ReadToEnd(largest);
}

} // namespace vorlan
