// The folder of one copy of the program's temporary files: the start folder's "temp", kept from other copies
// for as long as this copy uses it, or else a private folder.
#pragma once

#include <filesystem>
#include <string>

namespace vorlan {

/// Several copies of the program may start in one folder, as a teacher and the students in a class folder
/// do, and a copy's files there would spoil the others' runs. So the first copy holds a lock on a file in the
/// folder while it runs; the system drops the lock when the copy ends, even by a crash. A copy that finds the
/// folder locked, or owned by another user, makes a private folder instead, which only its user can enter.
class TempFolder {
public:
    /// Why this copy writes into a private folder.
    enum class Reason {
        /// It does not: the wanted folder is this copy's, or could not be made, which its first use reports.
        None,
        /// Another copy of the program holds the wanted folder.
        Busy,
        /// The wanted folder belongs to another user.
        Foreign,
    };

    /// A link of the wanted name is removed, never followed, and a folder made in its place.
    explicit TempFolder(std::filesystem::path wanted);
    ~TempFolder() { Release(); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// The folder that this copy writes into: the wanted one or its private one.
    const std::filesystem::path& Path() const { return path_; }
    const std::filesystem::path& Wanted() const { return wanted_; }
    Reason WhyPrivate() const { return reason_; }
    /// The name of the user who owns the wanted folder, or their number where it has no name.
    const std::string& Owner() const { return owner_; }

    /// Once the program's own files are gone: removes the lock file and the wanted folder, if nothing else is
    /// left in it, and then gives up the lock; or removes the private folder with whatever it holds.
    void Release();

    /// The name of the lock file in the wanted folder.
    static constexpr char LockFileName[] = "vorlan.lock";

private:
    Reason TakeWanted();
    Reason TakeLock();
    void MakePrivate();

    std::filesystem::path wanted_;
    std::filesystem::path path_;
    Reason reason_ = Reason::None;
    std::string owner_;
    int lock_ = -1;
    /// The private folder was made, and is to be removed.
    bool private_ = false;
};

} // namespace vorlan
