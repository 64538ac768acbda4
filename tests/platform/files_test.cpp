/*
 * Reads and writes real files in a scratch folder and checks them by their content or by the exact
 * text of the FileError thrown. The fixture is built anew for each test and gives a folder and a
 * path in it where no file exists yet. Faults come from links, pipes, devices, a limit on file
 * sizes and small mounted disks. A test whose disk cannot be mounted skips from that point on.
 */
#include "platform/error.h"
#include "platform/input_file.h"
#include "platform/output_file.h"
#include "support/folders.h"
#include "support/storage_faults.h"

#include <gmock/gmock.h>

#include <array>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlan::test {
namespace {

namespace fs = std::filesystem;

// Compares the whole message, so a file name or verb too many fails as surely as a wrong cause.
auto FailsWith(const std::string& message) {
    return testing::ThrowsMessage<FileError>(testing::StrEq(message));
}

std::string Writing(const fs::path& path, const std::string& cause) {
    return "Cannot write " + path.string() + ": " + cause;
}

struct Files : testing::Test {
    ScratchFolder folder;
    // Must stay declared after folder, from which it is initialised.
    std::filesystem::path path = folder / "file";
};

TEST_F(Files, CreateReplacesAndAppendAdds) {
    WriteFile(path, "an older and longer text");
    OutputFile file;
    file.Create(path);
    file.WriteInt(-12);
    file.WriteLine(" a");
    // The object is still open from Create(), so the first line must reach the file before the
    // blank one is appended.
    file.Append(path);
    file.WriteLine();
    file.Close();
    EXPECT_EQ(ReadFile(path), "-12 a\r\n\r\n");
}

TEST_F(Files, ALinkIsReplacedAndNeverWrittenThrough) {
    const fs::path target = folder / "someone else's";
    // Turns a way of opening into a plain function, so that Create and Append share the table with
    // WriteFile.
    const auto writeWith = [](void (OutputFile::*open)(const FileAt&)) {
        return [open](const fs::path& at) {
            OutputFile file;
            (file.*open)(at);
            file.Write("mine");
            file.Close();
        };
    };
    const std::pair<const char*, std::function<void(const fs::path&)>> writes[] = {
        {"Create", writeWith(&OutputFile::Create)},
        {"Append", writeWith(&OutputFile::Append)},
        {"WriteFile", [](const fs::path& at) { WriteFile(at, "mine"); }},
    };
    for (const auto& [name, write] : writes) {
        for (const bool hard : {false, true}) {
            SCOPED_TRACE(std::string(name) + (hard ? ", hard link" : ", symbolic link"));
            WriteFile(target, "theirs");
            // The name is taken by the previous round's file, and making a link fails on a name
            // that exists.
            fs::remove(path);
            hard ? fs::create_hard_link(target, path) : fs::create_symlink(target, path);
            write(path);
            EXPECT_EQ(ReadFile(target), "theirs");
            // symlink_status does not follow a link, so this looks at the name itself. The link
            // count of 1 below shows that a hard link has been parted from its target too.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
            EXPECT_EQ(fs::hard_link_count(path), 1);
            EXPECT_EQ(ReadFile(path), "mine");
        }
    }
}

TEST_F(Files, LinesEndWithCrLfOrLf) {
    // The first line end straddles two fillings of the buffer.
    const std::string longLine(64 * 1024 - 1, 'x');
    WriteFile(path, longLine + "\r\nab\n\r\nlast");
    InputFile file(path);
    EXPECT_EQ(file.ReadLine(), longLine);
    EXPECT_EQ(file.ReadChar(), 'a');
    EXPECT_FALSE(file.Eoln());
    EXPECT_EQ(file.ReadLine(), "b");
    EXPECT_TRUE(file.Eoln());
    EXPECT_EQ(file.ReadLine(), "");
    EXPECT_EQ(file.ReadLine(), "last");
    EXPECT_TRUE(file.Eof());
    EXPECT_THROW(file.ReadChar(), FileError);
}

TEST_F(Files, NumbersAreReadAcrossLinesAndAre0AtTheEnd) {
    WriteFile(path, " 12\r\n\r\n\t-2.5E1 x7 \n");
    InputFile file(path);
    EXPECT_EQ(file.ReadInt(), 12);
    EXPECT_EQ(file.ReadReal(), -25);
    // The failed read still uses up "x7", so the next one meets the end of the file and gives 0,
    // not 7.
    EXPECT_THROW(file.ReadInt(), ConversionError);
    EXPECT_EQ(file.ReadInt(), 0);
    EXPECT_EQ(file.ReadReal(), 0);
}

TEST_F(Files, ARecordCutShortIsNotRead) {
    // Five bytes: the first record takes three, line end included, and the two left are too few
    // for another.
    WriteFile(path, "a\r\nde");
    InputFile file(path);
    std::array<char, 3> record{};
    EXPECT_TRUE(file.ReadRecord(record));
    EXPECT_THAT(record, testing::ElementsAre('a', '\r', '\n'));
    EXPECT_FALSE(file.ReadRecord(record));
}

TEST_F(Files, AFailureNamesItsCause) {
    const fs::path pipe = folder / "pipe";
    mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR);
    const fs::path loop = folder / "loop";
    fs::create_symlink(loop, loop);
    // One character more than the 255 that common Linux file systems allow in a name.
    const fs::path tooLong = folder / std::string(256, 'n');
    EXPECT_THAT([&] { ReadFile(path); }, FailsWith("File not found"));
    EXPECT_THAT([&] { ReadFile(loop); }, FailsWith("Links in the name lead round in a loop"));
    EXPECT_THAT([&] { ReadFile(folder.Path()); }, FailsWith("Is a folder, not a file"));
    EXPECT_THAT([&] { ReadFile("/dev/zero"); }, FailsWith("Not a regular file"));
    EXPECT_THAT([&] { ReadFile(pipe); }, FailsWith("Not a regular file"));
    // A file that cannot be opened for writing is named, once, whatever the action that wanted it.
    EXPECT_THAT([&] { OutputFile().Append(path); }, FailsWith(Writing(path, "File not found")));
    EXPECT_THAT([&] { WriteFile(folder.Path(), "x"); },
                FailsWith(Writing(folder.Path(), "Is a folder, not a file")));
    EXPECT_THAT([&] { NamingFile("save", tooLong, [&] { WriteFile(tooLong, "x"); }); },
                FailsWith(Writing(tooLong, "File name too long")));
    // A failed read gives its cause alone, so NamingFile adds the verb and the path. The failed
    // write above was already named and keeps its own "Cannot write".
    EXPECT_THAT([&] { NamingFile("save", path, [&] { ReadFile(path); }); },
                FailsWith("Cannot save " + path.string() + ": File not found"));
}

// A pipe would wait for a reader, or take the bytes to whoever reads it; a device would do what it does.
TEST_F(Files, NothingButAFileIsWritten) {
    const fs::path pipe = folder / "pipe";
    mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR);
    // O_NONBLOCK lets this open return without a writer. With a reader present, opening the pipe
    // for writing would succeed, so the refusals must come from the kind of file.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    const std::pair<const char*, std::function<void(const fs::path&)>> writes[] = {
        {"Create", [](const fs::path& at) { OutputFile().Create(at); }},
        {"Append", [](const fs::path& at) { OutputFile().Append(at); }},
        {"CreateNew", [](const fs::path& at) { OutputFile().CreateNew(at); }},
        {"WriteFile", [](const fs::path& at) { WriteFile(at, "x"); }},
    };
    const fs::path device = DiscardingDevice(folder);
    for (const auto& [name, writing] : writes) {
        SCOPED_TRACE(name);
        // Clang before version 16 lets no lambda capture a structured binding.
        const auto& write = writing;
        EXPECT_THAT([&] { write(pipe); }, FailsWith(Writing(pipe, "Not a regular file")));
        EXPECT_THAT([&] { write(device); }, FailsWith(Writing(device, "Not a regular file")));
    }
    char byte = 0;
    // A result of 0 means no data and no writer; a byte written would give 1.
    EXPECT_EQ(read(reader, &byte, 1), 0) << "the pipe was written";
    close(reader);
    EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
}

// Sparse, so that the ten gigabytes take no room on the disk.
TEST_F(Files, ALineLongerThanAnyOfItsFileIsNotReadWhole) {
    constexpr uintmax_t TenGigabytes = uintmax_t{10} << 30;
    // resize_file needs a file that exists. The zeros it adds hold no line end, so only the bound
    // of 256 can stop ReadLine.
    WriteFile(path, {});
    std::filesystem::resize_file(path, TenGigabytes);
    EXPECT_THAT([&] { InputFile(path).ReadLine(256); }, FailsWith("Line too long"));
    EXPECT_THAT([&] { ReadFile(path); }, FailsWith("File too large"));
}

TEST_F(Files, InputWithinTheBoundsIsReadWhole) {
    std::string numbers;
    for (int number = 0; number < 100'000; ++number)
        numbers += std::to_string(number) + ' ';
    // Leading zeros bring it to exactly LongestNumber characters while its value stays 7, so its
    // length alone is put to the test.
    const std::string longestNumber = std::string(InputFile::LongestNumber - 1, '0') + "7";
    WriteFile(path, std::string(256, 'x') + "\r\n" + numbers + "\n" + longestNumber + "\n" +
                        std::string(257, 'x') + "\r\n" + longestNumber + "0");
    InputFile file(path);
    EXPECT_EQ(file.ReadLine(256).size(), 256);
    EXPECT_EQ(file.ReadInt(), 0);
    // Passes the rest of the 100,000 numbers, a line far longer than the 256 allowed to ReadLine.
    file.SkipLine();
    EXPECT_EQ(file.ReadInt(), 7);
    file.SkipLine();
    EXPECT_THAT([&] { file.ReadLine(256); }, FailsWith("Line too long"));
    EXPECT_THROW(file.ReadInt(), ConversionError);
}

TEST_F(Files, AFullDiskIsReportedAndTheFileCanBeUsedAgain) {
    const SmallDisk disk(folder / "disk", 8 * 1024);
    if (!disk.Made())
        GTEST_SKIP() << "Only root can mount the small disk that this test fills.";
    OutputFile file;
    file.Create(folder / "disk/lost");
    file.Write(std::string(32 * 1024, 'x'));
    // The 32 KiB cannot fit on the 8 KiB disk, but Write() is expected to pass and the failure to
    // surface on closing.
    EXPECT_THAT([&] { file.Close(); }, FailsWith("Disk full"));
    // The file must count as closed even though Close() threw, or the object could not be used for
    // the next one.
    EXPECT_FALSE(file.IsOpen());
    file.Create(path);
    file.Write("kept");
    file.Close();
    EXPECT_EQ(ReadFile(path), "kept");
}

TEST_F(Files, ALimitOnFileSizesAndADiskThatCanOnlyBeReadAreToldApartFromAFullDisk) {
    {
        // Sixteen characters against a limit of four. The inner scope lifts the limit before the
        // disk is made.
        const FileSizeLimit limit(4);
        OutputFile file;
        file.Create(path);
        file.Write("longer than four");
        EXPECT_THAT([&] { file.Close(); }, FailsWith(SizeLimitCause));
    }
    const SmallDisk readOnly(folder / "disk", 4096, SmallDisk::Access::readOnly);
    if (!readOnly.Made())
        GTEST_SKIP() << "Only root can mount the read-only disk that this test writes to.";
    const fs::path onIt = folder / "disk/file";
    EXPECT_THAT([&] { WriteFile(onIt, "x"); }, FailsWith(Writing(onIt, "The disk is read-only")));
}

} // namespace
} // namespace vorlan::test
