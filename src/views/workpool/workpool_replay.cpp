/*
 * Feeds the events of one run's workpool file into a WorkpoolState, stopping once the file's
 * version differs from the one seen at construction.
 */
#include "views/workpool/workpool_replay.h"

namespace vorlan {

// Initialisation follows the declaration order, so state_ must stay before names_, whose length it
// gives.
WorkpoolReplay::WorkpoolReplay(const ChartFiles& files)
    : state_(ReadGeneralData(files)), names_(ChannelNames(files).First(std::ssize(state_.Channels()))),
      reader_(files), file_(files.Bound(ChartFile::WorkpoolFile)), openedVersion_(CurrentVersion()) {}

bool WorkpoolReplay::Step() {
    // Runs before either early return, so the last event is finished even when none follows.
    state_.FinishEvent();
    if (CurrentVersion() != openedVersion_)
        return false;
    std::optional<WorkpoolEvent> event = reader_.Next();
    if (!event)
        return false;
    state_.Apply(std::move(*event));
    return true;
}

FileVersion WorkpoolReplay::CurrentVersion() const {
    return VersionOf(file_);
}

} // namespace vorlan
