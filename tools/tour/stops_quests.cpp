// The quest board: its menu with marks and locks, a page of the list, a story quest in each of
// its states, the daily quest, and a seasonal page.
#include "core/game_state.h"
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
    db.levelCompleted[40] = 1;
    db.levelCompleted[63] = 1;
    for (int opener : {18, 43, 82}) db.questCompleted[static_cast<std::size_t>(opener)] = 3;
    db.questInt[83] = 4;  // unlocked by its map event, three tusks found
    // The board's pages, locks and marks are set as the lobby loads.
    p.Tap("Home");
    p.Wait(1);
    p.Relaunch();
    p.WaitForScene("Lobby", 10);
    p.Tap("Clearing/QuestBoard");
}

/// A collection of heroes, and the five offers of a day in each state; one of them under way with
/// two of the heroes away, and the result of another won.
void Expeditions(ScriptedPlayer& p, bool underWay = true, bool open = true) {
    p.WaitForScene("Lobby", 10);
    core::GameState& s = p.game().state();
    const std::array<int, 8> heroes = {1, 4, 9, 16, 33, 59, 21, 70};
    for (std::size_t k = 0; k < heroes.size(); ++k) s.dataBase.allySlotId[k] = heroes[k];
    s.dataBase.explorationController = {"003-02-000-incomplete", "018-02-075-inprogress", "031-00-085-reward",
                                        "034-00-010-failed", "050-00-100-done"};
    if (!underWay) s.dataBase.explorationController[1] = "018-00-075-reward";
    s.Hero(4)->Exhausted = true;
    s.Hero(16)->Exhausted = true;
    s.expeditionWins[2] = s.dataBase.explorationController[2];
    p.Tap("Clearing/QuestBoard");
    if (open) p.Tap("Menus/QuestBoard/Front/Expeditions");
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
    // Every page, with its first quest open.
    for (const auto& [page, num] : std::initializer_list<std::pair<int, int>>{
             {1, 19}, {2, 29}, {3, 44}, {4, 68}, {5, 100}, {6, 108}, {7, 57}, {8, 86}})
        stops.push_back(
            {"quests-page" + std::to_string(page), [page, num](ScriptedPlayer& p) { Quest(p, page, num); }});
    stops.push_back({"quests-daily", [](ScriptedPlayer& p) {
                         Board(p);
                         p.Tap("Menus/QuestBoard/Front/Daily");
                     }});
    // The expeditions: the five offers in every state, and an offer's panel in each of them.
    stops.push_back({"expeditions-alert", [](ScriptedPlayer& p) { Expeditions(p, true, false); }});
    stops.push_back({"expeditions", [](ScriptedPlayer& p) { Expeditions(p); }});
    // A training for a class that none of the player's heroes has.
    stops.push_back({"expedition-no-hero", [](ScriptedPlayer& p) {
                         Expeditions(p, false);
                         p.game().state().dataBase.explorationController[0] = "011-02-000-incomplete";
                         for (int& id : p.game().state().dataBase.allySlotId)
                             if (id != 0 && p.game().state().Hero(id)->Class == core::HeroClass::WIS) id = 0;
                         p.Tap("Menus/QuestBoard/Expeditions/Offers/Offer0");
                     }});
    // An offer opened while another expedition is away: no start, and the reason in its place.
    stops.push_back({"expedition-busy", [](ScriptedPlayer& p) {
                         Expeditions(p, true);
                         p.Tap("Menus/QuestBoard/Expeditions/Offers/Offer0");
                     }});
    for (const auto& [name, slot] : std::initializer_list<std::pair<const char*, int>>{{"expedition-party", 0},
                                                                                       {"expedition-underway", 1},
                                                                                       {"expedition-won", 2},
                                                                                       {"expedition-lost", 3},
                                                                                       {"expedition-done", 4}})
        stops.push_back({name, [slot](ScriptedPlayer& p) {
                             Expeditions(p, slot != 0);
                             p.Tap("Menus/QuestBoard/Expeditions/Offers/Offer" + std::to_string(slot));
                             if (slot == 0) {
                                 p.Tap("Menus/QuestBoard/Expeditions/Info/Box/Party/Well/Picker/Cells/Cell0");
                                 p.Tap("Menus/QuestBoard/Expeditions/Info/Box/Party/Slot2");
                                 p.Tap("Menus/QuestBoard/Expeditions/Info/Box/Party/Well/Picker/Cells/Cell2");
                             }
                         }});
    // What a reward is, at a tap on it, and what came at Collect.
    stops.push_back({"expedition-reward-card", [](ScriptedPlayer& p) {
                         Expeditions(p, true);
                         p.Tap("Menus/QuestBoard/Expeditions/Offers/Offer2");
                         p.Tap("Menus/QuestBoard/Expeditions/Info/Box/Reward");
                     }});
    stops.push_back({"expedition-collected", [](ScriptedPlayer& p) {
                         Expeditions(p, true);
                         p.Tap("Menus/QuestBoard/Expeditions/Offers/Offer2");
                         p.Tap("Menus/QuestBoard/Expeditions/Info/Box/Collect");
                     }});
    stops.push_back({"expeditions-empty", [](ScriptedPlayer& p) {
                         p.WaitForScene("Lobby", 10);
                         auto& records = p.game().state().dataBase.explorationController;
                         records = {"003-02-000-incomplete", "garbage", "", "070-05-000-incomplete", "040-05-100-lost"};
                         p.Tap("Clearing/QuestBoard");
                         p.Tap("Menus/QuestBoard/Front/Expeditions");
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
