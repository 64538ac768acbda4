/*
 * Hands the session's range, or the recorded memory bounds, to the windows that draw the charts.
 */
#include "simulator/debugger/chart_commands.h"

namespace vorlan {

void ChartOverallUtilization(const CommandContext& context) {
    const CommandBlock& command = context.session.command;
    context.host.windows.ShowOverallUtilization(command.RangeFrom, command.RangeTo);
}

void ChartChannels(const CommandContext& context) {
    CommandBlock& command = context.session.command;
    if (!context.host.windows.ChannelRangeChecked())
        command.SetRange(AllChannels);
    context.host.windows.ShowChannelChart(command.RangeFrom, command.RangeTo);
}

void ChartMemoryAccesses(const CommandContext& context) {
    Session& session = context.session;
    ChartRecorder& recorder = session.recorder;
    // Without a live run the bounds come from the stored chart data and replace those in the
    // recorder; during one, the recorder's own bounds are used as they stand.
    if (!session.HasLiveRun()) {
        const GeneralData summary = ReadGeneralData(session.charts);
        recorder.MemChartLow = summary.memChartLow;
        recorder.MemChartHigh = summary.memChartHigh;
    }
    context.host.windows.ShowMemAccessChart(recorder.MemChartLow, recorder.MemChartHigh);
}

} // namespace vorlan
