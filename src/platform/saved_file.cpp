#include "platform/saved_file.h"

#include "platform/error.h"
#include "platform/output_file.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace vorlan {
namespace {

namespace fs = std::filesystem;

constexpr mode_t ReadAndWriteForAll = 0666;
constexpr mode_t AllPermissions = 07777;
// A pipe that stands where a file was a moment ago must not make the program wait.
constexpr int WritingFlags = O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

[[noreturn]] void Raise(int cause) {
    throw FileError::FromErrno(cause);
}

/// What the name leads to; nothing when there is no file of that name.
std::optional<struct stat> StatusOf(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0)
        return status;
    // A name in a folder that is missing, or is a file, is free: whatever writes it finds that out.
    if (errno != ENOENT && errno != ENOTDIR)
        Raise(errno);
    return std::nullopt;
}

/// Gives errno, or 0.
int WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

/// Gives errno, or 0.
int Flush(int descriptor) {
    return fsync(descriptor) == 0 ? 0 : errno;
}

int Close(int descriptor) {
    return close(descriptor) == 0 ? 0 : errno;
}

/// The new content, in a file of its own beside the old one. It is removed unless it takes the old one's
/// place.
class Draft {
public:
    /// Nothing when the folder lets no file be made in it, for the cause that is given.
    static std::optional<Draft> MakeIn(const fs::path& folder, int& cause) {
        // Short, so that it fits beside a name of the longest length that the system allows.
        constexpr int Tries = 100;
        std::random_device seed;
        std::mt19937 random(seed());
        for (int tries = 0; tries < Tries; ++tries) {
            fs::path path = folder / (".vorlan-" + std::to_string(random() % 1'000'000'000) + ".tmp");
            const int descriptor = open(path.c_str(), WritingFlags | O_CREAT | O_EXCL, ReadAndWriteForAll);
            if (descriptor >= 0)
                return Draft(std::move(path), descriptor);
            cause = errno;
            if (cause != EEXIST)
                return std::nullopt;
        }
        return std::nullopt;
    }

    Draft(Draft&& other) noexcept
        : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}
    Draft& operator=(Draft&&) = delete;
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft() {
        if (descriptor_ >= 0)
            close(descriptor_);
        if (!path_.empty())
            unlink(path_.c_str());
    }

    /// Gives the draft the old file's owner, group and permissions. False where that cannot be done, as for a
    /// file of another user's.
    bool TakeOver(const struct stat& old) const {
        struct stat status {};
        if (fstat(descriptor_, &status) != 0)
            return false;
        const bool sameOwners = status.st_uid == old.st_uid && status.st_gid == old.st_gid;
        if (!sameOwners && fchown(descriptor_, old.st_uid, old.st_gid) != 0)
            return false;
        return fchmod(descriptor_, old.st_mode & AllPermissions) == 0;
    }

    void Replace(const fs::path& target, std::string_view bytes) {
        int failure = WriteAll(descriptor_, bytes);
        failure = failure != 0 ? failure : Flush(descriptor_);
        const int closing = Close(std::exchange(descriptor_, -1));
        failure = failure != 0 ? failure : closing;
        if (failure == 0 && rename(path_.c_str(), target.c_str()) != 0)
            failure = errno;
        if (failure != 0)
            Raise(failure);
        path_.clear();
    }

private:
    Draft(fs::path path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}

    fs::path path_;
    int descriptor_;
};

/// Makes sure that the disk holds room for the length before the file changes, so that neither a full disk
/// nor the file size limit can cut a write in place short. Gives errno, or 0: EOPNOTSUPP where the disk
/// cannot reserve room, and the file can only be written without.
int Reserve(int descriptor, size_t length) {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && length > limit.rlim_cur)
        return EFBIG;
    if (length == 0)
        return 0;
    // The file keeps its size, and with it its content, until it is written: the room past its end waits.
    while (fallocate(descriptor, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(length)) != 0) {
        if (errno == ENOSYS || errno == EOPNOTSUPP)
            return EOPNOTSUPP;
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

void WriteInPlace(const fs::path& path, std::string_view bytes) {
    const int descriptor = open(path.c_str(), WritingFlags);
    if (descriptor < 0)
        Raise(errno);
    // The name was that of a file a moment ago.
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        throw FileError::NotRegularFile();
    }
    if (const int reserving = Reserve(descriptor, bytes.size()); reserving != 0 && reserving != EOPNOTSUPP) {
        close(descriptor);
        Raise(reserving);
    }
    // Written over and then cut to its length, the file needs no room beyond what was reserved. Only where
    // none could be reserved, where the disk copies what is written over, or where it fails, does a failure
    // from here on cost the earlier content.
    int failure = WriteAll(descriptor, bytes);
    if (failure == 0 && ftruncate(descriptor, static_cast<off_t>(bytes.size())) != 0)
        failure = errno;
    failure = failure != 0 ? failure : Flush(descriptor);
    const int closing = Close(descriptor);
    failure = failure != 0 ? failure : closing;
    if (failure != 0) {
        throw FileError(std::string(FileError::FromErrno(failure).what()) +
                        "\nThe file could be written only in part, and its earlier content is lost.");
    }
}

bool IsLink(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

} // namespace

void RefuseAllButFileOrNothing(const fs::path& path) {
    if (const std::optional<struct stat> status = StatusOf(path))
        RefuseAllButFile(*status);
}

void SaveSafely(const fs::path& path, std::string_view bytes) {
    const std::optional<struct stat> old = StatusOf(path);
    if (old)
        RefuseAllButFile(*old);
    // A link stays a link: the file that it leads to is the one saved.
    std::error_code unknown;
    const fs::path target = old && IsLink(path) ? fs::canonical(path, unknown) : path;
    if (unknown)
        Raise(unknown.value());
    // A file that may not be written is not replaced either.
    if (old && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        Raise(errno);
    if (old && old->st_nlink > 1) {
        WriteInPlace(target, bytes);
        return;
    }
    int cause = 0;
    std::optional<Draft> draft =
        Draft::MakeIn(target.parent_path().empty() ? "." : target.parent_path(), cause);
    if (!draft) {
        // Where no file may be made beside it, as in a folder that is read-only, a file that exists is
        // written in place. Nothing else is: a file written in place is not whole at every moment, as a file
        // renamed into its place is.
        if (!old || (cause != EACCES && cause != EPERM))
            Raise(cause);
        WriteInPlace(target, bytes);
        return;
    }
    if (old && !draft->TakeOver(*old)) {
        draft.reset();
        WriteInPlace(target, bytes);
        return;
    }
    draft->Replace(target, bytes);
}

} // namespace vorlan
