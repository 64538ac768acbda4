#include "views/workpool/workpool_replay.h"

namespace vorlan {

WorkpoolReplay::WorkpoolReplay(const ChartFiles& files)
    : state_(ReadGeneralData(files)), names_(ChannelNames(files).First(std::ssize(state_.Channels()))),
      reader_(files), path_(files.BoundPath(ChartFile::WorkpoolFile)), openedVersion_(CurrentVersion()) {}

bool WorkpoolReplay::Step() {
    state_.FinishEvent();
    if (CurrentVersion() != openedVersion_)
        return false;
    std::optional<WorkpoolEvent> event = reader_.Next();
    if (!event)
        return false;
    state_.Apply(std::move(*event));
    return true;
}

WorkpoolReplay::FileVersion WorkpoolReplay::CurrentVersion() const {
    std::error_code ignored; // a file that has gone gives values that no file has
    return {std::filesystem::last_write_time(path_, ignored), std::filesystem::file_size(path_, ignored)};
}

} // namespace vorlan
