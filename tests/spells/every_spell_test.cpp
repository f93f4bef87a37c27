#include <gtest/gtest.h>

#include "spell_fixture.h"
#include "spells/spell_book.h"

namespace {

using testing_support::SpellButton;

struct Side {
    const char* name;
    std::vector<int> enemies;
};

class EveryHero : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Spells, EveryHero, ::testing::Range(1, 85));

// Each of the hero's spells through its own button, against a full side and against one enemy
// left at the back: the turn passes exactly once, or, where the spell reaches nobody, nothing is
// lit, a second press disarms it and the turn stays.
TEST_P(EveryHero, EachSpellCastsOrDisarmsThroughItsButton) {
    const int heroId = GetParam();
    for (const Side& side : {Side{"full", {1, 2, 1, 2}}, Side{"thinned", {0, 0, 0, 1}}})
        for (int k = 0; k < 3; ++k) {
            const int spellId = core::GameState{}.Hero(heroId)->IdSpell[static_cast<std::size_t>(k)];
            ASSERT_EQ(spells::ButtonOf(spellId), k + 1) << "spell " << spellId;
            SCOPED_TRACE(std::string(side.name) + " side, spell " + std::to_string(spellId));
            // A wounded companion, so that the heals and guards find someone.
            testing_support::SpellFixture f(heroId, spellId, side.enemies, {1});
            f.hero(1).Hp = 5;
            f.player.Tap(SpellButton(k));
            int lit = -1;
            for (int slot = 0; slot < 8 && lit < 0; ++slot)
                if (f.Lit(slot)) lit = slot;
            if (lit < 0) {
                EXPECT_TRUE(f.player.Shown(SpellButton(k) + "/CancelMark"));
                f.player.Tap(SpellButton(k));
                EXPECT_FALSE(f.player.Shown(SpellButton(k) + "/CancelMark"));
                f.player.Wait(2);
                EXPECT_EQ(f.counts().handOvers, 0);
                continue;
            }
            f.player.Tap(testing_support::FighterButton(lit));
            for (int slot = 0; slot < 8; ++slot) EXPECT_FALSE(f.Lit(slot)) << slot;
            f.WaitForHandOvers(1);
            // Nothing the spell showed is still over a fighter once the next turn has begun.
            for (int slot = 0; slot < 8; ++slot)
                for (const auto& child : f.player.Find("Fighter" + std::to_string(slot)).children())
                    EXPECT_FALSE(child->name() == "Effect" && child->Shown()) << "an effect over fighter " << slot;
            f.player.Frames(2);
            EXPECT_EQ(f.counts().handOvers, 1);
            EXPECT_FALSE(f.player.Shown("HeroPanel/Spells/SpellBlock"));
            EXPECT_FALSE(f.player.Shown(SpellButton(k) + "/CancelMark"));
            EXPECT_TRUE(f.random.mismatches.empty());
        }
}

}  // namespace
