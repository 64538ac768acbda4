// Saving a user's file: it stays the same file, with its owner, group, permissions and links, and a name that
// is no file is refused without waiting.
#include "platform/error.h"
#include "platform/input_file.h"
#include "platform/output_file.h"
#include "platform/saved_file.h"
#include "support/folders.h"
#include "support/storage_faults.h"

#include <gmock/gmock.h>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vorlan::test {
namespace {

namespace fs = std::filesystem;

auto FailsWith(const std::string& message) {
    return testing::ThrowsMessage<FileError>(testing::StrEq(message));
}

size_t EntriesIn(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

struct stat StatusOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status;
}

// Users that no one on a test machine is: a student, a teacher, and the class that they share.
constexpr uid_t Student = 4101;
constexpr uid_t Teacher = 4102;
constexpr gid_t Class = 4100;

/// Performs the action as the teacher, who belongs to the class. Gives the message of what it raised, or
/// nothing.
std::optional<std::string> AsTeacher(const std::function<void()>& action) {
    int messages[2] = {-1, -1};
    EXPECT_EQ(pipe(messages), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(messages[0]);
        const gid_t groups[] = {Class};
        const bool becameTeacher = setgroups(1, groups) == 0 && setresgid(Teacher, Teacher, Teacher) == 0 &&
                                   setresuid(Teacher, Teacher, Teacher) == 0;
        try {
            if (becameTeacher)
                action();
        } catch (const FileError& failure) {
            const std::string_view message = failure.what();
            // A message that does not arrive fails the test's comparison.
            [[maybe_unused]] const ssize_t sent = write(messages[1], message.data(), message.size());
            _exit(1);
        }
        _exit(becameTeacher ? 0 : 2);
    }
    close(messages[1]);
    std::string message;
    std::array<char, 256> buffer{};
    for (ssize_t got = 0; (got = read(messages[0], buffer.data(), buffer.size())) > 0;)
        message.append(buffer.data(), got);
    close(messages[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1))
        << "could not act as the teacher";
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return std::nullopt;
    return message;
}

class SavedFile : public testing::Test {
protected:
    ScratchFolder folder;
    const fs::path file = folder / "student.vln";
};

TEST_F(SavedFile, ReplacesTheContentAndKeepsThePermissions) {
    WriteFile(file, "an older and longer text");
    chmod(file.c_str(), 0640);
    SaveSafely(file, "new");
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_EQ(StatusOf(file).st_mode & 07777, 0640);
    EXPECT_EQ(EntriesIn(folder.Path()), 1) << "a draft was left behind";
}

// Although the folder would let a new file take its place. Root may write any file, so the teacher saves.
TEST_F(SavedFile, AFileThatMayNotBeWrittenIsNotReplaced) {
    WriteFile(file, "kept");
    chmod(file.c_str(), 0444);
    const auto save = [&] { SaveSafely(file, "new"); };
    if (geteuid() == 0) {
        ASSERT_EQ(chown(folder.Path().c_str(), Teacher, Teacher), 0);
        ASSERT_EQ(chown(file.c_str(), Teacher, Teacher), 0);
        EXPECT_EQ(AsTeacher(save), "File access denied");
    } else {
        EXPECT_THAT(save, FailsWith("File access denied"));
    }
    EXPECT_EQ(ReadFile(file), "kept");
}

// The save's own draft beside the file must fit too.
TEST_F(SavedFile, ANameOfTheLongestLengthSaves) {
    const fs::path longest = folder / std::string(NAME_MAX, 'n');
    SaveSafely(longest, "first");
    SaveSafely(longest, "second");
    EXPECT_EQ(ReadFile(longest), "second");
}

TEST_F(SavedFile, ANameThatIsNoFileIsRefusedAndLeftAsItIs) {
    const fs::path pipe = folder / "prog.pdf";
    mkfifo(pipe.c_str(), 0600);
    const fs::path linkToPipe = folder / "link.vln";
    fs::create_symlink(pipe, linkToPipe);
    for (const fs::path& path : {pipe, linkToPipe, DiscardingDevice(folder)}) {
        SCOPED_TRACE(path);
        EXPECT_THAT([&] { RefuseAllButFileOrNothing(path); }, FailsWith("Not a regular file"));
        EXPECT_THAT([&] { SaveSafely(path, "x"); }, FailsWith("Not a regular file"));
    }
    EXPECT_EQ(fs::symlink_status(pipe).type(), fs::file_type::fifo);
    EXPECT_THAT([&] { SaveSafely(folder.Path(), "x"); }, FailsWith("Is a folder, not a file"));
    RefuseAllButFileOrNothing(file);
    WriteFile(file, "x");
    RefuseAllButFileOrNothing(file);
}

TEST_F(SavedFile, ALinkLeadsToTheFileThatIsSaved) {
    WriteFile(file, "old");
    const fs::path symbolic = folder / "symbolic.vln";
    fs::create_symlink(file, symbolic);
    // The file has no other name yet, so the new content takes its place beside it, not the link's.
    SaveSafely(symbolic, "through the symbolic link");
    EXPECT_TRUE(fs::is_symlink(symbolic));
    EXPECT_EQ(ReadFile(file), "through the symbolic link");
    const fs::path hard = folder / "hard.vln";
    fs::create_hard_link(file, hard);
    SaveSafely(hard, "through the hard link");
    EXPECT_EQ(fs::hard_link_count(file), 2);
    EXPECT_EQ(ReadFile(file), "through the hard link");
}

// Root may give the new file the old one's owner and group, and so still replace it whole.
TEST_F(SavedFile, RootKeepsTheOwnerAndGroupOfAnothersFile) {
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can give a file to another user.";
    WriteFile(file, "old");
    ASSERT_EQ(chown(file.c_str(), Student, Class), 0);
    SaveSafely(file, "new");
    EXPECT_EQ(StatusOf(file).st_uid, Student);
    EXPECT_EQ(StatusOf(file).st_gid, Class);
    EXPECT_EQ(ReadFile(file), "new");
}

// A class folder: the teacher may write into it and into the student's file, but cannot make a file the
// student's own, so the file is written in place.
TEST_F(SavedFile, ATeachersSaveLeavesTheStudentsFileTheStudents) {
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can act as the teacher and the student of this test.";
    ASSERT_EQ(chown(folder.Path().c_str(), Student, Class), 0);
    chmod(folder.Path().c_str(), 0775);
    WriteFile(file, "the student's");
    ASSERT_EQ(chown(file.c_str(), Student, Class), 0);
    chmod(file.c_str(), 0664);

    EXPECT_EQ(AsTeacher([&] { SaveSafely(file, "the teacher's"); }), std::nullopt);
    EXPECT_EQ(ReadFile(file), "the teacher's");
    EXPECT_EQ(StatusOf(file).st_uid, Student);
    EXPECT_EQ(StatusOf(file).st_gid, Class);
    EXPECT_EQ(StatusOf(file).st_mode & 07777, 0664);
    EXPECT_EQ(EntriesIn(folder.Path()), 1) << "a draft was left behind";

    // A new file of the teacher's is the teacher's.
    const fs::path own = folder / "teacher.vln";
    EXPECT_EQ(AsTeacher([&] { SaveSafely(own, "mine"); }), std::nullopt);
    EXPECT_EQ(StatusOf(own).st_uid, Teacher);
}

/// Takes what room the disk has left.
void FillDisk(const fs::path& filler) {
    const int descriptor = open(filler.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::string block(4096, 'f');
    while (write(descriptor, block.data(), block.size()) > 0) {
    }
    EXPECT_EQ(errno, ENOSPC);
    close(descriptor);
}

// A file that is written in place, for its other link or for the owner that a teacher's save must keep, stays
// whole where the disk has no room for its new content. The earlier content ends part-way into its second
// page, so that a longer content of two pages still fits.
TEST_F(SavedFile, ASaveInPlaceOnAFullDiskKeepsTheFileWhole) {
    const fs::path classFolder = folder / "disk";
    const SmallDisk disk(classFolder, 64 * 1024);
    if (!disk.Made())
        GTEST_SKIP() << "Only root can mount the small disk that this test fills.";
    chmod(folder.Path().c_str(), 0755);
    ASSERT_EQ(chown(classFolder.c_str(), Student, Class), 0);
    chmod(classFolder.c_str(), 0775);
    const std::string earlier(6000, 'e');
    const fs::path linked = classFolder / "linked.vln";
    const fs::path other = classFolder / "other.vln";
    WriteFile(linked, earlier);
    fs::create_hard_link(linked, other);
    const fs::path students = classFolder / "student.vln";
    WriteFile(students, earlier);
    ASSERT_EQ(chown(students.c_str(), Student, Class), 0);
    chmod(students.c_str(), 0664);
    FillDisk(classFolder / "filler");
    const auto expectEach = [&](const std::string& content) {
        for (const fs::path& path : {linked, other, students})
            EXPECT_TRUE(ReadFile(path) == content) << path << " holds " << ReadFile(path).size() << " bytes";
        EXPECT_EQ(fs::hard_link_count(linked), 2);
        EXPECT_EQ(StatusOf(students).st_uid, Student);
        EXPECT_EQ(EntriesIn(classFolder), 4) << "a draft was left behind";
    };

    const std::string threePages = earlier + std::string(4000, 'n');
    EXPECT_THAT([&] { SaveSafely(other, threePages); }, FailsWith("Disk full"));
    EXPECT_EQ(AsTeacher([&] { SaveSafely(students, threePages); }), "Disk full");
    expectEach(earlier);

    const std::string twoPages(8192, 'n');
    SaveSafely(other, twoPages);
    EXPECT_EQ(AsTeacher([&] { SaveSafely(students, twoPages); }), std::nullopt);
    expectEach(twoPages);
}

TEST_F(SavedFile, ADiskThatCannotReserveRoomIsWrittenInPlaceAllTheSame) {
    const DiskWithoutReserve disk(folder / "disk");
    if (!disk.Made())
        GTEST_SKIP() << "Only root can mount the disk that this test writes to.";
    const fs::path linked = folder / "disk/linked.vln";
    WriteFile(linked, "earlier and longer");
    fs::create_hard_link(linked, folder / "disk/other.vln");
    SaveSafely(linked, "new");
    EXPECT_EQ(ReadFile(folder / "disk/other.vln"), "new");
}

} // namespace
} // namespace vorlan::test
