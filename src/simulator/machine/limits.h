// How much one run can hold. The number of processors is in architecture.h, the memory in program_tables.h.
#pragma once

#include <cstdint>

namespace vorlan {

/// Creating the process with this number halts the run, though the chart files still name it.
inline constexpr int32_t ProcessLimit = 10'000;
/// Likewise, opening this channel. Channels are numbered from 1.
inline constexpr int32_t ChannelLimit = 1'000;
/// Messages waiting in all channels together.
inline constexpr int32_t MaxMessages = 262'144;

} // namespace vorlan
