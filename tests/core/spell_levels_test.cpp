#include <gtest/gtest.h>

#include "core/catalogue.h"
#include "core/growth.h"
#include "core/save_record.h"
#include "core/spell_levels.h"
#include "fixtures.h"

namespace {

using core::GameState;
using core::Spell;

/// The eight values the table writes.
struct Values {
    int accuracy, damage, critical, boosting, debuff, healing, stateAcc, stateDmg;
    static Values Of(const Spell& s) {
        return {s.Accuracy, s.Damage, s.Critical, s.Boosting, s.Debuff, s.Healing, s.StateAcc, s.StateDmg};
    }
    friend bool operator==(const Values&, const Values&) = default;
};

struct Case {
    int spell;
    int level;
    Values values;
};

TEST(SpellLevels, RowsGiveTheValuesOfTheirLevel) {
    const std::vector<Case> cases = {
        {1, 1, {95, 100, 0, 0, 0, 0, 0, 0}},
        {1, 2, {100, 105, 0, 0, 0, 0, 0, 0}},  // level 2 leaves the level-1 critical
        {1, 3, {105, 110, 1, 0, 0, 0, 0, 0}},
        {161, 2, {90, 0, 0, 0, 12, 0, 52, 5}},
        {161, 5, {115, 0, 0, 0, 20, 0, 60, 6}},
        {144, 2, {95, 60, 3, 0, 0, 0, 0, 0}},  // rows may weaken a spell
        {118, 5, {110, 105, 4, 15, 25, 0, 0, 0}},
        {130, 2, {95, 90, 1, 20, 0, 0, 70, 3}},  // no rows for its state values
        // Earlier rows count where later ones are silent: step by step is what every launch writes.
        {2, 3, {100, 50, 1, 0, 0, 0, 64, 0}},
        {5, 5, {100, 80, 3, 0, 0, 0, 80, 4}},
        {5, 3, {90, 70, 1, 0, 0, 0, 74, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Values::Of(core::SpellAtLevel(c.spell, c.level)), c.values) << c.spell << " at " << c.level;
    }
    const Spell l1 = *core::LevelOneSpell(73);
    EXPECT_EQ(core::SpellAtLevel(73, 2).Accuracy, l1.Accuracy - 5);
    EXPECT_EQ(Values::Of(core::SpellAtLevel(12, 6)), Values::Of(*core::LevelOneSpell(12)));
}

TEST(SpellLevels, EverySpellHasRowsUpToLevel5AndTheyWriteOnlyTheEightValues) {
    for (int id = 1; id <= core::kSpellCount; ++id) {
        const Spell base = *core::LevelOneSpell(id);
        for (int level = 2; level <= 5; ++level) {
            const Spell s = core::SpellAtLevel(id, level);
            if (level >= 3) {
                EXPECT_GT(s.Accuracy, core::SpellAtLevel(id, level - 1).Accuracy) << id << " " << level;
            }
            EXPECT_EQ(s.Name, base.Name);
            EXPECT_EQ(s.RangeType, base.RangeType);
            EXPECT_EQ(s.State, base.State);
            EXPECT_EQ(s.turnsState, base.turnsState);
        }
    }
}

TEST(SpellLevels, ASharedRecordHoldsTheHighestOwnedLevel) {
    // Spell 8 is held by heroes 3 and 19; 23 by heroes 8, 12, 24 and 41.
    GameState s;
    core_testing::Party(s, {3, 19, 8});
    s.Hero(3)->LevelSpell[1] = 5;
    s.Hero(19)->LevelSpell[1] = 2;  // a later cell at a lower level
    core::ApplyAllSpellLevels(s);
    EXPECT_EQ(Values::Of(*s.FindSpell(8)), Values::Of(core::SpellAtLevel(8, 5)));
    EXPECT_EQ(s.FindSpell(8)->Healing, 9);
    EXPECT_EQ(core::OwnedSpellLevel(s, 23), 1);

    // Hero 8, at level 1 in it, casts the level another holder paid for; and a level-1 holder's
    // accept changes nothing.
    s.Hero(24)->LevelSpell[1] = 3;
    core::ApplyHeroSpellLevels(s, *s.Hero(8));
    EXPECT_EQ(s.FindSpell(23)->Healing, core::LevelOneSpell(23)->Healing);  // hero 24 is not owned
    core_testing::Party(s, {3, 19, 8, 24});
    core::ApplyHeroSpellLevels(s, *s.Hero(8));
    EXPECT_EQ(Values::Of(*s.FindSpell(23)), Values::Of(core::SpellAtLevel(23, 3)));
}

/// A fresh launch from the record of `live`, with the replay of the first lobby.
GameState Relaunch(const GameState& live) {
    core::PlayerData record;
    core::MapDataBaseToAPI(live, record);
    core::PlayerData downloaded;
    EXPECT_TRUE(downloaded.Load(record.ToJson()));
    GameState next;
    core::FillDatabase(downloaded, next);
    next.dataBase.lastSceneInicio = true;
    core::ReplayDerivedStatsOnce(next);
    return next;
}

TEST(SpellLevels, UpgradesAcceptedOneByOneAreWhatTheNextLaunchWrites) {
    // Heroes 1 and 40 share spell 1; 2 and 38 share spell 77... every owned hero's spells are
    // raised one accept at a time, in an order that makes the shared records move back and forth.
    GameState live;
    for (int id = 1; id <= 84; ++id) live.dataBase.allySlotId[static_cast<std::size_t>(id - 1)] = id;
    live.dataBase.lastSceneInicio = true;
    core::ReplayDerivedStatsOnce(live);
    for (int round = 1; round <= 4; ++round)
        for (int id = 84; id >= 1; --id) {
            core::Ally& hero = *live.Hero(id);
            for (std::size_t k = 0; k < 3; ++k)
                if ((id + static_cast<int>(k) + round) % 3 != 0 && hero.LevelSpell[k] < 5) ++hero.LevelSpell[k];
            core::ApplyHeroSpellLevels(live, hero);
        }
    const GameState next = Relaunch(live);
    for (int id = 1; id <= core::kSpellCount; ++id)
        EXPECT_EQ(Values::Of(*next.FindSpell(id)), Values::Of(*live.FindSpell(id))) << "spell " << id;
}

}  // namespace
