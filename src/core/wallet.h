#pragma once

#include "core/records.h"

namespace core {

/// Currency ids, which are also the wallet's slots.
inline constexpr int kGold = 0;
inline constexpr int kSummonStones = 1;
inline constexpr int kGoblinMedal = 42;
inline constexpr int kFirstScroll = 55;         // 55 to 57: training scrolls
inline constexpr int kFirstBook = 58;           // 58 to 60: teaching books
inline constexpr int kCandy = 61;               // the Halloween shop's and purse's currency
inline constexpr int kFirstHalloweenBook = 62;  // 62 to 64
inline constexpr int kFrozenGift = 65;
inline constexpr int kFirstChristmasScroll = 66;  // 66 to 68

/// The spell-upgrade orb of a class and tier 1 to 5.
constexpr int Orb(HeroClass c, int tier) { return 2 + 5 * ClassIndex(c) + (tier - 1); }
/// The ascension medal of a class and tier 1 to 5.
constexpr int Medal(HeroClass c, int tier) { return 22 + 5 * ClassIndex(c) + (tier - 1); }
/// Training gear of a class: 0 helmet, 1 armour, 2 weapon.
constexpr int Gear(HeroClass c, int piece) { return 43 + 3 * ClassIndex(c) + piece; }

}  // namespace core
