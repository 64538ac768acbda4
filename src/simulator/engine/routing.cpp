/*
 * Works out which processors a message passes between two points of a network, and how many hops
 * that takes. GridOf turns a topology into a grid where it can, and ForEachLeg then splits the way
 * into one leg for each dimension, lowest first. Route walks those legs step by step, while Hops
 * only adds up their lengths, so the two agree without a list being built. Topologies that are no
 * grid are settled by cases at the end of Route.
 */
#include "simulator/engine/routing.h"

#include <cstdlib>
#include <optional>

namespace vorlan {
namespace {

using enum TopologyKind;

/// Lines, rings, meshes, tori and hypercubes are all grids, in which a processor's number is its coordinates
/// written as digits, the first dimension lowest.
struct Grid {
    int32_t dimensions;
    int32_t side;
    bool wraps;
};

std::optional<Grid> GridOf(TopologyKind topology, int32_t n) {
    switch (topology) {
    case LINE: return Grid{1, n, false};
    case MESH2: return Grid{2, n, false};
    case MESH3: return Grid{3, n, false};
    case RING: return Grid{1, n, true};
    case TORUS: return Grid{2, n, true};
    case TORUS3: return Grid{3, n, true};
    // The parameter counts dimensions here, not the side: each binary digit of a processor's
    // number is a coordinate.
    case HYPERCUBE: return Grid{n, 2, false};
    default: return std::nullopt;
    }
}

/// The steps along one dimension, negative for downward. Exactly half way round goes the direct way.
int32_t Steps(const Grid& grid, int32_t from, int32_t to) {
    const int32_t direct = to - from;
    if (!grid.wraps || 2 * std::abs(direct) <= grid.side)
        return direct;
    // On a ring of 8, from 1 to 7 is 6 directly; 12 exceeds 8, so the result is 6 - 8 = -2.
    return direct > 0 ? direct - grid.side : direct + grid.side;
}

/// Calls leg(stride, coordinate, steps) for each dimension in turn.
template <typename Leg>
void ForEachLeg(const Grid& grid, int32_t source, int32_t destination, Leg leg) {
    for (int32_t dimension = 0, stride = 1; dimension < grid.dimensions; ++dimension, stride *= grid.side) {
        // With side 4, processor 14 has coordinates 14 % 4 = 2 and 14 / 4 % 4 = 3.
        const int32_t from = source / stride % grid.side;
        leg(stride, from, Steps(grid, from, destination / stride % grid.side));
    }
}

std::vector<int32_t> GridRoute(const Grid& grid, int32_t source, int32_t destination) {
    std::vector<int32_t> route;
    int32_t processor = source;
    ForEachLeg(grid, source, destination, [&](int32_t stride, int32_t coordinate, int32_t steps) {
        for (int32_t step = 0; step < std::abs(steps); ++step) {
            // Adding the side keeps the remainder from going negative: on a ring of 8, one step
            // down from 0 gives 7 % 8 = 7.
            const int32_t next = (coordinate + (steps > 0 ? 1 : -1) + grid.side) % grid.side;
            processor += (next - coordinate) * stride;
            coordinate = next;
            route.push_back(processor);
        }
    });
    return route;
}

} // namespace

// A grid route from a processor to itself is empty, but the other topologies still give one entry.
std::vector<int32_t> Route(TopologyKind topology, int32_t topologyParam, int32_t source,
                           int32_t destination) {
    if (const std::optional<Grid> grid = GridOf(topology, topologyParam))
        return GridRoute(*grid, source, destination);
    if (topology == STAR) {
        // The parameter is the group size: with 4, the way from 1 to 9 is groups 0 and 2.
        const int32_t sourceGroup = source / topologyParam;
        const int32_t destinationGroup = destination / topologyParam;
        if (sourceGroup == destinationGroup)
            return {sourceGroup};
        return {sourceGroup, destinationGroup};
    }
    return {topology == BUS ? 0 : destination};
}

int32_t Hops(TopologyKind topology, int32_t topologyParam, int32_t source, int32_t destination) {
    const std::optional<Grid> grid = GridOf(topology, topologyParam);
    if (!grid)
        return static_cast<int32_t>(Route(topology, topologyParam, source, destination).size());
    int32_t hops = 0;
    ForEachLeg(*grid, source, destination,
               [&hops](int32_t, int32_t, int32_t steps) { hops += std::abs(steps); });
    return hops;
}

} // namespace vorlan
