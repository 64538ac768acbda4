/*
 * TempFolder is put to work on the real file system: it takes the folder it is asked for with a
 * lock file inside it, or falls back to a private folder elsewhere and gives the reason through
 * WhyPrivate. The tests bring about None, Busy, Foreign and Moved with a second instance, a forked
 * process, links, a change of owner and renames. They inspect the disk as well as asking the
 * object, because what stays behind matters as much as what is reported.
 */
#include "platform/error.h"
#include "platform/input_file.h"
#include "platform/output_file.h"
#include "platform/temp_folder.h"
#include "support/folders.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vorlan::test {
namespace {

namespace fs = std::filesystem;
using Reason = TempFolder::Reason;

// The fixture only names wanted; making it is left to TempFolder or to the test. As wanted is
// computed from start, start has to stay declared first.
struct TempFolders : testing::Test {
    ScratchFolder start;
    fs::path wanted = start / "temp";
};

// The mask drops the file type and keeps the setuid, setgid and sticky bits, so a comparison with
// 0700 fails on those too. If stat fails, the failure is recorded and the zeroed status gives mode
// 0.
mode_t ModeOf(const fs::path& folder) {
    struct stat status {};
    EXPECT_EQ(stat(folder.c_str(), &status), 0) << folder;
    return status.st_mode & 07777;
}

TEST_F(TempFolders, TheFirstCopyHoldsTheFolderAndTheNextMakesAPrivateOneUntilItEnds) {
    auto first = std::make_unique<TempFolder>(wanted);
    EXPECT_EQ(first->WhyPrivate(), Reason::None);
    EXPECT_EQ(first->Path(), wanted);
    WriteFile(wanted / "srcfvl.tmp", "the first copy's");

    // Kept outside the block because the path is still needed after the second instance, and its
    // folder with it, has gone.
    fs::path privateFolder;
    {
        const TempFolder second(wanted);
        EXPECT_EQ(second.WhyPrivate(), Reason::Busy);
        privateFolder = second.Path();
        EXPECT_NE(privateFolder.parent_path(), start.Path());
        EXPECT_EQ(ModeOf(privateFolder), 0700);
        // The same file name as in the first copy's folder, so that a mix-up of the two folders
        // would overwrite the text checked below.
        WriteFile(privateFolder / "srcfvl.tmp", "the second copy's");
    }
    EXPECT_FALSE(fs::exists(privateFolder));
    EXPECT_EQ(ReadFile(wanted / "srcfvl.tmp"), "the first copy's");

    // The first copy's files are still there, so its folder stays; once they are gone, it goes too.
    first.reset();
    EXPECT_TRUE(fs::is_directory(wanted));
    EXPECT_FALSE(fs::exists(wanted / TempFolder::LockFileName));
    fs::remove(wanted / "srcfvl.tmp");
    first = std::make_unique<TempFolder>(wanted);
    EXPECT_EQ(first->WhyPrivate(), Reason::None);
    // Now that the folder is empty, an explicit Release removes it while the object still exists.
    first->Release();
    EXPECT_FALSE(fs::exists(wanted));
}

TEST_F(TempFolders, ACopyThatEndedWithoutReleasingLeavesNoLockBehind) {
    // The child leaves through _exit, which runs no destructors, so its lock file stays on the
    // disk. That the next instance still gets the folder shows that the file's existence alone
    // does not make it busy.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const TempFolder held(wanted);
        _exit(held.WhyPrivate() == Reason::None ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The raw status is 0 only for a normal exit with code 0, so a child killed by a signal fails
    // here as well.
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(fs::exists(wanted / TempFolder::LockFileName));

    const TempFolder next(wanted);
    EXPECT_EQ(next.WhyPrivate(), Reason::None);
    EXPECT_EQ(next.Path(), wanted);
}

TEST_F(TempFolders, ALinkInPlaceOfTheFolderOrOfTheLockIsRemovedAndNeverFollowed) {
    const ScratchFolder elsewhere;
    WriteFile(elsewhere / "Ch1fvl.tmp", "saved");
    fs::create_directory_symlink(elsewhere.Path(), wanted);
    {
        const TempFolder folder(wanted);
        EXPECT_EQ(folder.WhyPrivate(), Reason::None);
        // symlink_status looks at the entry itself; a plain is_directory(wanted) would also accept
        // a link to a directory.
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(wanted)));
    }
    fs::create_directory(wanted);
    fs::create_symlink(elsewhere / "Ch1fvl.tmp", wanted / TempFolder::LockFileName);
    {
        const TempFolder folder(wanted);
        EXPECT_EQ(folder.WhyPrivate(), Reason::None);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(wanted / TempFolder::LockFileName)));
    }
    // The unchanged text shows that nothing was written through the lock's link, and the count of
    // 1 that no lock file was made in the folder behind the first link.
    EXPECT_EQ(ReadFile(elsewhere / "Ch1fvl.tmp"), "saved");
    EXPECT_THAT(std::distance(fs::directory_iterator(elsewhere.Path()), {}), 1);
}

TEST_F(TempFolders, AFolderOfAnotherUserIsLeftAloneAndItsOwnerNamed) {
    // As the superuser a scratch folder is given to another user; as anyone else the system's root folder is
    // another user's.
    const bool superuser = geteuid() == 0;
    constexpr uid_t Nobody = 65534;
    if (superuser) {
        fs::create_directory(wanted);
        ASSERT_EQ(chown(wanted.c_str(), Nobody, Nobody), 0);
        fs::permissions(wanted, fs::perms(0755));
    }
    const fs::path theirs = superuser ? wanted : fs::path("/");
    const TempFolder folder(theirs);
    EXPECT_EQ(folder.WhyPrivate(), Reason::Foreign);
    EXPECT_EQ(folder.Owner(), superuser ? "nobody" : "root");
    EXPECT_NE(folder.Path(), theirs);
    // For the superuser the folder must still be empty, so no lock was put into it. The system's
    // root folder has content of its own, hence the second half of the condition.
    EXPECT_TRUE(fs::is_empty(theirs) || !superuser);
}

TEST_F(TempFolders, AFolderMovedOrReplacedIsLeftAsItIsAndItsFilesGoOnInAPrivateOne) {
    const fs::path moved = start / "temp.moved";
    const ScratchFolder elsewhere;
    // Each case renames the folder, lock included, to moved; they differ in what then lies at
    // wanted: nothing, a link or an empty folder.
    const std::pair<const char*, std::function<void()>> meddlings[] = {
        {"moved away", [&] { fs::rename(wanted, moved); }},
        {"replaced by a link",
         [&] {
             fs::rename(wanted, moved);
             fs::create_directory_symlink(elsewhere.Path(), wanted);
         }},
        {"replaced by a folder",
         [&] {
             fs::rename(wanted, moved);
             fs::create_directory(wanted);
         }},
    };
    for (const auto& [how, meddle] : meddlings) {
        SCOPED_TRACE(how);
        TempFolder folder(wanted);
        // Three kinds of file meet the change: one open with both flushed and buffered text, one
        // already closed, and one first written afterwards.
        OutputFile open;
        open.Create(FileAt(folder, "Ch3fvl.tmp"));
        open.Write("written ");
        open.Flush();
        open.Write("buffered ");
        WriteFile(FileAt(folder, "GenData.tmp"), "closed");
        meddle();
        // Taken before the folder is used again, so the comparisons below show that neither later
        // writes nor Release touch the moved folder.
        const auto left = ContentsOf(moved);
        const fs::file_status inPlace = fs::symlink_status(wanted);

        WriteFile(FileAt(folder, "Ch1fvl.tmp"), "after");
        open.Write("after");
        open.Close();

        EXPECT_EQ(folder.WhyPrivate(), Reason::Moved);
        EXPECT_EQ(folder.Left(), wanted);
        EXPECT_TRUE(folder.TakeNews());
        // Taking the news uses it up: the first call gives true, the next false.
        EXPECT_FALSE(folder.TakeNews());
        const fs::path own = folder.Path();
        EXPECT_NE(own.parent_path(), start.Path());
        EXPECT_EQ(ModeOf(own), 0700);
        // The flushed part was already in the moved folder, so the private file must hold a copy
        // of it as well as the text written later.
        EXPECT_EQ(ReadFile(FileAt(folder, "Ch3fvl.tmp")), "written buffered after");
        EXPECT_EQ(ReadFile(FileAt(folder, "GenData.tmp")), "closed");
        EXPECT_EQ(ContentsOf(moved), left);
        EXPECT_TRUE(left.contains(TempFolder::LockFileName));

        folder.Release();
        EXPECT_FALSE(fs::exists(own));
        EXPECT_EQ(ContentsOf(moved), left);
        EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
        EXPECT_EQ(fs::symlink_status(wanted).type(), inPlace.type());
        // This removes the link or the empty folder, and does nothing where the path is free. Both
        // paths must be clear before the next round takes wanted and renames it again.
        fs::remove(wanted);
        fs::remove_all(moved);
    }
}

TEST_F(TempFolders, AFolderThatIsRemovedIsNoLossAndIsMadeAgainWhereItWas) {
    TempFolder folder(wanted);
    fs::remove_all(wanted);
    // With the folder gone, a write fails instead of quietly moving to a private folder; Renew is
    // what makes the folder again.
    EXPECT_THAT([&] { WriteFile(FileAt(folder, "srcfvl.tmp"), "x"); },
                testing::ThrowsMessage<FileError>("Cannot write " + (wanted / "srcfvl.tmp").string() +
                                                  ": File not found"));
    EXPECT_EQ(folder.WhyPrivate(), Reason::None);
    EXPECT_FALSE(folder.TakeNews());

    folder.Renew();
    WriteFile(FileAt(folder, "srcfvl.tmp"), "x");
    EXPECT_EQ(ReadFile(wanted / "srcfvl.tmp"), "x");
    EXPECT_TRUE(fs::exists(wanted / TempFolder::LockFileName));
    // A second instance finds the folder busy, so the renewed lock is really held and not merely
    // present as a file.
    const TempFolder second(wanted);
    EXPECT_EQ(second.WhyPrivate(), Reason::Busy);
}

TEST_F(TempFolders, ALinkInAFilesPlaceIsNeverRead) {
    const ScratchFolder elsewhere;
    WriteFile(elsewhere / "secret", "theirs");
    TempFolder folder(wanted);
    fs::create_symlink(elsewhere / "secret", wanted / "Ch1fvl.tmp");
    EXPECT_THAT([&] { ReadFile(FileAt(folder, "Ch1fvl.tmp")); },
                testing::ThrowsMessage<FileError>("Not a regular file"));
    // The size is the length of the link's target path, not the 6 bytes of "theirs", so VersionOf
    // describes the link itself.
    EXPECT_EQ(VersionOf(FileAt(folder, "Ch1fvl.tmp")).size,
              static_cast<int64_t>(fs::read_symlink(wanted / "Ch1fvl.tmp").string().size()));
}

} // namespace
} // namespace vorlan::test
