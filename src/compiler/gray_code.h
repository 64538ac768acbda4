// The reflected Gray code, which orders a hypercube's processors so that neighbours in it are linked.
#pragma once

#include "compiler/architecture.h"

#include <array>
#include <cstdint>

namespace vorlan {

using GrayCodeTable = std::array<int32_t, MaxProcessors>;

/// Entry k, from 1, holds the code of k - 1; entries beyond the n-bit codes hold -1. n is cut to 1..9.
GrayCodeTable GrayCodeSequence(int32_t n);

/// For each n-bit code its entry in the sequence, and -1 for other numbers. n is cut to 0..9.
GrayCodeTable GrayCodePositions(int32_t n, const GrayCodeTable& sequence);

} // namespace vorlan
