#include "core/run.h"
#include "support/results_stage.h"
#include "tour.h"

namespace tour {

using testing_support::ScriptedPlayer;

namespace {

void Lobby(ScriptedPlayer& p) { p.WaitForScene("Lobby", 10); }

/// A party of four in the middle of a run on `map`, with a few finds, its last combat fought.
combat::CombatResults& RunOn(ScriptedPlayer& p, int map, const char* difficulty, bool boss) {
    Lobby(p);
    core::GameState& s = p.game().state();
    const std::array<int, 4> party = {33, 4, 16, 59};
    for (std::size_t k = 0; k < party.size(); ++k) {
        s.dataBase.allySlotId[k + 1] = party[k];
        s.dataBase.alliesEquiped[k] = party[k];
        s.allies[k] = s.Hero(party[k]);
    }
    s.dataBase.allyLeader = 0;
    s.Hero(4)->Level = 9;
    s.Hero(4)->Experience = 800;
    s.Hero(16)->Level = 48;
    s.dataBase.difficulty = difficulty;
    s.mapSelectedNum = s.dataBase.mapID = map;
    s.bossBattle = boss;
    core::StartRun(s);
    s.dataBase.trashItems[2] = 3;
    s.dataBase.trashItems[6] = 1;
    s.dataBase.expItems[1] = 2;
    s.dataBase.expItems[8] = 1;
    s.dataBase.ascendItems[5] = 1;
    s.dataBase.experience = 2400;
    s.obtainedGold = 85;
    return testing_support::OpenResults(p);
}

/// The end-of-run screen after the boss of map 12 falls at "Normal".
combat::CombatResults& BossBeaten(ScriptedPlayer& p) {
    combat::CombatResults& r = RunOn(p, 12, core::kNormal, true);
    core::GameState& s = p.game().state();
    s.allies[3]->Hp = 0;  // hero 59 fell on the way
    s.dataBase.alliesDeadOnce[3] = true;
    s.allies[3] = nullptr;
    r.StartSequence(r.VictoryLS());
    p.Wait(3.2);
    p.Tap("Results/ContinueBtnLS");
    p.Wait(2.5);
    return r;
}

}  // namespace

std::vector<Stop> Stops() {
    return {
        {"inicio", [](ScriptedPlayer& p) { p.Wait(2); }},
        {"inicio-offline",
         [](ScriptedPlayer& p) {
             p.system().reachable = false;
             p.Relaunch();
             p.Wait(6);
         }},
        {"lobby", Lobby},
        {"lobby-options",
         [](ScriptedPlayer& p) {
             Lobby(p);
             p.Tap("Header/Options");
         }},
        {"lobby-credits",
         [](ScriptedPlayer& p) {
             Lobby(p);
             p.Tap("Header/Options");
             p.Tap("Menus/Options/Body/OpenCredits");
         }},
        {"lobby-patch-notes",
         [](ScriptedPlayer& p) {
             Lobby(p);
             p.Tap("Header/PatchNotes");
         }},
        {"lobby-rate",
         [](ScriptedPlayer& p) {
             p.game().state().dataBase.levelCompleted[1] = 7;
             p.game().state().dataBase.levelCompleted[2] = 7;
             Lobby(p);
         }},
        {"lobby-offline",
         [](ScriptedPlayer& p) {
             Lobby(p);
             p.system().reachable = false;
             p.Tap("Header/Options");
         }},
        {"game-victory",
         [](ScriptedPlayer& p) {
             combat::CombatResults& r = RunOn(p, 3, core::kNormal, false);
             r.StartSequence(r.Victory());
             p.Wait(3.5);
         }},
        {"game-victory-title",
         [](ScriptedPlayer& p) {
             combat::CombatResults& r = RunOn(p, 42, core::kHard, false);
             r.StartSequence(r.Victory());
             p.Wait(1);
         }},
        {"game-defeat",
         [](ScriptedPlayer& p) {
             combat::CombatResults& r = RunOn(p, 42, core::kNormal, false);
             r.StartSequence(r.Defeat());
             p.Wait(3.5);
         }},
        {"game-end-victory", [](ScriptedPlayer& p) { BossBeaten(p); }},
        {"game-end-defeat",
         [](ScriptedPlayer& p) {
             combat::CombatResults& r = RunOn(p, 25, core::kEasy, false);
             for (auto& a : p.game().state().allies) {
                 p.game().state().dataBase.alliesDeadOnce[&a - p.game().state().allies.data()] = a != nullptr;
                 a = nullptr;
             }
             r.StartSequence(r.Defeat());
             p.Wait(3.2);
             p.Tap("Results/ContinueBtnLS");
             p.Wait(2.5);
         }},
        {"game-end-long-list",
         [](ScriptedPlayer& p) {
             core::DataBase& db = p.game().state().dataBase;
             combat::CombatResults& r = RunOn(p, 70, core::kHard, true);
             for (std::size_t k = 0; k < 15; ++k) db.trashItems[k] = static_cast<int>(k % 3) + 1;
             for (std::size_t k = 0; k < 21; ++k) db.expItems[k] = 1;
             for (std::size_t k = 0; k < 21; k += 3) db.ascendItems[k] = 2;
             r.StartSequence(r.VictoryLS());
             p.Wait(3.2);
             p.Tap("Results/ContinueBtnLS");
             p.Wait(2.5);
             p.Drag("Results/BGLastScreen/Panel/Items/View", {0, -600});
             p.Wait(1);
         }},
        {"game-level-rewards",
         [](ScriptedPlayer& p) {
             BossBeaten(p);
             p.Tap("Results/BGLastScreen/Panel/Ally1/RewardsBtn");
             p.Wait(0.5);
         }},
    };
}

}  // namespace tour
