#include <gtest/gtest.h>

#include "combat/look.h"
#include "spell_fixture.h"

namespace {

using combat::Status;
using Area = testing_support::SpellFixture;

// Each reached enemy has a roll of its own; the tapped one only confirms. The spell sounds once,
// after the first entry whose roll held.
TEST(AreaStrikes, EveryReachedEnemyRollsOnItsOwn) {
    Area f(58, 120, {1, 1, 1, 1});
    f.enemy(2).Dodge = 5;
    for (int slot = 4; slot < 8; ++slot) EXPECT_FALSE(f.Lit(slot));
    f.Cast(7, {91, 50, 1, 50, 20, 50, 3, 50, 1, 5, 20});
    EXPECT_EQ(f.enemy(0).Hp, 60);
    EXPECT_EQ(f.enemy(1).Hp, 40);
    EXPECT_EQ(f.enemy(2).Hp, 60);
    EXPECT_EQ(f.enemy(3).Hp, 30);
    EXPECT_EQ(f.TextOver(4), "Miss");
    EXPECT_EQ(f.TextOver(5), "20");
    EXPECT_EQ(f.TextOver(6), "Dodge");
    EXPECT_EQ(f.TextOver(7), "30!");
    EXPECT_EQ(f.Voice(), combat::look::SpellSound(120));
    f.WaitForHandOvers(1);
    for (int slot = 4; slot < 8; ++slot) EXPECT_EQ(f.TextOver(slot), "") << slot;
    EXPECT_EQ(f.counts().handOvers, 1);
}

TEST(AreaStrikes, AllMissedIsSilentAndABorrowedSoundPlays) {
    Area f(69, 141, {1, 1});
    f.Cast(4, {91, 91});
    EXPECT_EQ(f.Voice(), "");
    Area g(69, 141, {1, 1});
    g.Cast(4, {91, 50, 1, 50, 20});
    EXPECT_EQ(g.Voice(), combat::look::SpellSound(136));
}

// The places stand for the living enemies counted from the front.
TEST(AreaStrikes, ReachFollowsTheLivingAndNobodyReachedKeepsTheTurn) {
    {
        Area f(10, 44, {0, 1, 1, 1});  // places 6 and 7: the third living enemy alone
        f.Cast(7, {50, 1, 50, 20});
        EXPECT_FALSE(f.Lit(5));
        EXPECT_EQ(f.enemy(3).Hp, 40);
        EXPECT_EQ(f.enemy(1).Hp, 60);
    }
    {
        Area f(10, 44, {1, 1});
        f.player.Tap(testing_support::SpellButton(2));
        for (int slot = 4; slot < 8; ++slot) EXPECT_FALSE(f.Lit(slot));
        EXPECT_TRUE(f.player.Shown(testing_support::SpellButton(2) + "/CancelMark"));
        f.player.Tap(testing_support::SpellButton(2));  // the second press cancels
        EXPECT_FALSE(f.player.Shown(testing_support::SpellButton(2) + "/CancelMark"));
        f.player.Wait(2);
        EXPECT_EQ(f.counts().handOvers, 0);
        EXPECT_TRUE(f.random.asked.empty());
        f.player.Tap(testing_support::SpellButton(0));  // the turn is still the hero's
        EXPECT_TRUE(f.Lit(4));
    }
}

TEST(AreaStrikes, BothEntriesStrikeTheGuard) {
    Area f(7, 19, {1, 1, 1});
    combat::ActionBehaviour& a = f.battle().action;
    a.hit = true;
    a.Protect(5, 4);
    f.Cast(4, {50, 1, 50, 20, 50, 1, 50, 20});
    EXPECT_EQ(f.enemy(0).Hp, 60);
    EXPECT_EQ(f.enemy(1).Hp, 20);
}

// A guard struck down by both entries dies once: the first entry's clean-up removes it and frees
// its ward, the second finds its slot empty.
TEST(AreaStrikes, AGuardKilledByBothEntriesDiesOnce) {
    Area f(7, 19, {1, 1, 1});
    combat::ActionBehaviour& a = f.battle().action;
    a.hit = true;
    a.Protect(5, 4);
    f.enemy(1).Hp = 30;
    core::DataBase& db = f.state().dataBase;
    db.questCompleted[1] = 1;
    db.questActiveNum = 1;
    const int deaths = f.Plays(combat::look::DeathSound());
    f.Cast(4, {50, 1, 50, 20, 50, 1, 50, 20});
    EXPECT_EQ(f.enemy(1).Hp, -10);
    f.WaitForHandOvers(1);
    EXPECT_EQ(f.Plays(combat::look::DeathSound()), deaths + 1);
    EXPECT_EQ(f.quests.calls, (std::vector<std::string>{"story 1 -1"}));
    EXPECT_FALSE(f.state().combat.targetToProtect[4]);
    EXPECT_EQ(f.enemy(0).Hp, 60);
    EXPECT_EQ(f.counts().handOvers, 1);
}

// Riders run on each landed hit, after its damage number; the sound check hears the rider.
TEST(AreaStrikes, StatesAndStunsRideOnEachLandedHit) {
    {
        Area f(22, 17);
        f.hero(0).Accuracy = 5;  // no part in the rider's roll
        f.spell().StateAcc = 70;
        f.spell().StateDmg = 2;
        f.spell().turnsState = 3;
        f.state().dataBase.dqc = 1;
        f.state().dataBase.dqid = 12;
        f.Cast(4, {50, 1, 50, 20, 71, 50, 1, 5, 20, 70, 1, 50});
        EXPECT_EQ(f.Turns(Status::Bleed, 4), -1);
        EXPECT_EQ(f.Turns(Status::Bleed, 5), 3);
        EXPECT_EQ(f.TextOver(5), "30!");
        EXPECT_EQ(f.quests.calls, (std::vector<std::string>{"daily 12 2"}));
        EXPECT_EQ(f.Voice(), combat::look::SpellSound(17));
    }
    {
        Area f(22, 17);
        f.spell().StateAcc = 70;
        f.Cast(4, {50, 1, 50, 20, 71, 91});  // the first rider fails, the second hit misses
        EXPECT_EQ(f.Voice(), "");
        EXPECT_EQ(f.enemy(0).Hp, 40);
    }
    {
        Area f(60, 122);
        f.spell().StateAcc = 30;
        f.Cast(4, {50, 1, 50, 20, 30, 0, 50, 1, 50, 20, 31});
        EXPECT_TRUE(f.state().combat.stuned[4]);
        EXPECT_TRUE(f.Shows(4, Status::Stun));
        EXPECT_FALSE(f.state().combat.stuned[5]);
    }
}

TEST(AreaStrikes, DebuffsAndTheBuffRideOnEachHit) {
    {
        SCOPED_TRACE("a rolled armour debuff stores 0 when it fails");
        Area f(55, 113);
        f.spell().Debuff = 10;
        f.enemy(0).DebuffArmor = 15;
        f.Cast(4, {50, 1, 50, 20, 91, 50, 1, 50, 20, 90, 1, 5});
        EXPECT_EQ(f.enemy(0).DebuffArmor, 0);
        EXPECT_EQ(f.enemy(0).Hp, 60 - 23);  // the earlier debuff still raised this hit
        EXPECT_EQ(f.enemy(1).DebuffArmor, 15);
        EXPECT_EQ(f.enemy(1).Hp, 40);
        EXPECT_EQ(f.Turns(Status::DefDown, 5), 3);
    }
    {
        SCOPED_TRACE("dismemberment lowers armour before the loss");
        Area f(71, 148);
        f.hero(0).MinDamage = f.hero(0).MaxDamage = 40;
        f.spell().Debuff = 15;
        f.Cast(4, {50, 1, 50, 40, 91, 91});
        EXPECT_EQ(f.enemy(0).Hp, 60 - 46);
        EXPECT_EQ(f.enemy(0).DebuffDmg, 15);
        EXPECT_EQ(f.enemy(0).DebuffArmor, 15);
        EXPECT_TRUE(f.Shows(4, Status::AtkDown));
        EXPECT_TRUE(f.Shows(4, Status::DefDown));
        EXPECT_EQ(f.enemy(1).DebuffArmor, 0);
    }
    {
        SCOPED_TRACE("magic shards lower damage on the hit roll itself, with no roll of their own");
        Area f(82, 165, {1, 1});
        f.spell().Debuff = 10;
        f.Cast(4, {50, 1, 5, 20, 50, 1, 50, 20});
        EXPECT_EQ(f.enemy(0).DebuffDmg, 15);
        EXPECT_EQ(f.enemy(1).DebuffDmg, 10);
        EXPECT_EQ(f.enemy(0).Hp, 30);  // no armour debuff: the loss is the hit's
        EXPECT_EQ(f.enemy(1).Hp, 40);
        EXPECT_EQ(f.enemy(1).DebuffArmor, 0);
        EXPECT_TRUE(f.Shows(5, Status::AtkDown));
        EXPECT_EQ(f.Voice(), combat::look::SpellSound(165));
    }
    {
        SCOPED_TRACE("the buff of one entry widens the next one's damage");
        Area f(84, 171);
        f.hero(0).MinDamage = 10;
        f.hero(0).MaxDamage = 20;
        f.spell().Boosting = 20;
        f.Cast(4, {50, 1, 50, 10, 50, 1, 50, 12});
        EXPECT_EQ(f.random.asked[3], std::pair(10, 21));
        EXPECT_EQ(f.random.asked[7], std::pair(12, 25));
        EXPECT_EQ(f.hero(0).BuffDmg, 20);
        EXPECT_EQ(f.Turns(Status::AtkUp, 0), 3);
        EXPECT_EQ(f.enemy(1).Hp, 48);
    }
}

}  // namespace

namespace {

using combat::look::SpellSound;

// Piercing Shot sounds at both entries whatever the rolls; Dismemberment at every landed hit,
// besides the family's one sound after the first landed entry.
TEST(AreaStrikes, TheTwoMembersWithASoundRuleOfTheirOwn) {
    {
        Area f(2, 4, {1, 1});
        f.Cast(4, {91, 91});
        EXPECT_EQ(f.Plays(SpellSound(4)), 2);
        Area g(2, 4, {1, 1});
        g.Cast(4, {50, 1, 50, 20, 50, 1, 50, 20});
        EXPECT_EQ(g.Plays(SpellSound(4)), 2);
    }
    {
        Area f(71, 148, {1, 1, 1, 1});
        f.Cast(4, {50, 1, 50, 20, 50, 1, 50, 20, 50, 1, 50, 20, 50, 1, 50, 20});
        EXPECT_EQ(f.Plays(SpellSound(148)), 5);
        Area g(71, 148, {1, 1, 1, 1});
        g.Cast(4, {91, 91, 50, 1, 50, 20, 91});
        EXPECT_EQ(g.Plays(SpellSound(148)), 2);
        EXPECT_EQ(g.enemy(2).Hp, 60 - 23);  // its armour debuff raises its own hit
    }
}

TEST(AreaStrikes, EffectsByEntryAndByCaster) {
    {
        SCOPED_TRACE("Sharp Cut shows another effect on its second entry");
        Area f(75, 156);
        f.spell().StateAcc = 70;
        f.Cast(5, {50, 1, 50, 20, 91, 50, 1, 50, 20, 91});
        EXPECT_EQ(f.Effects(5), std::vector<int>{26});
        EXPECT_EQ(f.Effects(6), std::vector<int>{6});
    }
    for (auto [hero, effect] : {std::pair(14, 19), std::pair(56, 57)}) {
        SCOPED_TRACE("Multi Shot by hero " + std::to_string(hero));
        Area f(hero, 54, {1, 1});
        f.Cast(4, {50, 1, 50, 20, 91});
        EXPECT_EQ(f.Effects(4), std::vector<int>{effect});
        EXPECT_TRUE(f.Effects(5).empty());  // missed: nothing shows
    }
}

// Despair's rider adds the caster's accuracy to the spell's; Sharp Cut's uses the spell's alone.
TEST(AreaStrikes, OnlyDespairsRiderRollsWithTheCastersAccuracy) {
    struct Case {
        int hero, spell;
        std::vector<int> enemies;
        int victim;
        Status state;
        bool lands;
    };
    // Each reaches one enemy alone: Despair the first of one, Sharp Cut the second of two.
    for (const Case& c :
         {Case{83, 167, {1}, 4, Status::Poison, true}, Case{75, 156, {1, 1}, 5, Status::Bleed, false}}) {
        SCOPED_TRACE("spell " + std::to_string(c.spell));
        Area f(c.hero, c.spell, c.enemies);
        f.hero(0).Accuracy = 20;
        f.spell().StateAcc = 60;
        f.spell().turnsState = 3;
        f.Cast(c.victim, c.lands ? std::vector<int>{50, 1, 50, 20, 75, 1, 50} : std::vector<int>{50, 1, 50, 20, 75});
        EXPECT_EQ(f.Turns(c.state, c.victim), c.lands ? 3 : -1);
    }
}

// Electric Spear casts in the "spell" pose and leaves "attack" as it found it.
TEST(AreaStrikes, ElectricSpearKeepsItsOwnPose) {
    Area f(70, 144, {1, 1});
    f.battle().view.Pose(0, "attack", true);
    f.Cast(4, {50, 1, 50, 20, 91});
    EXPECT_TRUE(f.Posed(0, "spell"));
    f.WaitForHandOvers(1);
    EXPECT_FALSE(f.Posed(0, "spell"));
    EXPECT_TRUE(f.Posed(0, "attack"));

    Area g(7, 19, {1, 1});
    g.Cast(4, {50, 1, 50, 20, 91});
    EXPECT_TRUE(g.Posed(0, "attack"));
    g.WaitForHandOvers(1);
    EXPECT_FALSE(g.Posed(0, "attack"));
}

}  // namespace
