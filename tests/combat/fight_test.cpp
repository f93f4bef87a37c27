#include <gtest/gtest.h>

#include "combat/turn_behaviour.h"
#include "support/combat.h"

namespace {

using testing_support::BattleOf;
using testing_support::Lineup;
using testing_support::ScriptedPlayer;
using testing_support::ScriptError;

/// Taps anything of the combat at random, a few times a second, as a restless player would.
void TapAtRandom(ScriptedPlayer& player, engine::SeededRandom& fingers) {
    std::vector<std::string> targets = {testing_support::kSwitchButton};
    for (int k = 0; k < 3; ++k) {
        targets.push_back(testing_support::SpellButton(k));
        targets.push_back(testing_support::ItemButton(k));
    }
    for (int slot = 0; slot < 8; ++slot) targets.push_back(testing_support::FighterButton(slot));
    const std::string& pick = targets[static_cast<std::size_t>(fingers.Range(0, static_cast<int>(targets.size())))];
    try {
        player.Tap(pick);
    } catch (const ScriptError&) {
        // Hidden or covered: a finger on nothing.
    }
}

TEST(Fight, EveryEnemyKindFightsToAnEndWithOneHandOverATurn) {
    for (int kind = 1; kind <= 34; ++kind) {
        SCOPED_TRACE("enemy kind " + std::to_string(kind));
        ScriptedPlayer player({.seed = static_cast<std::uint64_t>(kind), .frame = 1.0 / 30});
        engine::SeededRandom fingers(100 + static_cast<std::uint64_t>(kind));
        // A healer and a guard among their own kind, so that support spells find a target.
        const int partner = kind % 2 == 0 ? 6 : 4;
        testing_support::StartCombat(player, Lineup{.heroes = {1, 9, 5, 13},
                                                    .enemies = {kind, kind, partner},
                                                    .items = {{3, 2}, {13, 2}, {12, 2}},
                                                    .map = kind * 2});
        combat::TurnBehaviour& turns = *BattleOf(player).turn;
        for (int step = 0; step < 40000 && !turns.Decided(); ++step) {
            player.Frames(1);
            TapAtRandom(player, fingers);
        }
        const auto& c = player.game().state().combat;
        ASSERT_TRUE(turns.Decided()) << "still fighting after " << turns.turn() << " rounds; active " << c.activeTurn
                                     << (c.enemyTurn ? " enemy" : " hero") << " phase "
                                     << static_cast<int>(c.heroTurn.phase) << " stunned " << c.stuned[c.activeTurn]
                                     << " turns " << turns.counts().turns << " handovers " << turns.counts().handOvers
                                     << " notYourTurn " << c.notYourTurn << " spells page "
                                     << player.Shown("HeroPanel/Spells") << " enemies "
                                     << (player.game().state().enemies[0] != nullptr)
                                     << (player.game().state().enemies[1] != nullptr)
                                     << (player.game().state().enemies[2] != nullptr) << " lit "
                                     << player.Shown("Fighter4/TargetMarker") << player.Shown("Fighter5/TargetMarker")
                                     << player.Shown("Fighter6/TargetMarker");
        player.Wait(4);
        EXPECT_EQ(turns.counts().refused, 0);
        EXPECT_EQ(turns.counts().turns, turns.counts().handOvers);
    }
}

}  // namespace
