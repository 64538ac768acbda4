// Whether the program is running, and if not, why.
#pragma once

#include <cstdint>

namespace vorlan {

enum class Status : uint8_t {
    stRunning,
    stFinished,
    stDivisionByZero,
    stInvalidIndex,
    stExpressionOverflow,
    stTooMuchOutput,
    stLineTooLong,
    stReadPastEnd,
    stDeadlock,
    stInvalidCharacter,
    stStorageOverflow,
    stIllegalGroupSize,
    stIllegalReference,
    stSpinlockInMulticomputer,
    stUndefinedCase,
    stTooManyChannels,
    stChannelOverflow,
    stTooManyProcesses,
    stInvalidProcessor,
    stBreak, // the only stop from which a run can go on
    stNonlocalRef,
    stArithmeticError,
    stInvalidNumber,
    stFileError, // the error itself is raised to the caller, so there is no report
};

} // namespace vorlan
