/*
 * Tests the stepwise replay of channel traffic at three levels: the model, its drawing as columns,
 * and the window with its buttons. A replay is built from names, writes and reads; each Next()
 * lets written values join their queues and read values leave them, and the drawing and the window
 * show the state after the latest step. A replay must be done after at most one step more than
 * there are records, even when the records do not fit together, and several tests count on that
 * bound.
 */
#include "support/chart_folder.h"
#include "support/driver.h"
#include "support/qt/box_log.h"
#include "support/qt/figures.h"
#include "support/qt/widget_access.h"
#include "views/channel_replay/channel_columns.h"
#include "views/channel_replay/channel_replay_view.h"

#include <QLineEdit>
#include <gmock/gmock.h>

#include <random>

namespace vorlan {
namespace {

using namespace figure;
using testing::ElementsAre;
using Writes = std::vector<ChannelWriteRecord>;
using Reads = std::vector<ChannelReadRecord>;

const std::vector<std::string> Names = {"A ", "B ", "C "};
constexpr QRect Everything(0, 0, 1000, 1000);

// The process, 7 here and 9 in Read(), is what the drawing shows in its circles. Channels count
// from 1, so the default is the one named "A ".
ChannelWriteRecord Write(double time, const std::string& value, int32_t channel = 1) {
    return {channel, 7, 0, time, value};
}

ChannelReadRecord Read(double time, int32_t channel = 1) {
    return {channel, 9, 0, time};
}

/// Each step as its time, then the values read in brackets and the waiting values, channel by channel.
std::string Steps(const Writes& writes, const Reads& reads) {
    ChannelReplay replay(Names, writes, reads);
    std::string steps;
    // One step more than there are records is the most a replay may take: a write at 10 and a read
    // at 20 use all three. One that needs more leaves the loop and is told as "stuck", so the test
    // cannot hang.
    for (size_t left = writes.size() + reads.size() + 1; left > 0 && !replay.IsDone(); --left) {
        replay.Next();
        // Drops the fraction. A time can pass the range of 32 bits, as 3e9 does below.
        steps += std::to_string(static_cast<int64_t>(replay.ReplayTime().value())) + ":";
        for (const ReplayedChannel& channel : replay.Channels()) {
            for (const std::string& value : channel.valuesRead)
                steps += "[" + value + "]";
            for (const std::string& value : channel.waiting)
                steps += value;
        }
        steps += " ";
    }
    return steps + (replay.IsDone() ? "done" : "stuck");
}

TEST(ChannelReplay, StepsFromInstantToInstant) {
    // One instant can take more than one step: the first step here only moves the time to 10, and
    // the value appears with the second.
    EXPECT_EQ(Steps({Write(10, "a")}, {Read(20)}), "10: 10:a 20:[a] done");
    // Three writes at 5 come as two and one, and so do the three reads at 8. A value in brackets
    // is shown just in the step that read it.
    EXPECT_EQ(Steps({Write(5, "a"), Write(5, "b"), Write(5, "c")}, {Read(8), Read(8), Read(8)}),
              "5:ab 5:abc 8:[a][b]c 8:[c] done");
    // The write and the read at 5 fit in one step, so "a" is never seen waiting.
    EXPECT_EQ(Steps({Write(5, "a"), Write(9, "b")}, {Read(5), Read(12)}), "5:[a] 9:b 12:[b] done");
    EXPECT_EQ(Steps({Write(1, "a"), Write(5, "b", 2)}, {Read(5), Read(9, 2)}), "1:a 5:[a] 5:b 9:[b] done");
}

TEST(ChannelReplay, AlwaysEndsAndNeverReadsBeforeTheWrite) {
    EXPECT_EQ(Steps({}, {}), "done");
    EXPECT_EQ(Steps({Write(3, "a"), Write(4, "b")}, {}), "3:a 4:ab done");
    EXPECT_EQ(Steps({Write(10, "a")}, {Read(10)}), "10: 10:a 10:[a] done");
    // Waiting values go by channel, not by age: in "5:ba" the b is in channel 1 and the older a in
    // channel 2.
    EXPECT_EQ(Steps({Write(1, "a", 2), Write(5, "b")}, {Read(5), Read(9, 2)}), "1:a 5:ba 5:[b]a 9:[a] done");
    EXPECT_EQ(Steps({Write(1, "a"), Write(3e9, "b")}, {Read(2)}), "1:a 2:[a] 3000000000:b done");
}

TEST(ChannelReplay, AppliesWhatIsSoundInFilesThatDoNotBelongTogether) {
    // The fixed seed brings the same rounds back in each run of a build, so a failure can be
    // repeated.
    std::mt19937 random(1);
    const auto upTo = [&](int highest) { return static_cast<int32_t>(random() % (highest + 1)); };
    for (int round = 0; round < 500; ++round) {
        Writes writes(upTo(8));
        Reads reads(upTo(8));
        // Channels run from 1 to 4, so there are five places and 0 is unused. Only three channels
        // have names, so the records of channel 4 belong nowhere and must not upset the others.
        std::array<int, 5> balance{};
        for (ChannelWriteRecord& write : writes) {
            write = Write(upTo(3), "v", 1 + upTo(3));
            ++balance[write.channel];
        }
        for (ChannelReadRecord& read : reads) {
            read = Read(upTo(3), 1 + upTo(3));
            --balance[read.channel];
        }
        ChannelReplay replay(Names, writes, reads);
        // Takes the full count of steps without asking IsDone(), so a step after the end must
        // change nothing.
        for (size_t step = 0; step <= writes.size() + reads.size(); ++step)
            replay.Next();
        ASSERT_TRUE(replay.IsDone());
        // A read that finds no value is passed over: three writes and one read leave two waiting,
        // one write and three reads leave none. The times are random and unsorted, so a read may
        // even be dated before the write it takes.
        for (int channel = 1; channel <= 3; ++channel)
            ASSERT_EQ(replay.Channels()[channel - 1].waiting.size(), std::max(0, balance[channel]));
    }
}

TEST(ChannelReplay, AppliesEveryRecordOfARealRunOnce) {
    for (const char* example : {"pipeline_sieve.vln", "work_pool.vln", "torus_matrix.vln"}) {
        test::CompiledProgram program(ReadFile(test::SourceRoot() / "examples" / example));
        program.Perform({"run", "reset"});
        const size_t writes = ReadChannelWrites(program.session.charts).size();
        const size_t reads = ReadChannelReads(program.session.charts).size();
        ASSERT_GT(reads, 0) << example;

        ChannelReplay replay = LoadChannelLists(program.session.charts);
        size_t taken = 0;
        for (size_t step = 0; step <= writes + reads && !replay.IsDone(); ++step) {
            replay.Next();
            // The values read are those of the latest step alone, so adding them up after each
            // step counts a value once.
            for (const ReplayedChannel& channel : replay.Channels())
                taken += channel.valuesRead.size();
        }
        // A value that was never read must still be waiting at the end, so both sums together make
        // up the writes.
        size_t left = 0;
        for (const ReplayedChannel& channel : replay.Channels())
            left += channel.waiting.size();
        EXPECT_TRUE(replay.IsDone()) << example;
        EXPECT_EQ(taken, reads) << example;
        EXPECT_EQ(taken + left, writes) << example;
    }
}

TEST(ChannelColumns, DrawsQueuesAndTheProcessesThatJustUsedThem) {
    ChannelReplay replay(Names, {Write(5, "a", 2), Write(5, "b", 2), Write(5, "c", 2), Write(8, "d")},
                         {Read(5, 2), Read(9, 2)});
    // Before the first step nothing is drawn, not even the names.
    EXPECT_EQ(DrawChannels(replay, Everything), Drawing{});
    replay.Next();
    // Columns are 110 wide and 160 apart, so they begin at 50, 210 and 370. Lime marks the value
    // just read, "a", and the latest one written, "c", while "b" waits in White. The writer's
    // arrow points up at the end of the queue, and the reader's line leaves from its top.
    EXPECT_EQ(DrawChannels(replay, Everything),
              (Drawing{TextBox{{50, 50, 110, 20}, "A ", Aqua}, TextBox{{210, 50, 110, 20}, "B ", Aqua},
                       TextBox{{210, 70, 110, 20}, "a", Lime}, TextBox{{210, 90, 110, 20}, "b", White},
                       TextBox{{210, 110, 110, 20}, "c", Lime}, Line{{265, 160}, {265, 130}},
                       ArrowHead{{265, 130}, ArrowHead::Direction::Up},
                       Circle{{245, 160, 40, 40}, "7", Yellow}, Line{{185, 140}, {185, 80}},
                       ArrowHead{{185, 140}, ArrowHead::Direction::Down}, Line{{185, 80}, {210, 80}},
                       Circle{{165, 140, 40, 40}, "9", Yellow}, TextBox{{370, 50, 110, 20}, "C ", Aqua}}));
    // A margin of 50 follows what is drawn: 370 + 110 + 50 is 530, and the circles end at 200,
    // which gives 250.
    EXPECT_EQ(ColumnsSize(replay), QSize(530, 250));
}

TEST(ChannelColumns, ALongQueueCanBeScrolledToItsEndAndIsDrawnOnlyWhereExposed) {
    Writes writes(100'000, Write(1, "v"));
    writes.back().value = "newest";
    // A later write to another channel takes the circle and the Lime away from the long queue.
    writes.push_back(Write(2, "other", 3));
    ChannelReplay replay(Names, writes, {});
    replay.Next();
    replay.Next();
    // Boxes are 20 high and begin at 70, so 100,000 of them end at 2,000,070, and the margin adds
    // 50.
    EXPECT_EQ(ColumnsSize(replay).height(), 2'000'120);
    // The exposed part begins at 2,000,049, the last pixel row of the box at 2,000,030. That box
    // is therefore drawn, and the one before it is not.
    EXPECT_THAT(test::All<TextBox>(DrawChannels(replay, {0, 2'000'049, 500, 200})),
                ElementsAre(TextBox{{50, 2'000'030, 110, 20}, "v", White},
                            TextBox{{50, 2'000'050, 110, 20}, "newest", White}));
}

class ChannelReplayView : public testing::Test, public test::ChartFolder {
protected:
    // The base class with the files is built before the view, and the files are stored before the
    // view is asked to show them.
    ChannelReplayView() {
        Store<GeneralData>(ChartFile::GenDataFile, {{.topologyParam = 2, .channelCount = 1}});
        Store<ChannelIdentRecord>(ChartFile::ChannelIdentFile, {{1, 8, "A "}});
        Store(ChartFile::ChannelWriteFile, Writes{Write(10, "a")});
        Store(ChartFile::ChannelReadFile, Reads{Read(20.5)});
        view.ResetView();
        view.RefreshChannelLists();
        view.Present();
    }

    /// The time shown and the colour of the first box below the header, after a click on the button.
    std::pair<QString, QColor> After(const char* button) {
        test::Click(view, button);
        // The first box spans 50 to 159 across and 70 to 89 down, so this pixel lies inside it,
        // near its right end.
        return {test::Child<QLineEdit>(view, "Edit1").text(),
                test::Child(view, "PaintBox1").grab().toImage().pixelColor(150, 80)};
    }
    bool NextIsEnabled() const { return test::Child(view, "NextBtn").isEnabled(); }

    TWorkpoolFm view{files, nullptr};
};

TEST_F(ChannelReplayView, NextStepsToTheEndAndResetStartsAgain) {
    using testing::Pair;
    // The second round shows that a reset brings back the whole replay and not just the display.
    for (int round = 0; round < 2; ++round) {
        // The queue is still empty after the first step, so the pixel is bare background. It turns
        // Lime when the value has been written, and stays so when it has been read.
        EXPECT_THAT(After("NextBtn"), Pair("10", White));
        EXPECT_THAT(After("NextBtn"), Pair("10", Lime));
        EXPECT_THAT(After("NextBtn"), Pair("20.5", Lime));
        EXPECT_FALSE(NextIsEnabled());
        EXPECT_THAT(After("BitBtn1"), Pair("", White));
    }
}

TEST_F(ChannelReplayView, ResetReportsAMissingFile) {
    test::BoxLog boxes;
    // The view has already loaded this file, so the reset must read the files again to notice that
    // it is gone.
    std::filesystem::remove(files.TempPath(ChartFile::ChannelReadFile));
    test::Click(view, "BitBtn1");
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre("File not found"));
    EXPECT_FALSE(NextIsEnabled());
}

} // namespace
} // namespace vorlan
