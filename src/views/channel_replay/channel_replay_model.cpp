/*
 * Steps through the writes and reads of a run and keeps the queue of each channel up to date. The
 * constructor filters the records, so that Next can index channels directly and find a write for
 * every read. Each call to Next clears the marks of the step before, picks an instant, and applies
 * the writes and then the reads of that instant.
 */
#include "views/channel_replay/channel_replay_model.h"

namespace vorlan {

ChannelReplay::ChannelReplay(const std::vector<std::string>& names, std::vector<ChannelWriteRecord> writes,
                             const std::vector<ChannelReadRecord>& reads) {
    for (const std::string& name : names)
        channels_.push_back({name});
    const auto isKnown = [&](int32_t channel) { return channel >= 1 && channel <= std::ssize(names); };

    std::erase_if(writes, [&](const ChannelWriteRecord& write) { return !isKnown(write.channel); });
    std::vector<int64_t> unread(names.size() + 1);
    for (const ChannelWriteRecord& write : writes)
        ++unread[write.channel];
    writes_.records = std::move(writes);

    for (const ChannelReadRecord& read : reads) {
        // Each kept read uses up one write of its channel: with two writes and three reads, the
        // count goes 2, 1, 0 and the third read is dropped. The range check must come first, as it
        // guards the index.
        if (isKnown(read.channel) && unread[read.channel]-- > 0)
            reads_.records.push_back(read);
    }
}

// Every step but the first applies a record, so every replay ends: a read that has to wait has its write
// still to come.
void ChannelReplay::Next() {
    if (IsDone())
        return;
    ForgetLastStep();
    const bool isFirstStep = !time_;
    // A finished track reports a time beyond all records, so CanRead is not asked for a read that
    // does not exist. A read whose queue is still empty gives way to the next write.
    const bool readsAlone = reads_.Time() < writes_.Time() && CanRead();
    const double time = readsAlone ? reads_.Time() : writes_.Time();
    time_ = time;

    // Writes go first, so that a value can be read at the very instant it was written.
    const bool wrote = ApplyWritesAt(time);
    const bool read = ApplyReadsAt(time);
    // Nothing moved, so the record due is the last of its track, which GoesOnAt holds back. With
    // writes at 1, 1 and 2 and no reads, the first step applies two and the second gets here for
    // the third.
    if (wrote || read || isFirstStep)
        return;
    if (readsAlone)
        ApplyRead();
    else
        ApplyWrite();
}

void ChannelReplay::ForgetLastStep() {
    for (ReplayedChannel& channel : channels_) {
        channel.valuesRead.clear();
        channel.lastWriter.reset();
        channel.lastReader.reset();
    }
}

bool ChannelReplay::CanRead() const {
    return !channels_[reads_.Held().channel - 1].waiting.empty();
}

bool ChannelReplay::ApplyWritesAt(double time) {
    const size_t start = writes_.position;
    while (writes_.GoesOnAt(time))
        ApplyWrite();
    return writes_.position > start;
}

bool ChannelReplay::ApplyReadsAt(double time) {
    const size_t start = reads_.position;
    // Reads keep their order across channels: one that has to wait also holds up those behind it.
    while (reads_.GoesOnAt(time) && CanRead())
        ApplyRead();
    return reads_.position > start;
}

void ChannelReplay::ApplyWrite() {
    const ChannelWriteRecord& write = writes_.Held();
    ReplayedChannel& channel = channels_[write.channel - 1];
    channel.waiting.push_back(write.value);
    channel.lastWriter = write.process;
    ++writes_.position;
}

void ChannelReplay::ApplyRead() {
    const ChannelReadRecord& read = reads_.Held();
    ReplayedChannel& channel = channels_[read.channel - 1];
    channel.valuesRead.push_back(std::move(channel.waiting.front()));
    channel.waiting.pop_front();
    channel.lastReader = read.process;
    ++reads_.position;
}

ChannelReplay LoadChannelLists(const ChartFiles& files) {
    const int32_t channelCount = ReadGeneralData(files).channelCount;
    return {ChannelNames(files).First(channelCount), ReadChannelWrites(files), ReadChannelReads(files)};
}

} // namespace vorlan
