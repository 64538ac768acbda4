/*
 * Checks how machine topologies are laid out, drawn, described and searched, without opening a
 * window. A kind and a size give a layout of nodes and figures, and the tests compare exact
 * coordinates, so a change of spacing shows up at once. The highlighting tests add a table of
 * channels built from pairs of message ends and draw over the same layout.
 */
#include "support/qt/figures.h"
#include "support/qt/widget_access.h"
#include "views/topology/neighbours.h"
#include "views/topology/node_assignment.h"
#include "views/topology/topology_description.h"

#include <gmock/gmock.h>

namespace vorlan {
namespace {

using namespace figure;
using enum TopologyKind;
using test::All;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Each node is labelled with its own number, so no assignment of processes is needed.
TopologyLayout Numbered(TopologyKind kind, int32_t n) {
    return LayOut({kind, n}, [](int32_t processor) { return QString::number(processor); });
}

// The corners come in the order of the processor numbers. A node is 40 wide and high, so its
// centre lies 20 further in both directions.
std::vector<QPoint> Corners(const TopologyLayout& layout) {
    std::vector<QPoint> corners;
    for (const Circle& node : layout.nodes)
        corners.push_back(node.box.topLeft());
    return corners;
}

// Takes the points in the order in which the arc runs. Black is the colour of ordinary links;
// highlighted ones pass their own.
Arc Through(QPoint start, QPoint first, QPoint second, QPoint end, QColor colour = Black) {
    return {{start, first, second, end}, colour};
}

TEST(TopologyLayout, PlacesTheNodes) {
    // The size n counts nodes for a line, ring or bus, is the side of a mesh and the dimension of
    // a hypercube. Line nodes stand 120 apart with a margin of 28, so two in a row need 148 + 40 +
    // 28 = 216. In the 3-D mesh the next layer is shifted by 320 to the right and 160 up. The last
    // two kinds are not drawn: they have an empty size and no nodes.
    const struct {
        TopologyKind kind;
        int32_t n;
        QSize size;
        std::vector<QPoint> corners;
    } cases[] = {
        {LINE, 1, {96, 96}, {{28, 28}}},
        {RING, 2, {216, 96}, {{28, 28}, {148, 28}}},
        {BUS, 4, {294, 136}, {{28, 28}, {94, 28}, {160, 28}, {226, 28}}},
        {MESH2, 2, {216, 216}, {{28, 28}, {148, 28}, {28, 148}, {148, 148}}},
        {MESH3,
         2,
         {536, 536},
         {{28, 292}, {148, 292}, {28, 412}, {148, 412}, {348, 132}, {468, 132}, {348, 252}, {468, 252}}},
        {FULLCONNECT, 1, {174, 174}, {{67, 28}}},
        // The second centre is (191.68, 163.5); the third is turned from (191, 163).
        {FULLCONNECT, 3, {250, 250}, {{105, 28}, {171, 143}, {39, 143}}},
        {HYPERCUBE, 0, {174, 174}, {{67, 28}}},
        {HYPERCUBE, 2, {288, 288}, {{124, 28}, {220, 124}, {28, 124}, {124, 220}}},
        {STAR, 3, {0, 0}, {}},
        {TORUS3, 2, {0, 0}, {}},
    };
    for (const auto& [kind, n, size, corners] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<char>(kind) << n);
        const TopologyLayout layout = Numbered(kind, n);
        EXPECT_EQ(layout.size, size);
        EXPECT_EQ(Corners(layout), corners);
        EXPECT_EQ(All<Circle>(layout.drawing).size(), corners.size());
    }
}

TEST(TopologyLayout, TheLargestMachinesLieWithinTheirDrawings) {
    // The sizes give at most 513 processors: 2^9 = 512 for the hypercube, 22 * 22 = 484 for the
    // torus and 8 * 8 * 8 = 512 for the mesh.
    for (const auto [kind, n] :
         {Topology{LINE, 513}, {BUS, 513}, {FULLCONNECT, 513}, {HYPERCUBE, 9}, {TORUS, 22}, {MESH3, 8}}) {
        const TopologyLayout layout = Numbered(kind, n);
        // A layout without nodes would pass the loop below unnoticed, so the count is checked
        // first.
        ASSERT_EQ(std::ssize(layout.nodes), ProcessorCount(kind, n));
        for (const Circle& node : layout.nodes)
            ASSERT_TRUE(QRect({}, layout.size).contains(node.box)) << static_cast<char>(kind);
    }
}

TEST(TopologyLayout, LinksTheNodes) {
    // A link runs from edge to edge: the first node ends at 28 + 40 = 68, the next begins at 148,
    // and 48 is the height of their centres.
    EXPECT_THAT(All<Line>(Numbered(LINE, 3).drawing),
                ElementsAre(Line{{68, 48}, {148, 48}}, Line{{188, 48}, {268, 48}}));
    // On a bus each node has a stub of 20 down to one thick bar that spans all the nodes.
    EXPECT_THAT(All<Line>(Numbered(BUS, 3).drawing),
                ElementsAre(Line{{48, 68}, {48, 88}}, Line{{114, 68}, {114, 88}}, Line{{180, 68}, {180, 88}},
                            Line{{28, 88}, {200, 88}, Black, 5}));
    EXPECT_THAT(All<Line>(Numbered(MESH2, 2).drawing),
                ElementsAre(Line{{68, 48}, {148, 48}}, Line{{48, 68}, {48, 148}}, Line{{168, 68}, {168, 148}},
                            Line{{68, 168}, {148, 168}}));

    const std::vector<Line> mesh3 = All<Line>(Numbered(MESH3, 2).drawing);
    // A cube has 4 edges along each of its 3 axes.
    EXPECT_EQ(mesh3.size(), 12);
    // Links between layers run from centre to centre, here from node 0 to 4 and from 3 to 7.
    EXPECT_THAT(mesh3, IsSupersetOf({Line{{48, 312}, {368, 152}}, Line{{168, 432}, {488, 272}}}));

    // Five nodes make 5 * 4 / 2 = 10 pairs, and here each link is drawn once.
    EXPECT_EQ(All<Web>(Numbered(FULLCONNECT, 5).drawing).at(0).lines.size(), 10);
    // Clockwise from the top stand 0, 1, 3 and 2, and each link is drawn from both of its ends.
    EXPECT_THAT(All<Web>(Numbered(HYPERCUBE, 2).drawing).at(0).lines,
                ElementsAre(QLine(144, 48, 48, 144), QLine(144, 48, 240, 144), QLine(240, 144, 144, 240),
                            QLine(240, 144, 144, 48), QLine(48, 144, 144, 48), QLine(48, 144, 144, 240),
                            QLine(144, 240, 240, 144), QLine(144, 240, 48, 144)));
}

TEST(TopologyLayout, WrapsRowsAndColumnsAround) {
    const Drawing ring = Numbered(RING, 1).drawing;
    EXPECT_THAT(All<Line>(ring), ElementsAre(Line{{28, 14}, {68, 14}}));
    EXPECT_THAT(All<Arc>(ring), ElementsAre(Through({28, 14}, {10, 21}, {10, 41}, {28, 48}),
                                            Through({68, 48}, {82, 45}, {82, 17}, {68, 14})));

    const Drawing torus = Numbered(TORUS, 2).drawing;
    // The ordinary mesh links are in the drawing too, so only the wrap-around lines are asked for.
    // They pass 14 to the right of each column, at 68 + 14 = 82 and 188 + 14 = 202, and 14 above
    // each row.
    EXPECT_THAT(All<Line>(torus), IsSupersetOf({Line{{82, 28}, {82, 188}}, Line{{202, 28}, {202, 188}},
                                                Line{{28, 14}, {188, 14}}, Line{{28, 134}, {188, 134}}}));
    EXPECT_THAT(All<Arc>(torus), IsSupersetOf({Through({202, 28}, {199, 14}, {171, 14}, {168, 28}),
                                               Through({168, 188}, {175, 206}, {195, 206}, {202, 188})}));
}

TEST(TopologyLayout, FindsTheNodeAtAPoint) {
    const TopologyLayout layout = Numbered(LINE, 2);
    // The whole box counts, even its corner outside the circle, and the far edges at 188 and 68
    // still belong to the node. The points below lie one step beyond.
    EXPECT_EQ(NodeAt(layout, {28, 28}), 0);
    EXPECT_EQ(NodeAt(layout, {188, 68}), 1);
    for (const QPoint outside : {QPoint(0, 0), QPoint(27, 48), QPoint(69, 48), QPoint(168, 69)})
        EXPECT_EQ(NodeAt(layout, outside), std::nullopt);
}

TEST(TopologyDescription, GivesCountConnectivityAndDiameter) {
    // The columns are kind, size, name, processors, connectivity and diameter. In a 2-D mesh of
    // side 4 the corners have 2 links and inner nodes 4, and opposite corners are 3 + 3 = 6 steps
    // apart. The wrap-around of a torus of that size cuts this to 2 + 2 = 4.
    const std::tuple<TopologyKind, int32_t, QString, int, QString, int> cases[] = {
        {LINE, 4, "Line", 4, "1,2", 3},         {RING, 5, "Ring", 5, "2", 2},
        {MESH2, 4, "2-D Mesh", 16, "2-4", 6},   {TORUS, 3, "Torus", 9, "4", 2},
        {TORUS, 4, "Torus", 16, "4", 4},        {MESH3, 3, "3-D Mesh", 27, "3-6", 6},
        {HYPERCUBE, 3, "Hypercube", 8, "3", 3}, {FULLCONNECT, 6, "Fully-connected", 6, "5", 1},
    };
    for (const auto& [kind, n, name, count, connectivity, diameter] : cases) {
        const auto [title, lines] =
            Describe({.processCount = 7, .topology = kind, .topologyParam = n}, NodeView::Processors);
        EXPECT_EQ(title, name + " Multicomputer Topology");
        // The first five lines are taken next, so a shorter list must stop the test.
        ASSERT_EQ(lines.size(), 10);
        EXPECT_THAT(lines.first(5),
                    ElementsAre(title + " (Processors view):", QString("  - Processors = %1").arg(count),
                                "  - Processes = 7", "  - Connectivity = " + connectivity,
                                QString("  - Diameter = %1").arg(diameter)));
    }
    // For the bus the text ends after the processes, without connectivity or diameter.
    EXPECT_THAT(Describe({.processCount = 2, .topology = BUS, .topologyParam = 4}, NodeView::Processes).lines,
                ElementsAre("Bus Multicomputer Topology (Processes view):", "  - Processors = 4",
                            "  - Processes = 2"));
    // A 3-D torus has no layout but is still counted, as 3 * 3 * 3 processors.
    EXPECT_THAT(Describe({.topology = TORUS3, .topologyParam = 3}, NodeView::Processors).lines,
                Contains("  - Processors = 27"));
}

TEST(NodeAssignment, KeepsTheFirstProcessOfEachProcessorAndReadsOn) {
    // Each event gives processor, process and time.
    const NodeAssignment mainAlone({{0, 0, 10}, {1, 1, 20}});
    EXPECT_TRUE(mainAlone.IsComplete());
    EXPECT_EQ(mainAlone.Label(0, NodeView::Processes), "0");
    // A second process beside the main one on processor 0 still fits into its label.
    EXPECT_TRUE(NodeAssignment({{0, 0, 10}, {0, 1, 20}}).IsComplete());

    // Processor 2 gets processes 5 and 7 but shows only the first, which makes the assignment
    // incomplete. Processor 3 comes after that and must still be read. Processor 1 has no process
    // and shows a star.
    const NodeAssignment crowded({{0, 0, 10}, {0, 4, 20}, {2, 5, 30}, {2, 7, 40}, {3, 8, 50}});
    EXPECT_FALSE(crowded.IsComplete());
    QStringList labels;
    for (const int32_t processor : {0, 1, 2, 3})
        labels += crowded.Label(processor, NodeView::Processes);
    EXPECT_THAT(labels, ElementsAre("0, 4", "*", "5", "8"));
    EXPECT_EQ(crowded.Label(2, NodeView::Processors), "2");
}

// The first half is the sending end and the second the receiving end, both on the same channel.
MessagePair Message(int32_t channel, int32_t sender, int32_t receiver) {
    return {{.channel = channel, .processor = sender}, {.channel = channel, .processor = receiver}};
}

TEST(ChannelMatrix, NamesTheLastChannelFromSenderToReceiver) {
    const ChannelMatrix channels({{1, 8, "a"}, {2, 9, "b"}}, {Message(1, 1, 0), Message(2, 1, 0)});
    // The receiver is the first argument and the sender the second. Both channels lead from 1 to
    // 0, so the later name wins, and the opposite direction has none.
    EXPECT_EQ(channels.NameOfChannel(0, 1), "b");
    EXPECT_EQ(channels.NameOfChannel(1, 0), "");
}

TEST(Neighbours, ComeInTheOrderOfTheAxes) {
    using enum LinkKind;
    // Along each axis the lower neighbour comes before the higher one, and rows come before
    // columns and layers. Node 13 in the middle of the 3-D mesh thus gives steps of 1, 3 and 9
    // down and up. A wrap-around link takes the place of the neighbour that the edge lacks. In the
    // hypercube the highest bit is flipped first: 5 gives 1, 7 and 4.
    const std::tuple<Topology, int32_t, std::vector<Neighbour>> cases[] = {
        {{LINE, 3}, 0, {{1}}},
        {{LINE, 3}, 2, {{1}}},
        {{RING, 4}, 3, {{2}, {0, RowWrapAround}}},
        {{MESH2, 3}, 5, {{4}, {2}, {8}}},
        {{TORUS, 3}, 0, {{2, RowWrapAround}, {1}, {6, ColumnWrapAround}, {3}}},
        {{TORUS, 3}, 4, {{3}, {5}, {1}, {7}}},
        {{MESH3, 3}, 13, {{12}, {14}, {10}, {16}, {4}, {22}}},
        {{MESH3, 3}, 15, {{16}, {12}, {6}, {24}}},
        {{HYPERCUBE, 3}, 5, {{1}, {7}, {4}}},
    };
    for (const auto& [topology, node, neighbours] : cases)
        EXPECT_EQ(NeighboursOf(topology, node), neighbours) << static_cast<char>(topology.kind) << node;
}

Drawing Highlighting(Topology topology, int32_t sender, int32_t receiver) {
    // There is a single channel, from the sender to the receiver, so whatever is highlighted
    // besides the receiver comes from it.
    const ChannelMatrix channels({{1, 8, "c"}}, {Message(1, sender, receiver)});
    return HighlightNeighbours(topology, Numbered(topology.kind, topology.n), channels, receiver);
}

TEST(Neighbours, OnlySendersAreHighlighted) {
    using enum Label::Anchor;
    const Circle receiver{{28, 28, 40, 40}, "0", Yellow};
    // The comparison includes the order of the figures. The link runs between centres, so the
    // circles must be drawn after it to cover its ends. The label stands halfway, at (48 + 168) /
    // 2 = 108.
    EXPECT_EQ(Highlighting({MESH2, 2}, 2, 0),
              (Drawing{Line{{48, 48}, {48, 168}, Lime}, Circle{{28, 148, 40, 40}, "2", Lime},
                       Label{{48, 108}, Centre, "c"}, receiver}));
    EXPECT_EQ(
        Highlighting({RING, 4}, 3, 0),
        (Drawing{Through({28, 14}, {10, 21}, {10, 41}, {28, 48}, Lime),
                 Through({428, 48}, {442, 45}, {442, 17}, {428, 14}, Lime), Line{{28, 14}, {428, 14}, Lime},
                 Label{{68, 8}, TopLeft, "c"}, Circle{{388, 28, 40, 40}, "3", Lime}, receiver}));
    // The label sits at the inner edge of the receiver: at 28 + 40 = 68 for node 0, and at 388 for
    // node 3, where it has to extend to the left.
    EXPECT_THAT(All<Label>(Highlighting({RING, 4}, 0, 3)), ElementsAre(Label{{388, 8}, TopRight, "c"}));

    // Nodes 1 and 7 are the ends of the middle column, so the channel takes the wrap-around line
    // at 202 and not the links through node 4.
    const Drawing column = Highlighting({TORUS, 3}, 1, 7);
    EXPECT_THAT(All<Line>(column), ElementsAre(Line{{202, 28}, {202, 308}, Lime}));
    EXPECT_THAT(All<Label>(column), ElementsAre(Label{{188, 148}, TopLeft, "c"}));

    // Nodes 2 and 0 are not adjacent on a line, so the channel is left out and only the receiver
    // is marked.
    EXPECT_EQ(Highlighting({LINE, 3}, 2, 0), Drawing{receiver});
    // For a bus and a fully connected machine nothing is drawn, not even the receiver.
    EXPECT_THAT(Highlighting({BUS, 3}, 1, 0), IsEmpty());
    EXPECT_THAT(Highlighting({FULLCONNECT, 3}, 1, 0), IsEmpty());
}

} // namespace
} // namespace vorlan
