// The quest board: its menu with marks and locks, a page of the list, a story quest in each of
// its states, the daily quest, and a seasonal page.
#include "core/quests.h"
#include "tour.h"

namespace tour {

using testing_support::ScriptedPlayer;

namespace {

void Board(ScriptedPlayer& p) {
    p.WaitForScene("Lobby", 10);
    auto& db = p.game().state().dataBase;
    db.questInt[1] = 7;
    db.questCompleted[5] = static_cast<int>(core::QuestState::GoalMet);
    db.questCompleted[2] = static_cast<int>(core::QuestState::Rewarded);
    db.questCompleted[3] = static_cast<int>(core::QuestState::Active);
    db.dqid = 25;
    db.dqint = 1;
    db.dqc = static_cast<int>(core::QuestState::GoalMet);
    db.levelCompleted[20] = 1;
    // The board's pages, locks and marks are set as the lobby loads.
    p.Tap("Home");
    p.Wait(1);
    p.Relaunch();
    p.WaitForScene("Lobby", 10);
    p.Tap("Clearing/QuestBoard");
}

void Quest(ScriptedPlayer& p, int page, int num) {
    Board(p);
    p.Tap("Menus/QuestBoard/Front/Page" + std::to_string(page));
    p.Tap("Menus/QuestBoard/List/Well/Page" + std::to_string(page) + "/Quests/Quest" + std::to_string(num));
}

}  // namespace

std::vector<Stop> QuestStops() {
    std::vector<Stop> stops;
    stops.push_back({"quests", [](ScriptedPlayer& p) { Board(p); }});
    stops.push_back({"quests-page", [](ScriptedPlayer& p) {
                         Board(p);
                         p.Tap("Menus/QuestBoard/Front/Page0");
                     }});
    stops.push_back({"quests-accept", [](ScriptedPlayer& p) { Quest(p, 0, 1); }});
    stops.push_back({"quests-active", [](ScriptedPlayer& p) { Quest(p, 0, 3); }});
    stops.push_back({"quests-reward", [](ScriptedPlayer& p) { Quest(p, 0, 5); }});
    stops.push_back({"quests-rewarded", [](ScriptedPlayer& p) { Quest(p, 0, 2); }});
    stops.push_back({"quests-realm2", [](ScriptedPlayer& p) { Quest(p, 2, 29); }});
    stops.push_back({"quests-halloween", [](ScriptedPlayer& p) { Quest(p, 7, 57); }});
    stops.push_back({"quests-daily", [](ScriptedPlayer& p) {
                         Board(p);
                         p.Tap("Menus/QuestBoard/Front/Daily");
                     }});
    // The vendor's chest: waiting, its reward, and opened.
    stops.push_back({"chest", [](ScriptedPlayer& p) {
                         p.WaitForScene("Lobby", 10);
                         p.Tap("Clearing/Vendor");
                     }});
    stops.push_back({"chest-reward", [](ScriptedPlayer& p) {
                         p.WaitForScene("Lobby", 10);
                         p.game().state().dataBase.questInt[0] = 95;
                         p.game().state().dataBase.questInt[99] = 4;
                         p.Tap("Clearing/Vendor");
                         p.Tap("Menus/Vendor/Chest");
                     }});
    stops.push_back({"chest-opened", [](ScriptedPlayer& p) {
                         p.WaitForScene("Lobby", 10);
                         p.game().state().dataBase.questInt[0] = 80;
                         p.game().state().dataBase.questInt[99] = 1;
                         p.Tap("Clearing/Vendor");
                         p.Tap("Menus/Vendor/Chest");
                         p.Tap("Menus/Vendor/Reward/Box/Accept");
                     }});
    return stops;
}

}  // namespace tour
