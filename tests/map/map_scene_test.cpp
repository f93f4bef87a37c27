#include <gtest/gtest.h>

#include <map>

#include "core/database.h"
#include "map/board.h"
#include "map/encounters.h"
#include "map/events.h"
#include "map/map_selector.h"
#include "support/map_run.h"
#include "support/scripted_random.h"

namespace {

using core::BoxCode;
using testing_support::Board;
using testing_support::ScriptedPlayer;
using testing_support::ScriptedRandom;
using testing_support::StepOn;

/// A run started from the lobby; `codes` replaces what the first boxes hold.
void StartRun(ScriptedPlayer& p, int map, const char* difficulty, std::vector<std::pair<int, BoxCode>> codes = {}) {
    testing_support::EnterMap(p, map, difficulty, {1, 5});
    for (const auto& [box, code] : codes) p.game().state().mapRun.eventSlotsId[static_cast<std::size_t>(box)] = code;
}

TEST(MapScene, ANewRunPlacesItsBoxesAndOpensOnlyTheFirst) {
    ScriptedPlayer p;
    StartRun(p, 3, core::kNormal);
    const core::GameState& s = p.game().state();
    const map::Graph& g = *map::GraphOf(3);
    ASSERT_EQ(static_cast<int>(s.mapRun.eventSlotsId.size()), g.boxes);
    std::array<int, 5> counts{};
    for (BoxCode c : s.mapRun.eventSlotsId) ++counts[static_cast<std::size_t>(c)];
    EXPECT_EQ(counts, (std::array<int, 5>{g.boxes - 6, 2, 2, 1, 1}));
    EXPECT_EQ(s.mapRun.btnMap, 0);
    EXPECT_EQ(s.mapRun.btnMapAnterior, 0);
    EXPECT_FALSE(s.sceneLobby);
    EXPECT_EQ(Board(p).OpenBoxes(), (std::vector<int>{0, 1}));
    EXPECT_EQ(s.dataBase.lastSceneLoaded, "Map");
    EXPECT_EQ(p.Find("Box0/Face").Get<engine::Image>()->sprite, "icon/box/player");
    EXPECT_EQ(p.Find("Box" + std::to_string(g.boss) + "/Face").Get<engine::Image>()->sprite, "icon/box/boss");
    EXPECT_TRUE(p.Shown("Box1/Glow"));
    EXPECT_EQ(p.Read("Slot0/Hp/Value"), std::to_string(s.allies[0]->Hp) + " / " + std::to_string(s.dataBase.maxHP[0]));
    EXPECT_EQ(s.dataBase.maxHP[2], -1);
    EXPECT_EQ(s.dataBase.alliesAlive[2], -1);
    // An empty slot of the party shows its bare frame.
    EXPECT_TRUE(p.Shown("Slot1/Frame/Portrait"));
    EXPECT_FALSE(p.Shown("Slot2/Frame/Portrait"));
    EXPECT_FALSE(p.Shown("Slot2/Hp/Fill"));
}

TEST(MapScene, ATrapHurtsThePartyAndItsBoxEndsLookingWalked) {
    ScriptedPlayer p;
    StartRun(p, 3, core::kNormal, {{1, BoxCode::Trap}, {2, BoxCode::Empty}});
    core::GameState& s = p.game().state();
    s.dataBase.avoidTrap = 0;
    const int hp = s.allies[0]->Hp;
    StepOn(p, 1);
    // The trap leaps from its box, and the hurt hero's slot says what it took.
    p.Wait(0.3);
    const int loss = hp - s.allies[0]->Hp;
    ASSERT_GT(loss, 0);
    EXPECT_GT(p.Find("Box1/Face/Sprung").tint.a, 200);
    EXPECT_EQ(p.Read("Slot0/Change/Text"), "-" + std::to_string(loss));
    EXPECT_GT(p.Find("Slot0/Change").tint.a, 200);
    p.Wait(2);
    EXPECT_EQ(p.Find("Box1/Face/Sprung").tint.a, 0);
    EXPECT_EQ(p.Find("Slot0/Change").tint.a, 0);
    StepOn(p, 2);
    p.Frames(60);
    EXPECT_EQ(s.mapRun.eventSlotsId[1], BoxCode::Empty);
    EXPECT_EQ(p.Find("Box1/Face").Get<engine::Image>()->sprite, "icon/box/cleared");
    // Its motion has played out on its face, and left it as it was.
    EXPECT_EQ(p.Find("Box1/Face").tint, engine::kWhite);
    EXPECT_EQ(p.Find("Box1").tint, (engine::Color{150, 150, 160, 255}));  // the dim look of a closed box
    EXPECT_EQ(p.Read("Slot0/Hp/Value"), std::to_string(s.allies[0]->Hp) + " / " + std::to_string(s.dataBase.maxHP[0]));
}

TEST(MapScene, NothingOnTheBoardTakesATapWhileAFightIsDueOrAPanelIsOpen) {
    ScriptedPlayer p;
    StartRun(p, 3, core::kNormal, {{1, BoxCode::Fight}, {2, BoxCode::Empty}, {3, BoxCode::Empty}});
    core::GameState& s = p.game().state();
    map::MapBehaviour& board = Board(p);
    // A box that is neither the current one nor a successor never moves the party.
    board.ButtonMap(5);
    EXPECT_EQ(s.mapRun.btnMap, 0);
    StepOn(p, 1);
    ASSERT_TRUE(board.FightDue());
    // A fight box was resolved before the fight: its code is spent.
    EXPECT_EQ(s.mapRun.eventSlotsId[1], BoxCode::Empty);
    EXPECT_THROW(p.Tap("Box2"), testing_support::ScriptError);     // under the fight's overlay
    EXPECT_THROW(p.Tap("RunAway"), testing_support::ScriptError);  // the same
    board.ButtonMap(2);                                            // and the board itself refuses, overlay or not
    EXPECT_EQ(s.mapRun.btnMap, 1);
    EXPECT_FALSE(s.bossBattle);
    // The same while a panel is open.
    p.engine().LoadScene("Map");
    p.Frames(2);
    s.mapRun.eventSlotsId[2] = BoxCode::Item;
    StepOn(p, 2);
    ASSERT_TRUE(p.Shown("Found"));
    Board(p).ButtonMap(3);
    EXPECT_EQ(s.mapRun.btnMap, 2);
    Board(p).CloseMenus(0);
    StepOn(p, 3);
    EXPECT_EQ(s.mapRun.btnMap, 3);
}

TEST(MapScene, AFightIsLaunchedOnceAfterASecondWithFreshEnemiesScaledOnce) {
    ScriptedPlayer p;
    p.WaitForScene("Lobby", 10);
    // An enemy left hurt by an earlier fight does not reach the next one.
    p.game().state().RebuildEnemies();
    p.game().state().enemyRoster.Find(10)->Hp = 0;
    StartRun(p, 1, core::kNormal, {{1, BoxCode::Fight}});
    core::GameState& s = p.game().state();
    StepOn(p, 1);
    p.Frames(30);
    EXPECT_EQ(p.SceneName(), "Map");
    EXPECT_TRUE(p.Shown("Fight"));
    EXPECT_TRUE(p.Shown("FightBanner"));
    p.WaitForScene("Game", 1.1);
    const core::Roster<core::Enemy> fresh = core::EnemiesList();
    int enemies = 0;
    for (const auto& e : s.enemies) {
        if (e == nullptr) continue;
        ++enemies;
        EXPECT_EQ(e->Hp, 2 * fresh.Find(e->Id)->Hp);  // "Normal" doubles them, once
    }
    EXPECT_GE(enemies, 1);
}

TEST(MapScene, AnEventFightTakesItsOwnLineupUnscaled) {
    ScriptedRandom random;
    ScriptedPlayer p({.random = &random});
    StartRun(p, 30, core::kHard, {{1, BoxCode::Mystery}});
    random.Queue({10, 90});  // no ambush; the mysterious cave
    StepOn(p, 1);
    p.WaitFor([&] { return p.Shown("Event/Option0"); }, 2, "the event");
    EXPECT_EQ(p.Read("Event/Heading/Plate/Title"), "Mysterious Cave");
    p.Tap("Event/Option0");
    p.WaitForScene("Game", 2);
    const core::Roster<core::Enemy> fresh = core::EnemiesList();
    const core::GameState& s = p.game().state();
    ASSERT_NE(s.enemies[0], nullptr);
    EXPECT_EQ(s.enemies[0]->Id, 12);
    EXPECT_EQ(s.enemies[1]->Id, 13);
    EXPECT_EQ(s.enemies[2], nullptr);
    EXPECT_EQ(s.enemies[0]->Hp, fresh.Find(12)->Hp);
}

TEST(MapScene, BackFromAWonFightTheBoardIsWhereItWasLeft) {
    ScriptedPlayer p;
    StartRun(p, 14, core::kNormal);  // a long board
    core::GameState& s = p.game().state();
    for (int b = 1; b <= 12; ++b) s.mapRun.eventSlotsId[static_cast<std::size_t>(b)] = BoxCode::Empty;
    for (int b = 1; b <= 5; ++b) StepOn(p, b);
    s.mapRun.eventSlotsId[30] = BoxCode::Fight;
    StepOn(p, 30);  // the first box of a side path
    ASSERT_TRUE(Board(p).FightDue());
    const float view = s.mapRun.positionOfScroll;
    EXPECT_GT(view, 0);
    p.WaitForScene("Game", 2);
    // The combat's victory empties the enemy slots and goes back to the board.
    s.enemies = {};
    p.engine().LoadScene("Map");
    p.WaitForScene("Map", 1);
    map::MapBehaviour& board = Board(p);
    EXPECT_FALSE(board.FightDue());
    EXPECT_EQ(s.mapRun.btnMap, 30);
    EXPECT_EQ(board.OpenBoxes(), (std::vector<int>{30, 31}));
    EXPECT_FLOAT_EQ(board.view().board.scroll->HorizontalPosition(), view);
    EXPECT_EQ(p.Find("Box30/Face").Get<engine::Image>()->sprite, "icon/box/player");
    // Every box walked past still looks walked, the fork as well.
    for (int b = 0; b <= 5; ++b)
        EXPECT_EQ(p.Find("Box" + std::to_string(b) + "/Face").Get<engine::Image>()->sprite, "icon/box/cleared") << b;
    StepOn(p, 31);
    EXPECT_EQ(s.mapRun.btnMap, 31);
}

TEST(MapScene, ALongBoardFollowsThePartyToItsEnd) {
    ScriptedPlayer p;
    StartRun(p, 14, core::kNormal);  // a long board
    core::GameState& s = p.game().state();
    const map::Graph& g = *map::GraphOf(14);
    std::ranges::fill(s.mapRun.eventSlotsId, BoxCode::Empty);
    // Tapped where they stand, with no drag: each next box must have come into sight.
    for (int box = 0; box != g.boss;) {
        box = testing_support::NextOnMain(g, box);
        p.Frames(60);
        p.Tap("Box" + std::to_string(box));
        ASSERT_EQ(s.mapRun.btnMap, box);
    }
    EXPECT_FLOAT_EQ(s.mapRun.positionOfScroll, 1);
}

// A click lasts a few frames. A click on the next box as soon as a trap has sprung lands while the
// view glides after the party: the box stays under the pointer until it lets go, so the click steps.
TEST(MapScene, AClickAtOnceAfterATrapStepsWhileALongBoardGlides) {
    ScriptedPlayer p;
    StartRun(p, 14, core::kNormal);
    core::GameState& s = p.game().state();
    const map::Graph& g = *map::GraphOf(14);
    std::ranges::fill(s.mapRun.eventSlotsId, BoxCode::Trap);
    for (const int held : {1, 6, 12}) {
        int steps = 0;
        for (int box = 0; box != g.boss; ++steps) {
            box = testing_support::NextOnMain(g, box);
            const engine::Object& next = p.Find("Box" + std::to_string(box));
            if (!Board(p).view().board.root->CanvasRect().Contains(next.CanvasRect().Center())) break;
            const engine::Vec2 at = next.CanvasRect().Center();
            p.engine().PointerDown(at);
            p.Frames(held);
            p.engine().PointerUp(at);
            p.Frames(1);
            ASSERT_EQ(s.mapRun.btnMap, box) << "held " << held << " frames";
        }
        EXPECT_GT(steps, 10) << "the next box stays in sight";
        p.engine().LoadScene("Lobby");
        StartRun(p, 14, core::kNormal);
        std::ranges::fill(s.mapRun.eventSlotsId, BoxCode::Trap);
    }
}

TEST(MapScene, MapItemsShowWhatTheBoxesHold) {
    ScriptedPlayer p;
    p.WaitForScene("Lobby", 10);
    core::GameState& s = p.game().state();
    s.items = {s.FindItem(4), nullptr, s.FindItem(5)};
    s.FindItem(4)->Uses = 1;
    s.FindItem(5)->Uses = 0;  // a used-up combat map shows nothing
    testing_support::EnterMap(p, 1, core::kNormal, {1});
    const auto& codes = s.mapRun.eventSlotsId;
    for (std::size_t b = 1; b < codes.size(); ++b) {
        const std::string look = p.Find("Box" + std::to_string(b) + "/Face").Get<engine::Image>()->sprite;
        const std::map<BoxCode, std::string> shown = {{BoxCode::Item, "icon/box/item"},
                                                      {BoxCode::Mystery, "icon/box/mystery"},
                                                      {BoxCode::Fight, "icon/box/closed"},
                                                      {BoxCode::Trap, "icon/box/closed"}};
        if (auto it = shown.find(codes[b]); it != shown.end() && static_cast<int>(b) != map::GraphOf(1)->boss) {
            EXPECT_EQ(look, it->second) << b;
        }
    }
}

TEST(MapScene, AnOptionThePurseCannotPayLeavesThePanelAsItWas) {
    ScriptedRandom random;
    ScriptedPlayer p({.random = &random});
    StartRun(p, 2, core::kNormal, {{1, BoxCode::Mystery}});
    core::GameState& s = p.game().state();
    s.obtainedGold = 150;
    random.Queue({0, 0});  // no ambush; the Unknown Mage, who asks 200 gold
    StepOn(p, 1);
    p.WaitFor([&] { return p.Shown("Event/Option0"); }, 2, "the event");
    // The greyed option is covered, and its code refused by the purse should it be pressed.
    EXPECT_THROW(p.Tap("Event/Option0"), testing_support::ScriptError);
    Board(p).AfterEvent(9);
    EXPECT_EQ(s.obtainedGold, 150);
    EXPECT_EQ(Board(p).view().event.buttons[1]->ListenerCount(), 1u);
    random.Queue({10});  // the begging works
    p.Tap("Event/Option1");
    EXPECT_FALSE(p.Shown("Event/Option0"));
    EXPECT_EQ(p.Read("Event/Option2/Caption"), "Continue");
    p.Tap("Event/Option2");
    EXPECT_FALSE(p.Shown("Event"));
    EXPECT_TRUE(Board(p).Idle());
    StepOn(p, 2);
    EXPECT_EQ(s.mapRun.btnMap, 2);
}

TEST(MapScene, RunningAwayResetsTheRunOnceThoughPressedTwice) {
    ScriptedPlayer p;
    p.WaitForScene("Lobby", 10);
    core::GameState& s = p.game().state();
    s.dataBase.allyLeader = 0;
    core::Ally* leader = s.Hero(7);  // raises the party's hit points
    const int hp = leader->Hp;
    testing_support::EnterMap(p, 1, core::kNormal, {7});
    ASSERT_GT(leader->Hp, hp);
    auto* selector = p.engine().scene()->root().Get<map::MapSelector>();
    selector->RunAway2();
    selector->RunAway2();
    p.WaitForScene("Lobby", 2);
    EXPECT_EQ(leader->Hp, hp);
    EXPECT_EQ(s.allies[0], leader);
}

TEST(MapScene, TheInventoryListsThePurseAndEveryFindInOrder) {
    ScriptedPlayer p;
    StartRun(p, 66, core::kHard);  // a winter map: the frozen gifts come first
    core::GameState& s = p.game().state();
    s.obtainedGold = 1250;
    s.obtainedSpecialEvents = 0;
    s.dataBase.trashItems[13] = 1;
    s.dataBase.expItems[2] = 3;
    s.dataBase.expItems[23] = 1;  // a Grand Christmas Scroll, counted like the others
    s.dataBase.ascendItems[20] = 2;
    p.Tap("Inventory");
    EXPECT_EQ(p.Read("InventoryPanel/Box/Purse/Amount"), "1250");
    const map::InventoryView& v = Board(p).view().inventory;
    EXPECT_EQ(v.trash[0].picture->sprite, "icon/currency/65");
    EXPECT_EQ(v.trash[0].count->Shown(), "0");
    EXPECT_EQ(v.trash[1].count->Shown(), "1");
    EXPECT_FALSE(v.trash[2].object->Shown());
    EXPECT_EQ(v.exp[1].picture->sprite, "icon/currency/68");
    EXPECT_EQ(v.medals[0].picture->sprite, "icon/currency/42");
    EXPECT_EQ(v.medals[0].count->Shown(), "2");
    // A press on a find shows its card, a treasure's as well as a currency's.
    const std::string lists = "InventoryPanel/Box/Lists/Content/";
    for (const auto& [cell, name] : {std::pair{"Treasure1", "Diamond Treasure Crown"},
                                     {"Training1", "Grand Christmas Scroll"},
                                     {"Treasure0", "Frozen Gift"}}) {
        p.Tap(lists + cell);
        ASSERT_TRUE(p.Shown("InventoryPanel/Card"));
        EXPECT_EQ(p.Read("InventoryPanel/Card/Box/Title"), name);
        EXPECT_NE(p.Read("InventoryPanel/Card/Box/Text"), "");
        p.Tap("InventoryPanel/Card/Box/Close");
        EXPECT_FALSE(p.Shown("InventoryPanel/Card"));
    }
    p.Tap("InventoryPanel/Close");
    EXPECT_FALSE(p.Shown("InventoryPanel"));
}

/// An event form with everything its options need at hand, so that each can be chosen.
struct Form {
    int map;
    int roll;
    int quest = 0;  // the Halloween step whose form it is
};

TEST(MapScene, EveryOptionOfEveryEventReachesItsOutcomeAndLeavesTheBoardUsable) {
    std::vector<Form> forms;
    for (auto [set, map] : std::vector<std::pair<core::MapSet, int>>{{core::MapSet::Realm1, 3},
                                                                     {core::MapSet::Realm2, 23},
                                                                     {core::MapSet::Halloween, 41},
                                                                     {core::MapSet::Realm3, 46},
                                                                     {core::MapSet::Winter, 64},
                                                                     {core::MapSet::Realm4, 71}})
        for (const map::Event* e : map::EventsOf(set)) {
            forms.push_back({map, e->from});
            if (e->quest != 0) forms.push_back({map, e->from, e->quest});
        }
    ASSERT_EQ(forms.size(), 29u + 5u);

    ScriptedRandom random;
    ScriptedPlayer p({.random = &random});
    p.WaitForScene("Lobby", 10);
    core::GameState& s = p.game().state();
    int results = 0;
    int fights = 0;
    for (const Form& f : forms) {
        for (int option = 0; option < 3; ++option) {
            for (int roll : {0, 100}) {
                SCOPED_TRACE("map " + std::to_string(f.map) + " roll " + std::to_string(f.roll) + " quest " +
                             std::to_string(f.quest) + " option " + std::to_string(option) + " outcome roll " +
                             std::to_string(roll));
                random = ScriptedRandom(static_cast<std::uint64_t>(results + fights + 1));
                // A rich purse, the quest items, the keys and a hero of every class.
                s.allies = {s.Hero(1), s.Hero(2), s.Hero(3), s.Hero(4)};
                s.allies[0]->Class = core::HeroClass::STR;
                s.allies[1]->Class = core::HeroClass::DEX;
                s.allies[2]->Class = core::HeroClass::WIS;
                s.items = {s.FindItem(7), s.FindItem(8), s.FindItem(f.quest == 65 ? 9 : f.quest == 66 ? 10 : 11)};
                s.dataBase.questCompleted.fill(0);
                if (f.quest != 0) s.dataBase.questCompleted[static_cast<std::size_t>(f.quest)] = 1;
                s.checkBoolEvents = false;
                s.enemies = {};
                s.mapSelectedNum = f.map;
                s.sceneLobby = true;
                s.dataBase.mapID = f.map;
                s.dataBase.difficulty = core::kNormal;
                p.engine().LoadScene("Map");
                p.Frames(1);
                ASSERT_EQ(p.SceneName(), "Map");
                ASSERT_GT(s.mapRun.eventSlotsId.size(), 2u);
                s.obtainedGold = s.obtainedCandy = 5000;
                s.mapRun.eventSlotsId[1] = BoxCode::Mystery;
                s.mapRun.eventSlotsId[2] = BoxCode::Empty;
                random.Queue({0, f.roll});
                StepOn(p, 1);
                p.WaitFor([&] { return p.Shown("Event/Option2"); }, 2, "the event's options");
                ASSERT_TRUE(p.Shown("Event/Option" + std::to_string(option)));
                random.Queue({roll, roll == 0 ? 0 : 3});  // an outcome's roll, and the ambush's slot
                p.Tap("Event/Option" + std::to_string(option));
                if (Board(p).FightDue()) {
                    ++fights;
                    p.WaitForScene("Game", 2);
                    EXPECT_NE(s.enemies[0], nullptr);
                    continue;
                }
                ++results;
                ASSERT_TRUE(p.Shown("Event/Option2"));
                EXPECT_FALSE(p.Shown("Event/Option0"));
                EXPECT_FALSE(p.Read("Event/Text").empty());
                p.Tap("Event/Option2");
                EXPECT_FALSE(p.Shown("Event"));
                StepOn(p, 2);
                EXPECT_EQ(s.mapRun.btnMap, 2);
                EXPECT_TRUE(random.mismatches.empty());
            }
        }
    }
    EXPECT_GT(results, 100);
    EXPECT_GT(fights, 20);
}

}  // namespace
