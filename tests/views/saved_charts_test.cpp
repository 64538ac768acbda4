/*
 * Drives the dialog that saves and loads sets of chart files, and checks the folders, the messages
 * and the charts that open. The fixture fills a temporary folder with files that each contain
 * their own name, so a copy can be traced to its source. Most tests tick charts and confirm
 * through one helper, then look at the disk and at the logged boxes. Answers to questions must be
 * queued before the click that raises them.
 */
#include "platform/input_file.h"
#include "platform/output_file.h"
#include "support/folders.h"
#include "support/qt/box_log.h"
#include "support/qt/widget_access.h"
#include "support/storage_faults.h"
#include "views/saved_charts/chart_save_load_dialog.h"
#include "widgets/text_conversion.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace vorlan::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Mode = TChartSvLdFm::Mode;
using Names = std::set<std::string>;

// A directory is read in no fixed order, so the names go into a set that can be compared.
// Sub-folders are listed like files but not entered, and a folder that does not exist throws.
Names NamesIn(const fs::path& folder) {
    Names names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

class SavedCharts : public ::testing::Test {
protected:
    SavedCharts() {
        for (const std::string_view name : ChartFileNames)
            WriteFile(temp / name, name);
    }

    // A click toggles a check box, so a second call with the same control works only because the
    // ticks of the first call are gone by then. Button4 confirms, for saving as well as loading.
    void Perform(Mode mode, std::initializer_list<const char*> controls) {
        dialog.Prepare(mode);
        dialog.Present();
        for (const char* control : controls)
            Click(dialog, control);
        Click(dialog, "Button4");
    }

    fs::path ChosenFolder() const { return ToPath(Child<QLineEdit>(dialog, "StaticText1").text()); }

    // These are object names of widgets. The first is a button that ticks the charts, the others
    // are check boxes for one chart each.
    static constexpr const char* SelectAll = "Button2";
    static constexpr const char* Activity = "CheckBox1";
    static constexpr const char* Tree = "CheckBox2";
    static constexpr const char* Metrics = "CheckBox9";

    ScratchFolder temp;
    ScratchFolder start;
    // Only the path is set here. Tests that need an existing folder, or something else in its
    // place, create it themselves.
    const fs::path treeFolder = start / "ProcessTreeFiles";
    ChartFiles files{temp.Path()};
    std::vector<ChartKind> opened;
    // The callback only notes which chart would open, in order. The dialog is declared after the
    // files, the folders and the list that it uses, so it is destroyed before them.
    TChartSvLdFm dialog{files, start.Path(), nullptr, [this](ChartKind kind) { opened.push_back(kind); }};
    BoxLog boxes;
};

TEST_F(SavedCharts, EachChartGetsItsSubFolderWithCopiesFromTheTemporaryFolder) {
    // The binding points to a file that does not exist. A save that followed bindings instead of
    // reading the temporary folder would fail here.
    files.Bind(ChartFile::GenDataFile, "elsewhere");
    Perform(Mode::save, {SelectAll});

    // Two charts need this same set, the topology and the channel activity.
    const Names traffic = {"GenData.tmp", "Ch4wfvl.tmp", "Ch4rfvl.tmp", "Ch5fvl.tmp", "IdentFile.tmp"};
    const std::map<std::string, Names> expected = {
        {"ProcessActivityChartFiles", {"GenData.tmp", "Ch3fvl.tmp", "ProcNm.tmp"}},
        {"ProcessTreeFiles", {"GenData.tmp", "ProcNm.tmp"}},
        {"ProcessAssignmentChartFiles", {"GenData.tmp", "Ch5fvl.tmp"}},
        {"ProgramPerformanceProfile", {"GenData.tmp", "Ch2fvl.tmp"}},
        {"ChannelCommunicationChartFiles", {"GenData.tmp", "Ch4wfvl.tmp", "Ch4rfvl.tmp", "IdentFile.tmp"}},
        {"WorkpoolChartFiles", {"GenData.tmp", "WFile.tmp", "IdentFile.tmp"}},
        {"MulticomputerTopologyFiles", traffic},
        {"MemoryAccessPattern", {"GenData.tmp", "Ch6fvl.tmp"}},
        {"PerformanceMetrics", {"GenData.tmp", "ProSpeed.tmp"}},
        {"ProcessorUtilization", {"ProSpeed.tmp", "Ch1fvl.tmp"}},
        {"ChannelActivityChartFiles", traffic},
    };
    std::map<std::string, Names> saved;
    for (const std::string& folder : NamesIn(start.Path())) {
        saved[folder] = NamesIn(start / folder);
        // The content shows that each file was copied from the source of the same name.
        for (const std::string& name : saved[folder])
            EXPECT_EQ(ReadFile(start / folder / name), name);
    }
    // Comparing whole maps also catches a folder or a file too many.
    EXPECT_EQ(saved, expected);
    // No folder existed before, so there was nothing to ask about.
    EXPECT_THAT(boxes.Take(), IsEmpty());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(SavedCharts, NoAddsTheMissingFilesAndYesReplacesAll) {
    // The saved chart is incomplete: one file is there with old content and the other is missing.
    fs::create_directory(treeFolder);
    WriteFile(treeFolder / "GenData.tmp", "old");

    // The question opens inside the click on Button4, so its answer has to be waiting already.
    boxes.QueueAnswer(Answer::No);
    Perform(Mode::save, {Tree});
    EXPECT_THAT(boxes.Take(),
                ElementsAre(Box{BoxLook::Warning, "The Process Tree Files already exist. Overwrite?"}));
    EXPECT_EQ(ReadFile(treeFolder / "GenData.tmp"), "old");
    // No protects what exists but still fills the gap, here with ProcNm.tmp.
    EXPECT_EQ(ReadFile(treeFolder / "ProcNm.tmp"), "ProcNm.tmp");

    boxes.QueueAnswer(Answer::Yes);
    Perform(Mode::save, {Tree});
    EXPECT_EQ(ReadFile(treeFolder / "GenData.tmp"), "GenData.tmp");
}

TEST_F(SavedCharts, AFailedCopyIsReportedAndLeavesTheSavedChartWhole) {
    Perform(Mode::save, {Tree});
    WriteFile(temp / "GenData.tmp", "a later run");
    // Of the two files for the tree, one now has newer content and the other has no source, so the
    // second save can succeed only in part.
    fs::remove(temp / "ProcNm.tmp");

    boxes.QueueAnswer(Answer::Yes);
    Perform(Mode::save, {Tree, Metrics});
    // The overwrite question is logged first, so the error is the last box.
    EXPECT_EQ(boxes.Take().back(),
              (Box{BoxLook::Error, "Cannot copy " + (temp / "ProcNm.tmp").string() + " to " +
                                       (treeFolder / "ProcNm.tmp").string() + ": File not found"}));
    EXPECT_EQ(NamesIn(treeFolder), (Names{"GenData.tmp", "ProcNm.tmp"}));
    // The saved chart keeps the GenData.tmp of the first run although its source could be copied.
    // Replacing it alone would mix the files of two runs.
    EXPECT_EQ(ReadFile(treeFolder / "GenData.tmp"), "GenData.tmp");
    // The failure of one chart does not stop the next one.
    EXPECT_EQ(ReadFile(start / "PerformanceMetrics/GenData.tmp"), "a later run");
}

TEST_F(SavedCharts, ACopyOntoAFullDiskSaysSo) {
    WriteFile(temp / "ProcNm.tmp", std::string(100'000, 'x'));
    {
        // GenData.tmp with its 11 bytes fits under the limit and ProcNm.tmp with 100,000 does not,
        // so a folder with one good copy may have to be undone. The block ends the limit before
        // the checks.
        const FileSizeLimit full(1000);
        Perform(Mode::save, {Tree});
    }
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre("Cannot copy " + (temp / "ProcNm.tmp").string() + " to " +
                                               (treeFolder / "ProcNm.tmp").string() + ": " + SizeLimitCause));
    EXPECT_FALSE(fs::exists(treeFolder)) << "an empty folder would look like a saved chart";
}

TEST_F(SavedCharts, ASaveOfManyChartsThatFailsTellsOfEachInOneBox) {
    // An empty folder raises no overwrite question: the single box expected below is the report.
    fs::create_directory(treeFolder);
    {
        // Each file holds its name, which is longer.
        const FileSizeLimit full(4);
        Perform(Mode::save, {SelectAll});
    }
    const std::vector<std::string> texts = boxes.TakeTexts();
    // The next statements read the first text, so the test must stop here if there is none.
    ASSERT_THAT(texts, testing::SizeIs(1));
    std::vector<std::string> lines;
    std::istringstream text(texts.front());
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    // One heading, then one line for each chart in the order of the table.
    ASSERT_THAT(lines, testing::SizeIs(1 + ChartKindCount));
    EXPECT_EQ(lines.front(), "These charts could not be saved in " + start.Path().string() + ":");
    for (size_t chart = 0; chart < ChartKindCount; ++chart) {
        const SavedChart& saved = ChartTable()[chart];
        // With 4 bytes allowed, the first file of a chart already fails, and that is the one its
        // line names.
        const std::string first(FileName(saved.files.front()));
        EXPECT_EQ(lines[chart + 1], std::string(saved.caption) + ": " + std::string(saved.subFolder) + "/" +
                                        first + ": " + SizeLimitCause);
    }
    EXPECT_EQ(NamesIn(start.Path()), Names{"ProcessTreeFiles"}) << "only the folder that was there stays";
}

TEST_F(SavedCharts, ASavedFileThatIsNoFileIsRefusedBeforeAnyQuestion) {
    fs::create_directory(treeFolder);
    const fs::path pipe = treeFolder / "GenData.tmp";
    // Opening a pipe that has no writer would block, so the kind of the file has to be checked
    // before it is read or replaced.
    mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR);
    Perform(Mode::save, {Tree});
    // No answer was queued, and the refusal is the only box.
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre("Cannot save " + pipe.string() + ": Not a regular file"));
    // The status is taken without opening the pipe, and shows that it was not replaced by a copy.
    EXPECT_EQ(fs::symlink_status(pipe).type(), fs::file_type::fifo);
    EXPECT_EQ(NamesIn(treeFolder), Names{"GenData.tmp"});
}

TEST_F(SavedCharts, ASubFolderThatCannotBeCreatedEndsTheSave) {
    // A plain file has the name that the sub-folder needs.
    WriteFile(treeFolder, "a file in the way");
    Perform(Mode::save, {Activity, Tree, Metrics});
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre("Cannot create " + treeFolder.string()));
    // The activity chart was saved before the error and the metrics were never tried. A copy that
    // fails, by contrast, lets the remaining charts go on.
    EXPECT_EQ(NamesIn(start.Path()), (Names{"ProcessActivityChartFiles", "ProcessTreeFiles"}));
}

TEST_F(SavedCharts, LoadBindsTheCompleteChartsOnlyAndOpensThemInOrder) {
    Perform(Mode::save, {SelectAll});
    // One chart loses a single file and another its whole folder; both count as incomplete.
    fs::remove(start / "MemoryAccessPattern/GenData.tmp");
    fs::remove_all(start / "ProcessorUtilization");

    Perform(Mode::load, {SelectAll});
    EXPECT_THAT(boxes.TakeTexts(),
                ElementsAre("One or more files for the Process Memory Access Pattern are missing!",
                            "One or more files for the Processor Utilization chart are missing!"));
    using enum ChartKind;
    EXPECT_THAT(opened, ElementsAre(activity, processTree, assignment, profile, channels, workpool, topology,
                                    metrics, channelActivity));
    EXPECT_EQ(files.BoundPath(ChartFile::ProcessEventFile), treeFolder / "ProcNm.tmp");
    // Ch6fvl.tmp is still in the saved folder, but a chart that lacks one file has none of its
    // files bound.
    EXPECT_EQ(files.BoundPath(ChartFile::MemAccessFile), temp / "Ch6fvl.tmp");
}

TEST_F(SavedCharts, SelectAllLeavesOutTheChartsThatTheRunLacks) {
    // The missing channels rule out three charts and the missing memory accesses one. The topology
    // chart stays selected although it also uses channel files.
    dialog.Prepare(Mode::save, {.channels = false, .memoryAccess = false});
    Click(dialog, SelectAll);
    Names leftOut;
    for (const QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        if (!box->isChecked())
            leftOut.insert(box->text().toStdString());
    }
    EXPECT_EQ(leftOut, (Names{"Channel Communication Chart", "Channel Activity Chart", "Workpool Chart",
                              "Memory Access Pattern"}));
}

TEST_F(SavedCharts, ANewFolderIsMadeInsideTheChosenOneAndNowhereElse) {
    // The input box is logged too, so the last box is the input itself when all went well and the
    // error box when the folder was refused.
    const auto newFolder = [this](const QString& name) {
        boxes.QueueInput(name);
        Click(dialog, "Button1");
        return boxes.Take().back();
    };
    dialog.Prepare(Mode::save);
    EXPECT_EQ(newFolder("First"), (Box{BoxLook::Input, "New directory name:"}));
    EXPECT_EQ(ChosenFolder(), start / "First");

    const std::string inside = (start / "First/").string();
    // One name climbs out of the chosen folder and the other is absolute. The expected message
    // appends the name as text, because joining paths would let an absolute name replace the
    // folder.
    for (const std::string& name : {std::string("../Outside"), (start / "Outside").string()})
        EXPECT_EQ(newFolder(ToQString(name)),
                  (Box{BoxLook::Error, ("Cannot create " + inside).append(name)}));
    // These names end without an error box and, as the checks below show, without a new folder or
    // another choice.
    for (const char* name : {"..", ""})
        EXPECT_EQ(newFolder(name).look, BoxLook::Input);
    EXPECT_EQ(ChosenFolder(), start / "First");
    EXPECT_EQ(NamesIn(start.Path()), Names{"First"});

    // The helper is not used here, since preparing the dialog again would reset the chosen folder,
    // as the last check shows.
    Click(dialog, Tree);
    Click(dialog, "Button4");
    EXPECT_EQ(NamesIn(start / "First"), Names{"ProcessTreeFiles"});
    dialog.Prepare(Mode::load);
    EXPECT_EQ(ChosenFolder(), start.Path());
}

} // namespace
} // namespace vorlan::test
