/*
 * Checks the chart windows over whole sessions: a program is compiled and run, its charts are
 * opened, saved, loaded or closed, and the result is read from pictures, chart contents, boxes and
 * files. A running program keeps its data in the temp folder, while saved charts have folders of
 * their own, and many of these tests make the two hold different runs to see which one a chart
 * reads. Programs with different processors and channels make the source visible. The recording of
 * profile and memory accesses must be set after compiling and before running, or those charts have
 * nothing to show.
 */
#include "environment/dialog_fixture.h"
#include "platform/input_file.h"
#include "platform/output_file.h"
#include "views/saved_charts/chart_table.h"
#include "widgets/chart/chart_control.h"
#include "widgets/tab_strip.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTreeView>

#include <map>

namespace vorlan::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

constexpr char Utilization[] = "Chart1Fm";
constexpr char Channels[] = "Chart4Fm";
constexpr char SaveLoadDialog[] = "ChartSvLdFm";

/// The window of each chart that can be saved, by the item that opens it.
const std::vector<std::pair<const char*, const char*>> Charts = {
    {"mcCStatus", "Chart3Fm"},
    {"mcCProcTree", "ProcTreeFm"},
    {"mcCProcAssign", "Chart5Fm"},
    {"mcCProfile", "Chart2Fm"},
    {"mcCChannel", Channels},
    {"mcCWorkpool", "WorkFm"},
    {"mcCTopology", "TopologyFm"},
    {"mcMemAccess", "Chart6Fm"},
    {"mcMetrics", "MetricsFm"},
    {"mcCUtilization", Utilization},
    {"mcCChannelActivity", "WorkpoolFm"},
};

// Differs from SquaresProgram in what the charts show: it has a single channel and uses only
// processors 0 and 5 of its ring, which makes its utilization chart easy to recognise.
constexpr char OtherProgram[] = "program Other; architecture ring(6);\n"
                                "var a, b, k: integer; pipe: channel of integer;\n"
                                "procedure Send; begin pipe := 5 end;\n"
                                "begin\n"
                                "  fork (@ 5) Send; k := pipe;\n"
                                "  duration(3000)\n"
                                "end.\n";

// Keeps the contents by path, so comparing two of these maps finds files that were added, removed
// or changed.
std::map<fs::path, std::string> FilesUnder(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path()] = ReadFile(entry.path());
    }
    return files;
}

class ChartsMenu : public DialogTest {
protected:
    // Switches on the two recordings that are off by default, so that the run leaves data for
    // every chart in the table.
    void CompileRecordingAll(const char* program) {
        Compile(program);
        ChooseWith("mcProfileParam", ValueDialog, {"100"});
        ChooseWith("mcMemAccessParam", RangeDialog, {"8", "12"});
    }

    // Resets after the run, which leaves the finished data for the chart items, and drops the
    // boxes so that a test sees only its own.
    void RunAndReset(const char* program) {
        CompileRecordingAll(program);
        Choose("mcRun");
        Choose("mcReset");
        boxes.Take();
    }

    /// Presses Select All, and then Save or Load.
    void AllCharts(const char* item) {
        Choose(item);
        Click(Window(SaveLoadDialog), "Button2");
        Click(Window(SaveLoadDialog), "Button4");
    }

    void OpenAllCharts() {
        for (const auto& [item, name] : Charts)
            Choose(item);
    }

    /// What each chart shows. They are all closed afterwards.
    std::map<std::string, QImage> TakePictures() {
        // The two replays start blank.
        for (const char* name : {"WorkFm", "WorkpoolFm", "WorkFm", "WorkpoolFm"})
            Click(Window(name), "NextBtn");
        // Lets the clicks and any pending drawing take effect before the first picture is taken.
        QCoreApplication::processEvents();

        std::map<std::string, QImage> pictures;
        for (const auto& [item, name] : Charts) {
            QWidget& chart = Window(name);
            EXPECT_TRUE(chart.isVisible()) << name;
            chart.setEnabled(false); // keeps the focus and the mouse out of the picture
            pictures[name] = chart.grab().toImage();
            chart.setEnabled(true);
            // Closing it makes the visibility check mean something the next time: a chart must
            // have been opened again since.
            chart.close();
        }
        return pictures;
    }

    // The window must hold a ChartControl, since the result of findChild is used without a check.
    // The tree and grid windows have other means.
    const ChartContent& ContentOf(const char* name) {
        return Window(name).findChild<ChartControl*>()->Content();
    }

    const std::vector<QString>& ProcessorsDrawn() { return ContentOf(Utilization).bars.categories; }
};

TEST_F(ChartsMenu, SavedChartsAreDrawnTheSameAfterAnotherRun) {
    RunAndReset(SquaresProgram);
    OpenAllCharts();
    // The pictures are taken before saving, from the run itself, so the later comparison covers
    // both the saving and the loading.
    const auto saved = TakePictures();
    AllCharts("mcSaveCharts");

    RunAndReset(OtherProgram);
    OpenAllCharts();
    // Each chart has to look different after the other run. Otherwise the last comparison would
    // pass even if loading did nothing.
    for (const auto& [name, picture] : TakePictures())
        EXPECT_FALSE(picture == saved.at(name)) << name;

    AllCharts("mcLoadCharts");
    for (const auto& [name, picture] : TakePictures())
        EXPECT_TRUE(picture == saved.at(name)) << name;
    EXPECT_THAT(boxes.Take(), IsEmpty());
}

TEST_F(ChartsMenu, ARunContinuedAfterLoadChartsLeavesTheSavedFoldersAlone) {
    // Takes a snapshot of the test folder without the files directly in temp, which a run is free
    // to rewrite.
    const auto savedFiles = [this] {
        auto files = FilesUnder(folder.Path());
        std::erase_if(files,
                      [this](const auto& file) { return file.first.parent_path() == folder / "temp"; });
        return files;
    };
    RunAndReset(OtherProgram);
    AllCharts("mcSaveCharts");
    const auto before = savedFiles();
    // Guards the final comparison, which would also hold if nothing had been saved at all.
    ASSERT_THAT(before, SizeIs(32));

    CompileRecordingAll(SquaresProgram);
    // The breakpoint stops the run halfway, so that charts can be loaded while there is still
    // something to continue.
    ClickLine(17);
    Choose("mcRun");
    AllCharts("mcLoadCharts");
    // Processors 0 and 5 belong to OtherProgram, so the chart shows the saved run and not the one
    // that is stopped.
    EXPECT_THAT(ProcessorsDrawn(), ElementsAre("0", "5"));
    // The rest of the run still writes its data. It must go to temp and not to the folders that
    // the charts were just loaded from.
    Choose("mcContinue");
    Choose("mcReset");
    EXPECT_TRUE(savedFiles() == before);

    Choose("mcCUtilization");
    // Four processors are those of SquaresProgram: after the reset the menu item draws the new run
    // again, not the loaded one.
    EXPECT_THAT(ProcessorsDrawn(), ElementsAre("0", "1", "2", "3"));
}

TEST_F(ChartsMenu, ADamagedChartDoesNotKeepTheOthersFromLoading) {
    CompileAndRun(HelloProgram);
    Choose("mcReset");
    AllCharts("mcSaveCharts");
    const fs::path damaged = folder / "ProcessActivityChartFiles/GenData.tmp";
    WriteFile(damaged, "damaged");

    AllCharts("mcLoadCharts");
    // The run had no profile, channels, topology or memory accesses, so six charts were not offered.
    const std::vector<Box> shown = boxes.Take();
    ASSERT_THAT(shown, SizeIs(6 + 1));
    // The damaged file is reported after the six boxes of the saving, and the message names both
    // chart and path.
    EXPECT_EQ(shown.back(),
              (Box{BoxLook::Error, "Process Activity Chart: The run summary " + damaged.string() +
                                       " is damaged: line 1 is not a number."}));
    EXPECT_FALSE(IsShowing("Chart3Fm"));
    // Of the eleven charts six were not saved and one is damaged, which leaves these four to open.
    for (const char* name : {"ProcTreeFm", "Chart5Fm", "MetricsFm", Utilization})
        EXPECT_TRUE(IsShowing(name)) << name;
}

TEST_F(ChartsMenu, AFolderOfDamagedSummariesGivesOneBoxThatNamesEachChartAndFile) {
    RunAndReset(OtherProgram);
    AllCharts("mcSaveCharts");
    for (const std::string damage : {"", "\x93\x07\xF1\n\x01", "NaN\r\n"}) {
        for (const SavedChart& chart : ChartTable()) {
            // Charts without a summary are passed over, so that the test does not create files
            // that the saving never made.
            if (fs::exists(folder / chart.subFolder / "GenData.tmp"))
                WriteFile(folder / chart.subFolder / "GenData.tmp", damage);
        }
        AllCharts("mcLoadCharts");
        const std::vector<std::string> shown = boxes.TakeTexts();
        // All the failures of one loading are gathered in a single box, and the loop below looks
        // for each chart in its text.
        ASSERT_THAT(shown, SizeIs(1));
        for (const SavedChart& chart : ChartTable()) {
            // These read the summary only when they are stepped or redrawn.
            using enum ChartKind;
            if (chart.kind == utilization || chart.kind == channels || chart.kind == workpool)
                continue;
            EXPECT_THAT(shown.front(), HasSubstr(std::string(chart.caption) + ": The run summary " +
                                                 (folder / chart.subFolder / "GenData.tmp").string() +
                                                 " is damaged: line 1 is not a number."));
        }
    }
}

TEST_F(ChartsMenu, AChartReadFromTwoRunsNamesTheFilesThatDisagree) {
    // Two channels, against the one of OtherProgram. The summary saved here will count a channel
    // for which the later run has no name.
    RunAndReset("program Two; architecture ring(2);\n"
                "var k: integer; a, b: channel of integer;\n"
                "begin a := 1; b := 2; k := a + b end.\n");
    AllCharts("mcSaveCharts");
    RunAndReset(OtherProgram);
    Choose("mcLoadCharts");
    // Only one chart is loaded, so its summary comes from the saved run while temp still holds the
    // names of the second run.
    Click(Window(SaveLoadDialog), "CheckBox2");
    Click(Window(SaveLoadDialog), "Button4");
    EXPECT_THAT(boxes.Take(), IsEmpty());

    // Opening this chart brings the two together: the loaded summary counts two channels, but
    // IdentFile.tmp names only one. The box must give both paths.
    Choose("mcCChannelActivity");
    EXPECT_THAT(boxes.TakeTexts(),
                ElementsAre("Read beyond end of file " + (folder / "temp/IdentFile.tmp").string() +
                            ": it has no name for channel 2, which the run summary " +
                            (folder / "ProcessTreeFiles/GenData.tmp").string() + " counts."));
}

TEST_F(ChartsMenu, TheProcessorRangeBoxRepeatsTheUtilizationAndNotTheRun) {
    Compile(SquaresProgram);
    ClickLine(15);
    Choose("mcRun");
    Choose("mcUtilization");
    Choose("mcContinue");
    // Kept to show that choosing a range only draws again: the same clock afterwards means that no
    // part of the program was run.
    const double clock = session.machine->Clock;

    Click(Window(Utilization), "ProcessorRange1");
    EXPECT_THAT(ItemsOf(RangeDialog), ElementsAre("0", "1", "2", "3"));
    // Bounds outside the machine are drawn in to its processors: -2000000000 becomes 0 here, and
    // 2000000000 becomes 3 below.
    Enter(RangeDialog, {"-2000000000", "1"});
    EXPECT_THAT(ProcessorsDrawn(), ElementsAre("0", "1"));
    ChooseWith("mcUtilization", RangeDialog, {"3", "2000000000"});
    EXPECT_THAT(ProcessorsDrawn(), ElementsAre("3"));
    EXPECT_EQ(session.machine->Clock, clock);

    // Cancel clears the box and draws the chart that was asked for, whole.
    Choose("mcReset");
    // The range box is still ticked from before, so the item asks for the range first and does not
    // draw at once.
    Choose("mcCUtilization");
    EXPECT_EQ(Window(RangeDialog).windowTitle(), "Processor Overall Utilization");
    Escape(RangeDialog);
    EXPECT_FALSE(Child<QCheckBox>(Window(Utilization), "ProcessorRange1").isChecked());
    EXPECT_THAT(ProcessorsDrawn(), SizeIs(4));
    EXPECT_TRUE(ContentOf(Utilization).levelLine);
}

TEST_F(ChartsMenu, TheChannelRangeIsChosenFromTheChannelsOfTheRun) {
    RunAndReset(SquaresProgram);
    Choose("mcCChannel");
    Click(Window(Channels), "ChannelRange1");
    EXPECT_THAT(ItemsOf(RangeDialog), ElementsAre("1. ODDS ", "2. EVENS "));
    // The second bound is refused when it is empty, lies outside channels 1 to 2, or joins a
    // number to the name of another channel.
    for (const char* bound : {"", "0", "3", "2. ODDS "})
        ExpectRefusal(RangeDialog, {"1. ODDS ", bound}, Invalid);
    // A bare number serves as well as the whole item, so this range is channel 2 alone and draws
    // one arrow.
    Enter(RangeDialog, {"2. EVENS ", "2"});
    EXPECT_THAT(ContentOf(Channels).arrows, SizeIs(1));

    // Another view asks for the range again. Cancel takes the view back, and draws all the channels.
    Click(Window(Channels), "ProcessView1");
    Click(Window(RangeDialog), "cancelbtn");
    EXPECT_TRUE(Child<QRadioButton>(Window(Channels), "ProcessorView1").isChecked());
    EXPECT_FALSE(Child<QCheckBox>(Window(Channels), "ChannelRange1").isChecked());
    // Three arrows for the whole run against one for channel 2, so the cancelled range is no
    // longer in force.
    EXPECT_THAT(ContentOf(Channels).arrows, SizeIs(3));
}

TEST_F(ChartsMenu, CloseAllChartsEmptiesOnlyWhatItCloses) {
    RunAndReset(SquaresProgram);
    OpenAllCharts();
    Choose("mcChanWatches");
    // Closed by hand beforehand, so the command finds it already gone and must leave its content
    // alone, as checked below.
    Window("Chart5Fm").close();
    Choose("mcCCloseAllCharts");

    EXPECT_FALSE(IsShowing("ChanWatchFm"));
    // The work and metrics windows are the two that the command leaves open; the others must be
    // gone.
    for (const auto& [item, name] : Charts)
        EXPECT_EQ(IsShowing(name), QStringList({"WorkFm", "MetricsFm"}).contains(name)) << name;
    // The item closed these itself, so they hold no data any more and have no bounds on the axis.
    for (const char* name : {"Chart2Fm", "Chart3Fm", Channels, "Chart6Fm"})
        EXPECT_FALSE(ContentBounds(ContentOf(name), Axis::Bottom)) << name;
    // Utilization is closed by the command but keeps its content, as does the chart that was
    // closed by hand.
    for (const char* name : {Utilization, "Chart5Fm"})
        EXPECT_TRUE(ContentBounds(ContentOf(name), Axis::Bottom)) << name;
    EXPECT_EQ(Child<QTreeView>(Window("ProcTreeFm"), "TreeView1").model()->rowCount(), 0);
    // The window is opened again because its tabs would otherwise be judged while it is hidden. It
    // must come back without any.
    Choose("mcChanWatches");
    EXPECT_EQ(Child<TabStrip>(Window("ChanWatchFm"), "PageControl1").Count(), 0);
}

} // namespace
} // namespace vorlan::test
