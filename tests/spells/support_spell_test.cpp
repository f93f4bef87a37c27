/*
 * Casts support spells in small scripted combats and checks what each one leaves behind: buff,
 * debuff and hit point fields, status turns, floating text, voice clip, effects and quest reports.
 * A test builds a fixture, sets the spell's numbers and the starting state, then calls Cast with
 * the rolls the spell must draw. Cast also fails on rolls left over, so the length of each list
 * checks how often a spell rolls and in what order. Fighter slots 0 to 3 are the party with the
 * caster at 0, and slots 4 to 7 are the enemies, so enemy(1) stands at slot 5.
 */
#include <gtest/gtest.h>

#include "combat/look.h"
#include "spell_fixture.h"

namespace {

using combat::Status;
using Support = testing_support::SpellFixture;

// A support roll is a hit roll of 90 with no dodge: 50, 1, 50 a plain hit, 50, 1, 5 a critical.

TEST(SelfBuffs, StoredAlwaysClearsOnAMissStoredOnAHitKeeps) {
    {
        // The roll of 91 is one above the accuracy of 90, so the cast misses on its first roll and
        // draws no more. The miss still overwrites the old armour buff of 30 with 0, while the 2
        // turns left on the status stay as they were.
        Support f(25, 25);
        f.spell().Boosting = 15;
        f.hero(0).BuffArmor = 30;
        f.battle().action.Turns(Status::DefUp, 0) = 2;
        f.Cast(0, {91});
        EXPECT_EQ(f.hero(0).BuffArmor, 0);
        EXPECT_EQ(f.Turns(Status::DefUp, 0), 2);
        EXPECT_EQ(f.TextOver(0), "Miss");
        EXPECT_EQ(f.Voice(), "");
    }
    {
        Support f(25, 25);
        f.spell().Boosting = 15;
        // These two quest fields are what the expected "story 72 6" report rests on; the miss
        // above sets neither and checks no report.
        f.state().dataBase.questCompleted[72] = 1;
        f.state().dataBase.questActiveNum = 72;
        f.Cast(0, {50, 1, 5});
        // A critical multiplies the boost by 1.5 and drops the fraction: 15 becomes 22.5, stored
        // as 22.
        EXPECT_EQ(f.hero(0).BuffArmor, 22);
        EXPECT_EQ(f.Turns(Status::DefUp, 0), 3);
        EXPECT_TRUE(f.Shows(0, Status::DefUp));
        EXPECT_EQ(f.TextOver(0), "+ARMOR!");
        EXPECT_EQ(f.quests.calls, (std::vector<std::string>{"story 72 6"}));
        EXPECT_EQ(f.Voice(), combat::look::SpellSound(25));
        // The floating text stays until the turn is handed over, so it has to be read before this
        // wait.
        f.WaitForHandOvers(1);
        EXPECT_EQ(f.TextOver(0), "");
    }
    {
        // This spell writes its field only on a hit, so the 7 from an earlier buff survives the
        // miss, unlike the armour buff above.
        Support f(40, 83);
        f.hero(0).BuffDmg = 7;
        f.Cast(0, {91});
        EXPECT_EQ(f.hero(0).BuffDmg, 7);
        EXPECT_EQ(f.TextOver(0), "Miss");
    }
}

TEST(SelfBuffs, TheIrregularOnes) {
    {
        SCOPED_TRACE("last chance costs hit points first, then raises two kinds on one roll");
        Support f(64, 135);
        f.spell().Boosting = 15;
        f.hero(0).Hp = 30;
        core::DataBase& db = f.state().dataBase;
        db.questCompleted[71] = db.questCompleted[111] = 1;
        db.questActiveNum = 71;
        db.dqc = 1;
        db.dqid = 14;
        // The 7 is the price in hit points, 30 - 7 = 23, drawn before the spell rolls to hit. The
        // other three rolls make one critical that serves both kinds, so damage and critic each
        // get 22 from 15.
        f.Cast(0, {7, 50, 1, 5});
        EXPECT_EQ(f.random.asked[0], std::pair(2, 20));
        EXPECT_EQ(f.hero(0).Hp, 23);
        EXPECT_EQ(f.hero(0).BuffDmg, 22);
        EXPECT_EQ(f.hero(0).BuffCritic, 22);
        EXPECT_EQ(f.quests.calls, (std::vector<std::string>{"story 71 5", "story 71 7", "daily 14 5"}));
    }
    {
        Support f(64, 135);
        f.hero(0).Hp = 5;
        // A price of 19 exceeds the 5 hit points left, so the caster stops at 1 instead of dying.
        // It is paid although the following 91 makes the buff miss.
        f.Cast(0, {19, 91});
        EXPECT_EQ(f.hero(0).Hp, 1);
        EXPECT_EQ(f.hero(0).BuffDmg, 0);
    }
    {
        SCOPED_TRACE("pressure does nothing at all after a miss");
        Support f(67, 139);
        f.hero(0).BuffDmg = 9;
        // Neither the field nor the text changes here, not even to "Miss", which sets this spell
        // apart from the other self buffs.
        f.Cast(0, {91});
        EXPECT_EQ(f.hero(0).BuffDmg, 9);
        EXPECT_EQ(f.TextOver(0), "");
    }
    {
        SCOPED_TRACE("fury: the armour on the first roll, the damage on the second");
        Support f(7, 21);
        f.spell().Boosting = 20;
        f.spell().Debuff = 10;
        f.hero(0).DebuffArmor = 25;
        // The 91 misses the armour part, which still replaces the old debuff of 25 with 0. The
        // damage part then rolls on its own and hits plainly for 20. The text names both parts
        // even though one missed.
        f.Cast(0, {91, 50, 1, 50});
        EXPECT_EQ(f.hero(0).DebuffArmor, 0);
        EXPECT_EQ(f.hero(0).BuffDmg, 20);
        EXPECT_EQ(f.TextOver(0), "-ARMOR +DMG");
        EXPECT_EQ(f.Voice(), combat::look::SpellSound(21));
    }
}

TEST(AllyAndPartyBuffs, OneRollForTheTappedHeroOrTheWholeParty) {
    {
        Support f(47, 98, {1, 1}, {1});
        f.spell().Boosting = 20;
        // Only the tapped hero at slot 1 gains: a critical turns 20 into 30, and the caster's own
        // field must stay 0.
        f.Cast(1, {50, 1, 5});
        EXPECT_EQ(f.hero(1).BuffDmg, 30);
        EXPECT_EQ(f.hero(0).BuffDmg, 0);
        EXPECT_EQ(f.Turns(Status::AtkUp, 1), 3);
        EXPECT_EQ(f.TextOver(1), "+DMG!");
    }
    {
        Support f(30, 67, {1, 1}, {1});
        f.hero(1).BuffArmor = 12;
        f.Cast(1, {91});  // stored on a hit: no reckoning, no miss sound, the old value stays
        EXPECT_EQ(f.hero(1).BuffArmor, 12);
        EXPECT_EQ(f.TextOver(1), "Miss");
    }
    {
        Support f(52, 107, {1, 1}, {1, 9});
        f.spell().Boosting = 15;
        // Three heroes share a single set of three rolls, so one critical gives each of them 22.
        // Slot 2 is merely where the tap lands; the caster and slot 1 gain just as much.
        f.Cast(2, {50, 1, 5});
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(f.hero(k).BuffDmg, 22) << k;
            EXPECT_EQ(f.TextOver(k), "+DMG!") << k;
        }
        f.WaitForHandOvers(1);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(f.TextOver(k), "") << k;
    }
    {
        Support f(52, 107, {1, 1}, {1});
        // A party buff that misses shows no text over anyone, whereas the single-hero buff above
        // shows "Miss".
        f.Cast(1, {91});
        EXPECT_EQ(f.TextOver(0), "");
        EXPECT_EQ(f.TextOver(1), "");
        EXPECT_EQ(f.hero(1).BuffDmg, 0);
    }
}

}  // namespace

namespace {

using combat::Status;
using Care = testing_support::SpellFixture;

// The heal is the spell's 5 plus the increase of 2, and a critical makes 7 into 10.5, cut to 10.
// The hero lacks only 2 hit points, so the cap at its maximum comes into play.
TEST(Heals, TheTappedHeroHealsUpToItsMaximum) {
    Care f(8, 23, {1, 1}, {1});
    f.spell().Healing = 5;
    f.state().dataBase.healingIncrease = 2;
    const int max = f.state().dataBase.maxHP[1];
    f.hero(1).Hp = max - 2;
    f.Cast(1, {50, 1, 5});
    EXPECT_EQ(f.hero(1).Hp, max);
    EXPECT_EQ(f.TextOver(1), "10!");  // the whole heal, though the cap lets it gain less
    EXPECT_EQ(f.Voice(), combat::look::SpellSound(23));
    f.WaitForHandOvers(1);
    EXPECT_EQ(f.TextOver(1), "");
}

TEST(Heals, ThePotionPoisonsAndTheRuneArmours) {
    {
        SCOPED_TRACE("a missed potion still poisons, and only then is told");
        Care f(16, 60, {1, 1}, {1});
        f.hero(1).Hp = 5;
        f.spell().StateAcc = 40;
        f.spell().StateDmg = 2;
        f.spell().turnsState = 3;
        f.state().dataBase.questCompleted[9] = 1;
        // The heal misses on 91, then the poison rolls separately against StateAcc. Its 40 equals
        // the 40 set above and still lands, so that bound is inclusive.
        f.Cast(1, {91, 40, 1, 50});
        EXPECT_EQ(f.hero(1).Hp, 5);
        EXPECT_EQ(f.TextOver(1), "Miss");
        EXPECT_EQ(f.Turns(Status::Poison, 1), 3);
        EXPECT_EQ(f.quests.calls.size(), 1U);
        EXPECT_EQ(f.Voice(), combat::look::SpellSound(60));
    }
    {
        SCOPED_TRACE("the rune's armour rides on the heal's roll and is told on every cast");
        Care f(83, 168, {1, 1}, {1});
        f.hero(1).Hp = 5;
        f.hero(0).BuffArmor = 30;
        f.state().dataBase.questCompleted[72] = 1;
        // The tapped hero gets the heal roll, but the armour belongs to the caster at slot 0. A
        // miss therefore wipes the caster's 30 and still sends one quest report.
        f.Cast(1, {91});
        EXPECT_EQ(f.hero(0).BuffArmor, 0);
        EXPECT_EQ(f.quests.calls.size(), 1U);
    }
    {
        SCOPED_TRACE("the warm-up heals, then burns the same hero and tells the burn");
        Care f(73, 154, {1, 1}, {1});
        f.hero(1).Hp = 5;
        f.spell().Healing = 4;
        f.state().dataBase.healingIncrease = 0;
        f.spell().StateAcc = 40;
        f.spell().StateDmg = 2;
        f.spell().turnsState = 3;
        f.state().dataBase.questCompleted[110] = 1;
        f.state().dataBase.questActiveNum = 110;
        // The first three rolls heal 4 plainly, taking 5 to 9; the last three set the fire. Hit
        // points still read 9 afterwards, so the burn takes nothing at the moment of the cast.
        f.Cast(1, {50, 1, 50, 40, 1, 50});
        EXPECT_EQ(f.hero(1).Hp, 9);
        EXPECT_EQ(f.Turns(Status::Fire, 1), 3);
        EXPECT_TRUE(f.Shows(1, Status::Fire));
        EXPECT_EQ(f.quests.calls, (std::vector<std::string>{"story 110 3"}));
        EXPECT_EQ(f.Voice(), combat::look::SpellSound(154));
    }
    {
        SCOPED_TRACE("the healing spirit heals its caster and sounds even when it misses");
        Care f(65, 136);
        f.hero(0).Hp = 5;
        f.Cast(0, {91});
        EXPECT_EQ(f.hero(0).Hp, 5);
        EXPECT_EQ(f.TextOver(0), "Miss");
        EXPECT_EQ(f.Voice(), combat::look::SpellSound(136));
    }
    {
        SCOPED_TRACE("the healing spirit lights only a wounded caster");
        Care f(65, 136, {1, 1}, {1});
        f.hero(1).Hp = 5;
        // The button is tapped directly because Cast asserts that its target is lit, and here
        // nobody may be. The wounded companion stays unlit too, as this spell reaches only its
        // caster.
        f.player.Tap(testing_support::SpellButton(2));
        EXPECT_FALSE(f.Lit(0));
        EXPECT_FALSE(f.Lit(1));
    }
}

TEST(Heals, ThePartyHealsRollForEachHeroOrOnceForAll) {
    {
        Care f(8, 24, {1, 1}, {1, 9});
        f.spell().Healing = 4;
        f.state().dataBase.healingIncrease = 0;
        for (int k = 0; k < 3; ++k) f.hero(k).Hp = 5;
        // Each hero rolls in slot order: 91 misses for slot 0, 50, 1, 50 heals slot 1 for 4, and
        // 50, 1, 5 heals slot 2 for 6, taking it from 5 to 11.
        f.Cast(2, {91, 50, 1, 50, 50, 1, 5});
        EXPECT_EQ(f.TextOver(0), "Miss");
        EXPECT_EQ(f.TextOver(1), "4");
        EXPECT_EQ(f.TextOver(2), "6!");
        EXPECT_EQ(f.hero(2).Hp, 11);
        EXPECT_EQ(f.Voice(), combat::look::SpellSound(24));
    }
    {
        Care f(70, 145, {1, 1}, {1});
        f.spell().Healing = 4;
        f.state().dataBase.healingIncrease = 0;
        f.hero(1).Hp = 5;
        // Here one critical serves the whole party: three rolls in all, and the same "6!" over
        // both heroes.
        f.Cast(1, {50, 1, 5});
        EXPECT_EQ(f.TextOver(0), "6!");
        EXPECT_EQ(f.TextOver(1), "6!");
    }
}

TEST(Guards, TheCasterGuardsTheTappedHeroAndRaisesItsArmour) {
    Care f(1, 3, {1, 1}, {9});
    f.spell().Boosting = 15;
    f.state().dataBase.questCompleted[72] = 1;
    // The guard draws the first three rolls and the armour the fourth. Slot 1 is guarded with slot
    // 0 as its protector, while the armour goes to the caster, so "Guard" and "Miss" show over
    // different heroes.
    f.Cast(1, {50, 1, 50, 91});  // the guard holds, the armour roll misses
    EXPECT_FALSE(f.Lit(0));
    const core::CombatState& c = f.state().combat;
    EXPECT_TRUE(c.targetToProtect[1]);
    EXPECT_EQ(c.targetProtector[1], 0);
    EXPECT_TRUE(f.Shows(1, Status::Guard));
    EXPECT_EQ(f.TextOver(1), "Guard");
    EXPECT_EQ(f.TextOver(0), "Miss");
    EXPECT_EQ(f.hero(0).BuffArmor, 0);
    EXPECT_EQ(f.quests.calls.size(), 1U);
    f.player.Wait(1.25);
    EXPECT_EQ(f.counts().handOvers, 0);  // a guard waits a little longer
    f.WaitForHandOvers(1);
}

TEST(EnemyDebuffs, OneEnemyOrItsGuardOrEveryReachableOne) {
    {
        Care f(3, 9);
        f.spell().Debuff = 15;
        f.enemy(1).Dodge = 5;
        combat::ActionBehaviour& a = f.battle().action;
        a.hit = true;
        // Slot 5 now guards slot 4, so the debuff aimed at slot 4 lands on slot 5 and leaves
        // enemy(0) untouched. The second roll of 6 beats the guard's dodge of 5, and the critical
        // makes 15 into 22.
        a.Protect(5, 4);
        f.Cast(4, {50, 6, 5});
        EXPECT_EQ(f.enemy(1).DebuffDmg, 22);
        EXPECT_EQ(f.enemy(0).DebuffDmg, 0);
        EXPECT_EQ(f.TextOver(5), "-DMG!");
        EXPECT_EQ(f.Turns(Status::AtkDown, 5), 3);
    }
    {
        Care f(3, 9);
        f.enemy(0).DebuffDmg = 12;
        f.Cast(4, {91});
        EXPECT_EQ(f.enemy(0).DebuffDmg, 12);  // a miss writes nothing
        EXPECT_EQ(f.TextOver(4), "Miss");
    }
    {
        Care f(58, 119, {1, 1, 1, 1});
        f.spell().Debuff = 10;
        // Each reachable enemy rolls in turn: slot 4 is hit with three rolls, slot 5 is missed on
        // 91, and slot 6 dodges because 0 does not beat its dodge of 0. Slot 7 draws no roll.
        f.Cast(5, {50, 1, 50, 91, 50, 0});
        EXPECT_EQ(f.enemy(0).DebuffDmg, 10);
        EXPECT_EQ(f.enemy(0).DebuffArmor, 10);
        EXPECT_EQ(f.TextOver(5), "Miss");
        EXPECT_EQ(f.TextOver(6), "Dodge");
        EXPECT_EQ(f.enemy(2).DebuffArmor, 0);
        EXPECT_EQ(f.enemy(3).DebuffArmor, 0);  // out of reach
        EXPECT_EQ(f.Voice(), combat::look::SpellSound(119));
    }
    {
        SCOPED_TRACE("the heavy breath sounds only when it sets an enemy on fire");
        Care f(78, 161, {1, 1});
        f.spell().Debuff = 10;
        f.spell().StateAcc = 30;
        // Each enemy takes its debuff roll and then a fire roll, even after a debuff miss. Both
        // 31s fail against the StateAcc of 30, so nothing burns, the turns read -1 and no clip
        // plays.
        f.Cast(4, {50, 1, 50, 31, 91, 31});
        EXPECT_EQ(f.enemy(0).DebuffArmor, 10);
        EXPECT_EQ(f.Turns(Status::Fire, 4), -1);
        EXPECT_EQ(f.Voice(), "");
    }
}

}  // namespace

namespace {

TEST(SelfBuffs, InnerFlameShowsTheCastersOwnEffect) {
    for (auto [hero, effect] : {std::pair(13, 32), std::pair(54, 60)}) {
        SCOPED_TRACE("hero " + std::to_string(hero));
        Support f(hero, 52);
        f.Cast(0, {50, 1, 50});
        // The effect is searched for in the list, so others played over the caster do not matter.
        const std::vector<int> shown = f.Effects(0);
        EXPECT_NE(std::ranges::find(shown, effect), shown.end());
    }
}

// Protection guards as Guard does, with its own sound and no quest report.
TEST(Guards, ProtectionReportsNoQuest) {
    Support f(60, 123, {1, 1}, {9});
    f.spell().Boosting = 15;
    // The Guard test sends a report with this same flag set, so the empty list at the end shows
    // that the spell itself stays silent.
    f.state().dataBase.questCompleted[72] = 1;
    f.state().dataBase.dqc = 1;
    f.state().dataBase.dqid = 15;
    f.Cast(1, {50, 1, 50, 50, 1, 5});  // the guard holds; a critical armour roll
    EXPECT_TRUE(f.state().combat.targetToProtect[1]);
    EXPECT_EQ(f.hero(0).BuffArmor, 22);
    EXPECT_EQ(f.TextOver(0), "+ARMOR!");
    EXPECT_EQ(f.Voice(), combat::look::SpellSound(123));
    const std::vector<int> shown = f.Effects(1);
    EXPECT_NE(std::ranges::find(shown, 3), shown.end());
    EXPECT_TRUE(f.quests.calls.empty());
}

}  // namespace

namespace {

// Party buffs tell only the quests of their own kinds; the squire's notable improvement sounds
// with the second set's cheer; the fear's effect is the caster's own.
TEST(SupportSpells, ColumnsThatDifferByMember) {
    // Both casters use the same spell and rolls; only the expected clip differs.
    for (auto [hero, clip] :
         {std::pair(28, combat::look::SpellSoundSecond(1)), std::pair(6, combat::look::SpellSound(18))}) {
        SCOPED_TRACE("notable improvement by hero " + std::to_string(hero));
        Support f(hero, 18);
        f.Cast(0, {50, 1, 50});
        EXPECT_EQ(f.Voice(), clip);
    }
    struct Reports {
        int hero, spell;
        std::vector<std::string> calls;
    };
    // Every row runs with the same quest state, so differences in the reports come from the spell.
    // Spell 169 leaves damage alone and sends only "story 71 7".
    for (const Reports& c :
         {Reports{61, 126, {"story 71 5", "daily 14 5"}}, Reports{72, 151, {"story 71 5", "story 71 7", "daily 14 5"}},
          Reports{84, 169, {"story 71 7"}}}) {
        SCOPED_TRACE("spell " + std::to_string(c.spell));
        Support f(c.hero, c.spell, {1, 1}, {1});
        core::DataBase& db = f.state().dataBase;
        db.questCompleted[71] = db.questCompleted[111] = 1;
        db.questActiveNum = 71;
        db.dqc = 1;
        db.dqid = 14;
        f.Cast(1, {50, 1, 50});
        EXPECT_EQ(f.quests.calls, c.calls);
    }
    {
        SCOPED_TRACE("ninpiden: critic and dodge both go to the critic field");
        Support f(84, 169, {1, 1}, {1});
        f.spell().Boosting = 10;
        f.hero(1).BuffDmg = 7;
        // A critical makes 10 into 15, and the shared field holds 15, not the sum of both kinds.
        // The two statuses still count their turns separately.
        f.Cast(1, {50, 1, 5});
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(f.hero(k).BuffCritic, 15) << k;
            EXPECT_EQ(f.Turns(Status::CriticUp, k), 3) << k;
            EXPECT_EQ(f.Turns(Status::DodgeUp, k), 3) << k;
            EXPECT_TRUE(f.Shows(k, Status::DodgeUp)) << k;
            EXPECT_EQ(f.TextOver(k), "+CRIT +DODGE!") << k;
        }
        EXPECT_EQ(f.hero(1).BuffDmg, 7);
    }
    for (auto [hero, effect] : {std::pair(51, 46), std::pair(55, 58)}) {
        SCOPED_TRACE("fear by hero " + std::to_string(hero));
        Care f(hero, 106, {1, 1});
        // Each of the two enemies takes its own three rolls. The effect lists are compared whole,
        // so nothing else may play over those slots.
        f.Cast(4, {50, 1, 50, 50, 1, 50});
        for (int slot : {4, 5}) EXPECT_EQ(f.Effects(slot), std::vector<int>{effect}) << slot;
        EXPECT_EQ(f.Voice(), combat::look::SpellSound(106));
    }
}

}  // namespace
