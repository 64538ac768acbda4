// The workpool file: a line for each channel event, which ends with "process.state" for each live process.
#include "simulator/charts/formats/text_line.h"

namespace vorlan {
using namespace formats;

namespace {

constexpr char StateSeparator = '.';

// Yields a single character, which holds for states numbered 0 to 9. ChangeState depends on that
// width to overwrite a state in place.
char StateDigit(ProcessState state) {
    return static_cast<char>('0' + static_cast<int>(state));
}

WorkpoolEvent ScanWorkpoolEvent(LineScanner& line) {
    WorkpoolEvent event{.head = {
                            .kind = line.Next(Bounds{AccessKind::maChanWrite, AccessKind::maChanWait}),
                            .channel = line.Next(Channels),
                            .messageCount = line.Next(Bounds{0, MaxMessages}),
                            .process = line.Next(Processes),
                            .processor = line.Next(Processors),
                            .time = line.Next(Reals),
                        }};
    // On a line that is already spoiled this is 0, the lowest bound, so the loop does not run.
    const size_t count = line.Next(Bounds{0, ProcessLimit + 1});
    // Without the soundness test, a damaged entry would leave the loop adding lowest values until
    // the count is reached.
    while (event.live.size() < count && line.IsSound()) {
        const int32_t process = line.Next(Processes);
        line.Pass(StateSeparator);
        event.live.push_back({process, line.Next(States)});
    }
    return event;
}

} // namespace

void LiveProcessText::Clear() {
    text_.clear();
    count_ = 0;
    stateAt_.clear();
}

// Adding process 12 in state 1 to an empty text gives " 12.1" and sets stateAt_[12] to 4, the
// index of the digit. Add a process once between two calls of Clear, as only its latest entry can
// be changed.
void LiveProcessText::Add(LiveProcess live) {
    text_ += ' ';
    text_ += std::to_string(live.process);
    text_ += StateSeparator;
    const size_t process = live.process;
    // New places are filled with 0, which means "not in the text": a state digit never stands at
    // index 0, because a blank begins each entry.
    if (process >= stateAt_.size())
        stateAt_.resize(process + 1);
    stateAt_[process] = text_.size();
    text_ += StateDigit(live.state);
    ++count_;
}

// Replaces one digit, so the positions of all the other entries stay valid. Returns false, with
// the text untouched, for a process that was not added.
bool LiveProcessText::ChangeState(LiveProcess live) {
    const size_t process = live.process;
    if (process >= stateAt_.size() || stateAt_[process] == 0)
        return false;
    text_[stateAt_[process]] = StateDigit(live.state);
    return true;
}

void WriteRecord(OutputFile& file, const WorkpoolEventHead& head, const LiveProcessText& live) {
    WriteFields(file, head.kind, head.channel, head.messageCount, head.process, head.processor,
                GeneralReal(head.time), live.Count());
    // No blank is written after the count, as a text that is not empty begins with one.
    file.WriteLine(live.Text());
}

WorkpoolReader::WorkpoolReader(const ChartFiles& files)
    : path_(files.BoundPath(ChartFile::WorkpoolFile)), file_(files.Bound(ChartFile::WorkpoolFile)) {}

std::optional<WorkpoolEvent> WorkpoolReader::Next() {
    return NamingFile("read", path_,
                      [&] { return NextRecord(file_, line_, ScanWorkpoolEvent, LongestWorkpoolLine); });
}

} // namespace vorlan
