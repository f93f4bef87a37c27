/*
 * Gives the fixed text codes of hero classes and damage-over-time states.
 */
#include "core/records.h"

namespace core {

std::string_view ClassCode(HeroClass c) {
    // Must keep the order of `HeroClass`, whose value is the index.
    static constexpr std::array<std::string_view, 4> kCodes = {"STR", "DEX", "RNG", "WIS"};
    return kCodes[static_cast<std::size_t>(ClassIndex(c))];
}

std::string_view StateName(DotState s) {
    switch (s) {
    case DotState::Poison: return "Poison";
    case DotState::Bleed: return "Bleed";
    case DotState::Fire: return "Fire";
    case DotState::None: break;
    }
    return "";
}

}  // namespace core
