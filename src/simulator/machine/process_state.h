// The states of a process. The chart data files hold their numbers.
#pragma once

#include <cstdint>

namespace vorlan {

enum class ProcessState : uint8_t {
    procReady,
    procRunning,
    procBlocked,
    procDelayed,
    procSpinning,
    procTerminated
};

} // namespace vorlan
