/*
 * The chart files' byte forms are pinned down here, along with what the readers do with damaged
 * content. The fixture's Store writes records in the regular way and returns the bytes, while Put
 * sets arbitrary bytes that the writers would not produce. Damaged lines and records are skipped
 * and the sound ones still returned, whereas an impossible summary, an endless line or a missing
 * file throws. The text files use CR LF lines; the channel files hold binary records of fixed
 * size.
 */
#include "platform/error.h"
#include "simulator/charts/chart_records.h"
#include "support/chart_folder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <limits>

namespace vorlan {
namespace {

using namespace std::string_literals;
using enum ChartFile;
using enum ProcessState;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

class ChartRecords : public testing::Test, public test::ChartFolder {
protected:
    /// Makes the records the content of the file, and gives its bytes.
    template <typename Record>
    std::string Store(ChartFile which, const std::vector<Record>& records) {
        // The qualifier is needed: this template hides the one in the base class, and a plain call
        // would find itself and recurse without end.
        ChartFolder::Store(which, records);
        return ReadFile(files.TempPath(which));
    }

    // Checks both directions: the records must give these bytes, and the file that Store has just
    // left must read back as the same records. Record is deduced from the read function, which
    // lets callers pass the records as plain braces.
    template <typename Record>
    void ExpectFormat(ChartFile which, std::vector<Record> (*read)(const ChartFiles&),
                      const std::vector<Record>& records, const std::string& bytes) {
        EXPECT_EQ(Store(which, records), bytes) << FileName(which);
        EXPECT_EQ(read(files), records) << FileName(which);
    }

    void Put(ChartFile which, std::string_view bytes) { WriteFile(files.TempPath(which), bytes); }
};

TEST_F(ChartRecords, TextFilesHaveTheirExactForm) {
    // A real that is not negative has a blank where a negative one has its minus. After the
    // separating blank, 1 therefore shows two blanks and -2.5 just one.
    ExpectFormat(UtilizationFile, ReadUtilization, {{3, 42}, {512, -7}}, "3 42\r\n512 -7\r\n");
    ExpectFormat(SpeedFile, ReadSpeeds, {{0, 1}}, "0  1.00000000000000E+0000\r\n");
    ExpectFormat(ActivityFile, ReadProcessStates, {{4, procBlocked, 120}, {10000, procTerminated, -2.5}},
                 "4 2  1.20000000000000E+0002\r\n10000 5 -2.50000000000000E+0000\r\n");
    ExpectFormat(
        ProcessEventFile, ReadProcessEvents,
        {{ProcessEventKind::creation, 0, -1, 0, 0, "SORT"}, {ProcessEventKind::runTime, 3, 1, 2, 40, "*"}},
        "0 0 -1 0  0.00000000000000E+0000 SORT\r\n2 3 1 2  4.00000000000000E+0001 *\r\n");
    ExpectFormat(AssignmentFile, ReadAssignments, {{2, 5, 10}}, "2 5  1.00000000000000E+0001\r\n");
    ExpectFormat(MemAccessFile, ReadMemoryAccesses, {{100, 2, 35, AccessKind::maChanWait}},
                 "100 2  3.50000000000000E+0001 8\r\n");
}

TEST_F(ChartRecords, RecordFilesHaveTheirExactForm) {
    // Numbers are little-endian: 1000 is 0x03E8, 258 is 0x0102 and 512 is 0x0200, two bytes each.
    // Two bytes of padding bring the time, an 8-byte double, to offset 8, for 16 bytes in all. The
    // s suffix keeps the NUL bytes, at which a plain literal would end.
    const std::string event = "\xE8\x03\x02\x01\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x24\x40"s;
    ExpectFormat(ChannelReadFile, ReadChannelReads, {{1000, 258, 512, 10}}, event);
    // The value is a length byte and 3 + 252 = 255 bytes for characters, so a record takes 16 +
    // 256 = 272 bytes.
    ExpectFormat(ChannelWriteFile, ReadChannelWrites, {{1000, 258, 512, 10, "abc"}},
                 event + "\3abc" + std::string(252, '\0'));
    // Two 4-byte integers, a length byte and 2 + 201 = 203 further bytes make 212; here -1 is
    // stored as four FF bytes.
    ExpectFormat(ChannelIdentFile, ReadChannelIdents, {{1, -1, "C "}},
                 "\1\0\0\0\xFF\xFF\xFF\xFF\2C "s + std::string(201, '\0'));
}

// A value keeps at most 254 characters and a channel name 200; the rest is dropped without an
// error.
TEST_F(ChartRecords, LongTextsAreCutToTheirFields) {
    const std::string text(300, 'x');
    Store<ChannelWriteRecord>(ChannelWriteFile, {{1, 0, 0, 0, text}});
    Store<ChannelIdentRecord>(ChannelIdentFile, {{1, 8, text}});
    EXPECT_EQ(ReadChannelWrites(files).at(0).value, text.substr(0, 254));
    EXPECT_EQ(ChannelNames(files).ReadChannelName(1), text.substr(0, 200));
}

TEST_F(ChartRecords, ProfileSeparatesItsRealsByTheirSignAlone) {
    const std::vector<ProfileSample> samples = {{2, 300, 0.75}, {3, -100, -0.5}};
    // The sign's place is the only thing between the fields: a blank in the first line, a minus in
    // the second. Splitting at blanks would leave the second line in one piece.
    const std::string lines = "2 3.00000000000000E+0002 7.50000000000000E-0001\r\n"
                              "3-1.00000000000000E+0002-5.00000000000000E-0001\r\n";
    EXPECT_EQ(Store(ProfileFile, samples), lines);

    // Store has written the samples alone; a readable file needs the step on a line before them.
    Put(ProfileFile, "100\r\n" + lines);
    EXPECT_EQ(ReadProfile(files).value().step, 100);
    EXPECT_EQ(ReadProfile(files).value().samples, samples);

    // An empty file means that there is no profile, while a step of 0 is an error.
    Put(ProfileFile, "");
    EXPECT_FALSE(ReadProfile(files));
    Put(ProfileFile, "0\r\n" + lines);
    EXPECT_THROW(ReadProfile(files), Error);
}

TEST_F(ChartRecords, WorkpoolLineEndsWithTheLiveProcesses) {
    LiveProcessText live;
    // Process 7 is added only to be cleared, so its later change must be refused just like that of
    // 13, which was never added. The others keep the order in which they were added, 0, 12, 2,
    // without sorting.
    live.Add({7, procReady});
    live.Clear();
    for (const int32_t process : {0, 12, 2})
        live.Add({process, procRunning});
    EXPECT_TRUE(live.ChangeState({12, procBlocked}));
    EXPECT_FALSE(live.ChangeState({7, procBlocked}));
    EXPECT_FALSE(live.ChangeState({13, procBlocked}));

    const WorkpoolEventHead head{AccessKind::maChanWrite, 3, 1, 2, 4, 132.5};
    OutputFile file;
    file.Create(files.TempPath(WorkpoolFile));
    WriteRecord(file, head, live);
    file.Close();
    const std::string line = "6 3 1 2 4 132.5 3 0.1 12.2 2.1\r\n";
    EXPECT_EQ(ReadFile(files.TempPath(WorkpoolFile)), line);

    // Five damaged lines come before the good one: a count of two billion with one process given,
    // a count of 2 with one given, a state of 6, a kind of 5 and a negative number in the third
    // field. Next passes over them all, so its first result is the good line and its second is
    // empty.
    Put(WorkpoolFile, "6 3 1 2 4 1 2000000000 0.1\r\n6 3 1 2 4 1 2 0.1\r\n6 3 1 2 4 1 1 0.6\r\n"
                      "5 3 1 2 4 1 0\r\n6 3 -1 2 4 1 0\r\n" +
                          line);
    WorkpoolReader reader(files);
    EXPECT_EQ(reader.Next(), (WorkpoolEvent{head, {{0, procRunning}, {12, procBlocked}, {2, procRunning}}}));
    EXPECT_FALSE(reader.Next());
}

TEST_F(ChartRecords, SummaryHasTenLinesAndNumbersTheTopologies) {
    using enum TopologyKind;
    int number = 0;
    for (const auto topology :
         {SHARED, FULLCONNECT, LINE, RING, MESH2, TORUS, MESH3, HYPERCUBE, BUS, STAR, TORUS3}) {
        // 513, 10001 and 1000 are still accepted here; the next test refuses 514, 10002 and 1001
        // in the same places.
        const GeneralData summary{250, -12.5, 513, 10001, topology, 2, -5, 2000000000, 0, 1000};
        EXPECT_EQ(Store<GeneralData>(GenDataFile, {summary}),
                  " 2.50000000000000E+0002\r\n-1.25000000000000E+0001\r\n513\r\n10001\r\n" +
                      std::to_string(number++) +
                      "\r\n2\r\n-5\r\n2000000000\r\n 0.00000000000000E+0000\r\n1000\r\n");
        EXPECT_EQ(ReadGeneralData(files), summary);
    }
}

TEST_F(ChartRecords, ImpossibleSummariesAreRefused) {
    const std::vector<std::string> sound = {"9", "5", "2", "3", "4", "2", "8", "18", "0", "1"};
    // Each pair is a line number, counted from 1, and the text put there in an otherwise sound
    // summary.
    const std::vector<std::pair<size_t, std::string>> damages = {
        {1, "NAN"}, {2, "1E300"}, {3, "514"},   {4, "-1"}, {4, "10002"}, {5, "11"},  {5, "-1"},
        {6, "0"},   {6, "23"},    {6, "65536"}, {7, "x"},  {10, "1001"}, {10, "-1"}, {10, ""}};
    const auto put = [&](const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        Put(GenDataFile, text);
    };
    // The undamaged summary must be readable first, or the exceptions below would prove nothing
    // about the single damaged line.
    put(sound);
    EXPECT_NO_THROW(ReadGeneralData(files));
    for (const auto& [line, text] : damages) {
        std::vector<std::string> lines = sound;
        lines[line - 1] = text;
        put(lines);
        EXPECT_THROW(ReadGeneralData(files), Error) << "line " << line << ": " << text;
    }
}

TEST_F(ChartRecords, DamagedLinesArePassedOver) {
    // Only "2 3 7" survives, although it ends in LF without CR. The last line is dropped because
    // the file stops before its line end, even though its shortened number could be read.
    Put(ActivityFile,
        "-1 1 5\r\n10001 1 5\r\n1 6 5\r\n1 256 5\r\n1 1 NAN\r\n1 1 INF\r\n1 1 1E19\r\n1 1\r\n\r\n"
        "99999999999 1 5\r\n\xFF\0\r\n2 3 7\n4 2  1.2000"s);
    EXPECT_THAT(ReadProcessStates(files), ElementsAre(ProcessStateEvent{2, procDelayed, 7}));

    // A parent must have a lower number than its child, so 4 under 4 and 4 under 5 both fail. The
    // other two lines have a kind of 3, one past the last, and processor 513.
    Put(ProcessEventFile,
        "0 4 4 0 5 OWNPARENT\r\n0 4 5 0 5 YOUNGER\r\n3 4 0 0 5 KIND\r\n0 4 0 513 5 FAR\r\n");
    EXPECT_THAT(ReadProcessEvents(files), IsEmpty());
    Put(MemAccessFile, "-1 0 5 1\r\n1600000 0 5 1\r\n9 0 5 0\r\n9 0 5 9\r\n");
    EXPECT_THAT(ReadMemoryAccesses(files), IsEmpty());
    // This file was never written in the test: a missing file is an error, not an empty list.
    EXPECT_THAT([&] { ReadSpeeds(files); }, ThrowsMessage<FileError>(StrEq("File not found")));
}

// Sparse files, which take no room on the disk: a line of a quarter of a gigabyte of NUL bytes.
TEST_F(ChartRecords, ALineLongerThanAnyRecordIsDamageThatNamesTheFile) {
    const std::vector<std::pair<ChartFile, std::function<void()>>> readers = {
        {GenDataFile, [&] { ReadGeneralData(files); }},
        {UtilizationFile, [&] { ReadUtilization(files); }},
        {SpeedFile, [&] { ReadSpeeds(files); }},
        {ProfileFile, [&] { ReadProfile(files); }},
        {ActivityFile, [&] { ReadProcessStates(files); }},
        {ProcessEventFile, [&] { ReadProcessEvents(files); }},
        {AssignmentFile, [&] { ReadAssignments(files); }},
        {MemAccessFile, [&] { ReadMemoryAccesses(files); }},
        {WorkpoolFile, [&] { WorkpoolReader(files).Next(); }},
    };
    for (const auto& [which, read] : readers) {
        const std::filesystem::path path = files.TempPath(which);
        // The profile needs a valid step line first, so that the long line is met among its
        // samples.
        Put(which, which == ProfileFile ? "10\r\n" : "");
        // Extending the file adds 2^28 NUL bytes without a line end, so a reader has to give up by
        // length instead of waiting for the end of the line.
        std::filesystem::resize_file(path, std::filesystem::file_size(path) + (uintmax_t{1} << 28));
        EXPECT_THAT(read, ThrowsMessage<FileError>(StrEq("Cannot read " + path.string() + ": Line too long")))
            << FileName(which);
        std::filesystem::remove(path);
    }
}

TEST_F(ChartRecords, DamagedRecordsArePassedOver) {
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const ChannelWriteRecord sound{1, 2, 3, 4, "kept"};
    // Of these eight records just the seventh is returned: the second to the sixth each break one
    // limit, the first is damaged below through its length, and the last loses its final byte.
    std::string writes = Store<ChannelWriteRecord>(ChannelWriteFile, {sound,
                                                                      {0, 2, 3, 4},
                                                                      {1001, 2, 3, 4},
                                                                      {1, -2, 3, 4},
                                                                      {1, 2, 513, 4},
                                                                      {1, 2, 3, notANumber},
                                                                      sound,
                                                                      sound});
    // 0xFF is a length of 255, one more than the 254 characters a value may have.
    writes[16] = '\xFF'; // the first record's length byte
    writes.pop_back();
    Put(ChannelWriteFile, writes);
    EXPECT_THAT(ReadChannelWrites(files), ElementsAre(sound));

    std::string idents = Store<ChannelIdentRecord>(ChannelIdentFile, {{1, 8, "A "}, {2, 9, "B "}});
    // Offset 8 follows the two integers and is the first name's length; 0xC9 is 201, one over the
    // limit. That name reads as empty, and the second is still found because the records have a
    // fixed size.
    idents[8] = '\xC9';
    Put(ChannelIdentFile, idents);
    const ChannelNames names(files);
    EXPECT_EQ(names.ReadChannelName(1), "");
    EXPECT_EQ(names.ReadChannelName(2), "B ");
    // With two records stored, 0 and 3 are the nearest numbers outside them; both throw instead of
    // giving an empty name.
    for (const int32_t channel : {0, 3})
        EXPECT_THAT([&] { names.ReadChannelName(channel); },
                    ThrowsMessage<FileError>(
                        StartsWith("Read beyond end of file " + files.TempPath(ChannelIdentFile).string())));
}

} // namespace
} // namespace vorlan
