#include <gtest/gtest.h>

#include "combat/enemy_behaviour.h"
#include "combat/gui_behaviour.h"
#include "combat_fixture.h"
#include "spells/spell_book.h"

namespace {

using base::Language;
using combat::Status;
using testing_support::CombatFixture;
using testing_support::FighterButton;
using testing_support::ItemButton;
using testing_support::Lineup;
using testing_support::SpellButton;

struct Words {
    const char* english;
    const char* spanish;
    [[nodiscard]] std::string In(Language l) const { return l == Language::Spanish ? spanish : english; }
};

class BothLanguages : public ::testing::TestWithParam<Language> {};
INSTANTIATE_TEST_SUITE_P(Combat, BothLanguages, ::testing::Values(Language::English, Language::Spanish));

// Hero 1 (33 hit points, 5 to 10 damage, 3 critical, 5 dodge, initiative 2) against a Brute
// Skeleton (15 hit points, 3 to 5 damage, armour 25, initiative 1).
TEST_P(BothLanguages, AHeroStrikesAndTheEnemyAnswers) {
    const Language lang = GetParam();
    CombatFixture f(Lineup{.heroes = {1}, .enemies = {1}}, lang);
    auto& p = f.player;
    EXPECT_FALSE(p.Shown("HeroPanel"));
    EXPECT_FALSE(p.Shown("TurnPlate"));
    testing_support::WaitForFirstRound(p);
    EXPECT_EQ(p.Read("TurnPlate/Title"), (Words{"Turns: 1", "Turnos: 1"}.In(lang)));
    EXPECT_EQ(p.Read("HeroPanel/Damage"), (Words{"DMG: 5 - 10", "DAÑO: 5 - 10"}.In(lang)));
    EXPECT_EQ(p.Read("HeroPanel/Accuracy"), (Words{"ACC: 0", "PRE: 0"}.In(lang)));
    EXPECT_EQ(p.Read("HeroPanel/Critical"), "CRIT: 3");
    EXPECT_EQ(p.Read("HeroPanel/Armor"), "ARM: 0");
    EXPECT_EQ(p.Read("HeroPanel/Initiative"), (Words{"INIT: 2", "INI: 2"}.In(lang)));
    EXPECT_EQ(p.Read("HeroPanel/Dodge"), (Words{"DODGE: 5", "ESQ: 5"}.In(lang)));
    EXPECT_EQ(p.Read("HeroPanel/HpBar/Value"), "33 / 33");
    EXPECT_FALSE(p.Find("HeroPanel/Items/ItemBlock").Shown());
    EXPECT_TRUE(f.random.asked.empty());  // one fighter of the highest initiative: no draw

    p.Tap(SpellButton(0));
    EXPECT_TRUE(f.Lit(4));
    EXPECT_FALSE(f.Lit(0));
    EXPECT_EQ(p.Read("InfoPanel/SpellInfo/Name"), (Words{"Swipe", "Golpe Fuerte"}.In(lang)));
    EXPECT_EQ(p.Read("InfoPanel/SpellInfo/Damage"), (Words{"DMG: 100", "DAÑO: 100"}.In(lang)));
    EXPECT_EQ(p.Read("InfoPanel/SpellInfo/Accuracy"), (Words{"ACC: 95", "PRE: 95"}.In(lang)));
    EXPECT_TRUE(p.Shown("InfoPanel/SpellInfo/Range/Place0/Lit"));
    EXPECT_TRUE(p.Shown("InfoPanel/SpellInfo/Range/Place1/Lit"));
    EXPECT_FALSE(p.Shown("InfoPanel/SpellInfo/Range/Place2/Lit"));

    // Hit on 50 (of 95), no dodge (0 < 1), no critical (3 < 50), 8 rolled in 5 to 10.
    f.random.Queue({50, 1, 50, 8});
    p.Tap(FighterButton(4));
    EXPECT_TRUE(f.random.Empty());
    EXPECT_EQ(f.random.asked.back(), std::pair(5, 11));
    EXPECT_EQ(f.enemy(0).Hp, 15 - 8);
    EXPECT_EQ(f.TextOver(4), "6");  // 8 less a quarter for its armour, shown only
    EXPECT_FLOAT_EQ(f.Bar(4), 7.f / 15);
    EXPECT_FALSE(f.Lit(4));
    EXPECT_TRUE(p.Shown("HeroPanel/Spells/SpellBlock"));

    f.WaitForHandOvers(1);
    EXPECT_EQ(f.TextOver(4), "");
    EXPECT_FALSE(p.Shown("HeroPanel/Spells/SpellBlock"));
    EXPECT_TRUE(p.Find("HeroPanel/Items/ItemBlock").Shown());
    EXPECT_TRUE(p.Shown("Fighter4/TurnMarker"));

    // A second later the skeleton chooses on 31 its strong blow, at hero 0: hit on 10, no dodge
    // (5 < 50), no critical, 4 in 3 to 5, 110 per cent of which is 4.
    f.random.Queue({31, 0, 10, 50, 50, 4});
    p.Wait(1.05);
    EXPECT_TRUE(f.random.Empty());
    EXPECT_EQ(f.hero(0).Hp, 29);
    EXPECT_EQ(f.TextOver(0), "4");
    EXPECT_FLOAT_EQ(f.Bar(0), 29.f / 33);
    EXPECT_EQ(p.Read("HeroPanel/HpBar/Value"), "33 / 33");  // an enemy's blow leaves the panel's text

    f.WaitForHandOvers(1);
    EXPECT_EQ(p.Read("TurnPlate/Title"), (Words{"Turns: 2", "Turnos: 2"}.In(lang)));
    EXPECT_EQ(p.Read("HeroPanel/HpBar/Value"), "29 / 33");
    EXPECT_FALSE(p.Find("HeroPanel/Items/ItemBlock").Shown());
    EXPECT_EQ(f.counts().refused, 0);
}

TEST(Combat, TiesAreDrawnAndADebuffCountsDown) {
    // Hero 1 and the Raven share initiative 2: a draw of 1 in [0, 2) gives the Raven the turn,
    // and its opener lowers the hero's damage by 20 per cent for three of the hero's turns.
    CombatFixture f(Lineup{.heroes = {1}, .enemies = {16}});
    auto& p = f.player;
    f.random.Queue({1});
    testing_support::WaitForFirstRound(p);
    EXPECT_EQ(f.random.asked.back(), std::pair(0, 2));
    EXPECT_TRUE(f.state().combat.enemyTurn);
    EXPECT_TRUE(p.Find("HeroPanel/Items/ItemBlock").Shown()) << "an enemy opening the round keeps the items covered";

    f.random.Queue({99, 10, 50, 50});
    p.Wait(1.05);
    EXPECT_EQ(f.hero(0).DebuffDmg, 20);
    EXPECT_EQ(f.battle().action.Turns(Status::AtkDown, 0), 3);
    EXPECT_EQ(f.TextOver(0), "-DMG");
    EXPECT_FALSE(f.battle().enemies->firstTurn());
    f.WaitForHandOvers(1);
    p.Frames(1);
    EXPECT_EQ(f.battle().action.Turns(Status::AtkDown, 0), 2);
    EXPECT_EQ(p.Read("Fighter0/Statuses/Status0/Turns"), "2");
    EXPECT_TRUE(p.Shown("Fighter0/Statuses/Status0"));
    EXPECT_EQ(p.Read("HeroPanel/Damage"), "DMG: 4 - 8");
}

TEST(Combat, PoisonTicksAndAHeroItKillsLosesItsTurn) {
    // The Thrower Goblin (initiative 8) opens on 0 with its poisoned cut: 3 damage of 4 rolled
    // at 60 per cent, then a poison of 2 a turn for three turns.
    CombatFixture f(Lineup{.heroes = {1}, .enemies = {5}});
    auto& p = f.player;
    testing_support::WaitForFirstRound(p);
    f.hero(0).Hp = 5;
    f.random.Queue({0, 0, 10, 50, 50, 4, 10, 50, 50});
    p.Wait(1.05);
    EXPECT_TRUE(f.random.Empty());
    EXPECT_EQ(f.hero(0).Hp, 2);
    EXPECT_EQ(f.battle().action.Turns(Status::Poison, 0), 3);
    EXPECT_EQ(f.battle().action.DotDamage(core::DotState::Poison, 0), 2);

    f.WaitForHandOvers(1);
    EXPECT_EQ(f.hero(0).Hp, 0);
    EXPECT_EQ(f.TextOver(0), "2");
    // The dying hero's panel is open for a second, and its buttons take nothing.
    p.Tap(SpellButton(0));
    EXPECT_FALSE(f.Lit(4));
    f.WaitForHandOvers(1);
    EXPECT_EQ(f.state().allies[0], nullptr);
    EXPECT_TRUE(f.state().dataBase.alliesDeadOnce[0]);
    EXPECT_EQ(f.outcome.ends, std::vector<std::string>{"defeat"});
    EXPECT_TRUE(f.battle().turn->defeat());
    EXPECT_EQ(f.counts().refused, 0);
}

TEST(Combat, AStunnedHeroLosesItsTurn) {
    // The Brute Skeleton's blunt blow on 30: 2 damage, then the stun rolled with the hero's own
    // critical chance.
    CombatFixture f(Lineup{.heroes = {1}, .enemies = {1}});
    auto& p = f.player;
    testing_support::WaitForFirstRound(p);
    f.random.Queue({100});  // the hero swipes and misses
    p.Tap(SpellButton(0));
    p.Tap(FighterButton(4));
    EXPECT_EQ(f.TextOver(4), "Miss");
    f.WaitForHandOvers(1);
    f.random.Queue({30, 0, 10, 50, 50, 4, 10, 50, 50});
    p.Wait(1.05);
    EXPECT_TRUE(f.random.Empty());
    EXPECT_EQ(f.TextOver(0), "2");
    EXPECT_TRUE(f.state().combat.stuned[0]);
    EXPECT_TRUE(p.Shown("Fighter0/Statuses/Status0"));
    f.WaitForHandOvers(1);
    const int handed = f.counts().handOvers;
    p.Tap(SpellButton(0));
    EXPECT_FALSE(f.Lit(4));
    p.Wait(1.05);
    EXPECT_EQ(f.counts().handOvers, handed + 1);
    EXPECT_FALSE(f.state().combat.stuned[0]);
    EXPECT_FALSE(p.Shown("Fighter0/Statuses/Status0"));
    EXPECT_TRUE(f.state().combat.enemyTurn);
}

TEST(Combat, AGuardedEnemyIsStruckThroughItsProtector) {
    CombatFixture f(Lineup{.heroes = {1}, .enemies = {1, 2}});
    auto& p = f.player;
    f.enemy(1).Initiative = 1;  // the hero acts first
    testing_support::WaitForFirstRound(p);
    combat::ActionBehaviour& a = f.battle().action;
    a.hit = true;
    a.Protect(5, 4);  // the archer guards the skeleton
    p.Tap(SpellButton(0));
    f.random.Queue({50, 50, 50, 8});  // the roll meets the archer's dodge of 5
    p.Tap(FighterButton(4));
    EXPECT_EQ(f.enemy(0).Hp, 15);
    EXPECT_EQ(f.enemy(1).Hp, 15 - 8);
    EXPECT_EQ(f.TextOver(5), "8");
    EXPECT_EQ(f.TextOver(4), "");
}

TEST(Combat, ItemsHealCureAndTellTheirQuests) {
    CombatFixture f(Lineup{.heroes = {1}, .enemies = {1}, .items = {{3, 2}, {12, 1}, {13, 1}}});
    auto& p = f.player;
    core::DataBase& db = f.state().dataBase;
    db.questCompleted[31] = 1;
    db.questActiveNum = 31;
    testing_support::WaitForFirstRound(p);
    f.hero(0).Hp = 20;
    p.Tap(testing_support::kSwitchButton);
    EXPECT_EQ(p.Read(ItemButton(0) + "/Uses"), "x2");
    p.Tap(ItemButton(0));
    EXPECT_TRUE(f.Lit(0));
    EXPECT_EQ(p.Read("InfoPanel/ItemInfo/Name"), "Setus's potion");
    EXPECT_EQ(p.Read("InfoPanel/ItemInfo/Heal"), "HEALING: 20");
    p.Tap(FighterButton(0));
    EXPECT_EQ(f.hero(0).Hp, 33);  // capped at the maximum
    EXPECT_EQ(f.TextOver(0), "20");
    EXPECT_EQ(p.Read(ItemButton(0) + "/Uses"), "x1");
    EXPECT_EQ(p.Read("HeroPanel/HpBar/Value"), "33 / 33");
    EXPECT_EQ(f.quests.calls, (std::vector<std::string>{"check story 31", "story 31 -1"}));
    f.WaitForHandOvers(1);
    EXPECT_EQ(f.counts().handOvers, 1);

    // The skeleton misses; then the hero bleeds, and bandages end it.
    f.random.Queue({31, 0, 100});
    f.WaitForHandOvers(1);
    db.questCompleted[31] = 3;
    db.questCompleted[78] = 1;
    db.questActiveNum = 78;
    db.dqc = 1;
    db.dqid = 17;
    f.quests.calls.clear();
    combat::ActionBehaviour& a = f.battle().action;
    a.hit = true;
    a.States(0, 2, core::DotState::Bleed, 3);
    a.ActiveStatesImage(0, Status::Bleed);
    p.Tap(ItemButton(1));
    p.Tap(ItemButton(1));  // the second press uses it
    EXPECT_EQ(a.Turns(Status::Bleed, 0), -1);
    EXPECT_FALSE(p.Shown("Fighter0/Statuses/Status0"));
    EXPECT_EQ(f.quests.calls, (std::vector<std::string>{"check story 78", "story 78 -1"}));
    EXPECT_EQ(p.Read(ItemButton(1) + "/Uses"), "");
    f.WaitForHandOvers(1);

    // The antidote on a hero without poison only heals, and tells nobody.
    f.random.Queue({31, 0, 100});
    f.WaitForHandOvers(1);
    f.quests.calls.clear();
    db.questCompleted[77] = 1;
    p.Tap(ItemButton(2));
    p.Tap(FighterButton(0));
    EXPECT_TRUE(f.quests.calls.empty());
    EXPECT_EQ(f.TextOver(0), "5");
}

TEST(Combat, AFallenEnemyIsReportedAndThoseBehindStepForward) {
    CombatFixture f(Lineup{.heroes = {1}, .enemies = {1, 2, 3}});
    auto& p = f.player;
    core::DataBase& db = f.state().dataBase;
    db.questCompleted[1] = 1;
    db.questActiveNum = 1;
    db.dqc = 1;
    db.dqid = 1;
    testing_support::WaitForFirstRound(p);
    // The Light Skeleton (initiative 8) and the archer (5) act first; both miss.
    f.random.Queue({0, 0, 100});
    f.WaitForHandOvers(1);
    f.random.Queue({99, 0, 100});
    f.WaitForHandOvers(1);
    ASSERT_FALSE(f.state().combat.enemyTurn);
    f.enemy(0).Hp = 1;
    const engine::Rect front = p.Find("Fighter4").rect;
    p.Tap(SpellButton(0));
    f.random.Queue({50, 50, 50, 8});
    p.Tap(FighterButton(4));
    f.WaitForHandOvers(1);
    EXPECT_EQ(f.state().enemies[0], nullptr);
    EXPECT_TRUE(f.state().combat.passedTurn[4]);
    EXPECT_EQ(f.quests.calls, (std::vector<std::string>{"story 1 -1", "daily 1 -1"}));
    p.Wait(0.35);
    EXPECT_EQ(p.Find("Fighter5").rect.x, front.x);
    EXPECT_EQ(p.Find("Fighter6").rect.x, f.battle().view.enemyPlaces[1].x);
    EXPECT_TRUE(f.outcome.ends.empty());
}

TEST(Combat, TheLastEnemyFallingWinsTheCombatOrTheRun) {
    for (const bool boss : {false, true}) {
        CombatFixture f(Lineup{.heroes = {1}, .enemies = {1}, .boss = boss});
        testing_support::WaitForFirstRound(f.player);
        f.enemy(0).Hp = 1;
        f.player.Tap(SpellButton(0));
        f.random.Queue({50, 50, 50, 8});
        f.player.Tap(FighterButton(4));
        f.WaitForHandOvers(1);
        EXPECT_EQ(f.outcome.ends, std::vector<std::string>{boss ? "boss victory" : "victory"});
        EXPECT_TRUE(f.battle().turn->Decided());
        f.player.Tap(SpellButton(0));
        EXPECT_FALSE(f.state().combat.heroTurn.spellActivated());
    }
}

TEST(Combat, FallenHeroesLeaveAGapThatThoseBehindClose) {
    CombatFixture f(Lineup{.heroes = {1, 9, 5, 13}, .enemies = {1}});
    auto& p = f.player;
    const auto& places = f.battle().view.heroPlaces;
    auto at = [&](int slot) { return f.battle().view.PlaceOf(slot); };
    combat::ActionBehaviour& a = f.battle().action;
    a.hit = true;
    a.Protect(0, 2);  // hero 0 guards hero 2
    a.ActiveStatesImage(2, Status::Guard);
    f.hero(0).Hp = 0;
    f.battle().enemies->AllyDead(0);
    EXPECT_EQ(f.state().allies[0], nullptr);
    EXPECT_TRUE(f.state().combat.passedTurn[0]);
    EXPECT_FALSE(f.state().combat.targetToProtect[2]);
    EXPECT_EQ(f.state().combat.targetProtector[2], 2);
    EXPECT_FALSE(a.board().Of(2)[0].icon.has_value());
    EXPECT_EQ(std::vector<int>({at(1), at(2), at(3)}), std::vector<int>({0, 1, 2}));
    f.hero(2).Hp = -3;
    f.battle().enemies->AllyDead(2);
    EXPECT_EQ(std::vector<int>({at(1), at(3)}), std::vector<int>({0, 1}));
    f.hero(3).Hp = 0;
    f.battle().enemies->AllyDead(3);
    EXPECT_EQ(at(1), 0);
    EXPECT_EQ(p.Find("Fighter1").rect.x, places[0].x);
}

TEST(Combat, TheConjurerHealsTheWoundedUpToTheirMaximum) {
    CombatFixture f(Lineup{.heroes = {1}, .enemies = {6, 1}});
    auto& p = f.player;
    testing_support::WaitForFirstRound(p);  // the conjurer (initiative 7) first
    f.enemy(1).Hp = 8;                      // 8 of 15 is not wounded enough: a magic strike, dodged
    f.random.Queue({99, 0, 50, 0});
    p.Wait(1.05);
    EXPECT_EQ(f.TextOver(0), "Dodge");
    f.WaitForHandOvers(1);
    p.Tap(SpellButton(0));
    f.random.Queue({100});
    p.Tap(FighterButton(5));
    f.WaitForHandOvers(1);
    f.random.Queue({31, 0, 100});  // the skeleton misses
    f.WaitForHandOvers(1);
    EXPECT_EQ(f.battle().turn->turn(), 2);

    // 4 of 8 is; a roll above 20 heals it by 5, as far as its maximum.
    f.state().dataBase.maxHP[5] = 8;
    f.enemy(1).Hp = 4;
    f.random.Queue({21, 10, 50, 50});
    p.Wait(1.05);
    EXPECT_EQ(f.enemy(1).Hp, 8);
    EXPECT_EQ(f.TextOver(5), "5");
    EXPECT_FLOAT_EQ(f.Bar(5), 1);
}

TEST(Combat, ATwoHeroStrikeRollsForEachHero) {
    // The Chaos Gargoyle's fireball on 31: hero 1 is hit for 9 of 10 rolled and set on fire;
    // hero 9 is missed.
    CombatFixture f(Lineup{.heroes = {1, 9}, .enemies = {30}});
    testing_support::WaitForFirstRound(f.player);
    f.random.Queue({31, 10, 50, 50, 10, 10, 50, 50, 100});
    f.player.Wait(1.05);
    EXPECT_TRUE(f.random.Empty());
    EXPECT_EQ(f.random.asked[4], std::pair(8, 15));
    EXPECT_EQ(f.hero(0).Hp, 33 - 9);
    EXPECT_EQ(f.TextOver(0), "9");
    EXPECT_EQ(f.battle().action.Turns(Status::Fire, 0), 3);
    EXPECT_EQ(f.hero(1).Hp, 41);
    EXPECT_EQ(f.TextOver(1), "Miss");
}

TEST_P(BothLanguages, ThePanelsShowHeroesWithTheirModifiersAndEnemiesWithout) {
    const Language lang = GetParam();
    CombatFixture f(Lineup{.heroes = {1, 9}, .enemies = {1, 1, 1}}, lang);
    auto& p = f.player;
    f.hero(0).BuffDmg = 15;
    f.hero(0).Armor = 2;
    f.hero(0).BuffArmor = 15;
    f.hero(0).DebuffArmor = 20;
    f.enemy(0).BuffDmg = 50;
    testing_support::WaitForFirstRound(p);   // hero 9 (initiative 3) acts first
    EXPECT_TRUE(p.Shown("InfoPanel/Hint"));  // how to play, until the panel has something to show
    p.Tap(FighterButton(0));
    EXPECT_EQ(p.Read("HeroPanel/Damage"), (Words{"DMG: 5 - 11", "DAÑO: 5 - 11"}.In(lang)));
    EXPECT_EQ(p.Read("HeroPanel/Armor"), "ARM: -3");
    EXPECT_TRUE(f.state().combat.notYourTurn);
    EXPECT_NE(p.Find("HeroPanel/Spells").tint, engine::kWhite);  // and they look it
    EXPECT_NE(p.Find("HeroPanel/Items").tint, engine::kWhite);
    p.Tap(SpellButton(0));  // another hero's panel: its buttons cast nothing
    EXPECT_FALSE(f.Lit(4));

    p.Tap(FighterButton(4));
    EXPECT_EQ(p.Read("InfoPanel/EnemyInfo/Name"), (Words{"Brute Skeleton", "Esqueleto Bruto"}.In(lang)));
    EXPECT_FALSE(p.Shown("InfoPanel/Hint"));
    EXPECT_EQ(p.Read("InfoPanel/EnemyInfo/Damage"), (Words{"DMG: 3 - 5", "DAÑO: 3 - 5"}.In(lang)));
    EXPECT_EQ(p.Read("InfoPanel/EnemyInfo/Armor"), "ARM: 25");
    EXPECT_EQ(p.Read("InfoPanel/EnemyInfo/Dodge"), (Words{"DODGE: 0", "ESQ: 0"}.In(lang)));

    p.Tap(FighterButton(1));
    EXPECT_FALSE(f.state().combat.notYourTurn);
    EXPECT_EQ(p.Find("HeroPanel/Spells").tint, engine::kWhite);
    p.Tap(SpellButton(0));
    EXPECT_FALSE(p.Shown("InfoPanel/EnemyInfo"));
    EXPECT_FALSE(f.Lit(6));
    p.Tap(FighterButton(6));  // aiming: the enemy panel stays shut, and an unlit enemy casts nothing
    EXPECT_FALSE(p.Shown("InfoPanel/EnemyInfo"));
    EXPECT_TRUE(f.Lit(4));
    EXPECT_TRUE(f.random.asked.empty());

    // A spell on the caster lights the caster's own place: party slot 1 is place 2.
    f.battle().gui->UpdateSpellInfo(18);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(p.Shown("InfoPanel/SpellInfo/Range/Place" + std::to_string(i) + "/Lit"), i == 2) << i;
}

TEST(Combat, AnEnemyOpeningTheRoundFindsTheHeroPanelFilled) {
    CombatFixture f(Lineup{.heroes = {1}, .enemies = {5}});  // the goblin's initiative 8 beats 2
    auto& p = f.player;
    testing_support::WaitForFirstRound(p);
    ASSERT_TRUE(f.state().combat.enemyTurn);
    EXPECT_EQ(p.Read("HeroPanel/HpBar/Value"), "33 / 33");
    EXPECT_TRUE(p.Shown("HeroPanel/Portrait/Face"));
    EXPECT_NE(p.Find("HeroPanel/Spells").tint, engine::kWhite);  // not the hero's turn yet
}

// The marker over a lit fighter is part of its target: a spell on an enemy's red marker, an item
// on a hero's green one.
TEST(Combat, ATapOnALitMarkerActsAsATapOnItsFighter) {
    for (const bool item : {false, true}) {
        CombatFixture f(Lineup{.heroes = {1}, .enemies = {1}, .items = {{3, 2}}});
        auto& p = f.player;
        testing_support::WaitForFirstRound(p);
        const int slot = item ? 0 : 4;
        if (item) {
            f.hero(0).Hp = 20;
            p.Tap(testing_support::kSwitchButton);
            p.Tap(ItemButton(0));
        } else {
            p.Tap(SpellButton(0));
            f.random.Queue({50, 1, 50, 8});  // a hit of 8
        }
        ASSERT_TRUE(f.Lit(slot));
        const std::string marker = "Fighter" + std::to_string(slot) + "/TargetMarker";
        const engine::Vec2 at = p.Find(marker).CanvasRect().Center();
        EXPECT_EQ(p.engine().HitTest(at), &p.Find(FighterButton(slot))) << marker;
        p.TapAt(at);
        EXPECT_FALSE(f.Lit(slot));
        if (item) {
            EXPECT_EQ(f.hero(0).Hp, 33);
        } else {
            EXPECT_EQ(f.enemy(0).Hp, 15 - 8);
        }
    }
}

TEST(Combat, EveryHeroSpellSitsOnItsOwnButton) {
    // The spells that a family plays are cast from the button that the heroes' spell lists give.
    core::GameState state;
    for (int id = 1; id <= 84; ++id)
        for (int k = 0; k < 3; ++k) {
            const int spell = state.Hero(id)->IdSpell[static_cast<std::size_t>(k)];
            const int button = spells::ButtonOf(spell);
            if (button != 0) {
                EXPECT_EQ(button, k + 1) << "hero " << id << " spell " << spell;
            }
        }
}

}  // namespace
