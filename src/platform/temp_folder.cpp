#include "platform/temp_folder.h"

#include "platform/error.h"
#include "platform/folder.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vorlan {
namespace {

namespace fs = std::filesystem;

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

} // namespace

TempFolder::TempFolder(fs::path wanted) : wanted_(std::move(wanted)), path_(wanted_) {
    reason_ = TakeWanted();
    if (reason_ != Reason::None)
        MakePrivate();
}

TempFolder::Reason TempFolder::TakeWanted() {
    try {
        EnsureOwnFolder(wanted_);
    } catch (const Error&) {
        // Told below when the name is another user's, and else by the first use of the folder.
    }
    struct stat status {};
    if (lstat(wanted_.c_str(), &status) != 0)
        return Reason::None;
    if (status.st_uid != geteuid()) {
        owner_ = UserName(status.st_uid);
        return Reason::Foreign;
    }
    return S_ISDIR(status.st_mode) ? TakeLock() : Reason::None;
}

TempFolder::Reason TempFolder::TakeLock() {
    const fs::path lockFile = wanted_ / LockFileName;
    // A few rounds, for the copy that held the lock may remove the file, and the folder, as it leaves.
    constexpr int Rounds = 5;
    for (int round = 0; round < Rounds; ++round) {
        // Without O_NONBLOCK a named pipe in the file's place would hold the start until someone wrote to it.
        const int descriptor =
            open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor < 0) {
            if (errno == ELOOP && unlink(lockFile.c_str()) == 0)
                continue;
            if (errno == ENOENT && mkdir(wanted_.c_str(), S_IRWXU | S_IRWXG | S_IRWXO) == 0)
                continue;
            return Reason::None; // a folder that this copy may not write into: its first use says so
        }
        struct stat held {};
        if (fstat(descriptor, &held) != 0 || !S_ISREG(held.st_mode)) {
            close(descriptor);
            unlink(lockFile.c_str());
            continue;
        }
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int failure = errno;
            close(descriptor);
            return failure == EWOULDBLOCK ? Reason::Busy : Reason::None;
        }
        // A lock on a file that has lost its name keeps no one out.
        struct stat named {};
        if (lstat(lockFile.c_str(), &named) == 0 && SameFile(held, named)) {
            lock_ = descriptor;
            return Reason::None;
        }
        close(descriptor);
    }
    return Reason::None;
}

void TempFolder::MakePrivate() {
    std::error_code unknown;
    const fs::path system = fs::temp_directory_path(unknown);
    std::string name = ((unknown ? fs::path("/tmp") : system) / "vorlan-XXXXXX").string();
    // Made for this user alone, under a name that no one can take before.
    private_ = mkdtemp(name.data()) != nullptr;
    path_ = name;
}

void TempFolder::Release() {
    std::error_code ignored;
    if (private_)
        fs::remove_all(path_, ignored);
    private_ = false;
    if (lock_ < 0)
        return;
    // Before the lock is given up, so that no copy can take the folder and then see it go.
    unlink((wanted_ / LockFileName).c_str());
    rmdir(wanted_.c_str());
    close(lock_);
    lock_ = -1;
}

} // namespace vorlan
