/*
 * Builds process trees from lists of events and checks their order and what the form shows of
 * them. One test calls the model directly; the others use a fixture that stores the events and a
 * summary as files, which the form then reads. The files must therefore be stored before the tree
 * is built, and a second build replaces what the first one showed.
 */
#include "platform/error.h"
#include "support/chart_folder.h"
#include "support/qt/box_log.h"
#include "support/qt/widget_access.h"
#include "views/process_tree/process_tree_view.h"
#include "views/process_tree/process_tree_widget.h"
#include "widgets/string_grid.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gmock/gmock.h>

namespace vorlan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Time comes before the processor here but after it in the event: Created(1, 0, "FIRST", 20, 5) is
// process 1, made by 0 at time 20 on processor 5.
ProcessEvent Created(int process, int parent, const char* name = "P", double time = 0, int processor = 0) {
    return {ProcessEventKind::creation, process, parent, processor, time, name};
}

TEST(ProcessTreeModel, LeavesOutWhatDoesNotDescendFromTheMainProcess) {
    const std::vector<ProcessEvent> damaged{
        Created(1, 1), Created(2, 1),  // its own parent, and a child of that
        Created(3, 4), Created(4, 3),  // a cycle
        Created(6, 0), Created(7, 5),  // 5 was never created
        Created(0, 6), Created(50, 0), // the main process has a parent; one that the summary does not count
    };
    // With a count of 9, process 50 is out of range. Only 6 hangs from 0, and the parent recorded
    // for 0 is ignored; followed, it would close a loop.
    const ProcessTree tree = MakeProcessTree(damaged, 9);
    EXPECT_THAT(tree.order, ElementsAre(0, 6));
    EXPECT_THAT(tree.levelCounts, ElementsAre(1, 1));
    EXPECT_THAT(MakeProcessTree({}, 0).order, ElementsAre(0));
}

class ProcessTreeView : public testing::Test {
protected:
    void Build(const std::vector<ProcessEvent>& events, int total) {
        charts.Store(ChartFile::ProcessEventFile, events);
        charts.Store<GeneralData>(ChartFile::GenDataFile,
                                  {{.processorsUsed = 1, .processCount = total, .topologyParam = 8}});
        view.BuildTree();
        view.Present();
    }

    /// The main process creates 1 and 2, and 1 creates 3.
    void BuildFamily() {
        // Process 1 has three creation records that differ in name, time and processor, so a test
        // can tell which record a shown value came from.
        Build({Created(0, -1, "MAIN"),
               Created(1, 0, "MAIN", 10.5, 4),
               Created(2, 0, "MAIN"),
               Created(1, 0, "FIRST", 20, 5),
               Created(1, 0, "SECOND", 30, 6),
               Created(3, 1, "FIRST", 40, 7),
               {ProcessEventKind::end, 1, 0, 5, 99.25, "*"},
               {ProcessEventKind::runTime, 1, 0, 5, 80, "*"}},
              4);
    }

    QStringList VisibleItems() const {
        QStringList labels;
        // Children of a collapsed item are passed over. An empty model gives an invalid first
        // index and so an empty list.
        for (QModelIndex item = tree.model()->index(0, 0); item.isValid(); item = tree.indexBelow(item))
            labels << item.data().toString();
        return labels;
    }

    // The order is process, name, creation time, end time, run time, parent and processor.
    QStringList Details() const {
        QStringList texts;
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit8", "Edit9", "Edit4", "Edit5"})
            texts << Text(name);
        return texts;
    }

    QString Text(const char* name) const { return Child<QLineEdit>(view, name).text(); }

    ChartFolder charts;
    BoxLog boxes;
    // The form is built from the chart files above, and the two references below point into the
    // form, so the order of these members matters.
    TProcTreeFm view{charts.files, nullptr};
    ProcessTreeWidget& tree = Child<ProcessTreeWidget>(view, "TreeView1");
    StringGrid& levels = Child<StringGrid>(view, "StringGrid1");
};

TEST_F(ProcessTreeView, ListsTheProcessesDepthFirst) {
    BuildFamily();
    EXPECT_THAT(VisibleItems(), ElementsAre("0 MAIN", "1 FIRST", "3 FIRST", "2 MAIN"));
    EXPECT_EQ(ReadFile(charts.folder / "TreeFile.tmp"), "0 MAIN\r\n\t1 FIRST\r\n\t\t3 FIRST\r\n\t2 MAIN\r\n");
    EXPECT_THAT(levels.Header(), ElementsAre("0", "1", "2"));
    EXPECT_THAT(levels.Row(0), ElementsAre("1", "2", "1"));
    EXPECT_EQ(Text("Edit6"), "4");
    EXPECT_EQ(Text("Edit7"), "1");

    Build({Created(0, -1, "ALONE")}, 1);
    EXPECT_THAT(VisibleItems(), ElementsAre("0 ALONE"));
    EXPECT_THAT(levels.Row(0), ElementsAre("1"));
    // Without a click the main process is shown, with 0 for the end and run times that no record
    // gives.
    EXPECT_THAT(Details(), ElementsAre("0", "ALONE", "0", "0", "0", "-1", "0"));
    EXPECT_EQ(Text("Edit7"), "0");
}

TEST_F(ProcessTreeView, AClickShowsTheTimeOfTheFirstCreationAndTheNameOfTheSecond) {
    BuildFamily();
    const QModelIndex first = tree.indexBelow(tree.model()->index(0, 0));
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualRect(first).center());
    EXPECT_THAT(Details(), ElementsAre("1", "FIRST", "10.5", "99.25", "80", "0", "5"));

    // Clearing empties the tree alone: the details and level counts stay, and expanding an empty
    // tree does nothing.
    view.ClearTree();
    Click(view, "ExpandBtn");
    EXPECT_THAT(VisibleItems(), IsEmpty());
    EXPECT_EQ(Text("Edit2"), "FIRST");
    EXPECT_THAT(levels.Row(0), ElementsAre("1", "2", "1"));
}

TEST_F(ProcessTreeView, ExpandShowsTheLevelsUpToTheOneTyped) {
    BuildFamily();
    // Level 1 shows 0, 1 and 2. A negative level acts like 0 and one that is too deep shows
    // everything. The bad text comes last, so its 4 items are those that 99 left.
    const std::vector<std::pair<QString, int>> itemsForLevel{
        {"0", 1}, {"1", 3}, {"-5", 1}, {"99", 4}, {"x", 4}};
    for (const auto& [level, items] : itemsForLevel) {
        TypeInto(view, "Edit7", level);
        QTest::keyClick(&Child(view, "Edit7"), Qt::Key_Return);
        EXPECT_EQ(VisibleItems().size(), items) << level.toStdString();
    }
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre("'x' is not a valid integer value"));
}

TEST_F(ProcessTreeView, AMissingFileLeavesTheTreeAsItWas) {
    BuildFamily();
    std::filesystem::remove(charts.folder / "ProcNm.tmp");
    // The error must come before the old items are dropped.
    EXPECT_THROW(view.BuildTree(), FileError);
    EXPECT_EQ(VisibleItems().size(), 4);
}

TEST_F(ProcessTreeView, AnEnlargedWindowGivesTheRoomToTheTree) {
    constexpr int Depth = 40;
    constexpr int Gain = 800;
    std::vector<ProcessEvent> chain;
    for (int process = 0; process < Depth; ++process)
        chain.push_back(Created(process, process - 1));
    Build(chain, Depth);
    const QSize treeSize = tree.size();
    const int fieldWidth = Child<QLineEdit>(view, "Edit1").width();

    view.resize(view.width() + Gain, 900);
    EXPECT_GE(tree.width(), treeSize.width() + Gain);
    EXPECT_GT(tree.height(), treeSize.height());
    EXPECT_EQ(Child<QLineEdit>(view, "Edit1").width(), fieldWidth);
    // A maximum of 0 means that there is nothing to scroll sideways, even with 39 levels of
    // indentation.
    EXPECT_EQ(tree.horizontalScrollBar()->maximum(), 0); // the deepest label is whole
}

TEST_F(ProcessTreeView, TheEndOfTheLongestChainCanBeBroughtIntoView) {
    std::vector<ProcessEvent> chain;
    for (int process = 0; process < ProcessLimit; ++process)
        chain.push_back(Created(process, process - 1));
    Build(chain, ProcessLimit);
    EXPECT_EQ(Text("Edit7"), "9999");

    // The key makes the last item current, and the details follow the current item without a
    // click.
    QTest::keyClick(&tree, Qt::Key_End);
    EXPECT_EQ(Text("Edit1"), "9999");
    // Only the corner where the label starts has to be in view; its right end may lie outside.
    EXPECT_TRUE(tree.viewport()->rect().contains(tree.visualRect(tree.currentIndex()).topLeft()));
}

} // namespace
} // namespace vorlan::test
