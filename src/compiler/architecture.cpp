/*
 * Works out a machine's processor count from its topology and parameter.
 */
#include "compiler/architecture.h"

#include "platform/arithmetic.h"

namespace vorlan {

int32_t ProcessorCount(TopologyKind topology, int32_t n) {
    if (n < 0)
        return 0;
    // Saturating the square first keeps the later product with n inside 64 bits; n = 3 gives 9,
    // then 27.
    const int64_t square = Saturate(int64_t{n} * n);
    switch (topology) {
    case TopologyKind::HYPERCUBE: return Trunc(std::ldexp(1.0, n));
    case TopologyKind::STAR:
    case TopologyKind::MESH2:
    case TopologyKind::TORUS: return Saturate(square);
    case TopologyKind::MESH3:
    case TopologyKind::TORUS3: return Saturate(square * n);
    default: return n;
    }
}

} // namespace vorlan
