#include "combat/regions.h"

#include <array>

namespace combat {

namespace {

// The last map of each region: "Montañas Olvidadas", "Ruinas Nevadas", "Halloween",
// "Catacumbas Perdidas", "Christmas", "Rio Ardiente".
constexpr auto kLastMaps = std::to_array<int>({20, 40, 43, 63, 66, 86});

}  // namespace

std::optional<int> CombatRegion(int map) {
    for (std::size_t i = 0; i < kLastMaps.size(); ++i)
        if (map <= kLastMaps[i]) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace combat
