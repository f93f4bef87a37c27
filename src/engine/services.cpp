/*
 * Draws repeatable numbers from one 64-bit state; both ranges take theirs from `Next`, so the
 * order of calls decides what each receives.
 */
#include "engine/services.h"

namespace engine {

std::uint64_t SeededRandom::Next() {
    // splitmix64: small, fast, and the same everywhere.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int SeededRandom::Range(int min, int maxExclusive) {
    // An empty range uses up no number, so later draws do not shift.
    if (maxExclusive <= min) return min;
    // Widened first, as the span may not fit an int: -2000000000 to 2000000000 spans 4000000000.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(Next() % span));
}

float SeededRandom::Range(float min, float max) {
    // The top 53 bits fill a double exactly, giving a unit from 0 to just under 1.
    const double unit = static_cast<double>(Next() >> 11) * 0x1.0p-53;
    return static_cast<float>(min + (max - min) * unit);
}

}  // namespace engine
