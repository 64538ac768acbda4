// How values are held in the words of the machine.
#pragma once

#include <cstdint>

namespace vorlan {

/// A word with this content holds a real, whose value is in RealStore at the same address.
inline constexpr int32_t RealMarker = 0x7FFF7FFE;

inline constexpr int32_t NilPointer = 0;

inline constexpr int32_t FreeLock = 0;
inline constexpr int32_t HeldLock = 1;

/// The owner tag of a word that belongs to no processor: the copy of an array or record in a message.
inline constexpr int32_t TemporaryOwner = -1;

constexpr bool WordToBool(int32_t word) {
    return word == 1;
}

constexpr int32_t BoolToWord(bool value) {
    return value ? 1 : 0;
}

/// A REAL variable that was never assigned holds an integer word, and so does a sum made from it.
constexpr double WordToReal(int32_t word, double storedReal) {
    return word == RealMarker ? storedReal : word;
}

/// A real goes wherever its word goes.
constexpr void CopyWord(int32_t* stack, double* realStore, int64_t from, int64_t to) {
    const int32_t word = stack[from];
    stack[to] = word;
    if (word == RealMarker)
        realStore[to] = realStore[from];
}

} // namespace vorlan
