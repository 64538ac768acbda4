#include "views/workpool/workpool_replay.h"

namespace vorlan {
namespace {

std::vector<std::string> ReadNames(const ChartFiles& files, int32_t channelCount) {
    const ChannelNames file(files);
    std::vector<std::string> names;
    for (int32_t channel = 1; channel <= channelCount; ++channel)
        names.push_back(file.ReadChannelName(channel));
    return names;
}

} // namespace

WorkpoolReplay::WorkpoolReplay(const ChartFiles& files)
    : state_(ReadGeneralData(files)), names_(ReadNames(files, std::ssize(state_.Channels()))), reader_(files),
      path_(files.BoundPath(ChartFile::WorkpoolFile)), openedVersion_(CurrentVersion()) {}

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
