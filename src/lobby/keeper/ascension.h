#pragma once

#include <array>

#include "core/game_state.h"

namespace lobby {

/// Ascension: the one-time promotion of a top-level hero for gold and medals.

inline constexpr int kAscensionGold = 10000;
inline constexpr int kAscensionSlots = 5;

/// One material of the price: a wallet id and the count needed; an unused slot holds count 0.
struct Material {
    int currency = 0;
    int count = 0;
};
using AscensionPrice = std::array<Material, kAscensionSlots>;

/// Below five stars: goblin medals, five a star, then the class's medals of each tier up to the
/// hero's, fewer of the rarer ones. Five stars pay in class medals alone.
AscensionPrice AscensionCost(core::HeroClass cls, int tier);

/// Whether the hero may ascend now: not yet ascended, at the top level, and the wallet holding the
/// gold and every material.
bool CanAscend(const core::GameState& state, const core::Ally& hero);

/// Takes the price and ascends the hero with its class's bonus, then meets the ascension quests.
/// Changes nothing and answers false when the hero may not ascend; answers whether a quest's
/// goal was met, for the board's alert, through `questMet`.
bool Ascend(core::GameState& state, core::Ally& hero, bool& questMet);

}  // namespace lobby
