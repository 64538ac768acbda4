// The folder of one copy of the program's temporary files: the start folder's "temp", kept from other copies
// for as long as this copy uses it, or else a private folder.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace vorlan {

/// Several copies of the program may start in one folder, as a teacher and the students in a class folder
/// do, and a copy's files there would spoil the others' runs. So the first copy holds a lock on a file in the
/// folder while it runs; the system drops the lock when the copy ends, even by a crash. A copy that finds the
/// folder locked, or owned by another user, makes a private folder instead, which only its user can enter.
///
/// Whoever may write into the start folder may also rename the folder or put a link in its place, at any
/// time. So the folder that was made or taken is held open, and every file in it is opened, read, written and
/// removed through that descriptor by its name alone (FileAt), never through a path. Each use checks that the
/// folder's name still leads to it. Once it does not, the folder is left alone from then on, however it can
/// still be reached: this copy goes on in a new private folder, with copies of the files that it wrote, and
/// tells of it once (TakeNews).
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
        /// The folder that this copy used was moved away or replaced while it ran.
        Moved,
    };

    /// A file held open in the folder, which goes along when the folder is left for a new one.
    class OpenFile {
    public:
        /// Goes on at the end of its copy in the new folder, which holds all that it has written so far.
        virtual void Reopen(int folder) noexcept = 0;

    protected:
        ~OpenFile() = default;
    };

    /// A link of the wanted name is removed, never followed, and a folder made in its place.
    explicit TempFolder(const std::filesystem::path& wanted);
    ~TempFolder() { Release(); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// The folder that this copy writes into now: the wanted one or a private one.
    const std::filesystem::path& Path() const { return path_; }
    const std::filesystem::path& Wanted() const { return wanted_; }
    Reason WhyPrivate() const { return reason_; }
    /// The name of the user who owns the wanted folder, or their number where it has no name.
    const std::string& Owner() const { return owner_; }
    /// Where the folder was that has been moved or replaced.
    const std::filesystem::path& Left() const { return left_; }
    /// True once for each time that this copy has come to write into a private folder, which the user is to
    /// be told of: at the start for Busy and Foreign, later for Moved.
    bool TakeNews() { return std::exchange(news_, false); }

    /// The descriptor of the folder, to open and remove its files by their names. A folder that has been
    /// moved or replaced is left for a new one first. Raises FileError, "File not found", where there is no
    /// folder, as there is after it has been removed.
    int Descriptor();
    /// Makes the folder again where it has been removed, or could not be made before. Raises Error,
    /// "Cannot create " and the folder.
    void Renew();

    /// Notes a name that this copy writes, whose file goes along to a new folder.
    void NoteWritten(std::string_view name) { written_.emplace(name); }
    /// The file goes along to a new folder for as long as it is open.
    void Follow(OpenFile& file) { open_.insert(&file); }
    void Unfollow(OpenFile& file) noexcept { open_.erase(&file); }
    /// Removes the file of that name from the folder, never what a link of that name leads to, and passes
    /// over a failure.
    void Remove(std::string_view name);

    /// Once the program's own files are gone: removes the lock file and the wanted folder, if nothing else is
    /// left in it, and then gives up the lock; or removes the private folder with whatever it holds. A folder
    /// that is no longer where it was is left as it is.
    void Release();

    /// The name of the lock file in the wanted folder.
    static constexpr char LockFileName[] = "vorlan.lock";

private:
    Reason TakeWanted();
    /// Nothing where the folder has been removed meanwhile, and is to be taken again.
    std::optional<Reason> TakeLock();
    void MakePrivate();
    bool IsInPlace() const;
    bool HasBeenRemoved() const;
    void Leave();
    void CopyWrittenFilesTo(int left) const;
    void RemoveAllFiles() const;
    void Close() noexcept;

    std::filesystem::path wanted_;
    std::filesystem::path path_;
    std::filesystem::path left_;
    Reason reason_ = Reason::None;
    std::string owner_;
    int descriptor_ = -1;
    int lock_ = -1;
    /// The folder is a private one, to be removed with what it holds.
    bool private_ = false;
    bool news_ = false;
    std::set<std::string, std::less<>> written_;
    std::set<OpenFile*> open_;
};

} // namespace vorlan
