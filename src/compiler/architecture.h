// The machines that an ARCHITECTURE clause can name.
#pragma once

#include <cstdint>

namespace vorlan {

/// Processors are numbered from 0, so the highest number is one less.
inline constexpr int32_t MaxProcessors = 513;
/// Those of the shared-memory machine that a program without the clause gets.
inline constexpr int32_t DefaultProcessors = 512;

enum class TopologyKind : char {
    SHARED = '@',
    FULLCONNECT,
    BUS,
    STAR,
    HYPERCUBE,
    LINE,
    MESH2,
    MESH3,
    RING,
    TORUS,
    TORUS3
};

/// How many processors the topology has with the parameter n. It saturates, and is 0 for a negative n.
int32_t ProcessorCount(TopologyKind topology, int32_t n);

} // namespace vorlan
