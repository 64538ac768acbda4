// Steps through the workpool file, one event at a time.
#pragma once

#include "simulator/charts/chart_records.h"
#include "views/workpool/workpool_state.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vorlan {

class WorkpoolReplay {
public:
    /// Stands before the first event. Raises when a file is missing or does not fit the summary.
    explicit WorkpoolReplay(const ChartFiles& files);

    /// Finishes the last event and applies the next one. False when there is no next one, or when another run
    /// has written to the file meanwhile: its events do not continue this replay.
    bool Step();

    const WorkpoolState& State() const { return state_; }
    /// Channel 1 comes first.
    const std::vector<std::string>& Names() const { return names_; }

private:
    FileVersion CurrentVersion() const;

    WorkpoolState state_;
    std::vector<std::string> names_;
    WorkpoolReader reader_;
    FileAt file_;
    FileVersion openedVersion_;
};

} // namespace vorlan
