#pragma once

#include <array>

namespace core {

/// The icon numbers shown on a hero's three spell buttons, wherever its spells are shown:
/// in combat, in the party menu and in the hero keeper. Zeros for an id outside 1 to 84.
std::array<int, 3> SpellIcons(int heroId);

}  // namespace core
