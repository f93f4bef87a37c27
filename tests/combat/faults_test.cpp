// The faults mended over what the rules first said, one test each.
#include <gtest/gtest.h>

#include "combat/gui_behaviour.h"
#include "combat_fixture.h"
#include "heroes/ally_behaviour.h"

namespace {

using combat::Status;
using testing_support::CombatFixture;
using testing_support::FighterButton;
using testing_support::Lineup;
using testing_support::SpellButton;

heroes::AllyBehaviour& Allies(CombatFixture& f) { return *f.player.Find("HeroSide").Get<heroes::AllyBehaviour>(); }

// Presses count only while a living, unstunned hero holds a begun, undecided combat's turn and
// nothing acts; so every turn is handed on exactly once.
TEST(Faults, ItemsAndThePageToggleWaitForAHeroThatMayAct) {
    const Lineup lineup{.heroes = {1}, .enemies = {3}, .items = {{3, 5}}};
    CombatFixture f(lineup);
    core::Item& potion = *f.state().items[0];
    auto tryItem = [&] {
        Allies(f).Item(0);
        Allies(f).Item(0);
    };

    tryItem();  // in the countdown
    f.battle().gui->ButtonChangeSpellsItems();
    testing_support::WaitForFirstRound(f.player);
    EXPECT_TRUE(f.player.Shown("HeroPanel/Spells"));
    ASSERT_TRUE(f.state().combat.enemyTurn);  // the Light Skeleton opens, before any cover is shown
    tryItem();
    f.battle().gui->ButtonChangeSpellsItems();
    EXPECT_TRUE(f.player.Shown("HeroPanel/Spells"));
    EXPECT_EQ(potion.Uses, 5);

    f.random.Queue({99, 0, 100});  // it misses
    f.WaitForHandOvers(1);
    f.state().combat.stuned[0] = true;  // as if stunned: no use of the hero's stunned second
    f.player.Tap(SpellButton(0));
    f.player.Tap(FighterButton(4));
    f.random.Queue({100});
    EXPECT_FALSE(f.state().combat.heroTurn.spellActivated());
    f.state().combat.stuned[0] = false;

    // During a strike's wait the toggle and the buttons do nothing.
    f.player.Tap(SpellButton(0));
    f.player.Tap(FighterButton(4));
    f.player.Tap(testing_support::kSwitchButton);
    EXPECT_TRUE(f.player.Shown("HeroPanel/Spells"));
    tryItem();
    EXPECT_EQ(potion.Uses, 5);
    f.WaitForHandOvers(1);
    EXPECT_EQ(f.counts().turns, f.counts().handOvers + 1);
    EXPECT_EQ(f.counts().refused, 0);
}

TEST(Faults, ADyingOrStunnedHeroUsesNoItem) {
    for (const bool stunned : {true, false}) {
        CombatFixture f(Lineup{.heroes = {1}, .enemies = {1}, .items = {{3, 5}}});
        f.state().combat.stuned[0] = stunned;
        testing_support::WaitForFirstRound(f.player);
        if (!stunned) {
            // A poison brought the hero to its last hit point: its tick takes it.
            f.hero(0).Hp = 0;
        }
        f.player.Tap(testing_support::kSwitchButton);
        Allies(f).Item(0);
        Allies(f).Item(0);
        EXPECT_EQ(f.state().items[0]->Uses, 5);
        EXPECT_FALSE(f.state().combat.heroTurn.itemActivated());
    }
}

// The caster and the struck enemy are fixed from the tap to the hand-over.
TEST(Faults, TapsDuringAStrikeMoveNothing) {
    CombatFixture f(Lineup{.heroes = {1}, .enemies = {1, 1}});
    auto& p = f.player;
    testing_support::WaitForFirstRound(p);
    f.enemy(0).Hp = 1;
    p.Tap(SpellButton(0));
    p.Tap(SpellButton(0));  // a second press disarms: nothing is struck
    EXPECT_FALSE(f.Lit(4));
    EXPECT_TRUE(f.random.asked.empty());
    p.Tap(SpellButton(0));
    f.random.Queue({50, 50, 50, 8});
    p.Tap(FighterButton(4));
    p.Tap(FighterButton(5));
    p.Tap(FighterButton(5));
    f.WaitForHandOvers(1);
    EXPECT_EQ(f.state().enemies[0], nullptr);  // the struck enemy fell and was settled
    EXPECT_EQ(f.enemy(1).Hp, 15);
    EXPECT_EQ(f.counts().refused, 0);
    EXPECT_TRUE(f.state().combat.enemyTurn);
}

// Nothing armed outlives its turn or its scene.
TEST(Faults, AnArmedSpellIsDisarmedAtTheHandOverAndAtTheStart) {
    CombatFixture f(Lineup{.heroes = {1}, .enemies = {1}});
    EXPECT_EQ(f.state().combat.heroTurn.phase, core::HeroTurn::Phase::Idle);
    f.state().combat.heroTurn = {core::HeroTurn::Phase::AimingSpell, 0, false};
    testing_support::StartCombat(f.player, Lineup{.heroes = {1}, .enemies = {1}});
    EXPECT_FALSE(f.state().combat.heroTurn.spellActivated());

    testing_support::WaitForFirstRound(f.player);
    f.player.Tap(SpellButton(0));
    ASSERT_TRUE(f.Lit(4));
    f.battle().turn->ChangeTurn();  // the turn passes while the spell is armed
    EXPECT_FALSE(f.state().combat.heroTurn.spellActivated());
    EXPECT_FALSE(f.Lit(4));
    EXPECT_FALSE(f.player.Shown(SpellButton(0) + "/CancelMark"));
    EXPECT_EQ(f.battle().view.Fighter(4).button->ListenerCount(), 0u);
}

// A protector whose ward another took over gives a real guard next time.
TEST(Faults, AGuardThatRunsOutIsSpentEvenWhenItsWardWasTakenOver) {
    CombatFixture f(Lineup{.heroes = {1}, .enemies = {22, 22, 1}});
    combat::ActionBehaviour& a = f.battle().action;
    a.hit = true;
    a.Protect(4, 6);
    a.Protect(5, 6);  // the second giant takes the skeleton over
    ASSERT_EQ(a.turnsProtect(4), 1);
    f.random.Queue({0});  // the first giant wins the draw of the two initiatives of 8
    testing_support::WaitForFirstRound(f.player);
    EXPECT_EQ(a.turnsProtect(4), -1);

    // It opens with its guard: on itself, so on its neighbour, with a hit on 10.
    f.random.Queue({0, 0, 10, 50, 50});
    f.player.Wait(1.05);
    EXPECT_TRUE(f.state().combat.targetToProtect[5]);
    EXPECT_EQ(f.state().combat.targetProtector[5], 4);
    EXPECT_EQ(f.TextOver(5), "Guard");
}

// A fallen hero leaves the run's later combats with no buff or debuff.
TEST(Faults, AFallenHeroKeepsNoModifier) {
    CombatFixture f(Lineup{.heroes = {1}, .enemies = {3}});
    core::Ally& hero = f.hero(0);
    hero.BuffDmg = 20;
    hero.DebuffDmg = 15;
    hero.BuffArmor = 10;
    hero.DebuffArmor = 15;
    hero.BuffCritic = 5;
    hero.DebuffCritic = 5;
    hero.Hp = 1;
    testing_support::WaitForFirstRound(f.player);
    f.random.Queue({99, 0, 10, 50, 50, 5});  // the Light Skeleton slashes for 5
    f.WaitForHandOvers(1);
    EXPECT_EQ(f.state().allies[0], nullptr);
    EXPECT_EQ(hero.Hp, 0);
    for (int m : {hero.BuffDmg, hero.DebuffDmg, hero.BuffArmor, hero.DebuffArmor, hero.BuffCritic, hero.DebuffCritic})
        EXPECT_EQ(m, 0);
    EXPECT_EQ(f.outcome.ends, std::vector<std::string>{"defeat"});
}

// A missed Terror shows its own miss, not another spell's success.
TEST(Faults, AMissedTerrorSaysMiss) {
    CombatFixture f(Lineup{.heroes = {1}, .enemies = {7, 24}});
    f.enemy(1).Initiative = 4;  // the Light Goblin (5) goes first, then the Ghost
    testing_support::WaitForFirstRound(f.player);
    f.random.Queue({0, 0, 10, 50, 50});  // sword breaker lands
    f.player.Wait(1.05);
    EXPECT_EQ(f.TextOver(0), "-DMG");
    f.WaitForHandOvers(1);
    f.random.Queue({0, 0, 100});  // Terror misses
    f.player.Wait(1.05);
    EXPECT_EQ(f.TextOver(0), "Miss");
    EXPECT_EQ(f.hero(0).DebuffDmg, 15);
}

// An enemy's guard never lands on an empty slot.
TEST(Faults, AGuardWithNobodyToGuardMisses) {
    CombatFixture f(Lineup{.heroes = {1}, .enemies = {22}});
    testing_support::WaitForFirstRound(f.player);
    f.random.Queue({0, 0});  // the opener, and itself as the guard's first pick
    f.player.Wait(1.05);
    EXPECT_EQ(f.random.asked.size(), 2u);  // no roll for a guard of nobody
    EXPECT_EQ(f.TextOver(4), "Miss");
    for (bool guarded : f.state().combat.targetToProtect) EXPECT_FALSE(guarded);
    EXPECT_EQ(f.battle().action.turnsProtect(4), -1);
}

}  // namespace
