#include <gtest/gtest.h>

#include "combat/look.h"
#include "spell_fixture.h"

namespace {

using combat::Modifier;
using combat::Status;
using Strike = testing_support::SpellFixture;

struct StateCase {
    const char* name;
    int hero, spell;
    std::vector<int> riderRolls;
    int turns;  // of the bleed or poison, -1 none
    std::vector<std::string> reports;
};

// A hit of 20, then the rider's roll at 70 (plus the caster's accuracy of 5 where it counts).
TEST(StateStrikes, TheRiderRollsAfterTheHitAndTellsItsQuest) {
    const std::vector<StateCase> cases = {
        {"laid", 22, 37, {75, 1, 50}, 3, {"story 10 2", "daily 12 2"}},
        {"laid for a turn more on a critical", 22, 37, {75, 1, 5}, 4, {"story 10 2", "daily 12 2"}},
        {"missed", 22, 37, {76}, -1, {}},
        {"dodged, told all the same", 22, 37, {75, 0}, -1, {"story 10 2", "daily 12 2"}},
        {"without the caster's accuracy", 2, 5, {71}, -1, {}},
        {"dodged, laid first, so untold", 2, 5, {70, 0}, -1, {}},
        {"poison laid", 2, 5, {70, 1, 50}, 3, {"story 9 1", "daily 11 1"}},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Strike f(c.hero, c.spell);
        const bool poison = c.spell == 5;
        f.hero(0).Accuracy = 5;
        f.spell().StateAcc = 70;
        f.spell().StateDmg = 3;
        f.spell().turnsState = 3;
        core::DataBase& db = f.state().dataBase;
        db.questCompleted[poison ? 9 : 10] = 1;
        db.questActiveNum = poison ? 9 : 10;
        db.dqc = 1;
        db.dqid = poison ? 11 : 12;
        std::vector<int> rolls = {50, 1, 50, 20};
        rolls.insert(rolls.end(), c.riderRolls.begin(), c.riderRolls.end());
        f.Cast(5, rolls);
        const Status s = poison ? Status::Poison : Status::Bleed;
        EXPECT_EQ(f.enemy(1).Hp, 40);
        EXPECT_EQ(f.TextOver(5), "20");
        EXPECT_EQ(f.Turns(s, 5), c.turns);
        EXPECT_EQ(f.Shows(5, s), c.turns > 0);
        if (c.turns > 0) {
            EXPECT_EQ(f.battle().action.DotDamage(poison ? core::DotState::Poison : core::DotState::Bleed, 5), 3);
        }
        EXPECT_EQ(f.quests.calls, c.reports);
        f.WaitForHandOvers(1);
        EXPECT_NE(f.TextOver(5), "20");
    }
}

TEST(StateStrikes, AMissedHitRollsNoRider) {
    Strike f(22, 37);
    f.state().dataBase.questCompleted[10] = 1;
    f.Cast(4, {91});
    EXPECT_EQ(f.enemy(0).Hp, 60);
    EXPECT_EQ(f.TextOver(4), "Miss");
    EXPECT_EQ(f.Turns(Status::Bleed, 4), -1);
    EXPECT_TRUE(f.quests.calls.empty());
}

// The stun's roll is the spell's state accuracy alone; the damage number shows the hit's outcome.
TEST(StunningStrikes, TheRiderStunsTheVictimOrNukeItsCaster) {
    {
        Strike f(34, 77);
        f.hero(0).Accuracy = 30;  // no part in the stun's roll
        f.spell().StateAcc = 40;
        f.Cast(4, {50, 1, 5, 20, 40, 0});  // a critical hit; the stun's dodge roll changes nothing
        EXPECT_EQ(f.enemy(0).Hp, 30);
        EXPECT_EQ(f.TextOver(4), "30!");
        EXPECT_TRUE(f.state().combat.stuned[4]);
        EXPECT_TRUE(f.Shows(4, Status::Stun));
    }
    {
        Strike f(34, 77);
        f.hero(0).Accuracy = 30;
        f.spell().StateAcc = 40;
        f.Cast(4, {50, 1, 50, 20, 41});
        EXPECT_EQ(f.enemy(0).Hp, 40);
        EXPECT_EQ(f.TextOver(4), "20");
        EXPECT_FALSE(f.state().combat.stuned[4]);
        EXPECT_FALSE(f.Shows(4, Status::Stun));
    }
    {
        Strike f(32, 73);
        f.Cast(6, {50, 1, 50, 20});  // no second roll
        EXPECT_TRUE(f.state().combat.stuned[0]);
        EXPECT_TRUE(f.Shows(0, Status::Stun));
        EXPECT_FALSE(f.state().combat.stuned[6]);
    }
    {
        Strike f(32, 73);
        f.Cast(4, {91});
        EXPECT_FALSE(f.state().combat.stuned[0]);
    }
}

// A debuff of 10 on a hit of 20: the armour debuff already raises this very hit's loss.
TEST(WeakeningStrikes, TheRiderWritesItsResultAlsoWhenItFails) {
    struct Case {
        const char* name;
        int riderRoll, riderCrit;
        int debuff, loss;
    };
    for (const Case& c :
         {Case{"holds", 90, 50, 10, 22}, Case{"critical", 90, 5, 15, 23}, Case{"fails", 91, -1, 0, 20}}) {
        SCOPED_TRACE(c.name);
        Strike f(27, 29);
        f.spell().Debuff = 10;
        f.enemy(2).DebuffArmor = 40;  // an earlier debuff, whose counter runs on
        f.battle().action.Turns(Status::DefDown, 6) = 1;
        if (c.riderCrit < 0)
            f.Cast(6, {50, 1, 50, 20, c.riderRoll});
        else
            f.Cast(6, {50, 1, 50, 20, c.riderRoll, 1, c.riderCrit});
        EXPECT_EQ(f.enemy(2).DebuffArmor, c.debuff);
        EXPECT_EQ(f.enemy(2).Hp, 60 - c.loss);
        EXPECT_EQ(f.Turns(Status::DefDown, 6), c.debuff > 0 ? 3 : 1);
        EXPECT_EQ(f.TextOver(6), "20");
    }
    {
        SCOPED_TRACE("Shoninki lowers both on one roll");
        Strike f(84, 170);
        f.spell().Debuff = 20;
        f.Cast(4, {50, 1, 50, 20, 90, 1, 5});
        EXPECT_EQ(f.enemy(0).DebuffDmg, 30);
        EXPECT_EQ(f.enemy(0).DebuffArmor, 30);
        EXPECT_EQ(f.enemy(0).Hp, 60 - 26);
        EXPECT_EQ(f.Turns(Status::AtkDown, 4), 3);
        EXPECT_EQ(f.Turns(Status::DefDown, 4), 3);
        EXPECT_TRUE(f.Shows(4, Status::AtkDown));
        EXPECT_TRUE(f.Shows(4, Status::DefDown));
    }
}

// The buff rides on the hit roll itself and reports the raised damage or armour.
TEST(EmpoweringStrikes, ALandedHitRaisesTheCaster) {
    {
        Strike f(33, 75);
        f.spell().Boosting = 15;
        f.state().dataBase.questCompleted[71] = 1;
        f.state().dataBase.questActiveNum = 71;
        f.Cast(4, {50, 1, 5, 20});
        EXPECT_EQ(f.hero(0).BuffDmg, 22);
        EXPECT_EQ(f.Turns(Status::AtkUp, 0), 3);
        EXPECT_TRUE(f.Shows(0, Status::AtkUp));
        EXPECT_EQ(f.enemy(0).Hp, 30);  // the buff does not raise its own hit
        EXPECT_EQ(f.quests.calls, (std::vector<std::string>{"story 71 5"}));
        EXPECT_EQ(f.TextOver(0), "");
    }
    {
        Strike f(33, 75);
        f.hero(0).BuffDmg = 7;
        f.state().dataBase.questCompleted[71] = 1;
        f.Cast(4, {91});
        EXPECT_EQ(f.hero(0).BuffDmg, 7);
        EXPECT_TRUE(f.quests.calls.empty());
    }
    {
        Strike f(66, 137);
        f.spell().Boosting = 15;
        f.state().dataBase.dqc = 1;
        f.state().dataBase.dqid = 15;
        f.Cast(4, {50, 1, 50, 20});
        EXPECT_EQ(f.hero(0).BuffArmor, 15);
        EXPECT_EQ(f.enemy(0).BuffArmor, 0);
        EXPECT_EQ(f.Turns(Status::DefUp, 0), 3);
        EXPECT_EQ(f.quests.calls, (std::vector<std::string>{"daily 15 6"}));
    }
}

// The drain rolls whatever the hit gave and heals by the spell, not by the damage.
TEST(DrainingStrikes, TheDrainHealsAfterAMissToo) {
    Strike f(19, 34);
    f.spell().Healing = 2;
    f.state().dataBase.healingIncrease = 0;
    const int max = f.state().dataBase.maxHP[0];
    f.hero(0).Hp = max - 1;
    f.Cast(6, {91, 90, 1, 5});
    EXPECT_EQ(f.enemy(2).Hp, 60);
    EXPECT_EQ(f.TextOver(6), "Miss");
    EXPECT_EQ(f.hero(0).Hp, max);
    EXPECT_EQ(f.TextOver(0), "3!");
    f.WaitForHandOvers(1);
    EXPECT_EQ(f.TextOver(0), "");

    Strike g(19, 34);
    g.hero(0).Hp = 5;
    g.Cast(6, {50, 1, 50, 20, 91});
    EXPECT_EQ(g.enemy(2).Hp, 40);
    EXPECT_EQ(g.hero(0).Hp, 5);
    EXPECT_EQ(g.TextOver(0), "Miss");
}

// Pyroblast: the raised damage is told on every landed hit, then its roll, then the burn's.
TEST(Pyroblast, RaisesTheCastersDamageAndBurns) {
    Strike f(63, 130);
    f.spell().Boosting = 25;
    f.spell().StateAcc = 70;
    f.spell().StateDmg = 4;
    f.spell().turnsState = 3;
    core::DataBase& db = f.state().dataBase;
    db.questCompleted[71] = db.questCompleted[70] = db.questCompleted[110] = 1;
    db.questActiveNum = 70;
    f.Cast(4, {50, 1, 50, 20, 90, 1, 5, 70, 1, 50});
    EXPECT_EQ(f.hero(0).BuffDmg, 37);
    EXPECT_EQ(f.Turns(Status::AtkUp, 0), 3);
    EXPECT_EQ(f.TextOver(0), "+DMG!");
    EXPECT_EQ(f.Turns(Status::Fire, 4), 3);
    EXPECT_EQ(f.quests.calls, (std::vector<std::string>{"story 70 5", "story 70 3"}));
    f.WaitForHandOvers(1);
    EXPECT_EQ(f.TextOver(0), "");

    Strike g(63, 130);
    g.hero(0).BuffDmg = 12;
    g.battle().action.Turns(Status::AtkUp, 0) = 2;
    g.spell().Boosting = 25;
    g.spell().StateAcc = 70;
    g.Cast(4, {50, 1, 50, 22, 91, 71});  // 20 raised by 12 per cent; the buff's roll misses, and so does the burn's
    EXPECT_EQ(g.hero(0).BuffDmg, 0);
    EXPECT_EQ(g.TextOver(0), "Miss");
    EXPECT_EQ(g.Turns(Status::Fire, 4), -1);
}

}  // namespace

namespace {

// Reaper and Cursed Strike pick their effect by the caster.
TEST(SingleStrikes, TheEffectFollowsTheCaster) {
    for (auto [hero, spell, effect] :
         {std::tuple(51, 104, 6), std::tuple(55, 104, 52), std::tuple(58, 118, 55), std::tuple(59, 118, 56)}) {
        SCOPED_TRACE("hero " + std::to_string(hero) + " spell " + std::to_string(spell));
        Strike f(hero, spell);
        f.spell().StateAcc = 0;
        f.Cast(4, spell == 104 ? std::vector<int>{50, 1, 50, 20, 91} : std::vector<int>{50, 1, 50, 20});
        const std::vector<int> shown = f.Effects(4);
        EXPECT_NE(std::ranges::find(shown, effect), shown.end());
    }
}

// Judgment sounds with its own clip when its hit lands, as the other stunning strikes do.
TEST(StunningStrikes, JudgmentSoundsWithItsOwnClip) {
    Strike f(26, 27);
    f.spell().StateAcc = 0;
    f.Cast(6, {50, 1, 50, 20, 91});
    EXPECT_EQ(f.Voice(), combat::look::SpellSound(27));
    EXPECT_EQ(f.enemy(2).Hp, 40);
}

}  // namespace
