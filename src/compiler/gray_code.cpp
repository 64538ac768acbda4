/*
 * Builds the table of Gray codes and its inverse, both filled with -1 first so that unused entries
 * stand out.
 */
#include "compiler/gray_code.h"

#include <algorithm>

namespace vorlan {
namespace {

constexpr int32_t MaxBits = 9;
static_assert((1 << MaxBits) < MaxProcessors, "a table holds every code of MaxBits bits from its entry 1 on");

} // namespace

GrayCodeTable GrayCodeSequence(int32_t n) {
    GrayCodeTable sequence;
    sequence.fill(-1);
    // For n = 2, entries 1 to 4 get 0, 1, 3, 2.
    for (int32_t number = 0; number < 1 << std::clamp(n, 1, MaxBits); ++number)
        sequence[number + 1] = number ^ (number >> 1);
    return sequence;
}

GrayCodeTable GrayCodePositions(int32_t n, const GrayCodeTable& sequence) {
    GrayCodeTable positions;
    positions.fill(-1);
    // An entry of -1, met when the sequence was built for fewer bits, makes at() throw.
    for (int32_t entry = 1; entry <= 1 << std::clamp(n, 0, MaxBits); ++entry)
        positions.at(sequence[entry]) = entry;
    return positions;
}

} // namespace vorlan
