#pragma once

#include <optional>

namespace combat {

/// The region a map belongs to, which sets a combat's scenery and music: 0 the first realm's
/// mountains, 1 the snowy ruins, 2 the Halloween maps, 3 the catacombs, 4 the winter maps,
/// 5 the burning river. None past the last map: the scene keeps what it has.
std::optional<int> CombatRegion(int map);

}  // namespace combat
