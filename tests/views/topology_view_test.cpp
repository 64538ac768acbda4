/*
 * Writes small chart files to a folder, opens the topology view on them and checks node colours,
 * texts, scroll position and window size. Open drives the load in a fixed order: store the
 * summary, reset, load assignments and channels, describe, present. A test that calls Open twice
 * reuses the same view, so the second opening starts from the size and mode that the first one
 * left.
 */
#include "support/chart_folder.h"
#include "support/qt/widget_access.h"
#include "views/topology/topology_view.h"
#include "widgets/drawing/drawing_box.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace vorlan {
namespace {

using enum ChartFile;
using enum TopologyKind;
using test::Child;

/// Process 1 on processor 3 has sent a message to the main process.
class TopologyView : public testing::Test, public test::ChartFolder {
protected:
    TopologyView() {
        // The view member is built before this body runs, so it meets these records through the
        // loads in Open and not at construction.
        Store<AssignmentEvent>(AssignmentFile, {{0, 0, 10}, {3, 1, 20}});
        Store<ChannelIdentRecord>(ChannelIdentFile, {{1, 8, "C "}});
        Store<ChannelWriteRecord>(ChannelWriteFile, {{1, 1, 3, 30, "7"}});
        Store<ChannelReadRecord>(ChannelReadFile, {{1, 0, 0, 40}});
    }

    void StoreSummary(TopologyKind topology, int32_t n) {
        Store<GeneralData>(GenDataFile, {{.processCount = 2, .topology = topology, .topologyParam = n}});
    }

    void Open(TopologyKind topology, int32_t n) {
        StoreSummary(topology, n);
        view.ResetView();
        EXPECT_TRUE(view.LoadAssignment());
        view.LoadChannelMatrix();
        view.DescribeTopology();
        view.Present();
        // Handles the queued events first, so that the tests measure sizes and pixels after they
        // have settled.
        QCoreApplication::processEvents();
    }

    QString FirstLine() const {
        return Child<QPlainTextEdit>(view, "Memo1").toPlainText().section('\n', 0, 0);
    }
    // Grabs the viewport, not the whole box, so that a pixel has the same coordinates as a mouse
    // press there.
    QColor ColourAt(int x, int y) const { return box.viewport()->grab().toImage().pixelColor(x, y); }

    TTopologyFm view{files, nullptr};
    DrawingBox& box = Child<DrawingBox>(view, "ScrollBox1");
};

TEST_F(TopologyView, HighlightsTheSendersWhileANodeIsHeld) {
    view.resize(600, 400);
    // Nodes stand 120 apart, so node 3 is centred at 48 + 3 * 120 = 408. Its process sent to node
    // 0, which is why it and the ring's closing line at y = 14 light up, while node 1 keeps its
    // fill.
    Open(RING, 4);
    QTest::mousePress(box.viewport(), Qt::LeftButton, {}, {48, 48});
    EXPECT_EQ(ColourAt(48, 34), Yellow);
    EXPECT_EQ(ColourAt(168, 34), NodeFill);
    EXPECT_EQ(ColourAt(408, 34), Lime);
    EXPECT_EQ(ColourAt(200, 14), Lime);

    QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, {48, 48});
    EXPECT_EQ(ColourAt(48, 34), NodeFill);
    EXPECT_EQ(ColourAt(408, 34), NodeFill);
    EXPECT_EQ(ColourAt(200, 14), Black);
}

TEST_F(TopologyView, SwitchesViewsWithinTheRunThatItWasLoadedFrom) {
    Open(RING, 4);
    StoreSummary(MESH2, 3);
    // The mesh summary is on disk but not loaded, so the click must still describe the ring. Node
    // 3 then carries its process, 1.
    test::Click(view, "ProcessView1");
    EXPECT_EQ(FirstLine(), "Ring Multicomputer Topology (Processes view):");
    EXPECT_EQ(view.Layout().nodes.at(3).text, "1");

    Open(MESH2, 3);
    EXPECT_EQ(view.windowTitle(), "2-D Mesh Multicomputer Topology");
    EXPECT_EQ(FirstLine(), "2-D Mesh Multicomputer Topology (Processors view):");
    EXPECT_EQ(view.Layout().nodes.at(3).text, "3");
}

TEST_F(TopologyView, OpensWithTheFirstNodeInSight) {
    for (const auto [kind, n] : {Topology{MESH3, 3}, {FULLCONNECT, 512}, {LINE, 513}}) {
        Open(kind, n);
        // The scroll values are the drawing's coordinates at the viewport's top left corner.
        const QRect shown(QPoint(box.horizontalScrollBar()->value(), box.verticalScrollBar()->value()),
                          box.viewport()->size());
        EXPECT_TRUE(shown.contains(view.Layout().nodes.front().box)) << n;
    }
}

TEST_F(TopologyView, TakesTheSizeOfItsDrawingWithinTheRoomOnTheScreen) {
    Open(LINE, 6);
    // Six nodes at 120 less a final 24 give 696; five give 576, and three each way give 336.
    EXPECT_EQ(box.viewport()->size(), QSize(696, 96));
    const QSize lineSize = view.size();
    Open(STAR, 3); // draws nothing, and so keeps the room to read its description
    EXPECT_EQ(view.size(), lineSize);

    Open(RING, 5);
    EXPECT_EQ(box.viewport()->size(), QSize(576, 96));
    Open(MESH2, 3);
    EXPECT_EQ(box.viewport()->size(), QSize(336, 336));
    EXPECT_FALSE(box.horizontalScrollBar()->isVisible() || box.verticalScrollBar()->isVisible());
    Open(BUS, 4);
    EXPECT_EQ(box.viewport()->size(), QSize(294, 136));

    // At that spacing 513 nodes need 61536 pixels, so the screen limits the width and a scroll bar
    // takes over.
    Open(LINE, 513);
    EXPECT_TRUE(view.screen()->availableGeometry().contains(view.frameGeometry()));
    EXPECT_EQ(box.viewport()->height(), 96);
    EXPECT_TRUE(box.horizontalScrollBar()->isVisible());
}

} // namespace
} // namespace vorlan
