#pragma once

#include <array>

#include "core/game_state.h"
#include "core/save_record.h"

namespace lobby {

/// Spell upgrades: each step is paid at once in the orbs of the hero's class and tier and gold,
/// raises one spell a level, and stays pending until accepted, which writes the spells, or
/// declined, which gives everything back.

inline constexpr std::array<int, 4> kUpgradeOrbs = {5, 5, 5, 10};  // by step: level 1 to 2, ...
inline constexpr std::array<int, 4> kUpgradeGold = {200, 400, 600, 800};

/// The steps paid for one hero and not yet accepted.
struct PendingUpgrades {
    int heroId = 0;
    int orb = 0;  // the wallet id the orbs were paid in
    std::array<int, 3> levelsBefore{};
    int orbs = 0;
    int gold = 0;
    [[nodiscard]] bool Any() const { return orbs > 0 || gold > 0; }
};

/// Starts pending upgrades for a hero: nothing paid, its levels as they are.
PendingUpgrades StartUpgrades(const core::Ally& hero);

/// The next step of a spell slot: its orbs and gold, or none at the top level.
struct UpgradeStep {
    int orbs;
    int gold;
};
std::optional<UpgradeStep> NextStep(const core::Ally& hero, int slot);

/// Pays for the next step of `slot` and raises it; false, with nothing changed, when the spell is
/// at the top or the wallet lacks orbs or gold.
bool BuyStep(core::GameState& state, core::Ally& hero, PendingUpgrades& pending, int slot);
/// Writes the hero's spells at their new levels and ends the pending steps.
void AcceptUpgrades(core::GameState& state, core::Ally& hero, PendingUpgrades& pending);
/// Gives back what the pending steps paid and puts the levels back.
void DeclineUpgrades(core::GameState& state, core::Ally& hero, PendingUpgrades& pending);

/// Writes an upload's record as if the pending steps had been declined, leaving the game as it is:
/// steps not yet kept are not yet bought.
void CountAsDeclined(const PendingUpgrades& pending, core::PlayerData& record);

}  // namespace lobby
