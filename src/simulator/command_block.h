// A command for the dispatcher, with its arguments.
#pragma once

#include <cstdint>
#include <string>

namespace vorlan {

enum class Command : uint8_t {
    cmdRun = 0,
    cmdContinue = 1,
    cmdTerminate = 2,
    cmdAddBreak = 3,
    cmdClearBreak = 4,
    cmdClearTrace = 5,
    cmdStep = 6,
    cmdStepProcess = 7,
    cmdStatus = 8,
    cmdWriteVar = 9,
    cmdTraceVar = 10,
    cmdUtilization = 12,
    cmdOverallUtilization = 13,
    cmdTime = 14,
    cmdDisplayBreaks = 15,
    cmdAlarm = 16,
    cmdListCode = 17,
    cmdStackDump = 18,
    cmdCongestion = 19,
    cmdProfile = 20,
    cmdInvalid = 21,
    cmdListSource = 22,
    cmdDelay = 23,
    cmdChannelChart = 27,
    cmdMemAccess = 28,
    cmdTryVariable = 29,
    cmdWatchValue = 31,
    cmdNone = 32,
};

/// The arguments of a command that works on a range, both ends included.
struct Range {
    int32_t from = 0;
    int32_t to = 0;
};

/// The range that stands for all channels.
inline constexpr Range AllChannels{1, 0};

struct CommandBlock {
    void SetRange(Range range) {
        RangeFrom = range.from;
        RangeTo = range.to;
    }

    /// Stays set after the dispatch, so it also tells which command was the last.
    Command CommandCode = Command::cmdRun;
    int32_t CommandArg = 0; // -1 after a refused breakpoint
    int32_t VarProcess = 0;
    std::string VarName;
    int32_t RangeFrom = 0;
    int32_t RangeTo = 0;
    std::string WatchValueText; // what cmdWatchValue gives
};

} // namespace vorlan
