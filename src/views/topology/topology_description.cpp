/*
 * Turns the run summary into the title and text lines that stand beside a topology drawing.
 * Describe looks up the title, connectivity and diameter in PropertiesOf, then adds the counts, a
 * click hint for the chosen view and a colour key. The bare title is returned apart from the
 * lines, whose first entry repeats it with the name of the view.
 */
#include "views/topology/topology_description.h"

namespace vorlan {
namespace {

struct Properties {
    QString title;
    QString connectivity;
    QString diameter;
};

QString Connectivity(const QString& links) {
    return "Connectivity = " + links;
}

QString Diameter(int32_t hops) {
    return "Diameter = " + QString::number(hops);
}

// The meaning of n depends on the kind: the processor count of a line, ring or full connection,
// the side of a mesh or torus, the dimension of a hypercube. The diameter is the longest shortest
// path in hops. With n = 5 a line gives 4, a ring 5 / 2 = 2, a 2-D mesh 2 * 4 = 8 and a torus 2 *
// 2 = 4, since wrap-around links halve each direction.
Properties PropertiesOf(TopologyKind topology, int32_t n) {
    using enum TopologyKind;
    switch (topology) {
    case SHARED: return {"Shared Multiprocessor Topology"};
    case BUS: return {"Bus Multicomputer Topology"};
    case FULLCONNECT:
        return {"Fully-connected Multicomputer Topology", Connectivity(QString::number(n - 1)), Diameter(1)};
    case HYPERCUBE:
        return {"Hypercube Multicomputer Topology", Connectivity(QString::number(n)), Diameter(n)};
    case LINE: return {"Line Multicomputer Topology", Connectivity("1,2"), Diameter(n - 1)};
    case RING: return {"Ring Multicomputer Topology", Connectivity("2"), Diameter(n / 2)};
    case MESH2: return {"2-D Mesh Multicomputer Topology", Connectivity("2-4"), Diameter(2 * (n - 1))};
    case TORUS: return {"Torus Multicomputer Topology", Connectivity("4"), Diameter(2 * (n / 2))};
    case MESH3: return {"3-D Mesh Multicomputer Topology", Connectivity("3-6"), Diameter(3 * (n - 1))};
    case STAR:
    case TORUS3: break;
    }
    return {};
}

QString Hint(NodeView view) {
    if (view == NodeView::Processors)
        return "Click on a processor to view the assigned process, the active neighbor-processes and the "
               "communication channels that connect them.";
    return "Click on a process to view the active neighbor-processes and the communication channels that "
           "connect them.";
}

QString Item(const QString& text) {
    return "  - " + text;
}

} // namespace

TopologyDescription Describe(const GeneralData& summary, NodeView view) {
    const Properties properties = PropertiesOf(summary.topology, summary.topologyParam);
    QStringList lines = {
        properties.title + (view == NodeView::Processors ? " (Processors view):" : " (Processes view):"),
        Item("Processors = " + QString::number(ProcessorCount(summary.topology, summary.topologyParam))),
        Item("Processes = " + QString::number(summary.processCount)),
    };
    // A bus has neither connectivity nor diameter in PropertiesOf, so its text ends after the two
    // counts.
    if (summary.topology != TopologyKind::BUS) {
        lines += {
            Item(properties.connectivity),
            Item(properties.diameter),
            Hint(view),
            "Topology significs:",
            Item("yellow color denotes the receiver process,"),
            Item("green color denotes the sender processes"),
            Item("* shows that no process has been assigned to the certain processor."),
        };
    }
    return {properties.title, lines};
}

} // namespace vorlan
