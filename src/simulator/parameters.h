// The settings of the simulated machine that the user can change. Times are in time units.
#pragma once

#include <cstdint>

namespace vorlan {

/// How far the clock advances with each pass of the scheduler over the processes.
inline constexpr int32_t ClockTick = 10;

/// Added to VariationSeed to start the speed generator. The sum must not be negative.
inline constexpr int32_t VariationSeedOffset = 52379;

/// A new object holds the defaults. No time may be negative.
struct SimulationParameters {
    int32_t LinkDelay = 10;
    uint8_t PacketSize = 3; // values in a packet, at least 1
    int32_t MsgInitTime = 0;
    int32_t SwitchTime = 5;
    int32_t SwitchLimit = 50;
    int32_t CreationTime = 5;
    int32_t ChannelTime = 3;
    bool Congestion = false;
    bool VariationOn = false;
    int32_t VariationSeed = 0; // the one setting that a compile keeps
};

} // namespace vorlan
