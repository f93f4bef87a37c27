#include <gtest/gtest.h>

#include "core/heroes.h"
#include "core/maps.h"
#include "map/board.h"
#include "support/map_run.h"

namespace {

using testing_support::Board;
using testing_support::ScriptedPlayer;

constexpr std::array<int, 4> kParty = {1, 4, 9, 16};

/// A party of four at level 50 that also wins every fight in a blow or two: the campaign walks
/// the maps, it does not weigh the balance. The stats are raised again before each run, since the
/// end of a run writes them anew.
void Strengthen(core::GameState& s) {
    for (std::size_t k = 0; k < kParty.size(); ++k) {
        core::Ally* hero = s.Hero(kParty[k]);
        hero->Hp = 5000;
        hero->MinDamage = hero->MaxDamage = 5000;
        hero->Accuracy = 100;
        hero->Initiative = 100;
        s.allies[k] = hero;
    }
}

void MakeStrongSave(core::GameState& s) {
    core::DataBase& db = s.dataBase;
    for (std::size_t k = 0; k < kParty.size(); ++k) {
        core::AddHero(db, kParty[k]);
        db.alliesEquiped[k] = kParty[k];
        s.Hero(kParty[k])->Level = 50;
    }
    db.allyLeader = 0;
}

/// The page of the level selection that holds a map, 1 to 4.
int PageOf(int map) {
    if (map <= 20) return 1;
    if (map <= 43) return 2;
    if (map <= 66) return 3;
    return 4;
}

/// Answers what the lobby asks on coming back: the rating prompt is put off.
void AnswerTheLobby(ScriptedPlayer& p) {
    if (p.Shown("Rate")) p.Tap("Rate/Box/Later");
}

/// Through the door to the map's card, paging and scrolling as a player would, and on to the board.
void ChooseInLobby(ScriptedPlayer& p, int map, const char* difficulty) {
    AnswerTheLobby(p);
    p.Tap("Door");
    const std::string page = "Menus/Levels/Page" + std::to_string(PageOf(map));
    for (int turns = 0; turns < 4 && !p.Shown(page); ++turns) p.Tap("Menus/Levels/Header/Next");
    engine::Object& well = p.Find(page);
    engine::Object& card = p.Find(page + "/Content/Map" + std::to_string(map));
    const float range = well.Find("Content")->rect.h - well.rect.h;
    if (range > 0) {
        const float want = card.rect.y + card.rect.h / 2 - well.rect.h / 2;
        well.Get<engine::ScrollView>()->SetVerticalPosition(std::clamp(want / range, 0.f, 1.f));
        p.Frames(1);
    }
    p.Tap(page + "/Content/Map" + std::to_string(map) + "/" + difficulty);
    const core::DataBase& db = p.game().state().dataBase;
    p.WaitFor([&] { return db.lastAPICallIsOk && db.waitUntilAPICallIsMade; }, 10, "the save");
    p.Tap("Menus/Shop/Bag/Start");
    p.WaitForScene("Map", 5);
}

/// Walks the main path to the boss, fighting what stands on it and leaving every event as it is.
void WalkToTheBoss(ScriptedPlayer& p, int map) {
    core::GameState& s = p.game().state();
    const map::Graph& g = *map::GraphOf(map);
    for (int steps = 0; steps < 80; ++steps) {
        const int next = testing_support::NextOnMain(g, s.mapRun.btnMap);
        ASSERT_GE(next, 0) << "no way on from box " << s.mapRun.btnMap;
        testing_support::StepOn(p, next);
        testing_support::Settle(p);
        if (!Board(p).FightDue()) continue;
        testing_support::PlayFight(p);
        ASSERT_TRUE(p.Shown(next == g.boss ? "Results/ContinueBtnLS" : "Results/ContinueBtn")) << "box " << next;
        if (next == g.boss) return;
        p.Tap("Results/ContinueBtn");
        p.WaitForScene("Map", 5);
    }
    FAIL() << "the boss was not reached";
}

void BackToLobby(ScriptedPlayer& p) {
    p.Tap("Results/ContinueBtnLS");
    p.WaitFor([&] { return p.Shown("Results/BGLastScreen/Panel/BacktolobbyBtn"); }, 20, "the end of the run");
    p.Tap("Results/BGLastScreen/Panel/BacktolobbyBtn");
    p.WaitForScene("Lobby", 5);
}

struct Pass {
    const char* button;
    core::Difficulty difficulty;
};

class Campaign : public ::testing::TestWithParam<Pass> {};
INSTANTIATE_TEST_SUITE_P(Game, Campaign,
                         ::testing::Values(Pass{"Normal", core::Difficulty::Easy},
                                           Pass{"Hard", core::Difficulty::Normal},
                                           Pass{"Nightmare", core::Difficulty::Hard}),
                         [](const auto& pass) { return std::string(pass.param.button); });

// From a save with a strong party, every map in turn, each from the lobby's door to its boss and
// back; each clear opens the next map and is in the saved record after a relaunch.
TEST_P(Campaign, EveryMapFromTheDoorToItsBossAndBack) {
    const std::uint64_t seed = 1000 + static_cast<std::uint64_t>(GetParam().difficulty);
    SCOPED_TRACE("seed " + std::to_string(seed));
    ScriptedPlayer p({.seed = seed});
    p.WaitForScene("Lobby", 10);
    MakeStrongSave(p.game().state());
    for (int map = 1; map <= core::kMapCount; ++map) {
        SCOPED_TRACE("map " + std::to_string(map));
        core::GameState& s = p.game().state();
        Strengthen(s);
        ChooseInLobby(p, map, GetParam().button);
        WalkToTheBoss(p, map);
        if (HasFatalFailure()) return;
        BackToLobby(p);
        const auto cleared = core::Cleared::FromCode(s.dataBase.levelCompleted[static_cast<std::size_t>(map)]);
        ASSERT_TRUE(cleared && cleared->Has(GetParam().difficulty));
    }
    const auto done = p.game().state().dataBase.levelCompleted;
    p.WaitFor([&] { return !p.Shown("Saving") && p.game().state().dataBase.lastAPICallIsOk; }, 10, "the upload");
    p.Relaunch();
    p.WaitForScene("Lobby", 10);
    EXPECT_EQ(p.game().state().dataBase.levelCompleted, done);
}

}  // namespace
