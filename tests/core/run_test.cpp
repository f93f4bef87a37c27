/*
 * Checks how a run ends, by victory, defeat or running away, and that nothing of it stays behind
 * in the heroes or spells. Veteran makes a player by saving a hand-built state with Upload and
 * loading it with Launch, so its stats come from the same replay as a real start. Each test then
 * starts a run, alters the state as combat would and ends the run. ExpectSameAsRelaunch closes
 * each test by saving the live state, launching it again and comparing the two.
 */
#include <gtest/gtest.h>

#include "core/run.h"
#include "core/save_record.h"
#include "core/spell_levels.h"
#include "core/wallet.h"
#include "fixtures.h"

namespace {

using core::Ally;
using core::GameState;
using core_testing::ScriptedRandom;

/// A launch from a saved record, with the replay of the first lobby.
std::unique_ptr<GameState> Launch(const std::string& record) {
    auto s = std::make_unique<GameState>();
    core::PlayerData data;
    EXPECT_TRUE(data.Load(record));
    core::FillDatabase(data, *s);
    for (std::size_t k = 0; k < 4; ++k) s->allies[k] = s->Hero(s->dataBase.alliesEquiped[k]);
    // Hero 0 stands for an unequipped slot. It is turned into null before the replay, since the
    // rest of the code takes null as an empty place.
    for (Ally*& a : s->allies)
        if (a != nullptr && a->Id == 0) a = nullptr;
    s->dataBase.lastSceneInicio = true;
    core::ReplayDerivedStatsOnce(*s);
    return s;
}

std::string Upload(const GameState& s) {
    core::PlayerData data;
    core::MapDataBaseToAPI(s, data);
    return data.ToJson();
}

/// What a relaunch must give back: every stat the replay derives, and every spell's values.
void ExpectSameAsRelaunch(const GameState& live) {
    // The relaunched state has been through no run. A bonus or wound still on a live hero, such as
    // the +2 Armor of a passive, therefore shows up as a difference.
    const auto next = Launch(Upload(live));
    for (int id = 1; id <= 84; ++id) {
        const Ally& a = *live.Hero(id);
        const Ally& b = *next->Hero(id);
        const std::array<int, 8> was = {a.Hp,       a.MinDamage, a.MaxDamage, a.Initiative,
                                        a.Critical, a.Dodge,     a.Armor,     a.Accuracy};
        const std::array<int, 8> is = {b.Hp,       b.MinDamage, b.MaxDamage, b.Initiative,
                                       b.Critical, b.Dodge,     b.Armor,     b.Accuracy};
        EXPECT_EQ(was, is) << "hero " << id;
    }
    for (int id = 1; id <= 171; ++id) {
        const core::Spell& a = *live.FindSpell(id);
        const core::Spell& b = *next->FindSpell(id);
        EXPECT_EQ((std::array<int, 8>{a.Accuracy, a.Damage, a.Critical, a.Boosting, a.Debuff, a.Healing, a.StateAcc,
                                      a.StateDmg}),
                  (std::array<int, 8>{b.Accuracy, b.Damage, b.Critical, b.Boosting, b.Debuff, b.Healing, b.StateAcc,
                                      b.StateDmg}))
            << "spell " << id;
    }
}

/// A player with four heroes, some levelled, ascended and upgraded, led by hero 33.
std::unique_ptr<GameState> Veteran() {
    GameState first;
    core_testing::Party(first, {33, 4, 16, 59});
    first.dataBase.allyLeader = 0;
    first.Hero(33)->Level = 14;
    first.Hero(33)->Experience = 4900;
    first.Hero(33)->AscensionLvl = 1;
    first.Hero(4)->Level = 9;
    first.Hero(16)->Level = 48;
    first.Hero(16)->LevelSpell = {3, 1, 5};
    first.Hero(59)->Level = 4;
    first.Hero(59)->LevelSpell = {2, 4, 1};
    // Levels and spell levels were set above without touching the stats that depend on them. The
    // trip through the record lets the replay work those out.
    return Launch(Upload(first));
}

TEST(Run, ABossVictoryPaysOutLevelsUpRecordsTheClearAndLeavesNoStatToARelaunch) {
    auto live = Veteran();
    GameState& s = *live;
    s.RebuildEnemies();
    s.dataBase.difficulty = core::kNormal;
    s.mapSelectedNum = s.dataBase.mapID = 12;
    core::StartRun(s);                     // +4 Hp, +2 Armor, +5 Critical for everybody
    ScriptedRandom random{50, 90, 0, 30};  // a trash item and 30 gold
    s.bossBattle = true;
    core::NormalCombat(s, random);
    s.dataBase.experience += 9000;
    // The hero is reached through the slot, so its Hp has to be changed before the slot is
    // cleared.
    s.allies[3]->Hp = 0;  // hero 59 fell in the run
    s.dataBase.alliesDeadOnce[3] = true;
    s.allies[3] = nullptr;
    s.items[0] = s.FindItem(1);
    s.items[0]->Uses = 2;
    s.checkBoolEvents = true;
    // Read just before FinishRun, so the later check measures what ending the run adds: 30 stones,
    // of which 5 appear in r.loot.
    const int stones = s.dataBase.currency[core::kSummonStones];

    const core::RunResult r = core::FinishRun(s, random, false);
    EXPECT_TRUE(r.won);
    EXPECT_EQ(r.experience, 300 + 9000);
    ASSERT_EQ(r.loot.size(), 2u);
    EXPECT_EQ(r.loot[0], (core::Loot{core::Loot::Kind::Trash, 5, 1}));
    EXPECT_EQ(r.loot[1], (core::Loot{core::Loot::Kind::Currency, core::kSummonStones, 5, true}));
    EXPECT_EQ(s.dataBase.levelCompleted[12], 2);
    EXPECT_EQ(r.purse, 30 + 300);
    EXPECT_EQ(s.dataBase.currency[core::kGold], 330);
    // Hero 33 (five stars) climbs from 14 to 16, hero 4 from 9 to 16 and hero 16 to the cap;
    // the fallen one gains nothing.
    EXPECT_EQ(r.levels[0]->after, 16);
    EXPECT_EQ(r.levels[1]->after, 16);
    EXPECT_EQ(s.Hero(4)->Experience, 800);
    EXPECT_EQ(r.levels[2]->after, 50);
    EXPECT_FALSE(r.levels[3]);
    EXPECT_EQ(s.Hero(59)->Level, 4);
    EXPECT_EQ(s.dataBase.currency[core::kSummonStones], stones + 5 + 5 + 20);

    // The run is over and nothing of it lingers.
    EXPECT_EQ(s.allies[3], s.Hero(59));
    EXPECT_EQ(s.dataBase.experience, 0);
    EXPECT_EQ(s.items, (std::array<core::Item*, 3>{}));
    // The slot held a pointer to the item found by id, so emptying the slot does not reset the
    // uses. Both have to be cleared, or the item would carry its 2 uses into the next run.
    EXPECT_EQ(s.FindItem(1)->Uses, 0);
    EXPECT_EQ(s.obtainedGold, 0);
    EXPECT_EQ(s.dataBase.trashItems[5], -1);
    EXPECT_FALSE(s.bossBattle);
    EXPECT_FALSE(s.checkBoolEvents);
    EXPECT_EQ(s.dataBase.maxHP[0], -1);
    ExpectSameAsRelaunch(s);
}

TEST(Run, ADefeatPaysTheLootButNoExperienceNoRewardAndNoClear) {
    auto live = Veteran();
    GameState& s = *live;
    s.dataBase.difficulty = core::kEasy;
    s.mapSelectedNum = s.dataBase.mapID = 12;
    core::StartRun(s);
    // Taken after StartRun, so these values include the passive's +4 Hp. That is why the check at
    // the end expects 4 less: a hero with 100 before the run reads 104 here and must end at 100.
    const std::array<int, 4> hp = {s.Hero(33)->Hp, s.Hero(4)->Hp, s.Hero(16)->Hp, s.Hero(59)->Hp};
    s.dataBase.trashItems[1] = 2;
    s.dataBase.expItems[0] = 1;
    s.dataBase.experience = 900;
    s.obtainedGold = 12;
    for (auto& a : s.allies) {
        a->Hp = -3;
        a = nullptr;
    }
    // An empty script, as paying out a defeat is not expected to draw random numbers.
    ScriptedRandom none;
    const core::RunResult r = core::FinishRun(s, none, true);
    EXPECT_FALSE(r.won);
    EXPECT_EQ(r.loot.size(), 2u);
    for (const auto& up : r.levels) EXPECT_FALSE(up);
    EXPECT_EQ(s.dataBase.levelCompleted[12], 0);
    EXPECT_EQ(s.dataBase.currency[core::kGold], 12 + 2 * 100);
    EXPECT_EQ(s.Hero(16)->Level, 48);
    // Everybody is back in the party at the hit points of the run's start, less the passive.
    for (std::size_t k = 0; k < 4; ++k) {
        ASSERT_NE(s.allies[k], nullptr);
        EXPECT_EQ(s.allies[k]->Hp, hp[k] - 4);
    }
    ExpectSameAsRelaunch(s);
}

TEST(Run, RunningAwayUndoesTheRunButKeepsTheMapEvent) {
    auto live = Veteran();
    GameState& s = *live;
    const int armor = s.Hero(4)->Armor;
    core::StartRun(s);
    s.obtainedGold = 40;
    s.obtainedSpecialEvents = 3;
    s.dataBase.experience = 500;
    s.checkBoolEvents = true;
    s.eventDone = true;
    // Hp is among the compared stats, so ResetRun has to give back these 7 points as well as take
    // off the run's bonus.
    s.allies[1]->Hp -= 7;
    core::ResetRun(s);
    EXPECT_EQ(s.Hero(4)->Armor, armor);
    EXPECT_EQ(s.obtainedGold + s.obtainedSpecialEvents + s.dataBase.experience, 0);
    EXPECT_TRUE(s.checkBoolEvents);
    EXPECT_FALSE(s.eventDone);
    ExpectSameAsRelaunch(s);
}

}  // namespace
