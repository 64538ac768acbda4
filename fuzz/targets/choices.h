// Random choices for the mutations.
#pragma once

#include "target.h"

namespace vorlan::fuzz {

inline bool OneIn(unsigned n, Random& random) {
    return random() % n == 0;
}

/// The list must not be empty.
template <typename List>
auto& AnyOf(List& list, Random& random) {
    return list[random() % std::size(list)];
}

/// Not negative. Mostly a small one, and now and then one at a limit of the machine or of the integers.
inline std::string AnyNumber(Random& random) {
    static constexpr int Ceilings[] = {4, 4, 12, 40, 300};
    static constexpr int Limits[] = {255,        256,        512,        513,        999,       10000,
                                     32767,      800'000,    1599900,    1599992,    1599999,   1'600'000,
                                     99'999'999, 0x3FFFFFFF, 0x7FFF7FFE, 0x7FFFFFFE, 0x7FFFFFFF};
    return std::to_string(OneIn(5, random) ? AnyOf(Limits, random) : random() % AnyOf(Ceilings, random));
}

} // namespace vorlan::fuzz
