// The words that go with the drawing of a topology.
#pragma once

#include "simulator/charts/chart_records.h"
#include "views/topology/node_view.h"

#include <QStringList>

namespace vorlan {

struct TopologyDescription {
    QString title;
    QStringList lines;
    bool operator==(const TopologyDescription&) const = default;
};

TopologyDescription Describe(const GeneralData& summary, NodeView view);

} // namespace vorlan
