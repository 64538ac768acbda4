#include "platform/temp_folder.h"

#include "platform/error.h"
#include "platform/folder.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vorlan {
namespace {

namespace fs = std::filesystem;

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Without O_NONBLOCK a named pipe in a file's place would hold the program until someone wrote to it.
constexpr int ReadingFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

std::string UserName(uid_t user) {
    constexpr size_t RoomForEntry = 16384;
    std::vector<char> room(RoomForEntry);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(user, &entry, room.data(), room.size(), &found) == 0 && found != nullptr)
        return found->pw_name;
    return std::to_string(user);
}

bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Gives false when a write fails.
bool CopyContent(int from, int to) {
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t count = read(from, buffer.data(), buffer.size());
        if (count == 0)
            return true;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t done = 0; done < count;) {
            const ssize_t written = write(to, buffer.data() + done, count - done);
            if (written < 0 && errno != EINTR)
                return false;
            done += written > 0 ? written : 0;
        }
    }
}

/// Copies the file of that name between two held folders. Only a file of that name alone is copied: a link,
/// a second name of another file, a pipe or a device is left where it is, and so is a file of the name that
/// is in the new folder already.
void CopyFileBetween(int fromFolder, int toFolder, const std::string& name) {
    const int from = openat(fromFolder, name.c_str(), ReadingFlags);
    if (from < 0)
        return;
    struct stat status {};
    if (fstat(from, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1) {
        const int to = openat(toFolder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
        if (to >= 0) {
            // A part of a file would pass for the whole: a use that finds none says so.
            const bool copied = CopyContent(from, to);
            if (close(to) != 0 || !copied)
                unlinkat(toFolder, name.c_str(), 0);
        }
    }
    close(from);
}

} // namespace

TempFolder::TempFolder(const fs::path& wanted) : wanted_(WithoutSeparator(wanted)), path_(wanted_) {
    reason_ = TakeWanted();
    if (reason_ != Reason::None) {
        MakePrivate();
        news_ = true;
    }
}

TempFolder::Reason TempFolder::TakeWanted() {
    path_ = wanted_;
    // A few rounds, for the copy that held the folder may remove it as it leaves, and a link may come back.
    constexpr int Rounds = 5;
    for (int round = 0; round < Rounds; ++round) {
        RemoveLinkInPlaceOf(wanted_);
        if (mkdir(wanted_.c_str(), S_IRWXU | S_IRWXG | S_IRWXO) != 0 && errno != EEXIST)
            return Reason::None; // told by Renew at the start, and by the first use
        // Whatever of another user's has the name, a folder or anything else, is left alone.
        struct stat status {};
        if (lstat(wanted_.c_str(), &status) == 0 && status.st_uid != geteuid()) {
            owner_ = UserName(status.st_uid);
            return Reason::Foreign;
        }
        const int folder = open(wanted_.c_str(), FolderFlags);
        if (folder < 0) {
            if (errno == ELOOP || errno == ENOENT)
                continue;
            return Reason::None; // a file in the way, or a folder that this copy may not enter
        }
        // The name may have changed hands between the look and the opening.
        if (fstat(folder, &status) != 0 || status.st_uid != geteuid()) {
            close(folder);
            continue;
        }
        descriptor_ = folder;
        if (const std::optional<Reason> reason = TakeLock())
            return *reason;
        Close();
    }
    return Reason::None;
}

std::optional<TempFolder::Reason> TempFolder::TakeLock() {
    constexpr int Rounds = 5;
    for (int round = 0; round < Rounds; ++round) {
        const int descriptor =
            openat(descriptor_, LockFileName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                   S_IRUSR | S_IWUSR);
        if (descriptor < 0) {
            if (errno == ELOOP && unlinkat(descriptor_, LockFileName, 0) == 0)
                continue;
            if (errno == ENOENT)
                return std::nullopt; // the folder has been removed
            return Reason::None;     // a folder that this copy may not write into: its first use says so
        }
        struct stat held {};
        if (fstat(descriptor, &held) != 0 || !S_ISREG(held.st_mode)) {
            close(descriptor);
            unlinkat(descriptor_, LockFileName, 0);
            continue;
        }
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int failure = errno;
            close(descriptor);
            if (failure != EWOULDBLOCK)
                return Reason::None;
            Close();
            return Reason::Busy;
        }
        // A lock on a file that has lost its name keeps no one out.
        struct stat named {};
        if (fstatat(descriptor_, LockFileName, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(held, named)) {
            lock_ = descriptor;
            return Reason::None;
        }
        close(descriptor);
    }
    return Reason::None;
}

void TempFolder::MakePrivate() {
    Close();
    std::error_code unknown;
    const fs::path system = fs::temp_directory_path(unknown);
    std::string name = ((unknown ? fs::path("/tmp") : system) / "vorlan-XXXXXX").string();
    // Made for this user alone, under a name that no one can take before.
    const bool made = mkdtemp(name.data()) != nullptr;
    path_ = name;
    if (!made)
        return;
    descriptor_ = open(name.c_str(), FolderFlags);
    private_ = descriptor_ >= 0;
}

bool TempFolder::IsInPlace() const {
    struct stat held {};
    struct stat named {};
    if (fstat(descriptor_, &held) != 0)
        return true;
    if (lstat(path_.c_str(), &named) == 0)
        return SameFile(held, named);
    // Where nothing has the name, a folder that has been removed is no loss: its uses find it gone, and a
    // compile makes it again. One that has gone elsewhere is.
    return (errno != ENOENT && errno != ENOTDIR) || held.st_nlink == 0;
}

bool TempFolder::HasBeenRemoved() const {
    struct stat held {};
    return fstat(descriptor_, &held) == 0 && held.st_nlink == 0;
}

int TempFolder::Descriptor() {
    if (descriptor_ >= 0 && !IsInPlace())
        Leave();
    if (descriptor_ < 0)
        throw FileError::FromErrno(ENOENT);
    return descriptor_;
}

void TempFolder::Renew() {
    if (descriptor_ >= 0 && !IsInPlace())
        Leave();
    if (descriptor_ >= 0 && !HasBeenRemoved())
        return;
    if (reason_ == Reason::None) {
        Close();
        reason_ = TakeWanted();
        if (reason_ != Reason::None) {
            MakePrivate();
            news_ = true;
        }
    } else {
        MakePrivate();
    }
    if (descriptor_ < 0)
        RaiseCannotCreate(path_ / "");
}

// Whatever others have done to the folder since, this copy's files are the last that it wrote there. They go
// along, so that a run goes on whole; nothing is written into the folder again.
void TempFolder::Leave() {
    const int left = std::exchange(descriptor_, -1);
    left_ = path_;
    MakePrivate();
    if (descriptor_ >= 0) {
        CopyWrittenFilesTo(left);
        for (OpenFile* const file : open_)
            file->Reopen(descriptor_);
    }
    close(left);
    reason_ = Reason::Moved;
    news_ = true;
}

void TempFolder::CopyWrittenFilesTo(int left) const {
    for (const std::string& name : written_)
        CopyFileBetween(left, descriptor_, name);
}

void TempFolder::Remove(std::string_view name) {
    const std::string file(name);
    try {
        unlinkat(Descriptor(), file.c_str(), 0);
    } catch (const FileError&) {
        // There is no folder, and so no file.
    }
    if (const auto noted = written_.find(name); noted != written_.end())
        written_.erase(noted);
}

void TempFolder::Release() {
    if (descriptor_ >= 0 && IsInPlace()) {
        if (private_)
            RemoveAllFiles();
        else if (lock_ >= 0)
            // Before the lock is given up, so that no copy can take the folder and then see it go.
            unlinkat(descriptor_, LockFileName, 0);
        // Only a folder that is empty is removed, and only while the name is still this folder's: between the
        // look and the removal nothing but another empty folder could come in its place.
        if (IsInPlace() && !HasBeenRemoved())
            rmdir(path_.c_str());
    }
    Close();
    written_.clear();
}

void TempFolder::RemoveAllFiles() const {
    const int listing = openat(descriptor_, ".", FolderFlags);
    DIR* const entries = listing >= 0 ? fdopendir(listing) : nullptr;
    if (entries == nullptr) {
        if (listing >= 0)
            close(listing);
        return;
    }
    while (const dirent* const entry = readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            unlinkat(descriptor_, entry->d_name, 0); // this copy makes no folders in it
    }
    closedir(entries);
}

void TempFolder::Close() noexcept {
    if (descriptor_ >= 0)
        close(descriptor_);
    if (lock_ >= 0)
        close(lock_);
    descriptor_ = -1;
    lock_ = -1;
    private_ = false;
}

} // namespace vorlan
