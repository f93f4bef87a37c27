/*
 * Checks the combat rules by direct calls, with no scene or running fight. The action and icon
 * tests share the Rules fixture, where dice come from a queue or the outcome is set by Roll, so
 * results are exact. One ActionBehaviour keeps the hit, dodge and critic flags between calls, and
 * some rules clear hit, so a test sets the roll again where the next call depends on it. Combat
 * slots 0 to 3 are the party and 4 to 7 the enemies. The later tests feed tables of cases to the
 * functions for texts, enemy spells, reach and regions.
 */
#include <gtest/gtest.h>

#include "combat/action_behaviour.h"
#include "combat/enemy_spells.h"
#include "combat/floating_text.h"
#include "combat/regions.h"
#include "spells/casting.h"
#include "support/scripted_random.h"

namespace {

using combat::ActionBehaviour;
using combat::Modifier;
using combat::Status;
using testing_support::ScriptedRandom;

/// The rules over a party of hero 1 and an enemy in each enemy slot, with scripted rolls.
struct Rules {
    core::GameState state;
    ScriptedRandom random;
    // Built from state and random, so it must be declared after them: members are initialised in
    // the order of declaration.
    ActionBehaviour a{state, random};
    int misses = 0;

    Rules() {
        state.allies[0] = state.Hero(1);
        state.RebuildEnemies();
        // Each slot gets its own copy, so damage to one enemy reaches neither the others nor the
        // roster. Index k here is combat slot 4 + k.
        for (std::size_t k = 0; k < 4; ++k)
            state.enemies[k] = std::make_shared<core::Enemy>(*state.enemyRoster.Find(1));
        // The callback holds the address of this object, so a Rules must stay where it was built;
        // a copy would count its misses in the first one.
        a.onMiss = [this] { ++misses; };
    }
    /// A roll with chosen flags: a hit, then a dodge or a critical as asked.
    void Roll(bool hit, bool dodge = false, bool critic = false) {
        a.hit = hit;
        a.dodge = dodge;
        a.critic = critic;
    }
};

TEST(ActionRules, OneRollUsesOneTwoOrThreeDraws) {
    Rules r;
    r.random.Queue({101 - 1, 0});  // 100 > 99: a miss on the first draw
    r.a.AccuracyController(0, 99, 0);
    EXPECT_FALSE(r.a.hit);
    EXPECT_EQ(r.random.Left(), 1u);

    // The 0 left over from the miss becomes the hit roll and this new one the dodge roll. After a
    // dodge no critical is drawn.
    r.random.Queue({0});
    r.a.AccuracyController(0, 100, 0);  // 0 <= 100 hits; a dodge chance of 0 dodges a 0
    EXPECT_TRUE(r.a.hit);
    EXPECT_TRUE(r.a.dodge);
    EXPECT_FALSE(r.a.critic);

    r.random.Queue({40, 30, 5});  // hit, not dodged (20 < 30), critical (5 <= 5)
    // The arguments are critical chance, accuracy and dodge chance, in that order. A roll equal to
    // the chance succeeds, as 40 against 40 does here.
    r.a.AccuracyController(5, 40, 20);
    EXPECT_TRUE(r.a.hit && r.a.critic && !r.a.dodge);
    EXPECT_TRUE(r.random.Empty());
    // The upper bound is exclusive, so each draw is one of 0 to 100.
    for (const auto& [lo, hi] : r.random.asked) EXPECT_EQ(std::pair(lo, hi), std::pair(0, 101));
}

TEST(ActionRules, DamageScalesTruncatesAndNeverFallsBelowOne) {
    struct Case {
        int percent;
        bool critic;
        int expected;
    };
    // With a base of 5, 150 percent gives 7.5, cut to 7, and a critical at 100 percent also gives
    // 7. At 60 percent it is 3, and 0 percent is raised to the minimum of 1.
    for (const Case c : {Case{100, false, 5}, {150, false, 7}, {60, false, 3}, {100, true, 7}, {0, false, 1}}) {
        Rules r;
        r.Roll(true, false, c.critic);
        r.random.Queue({5});
        EXPECT_EQ(r.a.Damage(c.percent, 5, 5), c.expected) << c.percent;
        // Damage takes an inclusive range but asks for a half-open one, so 5 to 5 becomes 5, 6 and
        // can only give 5.
        EXPECT_EQ(r.random.asked.back(), std::pair(5, 6));
    }
    Rules r;
    // A dodge yields 0, not the minimum of 1, and clears hit. It reports a miss just as a failed
    // roll does, hence the count of 2 below.
    r.Roll(true, true);
    EXPECT_EQ(r.a.Damage(100, 5, 5), 0);
    EXPECT_FALSE(r.a.hit);
    r.Roll(false);
    EXPECT_EQ(r.a.Damage(100, 5, 5), 0);
    EXPECT_EQ(r.misses, 2);
    EXPECT_TRUE(r.random.asked.empty());  // no damage roll after a miss or a dodge
}

TEST(ActionRules, HealingBuffsDebuffsAndTheirExpiry) {
    Rules r;
    r.state.dataBase.healingIncrease = 10;
    r.Roll(true, false, true);
    // The increase is added before the critical: (20 + 10) * 1.5 = 45.
    EXPECT_EQ(r.a.Healing(20), 45);

    core::Character& hero = *r.state.allies[0];
    EXPECT_EQ(r.a.Buff(0, 12, Modifier::Armor), 18);
    EXPECT_EQ(r.a.Turns(Status::DefUp, 0), 3);
    hero.BuffArmor = 18;
    r.a.Turns(Status::DefUp, 0) = 2;
    // An amount of 0 makes this the expiry check. With 2 turns left the armour stays at 18; with 0
    // turns it is cleared and the counter becomes -1, which marks a status that is not running.
    EXPECT_EQ(r.a.Buff(0, 0, Modifier::Armor), 0);
    EXPECT_EQ(hero.BuffArmor, 18);
    r.a.Turns(Status::DefUp, 0) = 0;
    r.a.Buff(0, 0, Modifier::Armor);
    EXPECT_EQ(hero.BuffArmor, 0);
    EXPECT_EQ(r.a.Turns(Status::DefUp, 0), -1);

    // "dodge" has no field of its own: its expiry clears the critical one.
    hero.BuffCritic = 7;
    r.a.Turns(Status::DodgeUp, 0) = 0;
    r.a.Buff(0, 0, Modifier::Dodge);
    EXPECT_EQ(hero.BuffCritic, 0);

    // After a dodged roll only the rules that honour dodging fail.
    r.Roll(true, true);
    EXPECT_EQ(r.a.Debuff(4, 15, Modifier::Dmg), 0);
    EXPECT_FALSE(r.a.hit);
    // Debuff has just cleared hit, so the roll is set again before the rules that ignore the dodge
    // flag.
    r.Roll(true, true);
    EXPECT_EQ(r.a.Buff(4, 15, Modifier::Dmg), 15);
    EXPECT_EQ(r.a.Healing(5), 15);
    r.a.Stun(5);
    EXPECT_TRUE(r.state.combat.stuned[5]);
    EXPECT_TRUE(r.a.Protect(4, 6));
}

TEST(ActionRules, StatesApplyTickAndEnd) {
    Rules r;
    r.Roll(true, false, true);
    // Slot 4 is poisoned for 4 turns with damage 3. The critical makes that 4.5, cut to 4, and
    // this amount is kept for the later ticks.
    EXPECT_EQ(r.a.States(4, 4, core::DotState::Poison, 3), 4);
    EXPECT_EQ(r.a.Turns(Status::Poison, 4), 4);
    EXPECT_EQ(r.a.DotDamage(core::DotState::Poison, 4), 4);
    r.a.Turns(Status::Poison, 4) = 2;
    // A failed roll is set on purpose: a tick must do its damage regardless and report no miss.
    r.Roll(false);
    r.a.States(4, 0, core::DotState::Poison, 0);  // a tick: no roll, no armour
    EXPECT_EQ(r.state.enemies[0]->Hp, 15 - 4);
    // With the counter at 0 the same call ends the poison instead of ticking, setting the counter
    // to -1 and the stored damage to 0.
    r.a.Turns(Status::Poison, 4) = 0;
    r.a.States(4, 0, core::DotState::Poison, 0);
    EXPECT_EQ(r.a.Turns(Status::Poison, 4), -1);
    EXPECT_EQ(r.a.DotDamage(core::DotState::Poison, 4), 0);
    EXPECT_EQ(r.misses, 0);
}

TEST(ActionRules, GuardTogglesAndStunStaysSilentWhenStunned) {
    Rules r;
    r.Roll(true);
    // Slot 1 guards slot 2, and the state is recorded on both sides: the protector under the
    // guarded slot, the turns under the guard.
    EXPECT_TRUE(r.a.Protect(1, 2));
    EXPECT_TRUE(r.state.combat.targetToProtect[2]);
    EXPECT_EQ(r.state.combat.targetProtector[2], 1);
    EXPECT_EQ(r.a.turnsProtect(1), 1);
    r.Roll(false);
    EXPECT_TRUE(r.a.Protect(1, 2));  // the second call releases, no roll needed
    EXPECT_FALSE(r.state.combat.targetToProtect[2]);
    // A slot that names itself as protector has no guard.
    EXPECT_EQ(r.state.combat.targetProtector[2], 2);
    EXPECT_EQ(r.a.turnsProtect(1), -1);
    // The guard is released by now, so this call tries to set it again and fails on the roll that
    // is still a miss.
    EXPECT_FALSE(r.a.Protect(1, 2));
    EXPECT_EQ(r.misses, 1);

    // The roll is still a miss, yet stunning a fighter already stunned reports nothing, so the
    // count stays at 1.
    r.state.combat.stuned[6] = true;
    r.a.Stun(6);
    EXPECT_EQ(r.misses, 1);
}

TEST(StatusIcons, FillFromTheFrontAndCloseUp) {
    Rules r;
    // Lists the places of one slot in order, each as key and counter, with a dash for an empty
    // place.
    auto keys = [&r](int slot) {
        std::string s;
        for (const auto& p : r.a.board().Of(slot))
            s += p.icon ? std::string(combat::StatusKey(*p.icon)) + "(" + p.counter + ") " : std::string("- ");
        return s;
    };
    r.Roll(true);
    // The turns are set before the icon is shown, because its counter text is taken from them.
    // Stun shows no number.
    r.a.Turns(Status::AtkUp, 0) = 2;
    r.a.ActiveStatesImage(0, Status::AtkUp);
    r.a.Turns(Status::Poison, 0) = 1;
    r.a.ActiveStatesImage(0, Status::Poison);
    r.a.ActiveStatesImage(0, Status::Stun);
    EXPECT_EQ(keys(0), "AtkUp(2) Poison(1) Stun() - - ");

    r.a.Turns(Status::AtkUp, 0) = 3;  // a new buff rewrites the counter, adds no second icon
    r.a.ActiveStatesImage(0, Status::AtkUp);
    EXPECT_EQ(keys(0), "AtkUp(3) Poison(1) Stun() - - ");

    // The counter is taken off first, then the icon. Those behind it move forward, so Stun goes
    // from the third place to the second.
    r.a.DesactivaNumberTurnsStates(0, Status::Poison);
    r.a.DesactiveStatesImage(0, Status::Poison);
    EXPECT_EQ(keys(0), "AtkUp(3) Stun() - - - ");

    r.Roll(false);  // after a miss nothing changes
    r.a.ActiveStatesImage(0, Status::DefUp);
    EXPECT_EQ(keys(0), "AtkUp(3) Stun() - - - ");

    r.Roll(true);
    // Two icons are showing, so the first three of these fill the five places and CriticUp gets
    // none. Their turns were never set, hence the -1.
    for (Status s : {Status::DefUp, Status::Fire, Status::Bleed, Status::CriticUp}) r.a.ActiveStatesImage(0, s);
    EXPECT_EQ(keys(0), "AtkUp(3) Stun() DefUp(-1) Fire(-1) Bleed(-1) ");  // a sixth status has no icon
    r.a.DesactivaNumberTurnsStates(0, Status::DodgeUp);                   // not shown: nothing moves
    r.a.DesactiveStatesImage(0, Status::DodgeUp);
    EXPECT_EQ(keys(0), "AtkUp(3) Stun() DefUp(-1) Fire(-1) Bleed(-1) ");
}

TEST(FloatingTexts, EachSideSaysWhatItsCasesSay) {
    using combat::CaseText;
    using combat::TextSide;
    auto says = [](TextSide side, int c, combat::TextValues v) {
        const auto t = CaseText(side, c, v);
        return t ? t->text.english + " / " + t->text.spanish : std::string("none");
    };
    // The fields here run hit, critical, dodge, while Rules::Roll takes the dodge before the
    // critical.
    const combat::Roll hit{true, false, false};
    const combat::Roll crit{true, true, false};
    const combat::Roll dodged{false, false, true};
    const combat::Roll missed{};
    // The third value is a percentage taken off, and a fraction is rounded up: 15 less 10 percent
    // is 13.5, shown as 14. On the enemy side 7 less 25 percent is 5.25, shown as 6.
    EXPECT_EQ(says(TextSide::Hero, 0, {hit, 15, 10}), "14 / 14");
    EXPECT_EQ(says(TextSide::Hero, 0, {hit, 15, 0}), "15 / 15");
    EXPECT_EQ(says(TextSide::Hero, 0, {crit, 15, 10}), "14! / 14!");
    EXPECT_EQ(says(TextSide::Hero, 0, {dodged, 0, 10}), "Dodge / Esquiva");
    EXPECT_EQ(says(TextSide::Hero, 0, {missed, 0, 10}), "Miss / Fallo");
    EXPECT_EQ(says(TextSide::Hero, 1, {hit, 0}), "Miss / Fallo");
    // This case shows its amount whatever the roll, while case 1 above says Miss for an amount of
    // 0 even after a hit.
    EXPECT_EQ(says(TextSide::Hero, 17, {missed, 5}), "5 / 5");
    EXPECT_EQ(says(TextSide::Hero, 11, {crit}), "+DMG! / +DÑO!");
    EXPECT_EQ(says(TextSide::Hero, 16, {hit}), "-ARMOR -DMG / -ARMOR -DMG");
    EXPECT_EQ(says(TextSide::Hero, 2, {crit}), "+HP! / +HP!");
    EXPECT_EQ(says(TextSide::Hero, 4, {{true, false, true}}), "Dodge / Esquiva");
    EXPECT_EQ(says(TextSide::Hero, 20, {hit}), "none");
    EXPECT_EQ(says(TextSide::Hero, -2, {hit}), "none");

    EXPECT_EQ(says(TextSide::Enemy, 0, {hit, 7, 25}), "6 / 6");
    EXPECT_EQ(says(TextSide::Enemy, 0, {crit, 7, 25}), "6! / 6!");
    EXPECT_EQ(says(TextSide::Enemy, 0, {dodged, 0, 25}), "Dodge / Esquiva");
    // Unlike case 0, this case does not tell a dodge from a miss.
    EXPECT_EQ(says(TextSide::Enemy, 1, {dodged, 0}), "Miss / Fallo");
    EXPECT_EQ(says(TextSide::Enemy, 10, {hit, 0, 0, true}), "Guard / Guardia");
    EXPECT_EQ(says(TextSide::Enemy, 12, {crit, 15}), "-DMG -ARMOR! / -DÑO -AR!");
    EXPECT_EQ(says(TextSide::Enemy, combat::kEnemyArmorDown, {hit, 15}), "-ARMOR / -AR");
    EXPECT_EQ(says(TextSide::Enemy, 4, {hit, 15}), "none");

    EXPECT_TRUE(CaseText(TextSide::Hero, 9, {.amount = 2})->second);
    EXPECT_EQ(CaseText(TextSide::Hero, 0, {missed})->color, combat::text_colors::kFailure);
    EXPECT_EQ(CaseText(TextSide::Enemy, 5, {.amount = 2})->color, combat::text_colors::kPoison);
}

TEST(EnemyChoice, RollsOpenersAndTwoHeroSpells) {
    using E = combat::EnemySpell;
    struct Case {
        int id;
        std::vector<int> rolls;
        combat::ChoiceInputs in;
        E expected;
        bool opener = false;
        std::size_t draws = 1;
    };
    const combat::ChoiceInputs later{.firstTurn = false};
    const combat::ChoiceInputs alone{.firstTurn = false, .twoHeroesStand = false};
    // Many rows sit on either side of a border: kind 1 changes spell between 30 and 31. Kind 8
    // uses its opener on the first turn with one draw; later, 99 leads to a second draw, where 40
    // gives GolpeDoble with two heroes standing and GolpeFuerte with one. Kind 4 opens with
    // Guardia only if another enemy is present, and kind 6 heals only with someone wounded and a
    // roll above 20.
    const std::vector<Case> cases = {
        {1, {30}, later, E::GolpeContundente},
        {1, {31}, later, E::GolpeFuerte},
        {5, {45}, later, E::CorteVenenoso},
        {5, {46}, later, E::DisparoLejano},
        {4, {0}, {.firstTurn = true, .enemiesPresent = 1}, E::GolpeFuerte},
        {4, {0}, {.firstTurn = true, .enemiesPresent = 2}, E::Guardia, true},
        {8, {99}, {.firstTurn = true}, E::Grito, true},
        {8, {99, 40}, later, E::GolpeDoble, false, 2},
        {8, {99, 40}, alone, E::GolpeFuerte, false, 2},
        {9, {0, 41}, alone, E::GolpeFuerte, false, 2},
        {16, {0, 41}, later, E::GarraEnvenenada, false, 2},
        {17, {61}, later, E::Latigazo},
        {17, {60, 41}, later, E::Terror, false, 2},
        {17, {60, 40}, later, E::LatigoContundente, false, 2},
        {22, {60}, later, E::GolpeFuerte},
        {24, {0}, {.firstTurn = true}, E::Terror, true},
        {30, {31}, alone, E::PinzaEnLlamas},
        {31, {60}, later, E::BolaDeFuego},
        {6, {21}, {.firstTurn = false, .wounded = 2}, E::Sanacion},
        {6, {20}, {.firstTurn = false, .wounded = 2}, E::GolpeMagico},
        {6, {99}, later, E::GolpeMagico},
    };
    for (const Case& c : cases) {
        std::size_t drawn = 0;
        combat::ChoiceInputs in = c.in;
        // Hands out the rolls of the row in order and counts them, so a row must list as many
        // rolls as its choice draws.
        in.roll = [&] { return c.rolls[drawn++]; };
        const auto choice = combat::ChooseSpell(c.id, in);
        ASSERT_TRUE(choice) << c.id;
        EXPECT_EQ(choice->spell, c.expected) << "kind " << c.id << " roll " << c.rolls[0];
        EXPECT_EQ(choice->tookOpener, c.opener) << c.id;
        EXPECT_EQ(drawn, c.draws) << c.id;
    }
    combat::ChoiceInputs none;
    none.roll = [] { return 0; };
    // Kinds run from 1 to 34, so the ids just outside, 35 and 0, give no choice.
    EXPECT_FALSE(combat::ChooseSpell(35, none));
    EXPECT_FALSE(combat::ChooseSpell(0, none));
}

TEST(Reach, FollowsTheLivingEnemies) {
    struct Case {
        std::array<int, 4> nominal;
        std::string present;
        std::array<int, 4> expected;
    };
    // A nominal slot stands for a rank among the living, not a fixed place. With slot 4 gone, 4
    // and 5 mean the first and second living enemy, slots 5 and 6. With only slot 7 left, 5 and 6
    // ask for the second and third, so all four entries are -1. Character k of the string is slot
    // 4 + k.
    const std::vector<Case> cases = {
        {{4, 5, -1, -1}, "++++", {4, 5, -1, -1}},   {{4, 5, -1, -1}, "-+++", {5, 6, -1, -1}},
        {{4, 5, -1, -1}, "--++", {6, 7, -1, -1}},   {{6, 7, -1, -1}, "+-++", {7, -1, -1, -1}},
        {{4, 5, 6, 7}, "-+-+", {5, 7, -1, -1}},     {{5, 6, 7, -1}, "++-+", {5, 7, -1, -1}},
        {{5, 6, -1, -1}, "---+", {-1, -1, -1, -1}}, {{4, 5, 6, -1}, "+++-", {4, 5, 6, -1}},
    };
    for (const Case& c : cases) {
        core::GameState state;
        state.RebuildEnemies();
        for (std::size_t k = 0; k < 4; ++k)
            if (c.present[k] == '+') state.enemies[k] = state.enemyRoster.Share(1);
        EXPECT_EQ(spells::SelectAlive(state, c.nominal), c.expected) << c.present;
    }
}

TEST(Regions, FollowTheMapNumber) {
    // The pairs are the first and last map of each region, so a border moved by one fails here.
    for (const auto& [map, region] : std::vector<std::pair<int, int>>{
             {1, 0}, {20, 0}, {21, 1}, {40, 1}, {41, 2}, {43, 2}, {44, 3}, {63, 3}, {64, 4}, {66, 4}, {67, 5}, {86, 5}})
        EXPECT_EQ(combat::CombatRegion(map), region) << map;
    // Map 86 is the last with a region; past it the result is empty.
    EXPECT_FALSE(combat::CombatRegion(87));
}

}  // namespace
