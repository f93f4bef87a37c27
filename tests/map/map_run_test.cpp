#include <gtest/gtest.h>

#include "core/database.h"
#include "map/board.h"
#include "support/map_run.h"

namespace {

using testing_support::Board;
using testing_support::ScriptedPlayer;

/// A hero who wins every fight of the first realm in a blow or two.
void Champion(core::GameState& s, int slot, int id) {
    core::Ally* hero = s.Hero(id);
    hero->Hp = 900;
    hero->MinDamage = hero->MaxDamage = 400;
    hero->Accuracy = 100;
    s.allies[static_cast<std::size_t>(slot)] = hero;
}

void ChooseInLobby(ScriptedPlayer& p, const std::string& map, const char* difficulty) {
    p.Tap("Door");
    p.Tap("Menus/Levels/Page1/Content/" + map + "/" + difficulty);
    // Opening the level selection saved the lobby's changes; a run starts once that is done.
    const core::DataBase& db = p.game().state().dataBase;
    p.WaitFor([&] { return db.lastAPICallIsOk && db.waitUntilAPICallIsMade; }, 10, "the save");
    p.Tap("Menus/Shop/Bag/Start");
    p.WaitForScene("Map", 5);
}

void BackToLobby(ScriptedPlayer& p) {
    p.Tap("Results/ContinueBtnLS");
    p.WaitFor([&] { return p.Shown("Results/BGLastScreen/Panel/BacktolobbyBtn"); }, 20, "the end of the run");
    p.Tap("Results/BGLastScreen/Panel/BacktolobbyBtn");
    p.WaitForScene("Lobby", 5);
}

TEST(MapRun, Map1IsPlayedFromTheLobbyToTheBossAndTheClearIsSaved) {
    ScriptedPlayer p;
    p.WaitForScene("Lobby", 10);
    core::GameState& s = p.game().state();
    Champion(s, 0, 1);
    ChooseInLobby(p, "Map1", "Normal");
    EXPECT_EQ(s.dataBase.mapID, 1);
    EXPECT_EQ(s.dataBase.difficulty, core::kEasy);  // "Normal" is the stored "Fácil"
    EXPECT_EQ(s.mapSelectedNum, 1);

    const map::Graph& g = *map::GraphOf(1);
    int fights = 0;
    for (int steps = 0; steps < 40; ++steps) {
        const int next = testing_support::NextOnMain(g, s.mapRun.btnMap);
        ASSERT_GE(next, 0);
        testing_support::StepOn(p, next);
        testing_support::Settle(p);
        if (!Board(p).FightDue()) continue;
        ++fights;
        testing_support::PlayFight(p);
        if (next == g.boss) break;
        // Back on the board, on the box of the fight, which is spent.
        p.Tap("Results/ContinueBtn");
        p.WaitForScene("Map", 5);
        EXPECT_EQ(s.mapRun.btnMap, next);
        EXPECT_EQ(s.mapRun.eventSlotsId[static_cast<std::size_t>(next)], core::BoxCode::Empty);
        EXPECT_FALSE(Board(p).FightDue());
    }
    ASSERT_EQ(s.mapRun.btnMap, g.boss);
    EXPECT_GE(fights, 3);  // two fight boxes, perhaps an ambush, and the boss
    BackToLobby(p);
    EXPECT_EQ(s.dataBase.levelCompleted[1], 1);
    p.WaitFor([&] { return !p.Shown("Saving") && s.dataBase.lastAPICallIsOk; }, 10, "the upload");

    p.Relaunch();
    p.WaitForScene("Lobby", 10);
    EXPECT_EQ(p.game().state().dataBase.levelCompleted[1], 1);
    // Map 2 is open now.
    p.Tap("Door");
    EXPECT_FALSE(p.Shown("Menus/Levels/Page1/Content/Map2/Lock"));
}

TEST(MapRun, APartyThatFallsEndsTheRunWithoutAClear) {
    ScriptedPlayer p;
    p.WaitForScene("Lobby", 10);
    core::GameState& s = p.game().state();
    core::Ally* hero = s.Hero(1);
    hero->Hp = 1;
    hero->MinDamage = hero->MaxDamage = 1;
    s.allies[0] = hero;
    ChooseInLobby(p, "Map1", "Nightmare");
    s.mapRun.eventSlotsId[1] = core::BoxCode::Fight;
    testing_support::StepOn(p, 1);
    ASSERT_TRUE(Board(p).FightDue());
    testing_support::PlayFight(p);
    ASSERT_TRUE(p.Shown("Results/ContinueBtnLS"));
    BackToLobby(p);
    EXPECT_EQ(s.dataBase.levelCompleted[1], 0);
    EXPECT_EQ(s.allies[0], hero);  // the fallen are back in their slots
    EXPECT_EQ(hero->Hp, 1);
    // What the lost run paid out is saved, and nothing more.
    const auto wallet = s.dataBase.currency;
    p.WaitFor([&] { return !p.Shown("Saving") && s.dataBase.lastAPICallIsOk; }, 10, "the upload");
    p.Relaunch();
    p.WaitForScene("Lobby", 10);
    EXPECT_EQ(p.game().state().dataBase.currency, wallet);
    EXPECT_EQ(p.game().state().dataBase.levelCompleted[1], 0);
}

TEST(MapRun, RunningAwayLosesThePurseKeepsTheFindsAndIsSaved) {
    ScriptedPlayer p;
    p.WaitForScene("Lobby", 10);
    core::GameState& s = p.game().state();
    Champion(s, 0, 1);
    ChooseInLobby(p, "Map1", "Hard");
    s.mapRun.eventSlotsId[1] = core::BoxCode::Item;
    testing_support::StepOn(p, 1);
    ASSERT_TRUE(p.Shown("Found"));
    // Nothing but the find's panel answers while it is open.
    EXPECT_THROW(p.Tap("RunAway"), testing_support::ScriptError);
    testing_support::Settle(p);
    const auto wallet = s.dataBase.currency;
    s.obtainedGold = 420;
    s.dataBase.experience = 300;
    s.allies[0]->Hp = 50;
    p.Tap("RunAway");
    ASSERT_TRUE(p.Shown("RunAwayPanel"));
    p.Tap("RunAwayPanel/Box/No");
    EXPECT_FALSE(p.Shown("RunAwayPanel"));
    p.Tap("RunAway");
    p.Tap("RunAwayPanel/Box/Yes");
    p.WaitForScene("Lobby", 5);
    EXPECT_EQ(s.obtainedGold, 0);
    EXPECT_EQ(s.dataBase.experience, 0);
    EXPECT_FALSE(s.bossBattle);
    EXPECT_EQ(s.allies[0]->Hp, 900);  // back to the hit points of the run's start
    EXPECT_EQ(s.dataBase.currency, wallet);
    EXPECT_EQ(s.dataBase.levelCompleted[1], 0);
    p.WaitFor([&] { return !p.Shown("Saving") && s.dataBase.lastAPICallIsOk; }, 10, "the upload");
    p.Relaunch();
    p.WaitForScene("Lobby", 10);
    EXPECT_EQ(p.game().state().dataBase.currency, wallet);
}

}  // namespace
