/*
 * Pins down the data a new GameState starts with: how many records the rosters hold, which ids
 * find one, and the values of chosen records. The hero test walks the whole roster and tallies it,
 * while the neighbouring tests look records up by id. The last test turns to enemies in play and
 * checks that a slot filled from the enemy roster keeps its own state when that roster is built
 * again.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/game_state.h"
#include "core/wallet.h"

namespace {

using core::GameState;
using core::HeroClass;

TEST(Catalogue, HoldsEveryRecordOnceAndFindsByIdOnly) {
    const GameState s;
    EXPECT_EQ(s.allyRoster.size(), 85u);
    EXPECT_EQ(s.spellRoster.size(), 171u);
    EXPECT_EQ(s.itemRoster.size(), 14u);
    EXPECT_EQ(s.currencyRoster.size(), 69u);
    EXPECT_EQ(core::EnemiesList().size(), 34u);
    // With 85 records and 85 ids that are all found, no id can be missing or appear twice.
    for (int id = 0; id <= 84; ++id) ASSERT_NE(s.Hero(id), nullptr) << id;
    EXPECT_EQ(s.Hero(0)->Name.english, "Dummy");
    EXPECT_EQ(s.Hero(85), nullptr);
    EXPECT_EQ(s.Hero(-1), nullptr);
    // Item ids run from 1 to 14, so 0 must find nothing although the roster has a record at
    // position 0.
    EXPECT_EQ(s.FindItem(0), nullptr);
    EXPECT_EQ(s.FindItem(15), nullptr);
    EXPECT_EQ(s.FindCurrency(69), nullptr);
    EXPECT_EQ(core::EnemiesList().Find(35), nullptr);
}

TEST(Catalogue, HeroesMatchTheirTable) {
    const GameState s;
    std::map<int, std::map<HeroClass, int>> byTier;
    std::set<int> spellsOwned;
    for (const auto& h : s.allyRoster) {
        EXPECT_EQ(h->Level, 1);
        EXPECT_EQ(h->LevelSpell, (std::array<int, 3>{1, 1, 1}));
        EXPECT_EQ(h->Experience, 0);
        EXPECT_EQ(h->AscensionLvl, 0);
        // Record 0 is a placeholder: its starting values are checked above, but it would distort
        // the tier counts and the set of spells.
        if (h->Id == 0) continue;
        ++byTier[h->Tier][h->Class];
        spellsOwned.insert(h->IdSpell.begin(), h->IdSpell.end());
    }
    auto tier = [&](int t) {
        // at() throws when a tier has no hero of a class, so a missing class fails the test
        // instead of reading as zero.
        const auto& m = byTier[t];
        return std::array<int, 4>{m.at(HeroClass::STR), m.at(HeroClass::DEX), m.at(HeroClass::RNG),
                                  m.at(HeroClass::WIS)};
    };
    EXPECT_EQ(tier(1), (std::array<int, 4>{6, 6, 6, 6}));
    EXPECT_EQ(tier(2), (std::array<int, 4>{4, 4, 4, 4}));
    EXPECT_EQ(tier(3), (std::array<int, 4>{4, 4, 4, 4}));
    EXPECT_EQ(tier(4), (std::array<int, 4>{4, 6, 4, 5}));
    EXPECT_EQ(tier(5), (std::array<int, 4>{2, 3, 2, 2}));
    // A set counts a spell shared by several heroes once, and the total equals the size of the
    // spell roster.
    EXPECT_EQ(spellsOwned.size(), 171u);

    // Heroes 27 and 36 carry the spell they cast, so that its upgrades count.
    EXPECT_EQ(s.Hero(27)->IdSpell[0], 4);
    EXPECT_EQ(s.Hero(36)->IdSpell[0], 4);
    EXPECT_EQ(s.Hero(9)->IdSpell[2], 3);
    EXPECT_EQ(s.Hero(38)->IdSpell[2], 81);
    EXPECT_EQ(s.Hero(45)->Passive, 2);
    EXPECT_EQ(s.Hero(50)->Passive, 3);
    EXPECT_EQ(s.Hero(51)->Passive, 6);
    EXPECT_EQ(s.Hero(1)->PDescription, (core::Text{"+2 AR to all", "+2 AR a todos"}));
    EXPECT_EQ(s.Hero(31)->Name, (core::Text{"Princess", "Princesa"}));
    EXPECT_EQ(s.Hero(6)->QuestStates, "2,5");
}

TEST(Catalogue, SpellsItemsCurrenciesAndEnemiesSpotChecked) {
    const GameState s;
    const core::Spell* selfOnly = s.FindSpell(18);
    EXPECT_EQ(selfOnly->RangeIndicators, 10);
    EXPECT_EQ(s.FindSpell(5)->Description.english, "It hits an enemy and it may poison him for 3 turns");
    EXPECT_EQ(s.FindSpell(107)->Description.english, "Increase the allies' damage ");  // trailing blank kept
    int selfSpells = 0;
    for (const auto& sp : s.spellRoster) selfSpells += sp->RangeIndicators == 10;
    EXPECT_EQ(selfSpells, 14);
    EXPECT_EQ(s.FindItem(4)->Heal, 20);
    EXPECT_EQ(s.FindItem(1)->Uses, 0);
    EXPECT_EQ(s.FindCurrency(core::kCandy)->Experience, 0);
    EXPECT_EQ(s.FindCurrency(core::kFrozenGift)->Experience, 0);
    for (int id = 43; id <= 68; ++id) {
        if (id != core::kCandy && id != core::kFrozenGift) {
            EXPECT_GT(s.FindCurrency(id)->Experience, 0) << id;
        }
    }
    // Orbs are numbered 2 + 5 x class + tier - 1, so WIS at tier 5 gives 2 + 15 + 4 = 21. The
    // medals follow directly at 22.
    EXPECT_EQ(core::Orb(HeroClass::WIS, 5), 21);
    EXPECT_EQ(core::Medal(HeroClass::STR, 1), 22);
    EXPECT_EQ(core::Gear(HeroClass::WIS, 2), 54);
    const auto enemies = core::EnemiesList();
    const core::Enemy* skeleton = enemies.Find(1);
    EXPECT_EQ(skeleton->Hp, 15);
    EXPECT_EQ(skeleton->Armor, 25);
    EXPECT_EQ(skeleton->Level, 1);
    EXPECT_EQ(enemies.Find(34)->Name.spanish, "Demonio de Fuego");
}

TEST(GameState, EnemySlotsOutliveARebuild) {
    GameState s;
    s.RebuildEnemies();
    s.enemies[0] = s.enemyRoster.Share(1);
    // The wound goes on the enemy in the slot. After the rebuild the slot must still show 3, while
    // the roster's new record has the full 15.
    s.enemies[0]->Hp = 3;
    s.enemyFlag = s.enemyFlag2 = false;
    s.RebuildEnemies();
    EXPECT_EQ(s.enemies[0]->Hp, 3);
    EXPECT_EQ(s.enemyRoster.Find(1)->Hp, 15);
    EXPECT_TRUE(s.enemyFlag && s.enemyFlag2);
}

}  // namespace
