// The charts that can be saved: the sub-folder of each, and the chart data files that it is drawn from.
#pragma once

#include "simulator/charts/chart_files.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan {

/// In the order in which they are saved and loaded.
enum class ChartKind {
    activity,
    processTree,
    assignment,
    profile,
    channels,
    workpool,
    topology,
    memoryAccess,
    metrics,
    utilization,
    channelActivity,
};

inline constexpr size_t ChartKindCount = static_cast<size_t>(ChartKind::channelActivity) + 1;

struct SavedChart {
    ChartKind kind;
    std::string_view caption;
    std::string_view subFolder;
    std::vector<ChartFile> files;
    // What the two messages call the chart, where that is not its caption.
    std::string_view nameOnSave = caption;
    std::string_view nameOnLoad = nameOnSave;

    std::string OverwriteQuestion() const;
    std::string MissingFilesMessage() const;
};

/// In the order of ChartKind.
const std::array<SavedChart, ChartKindCount>& ChartTable();

} // namespace vorlan
