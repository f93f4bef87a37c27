#pragma once

#include <string>
#include <utility>
#include <vector>

#include "combat/battle.h"
#include "combat/results.h"
#include "support/scripted_player.h"

namespace testing_support {

/// The fighters of a combat started without a map run: heroes by id into party slots 0 up,
/// enemies by id into enemy slots 0 up (0 leaves a slot empty), item stacks by id and count.
struct Lineup {
    std::vector<int> heroes;
    std::vector<int> enemies;
    std::vector<std::pair<int, int>> items;
    int map = 1;
    bool boss = false;
};

/// Fills the party, item and enemy slots as a map run would, and loads "Game". Each enemy slot
/// gets its own enemy, even where a kind comes twice.
void StartCombat(ScriptedPlayer& player, const Lineup& lineup);
/// Runs frames until the first round has begun.
void WaitForFirstRound(ScriptedPlayer& player);
/// How `FightToEnd` decides a combat.
enum class Ending { Victory, Defeat };
/// Starts the combat scene with the party, map and boss flag as they stand, against `enemies`,
/// and ends it at the first round: the losing side falls at once and the turn passes on, so the
/// scene's own results screens take over. Returns them.
combat::CombatResults& FightToEnd(ScriptedPlayer& player, Ending ending, const std::vector<int>& enemies = {2});
/// The combat under way.
combat::Battle& BattleOf(ScriptedPlayer& player);

// Where a player taps in a combat.
std::string FighterButton(int slot);
std::string SpellButton(int k);
std::string ItemButton(int k);
inline constexpr const char* kSwitchButton = "HeroPanel/Switch";

}  // namespace testing_support
