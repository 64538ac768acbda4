// The way that a message takes between two processors of a multicomputer.
#pragma once

#include "compiler/architecture.h"

#include <cstdint>
#include <vector>

namespace vorlan {

/// The processors whose links the message takes, in order, the source not counted. There is one for each hop.
/// All of a bus is counted as processor 0, and the centre of a star's group by the group's number.
std::vector<int32_t> Route(TopologyKind topology, int32_t topologyParam, int32_t source, int32_t destination);

/// The length of that route.
int32_t Hops(TopologyKind topology, int32_t topologyParam, int32_t source, int32_t destination);

} // namespace vorlan
