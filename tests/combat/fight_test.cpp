#include <gtest/gtest.h>

#include <set>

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

class EveryEnemyKind : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Fight, EveryEnemyKind, ::testing::Range(1, 35));

TEST_P(EveryEnemyKind, FightsToAnEndWithOneHandOverATurn) {
    const int kind = GetParam();
    ScriptedPlayer player({.seed = static_cast<std::uint64_t>(kind), .frame = 1.0 / 30});
    engine::SeededRandom fingers(100 + static_cast<std::uint64_t>(kind));
    // A healer or a guard beside two of the kind, so that support spells find a target; the
    // goblins that dress up fight on a Halloween map.
    const int partner = kind % 2 == 0 ? 6 : 4;
    testing_support::StartCombat(player, Lineup{.heroes = {1, 9, 5, 13},
                                                .enemies = {kind, kind, partner},
                                                .items = {{3, 2}, {13, 2}, {12, 2}},
                                                .map = kind >= 8 && kind <= 11 ? 42 : kind * 2});
    combat::TurnBehaviour& turns = *BattleOf(player).turn;
    for (int step = 0; step < 40000 && !turns.Decided(); ++step) {
        player.Frames(1);
        TapAtRandom(player, fingers);
    }
    ASSERT_TRUE(turns.Decided()) << "still fighting after " << turns.turn() << " rounds";
    player.Wait(4);
    EXPECT_EQ(turns.counts().refused, 0);
    EXPECT_EQ(turns.counts().turns, turns.counts().handOvers);
}

// Every hero in a party of four, fighting again until each of its three spells has been cast.
class EveryParty : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Fight, EveryParty, ::testing::Range(0, 21));

TEST_P(EveryParty, CastsEverySpellWithOneHandOverATurn) {
    const int group = GetParam();
    std::vector<int> heroes;
    for (int k = 1; k <= 4; ++k) heroes.push_back(group * 4 + k);
    std::set<std::pair<int, int>> cast;  // hero id, spell button
    for (int fight = 0; fight < 40 && cast.size() < 12; ++fight) {
        const auto seed = static_cast<std::uint64_t>(1000 * fight + group);
        ScriptedPlayer player({.seed = seed, .frame = 1.0 / 30});
        engine::SeededRandom fingers(7 + seed);
        testing_support::StartCombat(player, Lineup{.heroes = heroes, .enemies = {1, 2, 3, 5}, .map = 2 + group});
        combat::TurnBehaviour& turns = *BattleOf(player).turn;
        const core::CombatState& c = player.game().state().combat;
        for (int step = 0; step < 40000 && !turns.Decided(); ++step) {
            player.Frames(1);
            TapAtRandom(player, fingers);
            if (c.heroTurn.phase == core::HeroTurn::Phase::Acting && !c.heroTurn.item)
                cast.emplace(player.game().state().allies[static_cast<std::size_t>(c.activeTurn)]->Id,
                             c.heroTurn.button);
        }
        ASSERT_TRUE(turns.Decided()) << "still fighting after " << turns.turn() << " rounds";
        player.Wait(4);
        EXPECT_EQ(turns.counts().refused, 0);
        EXPECT_EQ(turns.counts().turns, turns.counts().handOvers);
    }
    for (int id : heroes)
        for (int k = 0; k < 3; ++k) EXPECT_TRUE(cast.contains({id, k})) << "hero " << id << " button " << k + 1;
}

}  // namespace
