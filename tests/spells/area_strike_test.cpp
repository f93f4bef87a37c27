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
