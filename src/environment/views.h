// One of each chart and view window. They last as long as the program, hidden until they are asked for.
#pragma once

#include "environment/diagnostics/dump_window.h"
#include "environment/dialogs/break_list.h"
#include "simulator/session.h"
#include "views/activity/activity_chart.h"
#include "views/assignment/assignment_chart.h"
#include "views/channel_replay/channel_replay_view.h"
#include "views/channel_watch/channel_watch_view.h"
#include "views/channels/channel_chart.h"
#include "views/memory_access/memory_access_chart.h"
#include "views/memory_stack/memory_stack_view.h"
#include "views/metrics/metrics_view.h"
#include "views/process_tree/process_tree_view.h"
#include "views/profile/profile_chart.h"
#include "views/topology/topology_view.h"
#include "views/utilization/utilization_chart.h"
#include "views/workpool/workpool_chart.h"

namespace vorlan {

// Builds the windows together from two values, the session and the main window, which is why
// Views{session, mainWindow} is enough to make them. The initializers below read these two
// members, and members are initialized in the order of their declaration, so both must stay first.
// The session is held by reference and has to outlive this object.
struct Views {
    const Session& session;
    QWidget* mainWindow;

    TProfileFm ProfileFm{session.charts, mainWindow};
    TUtilizationFm UtilizationFm{session.charts, mainWindow};
    TBreakFm BreakFm{mainWindow};
    TActivityFm ActivityFm{session.charts, mainWindow};
    TMemAccessFm MemAccessFm{session.charts, mainWindow};
    TChannelFm ChannelFm{session.charts, mainWindow};
    TProcTreeFm ProcTreeFm{session.charts, mainWindow};
    // This view is given the whole session, where the charts get only session.charts.
    TMemStackFm MemStackFm{session, mainWindow};
    TAssignmentFm AssignmentFm{session.charts, mainWindow};
    TTopologyFm TopologyFm{session.charts, mainWindow};
    TChanWatchFm ChanWatchFm{mainWindow};
    TWorkpoolFm WorkpoolFm{session.charts, mainWindow};
    TMetricsFm MetricsFm{session.charts, mainWindow};
    TWorkFm WorkFm{session.charts, mainWindow};
    // Declared last, so it is destroyed first.
    TDumpFm DumpFm{mainWindow};
};

} // namespace vorlan
