/*
 * Lists the stops for the level pages, the map's events and panels, and the boards themselves. The
 * map stops enter a map directly with a fixed party instead of walking there from the lobby. Where
 * chance decides, OnBox and Event queue the draws beforehand, so the same event, find or trap
 * comes up again. MapStops joins three groups: level pages, panels, and one stop per row of
 * kBoards.
 */
#include "core/database.h"
#include "support/map_run.h"
#include "tour.h"

namespace tour {

using testing_support::ScriptedPlayer;

namespace {

const std::vector<int> kParty = {1, 5, 9, 13};

void Lobby(ScriptedPlayer& p) { p.WaitForScene("Lobby", 10); }

/// A run of `map` whose box 1 holds `code`; stepping on it draws `draws` first.
void OnBox(ScriptedPlayer& p, int map, core::BoxCode code, std::initializer_list<int> draws,
           const char* difficulty = core::kNormal) {
    // The order matters: entering sets up the run, so the box can be rewritten only afterwards,
    // and queueing the draws after it keeps them from being used up by the entry. Stepping comes
    // last and takes them in turn.
    testing_support::EnterMap(p, map, difficulty, kParty);
    p.game().state().mapRun.eventSlotsId[1] = code;
    rolls->Queue(draws);
    testing_support::StepOn(p, 1);
}

/// An event opened by a box; `roll` picks it.
void Event(ScriptedPlayer& p, int map, int roll) {
    // Two draws are queued because a mystery box takes one before the one that picks the event.
    // The wait for the second option makes sure the event is open before a caller taps it.
    OnBox(p, map, core::BoxCode::Mystery, {10, roll});
    p.WaitFor([&] { return p.Shown("Event/Option2"); }, 2, "the event");
}

void Levels(ScriptedPlayer& p) {
    Lobby(p);
    p.Tap("Door");
}

/// A map of each of the fourteen boards, in layout order, mountain and ruins.
struct Board {
    const char* name;
    int map;
};
constexpr Board kBoards[] = {
    {"map-s01-mountain", 2},  {"map-s02", 4},           {"map-s03", 5},        {"map-s04-mountain", 1}, {"map-s05", 3},
    {"map-m01-mountain", 10}, {"map-m02-mountain", 11}, {"map-m03", 14},       {"map-m04", 12},         {"map-m05", 13},
    {"map-s01-ruins", 22},    {"map-s04-ruins", 21},    {"map-m01-ruins", 30}, {"map-m02-ruins", 31},
};

}  // namespace

std::vector<Stop> MapStops() {
    std::vector<Stop> stops = {
        {"levels", Levels},
        {"levels-halloween",
         [](ScriptedPlayer& p) {
             auto& done = p.game().state().dataBase.levelCompleted;
             // The values run 1 to 7 and then 0, so maps 8, 16 and 24 stay at 0 and the page shows
             // a mixture of states.
             for (int id = 1; id <= 24; ++id) done[static_cast<std::size_t>(id)] = id % 8;
             done[41] = 7;
             p.game().state().dataBase.questCompleted[149] = 2;  // the rating prompt was answered
             Levels(p);
             p.Tap("Menus/Levels/Header/Next");
         }},
        {"levels-winter",
         [](ScriptedPlayer& p) {
             Levels(p);
             // One tap on Next leads to the Halloween page, and a second one to winter.
             p.Tap("Menus/Levels/Header/Next");
             p.Tap("Menus/Levels/Header/Next");
         }},
        {"levels-chosen",
         [](ScriptedPlayer& p) {
             // A hero is put in the party before the level is chosen. The stop levels-no-hero
             // leaves this out, and so shows what the choice does without one.
             p.game().state().allies[0] = p.game().state().Hero(1);
             Levels(p);
             p.Tap("Menus/Levels/Page1/Content/Map1/Hard");
         }},
        {"levels-no-hero",
         [](ScriptedPlayer& p) {
             Levels(p);
             p.Tap("Menus/Levels/Page1/Content/Map1/Normal");
         }},
    };
    const std::vector<Stop> panels = {
        {"map-event", [](ScriptedPlayer& p) { Event(p, 3, 60); }},
        {"map-event-result",
         [](ScriptedPlayer& p) {
             Event(p, 3, 60);
             // Queued once the event is open, so that this draw decides the outcome of the option
             // and is not taken by the opening.
             rolls->Queue({50});
             p.Tap("Event/Option1");
         }},
        {"map-event-greyed", [](ScriptedPlayer& p) { Event(p, 3, 0); }},
        {"map-event-long",
         [](ScriptedPlayer& p) {
             // The quest mark is written before the map is entered, so the event finds it when it
             // is built.
             p.game().state().dataBase.questCompleted[64] = 1;
             Event(p, 41, 35);
         }},
        {"map-event-winter", [](ScriptedPlayer& p) { Event(p, 64, 60); }},
        {"map-event-river", [](ScriptedPlayer& p) { Event(p, 70, 90); }},
        {"map-found",
         [](ScriptedPlayer& p) {
             OnBox(p, 3, core::BoxCode::Item, {30, 10, 80, 50});
         }},
        {"map-fight", [](ScriptedPlayer& p) { OnBox(p, 3, core::BoxCode::Fight, {}); }},
        // A trap as it springs: the roll that fails to spare the party, then each hero's damage.
        {"map-trap",
         [](ScriptedPlayer& p) {
             OnBox(p, 3, core::BoxCode::Trap, {50, 5, 6, 4, 7});
         }},
        {"map-run-away",
         [](ScriptedPlayer& p) {
             testing_support::EnterMap(p, 3, core::kNormal, kParty);
             p.Tap("RunAway");
         }},
        {"map-inventory",
         [](ScriptedPlayer& p) {
             testing_support::EnterMap(p, 65, core::kHard, kParty);
             core::GameState& s = p.game().state();
             // The finds are written after entering the map, so the entry cannot clear them, and
             // before the panel that lists them is opened.
             s.obtainedGold = 1250;
             s.obtainedSpecialEvents = 3;
             s.dataBase.trashItems[12] = 2;
             s.dataBase.trashItems[13] = 1;
             s.dataBase.expItems[4] = 1;
             s.dataBase.expItems[9] = 2;
             s.dataBase.expItems[23] = 1;
             s.dataBase.ascendItems[3] = 1;
             s.dataBase.ascendItems[20] = 2;
             p.Tap("Inventory");
         }},
        {"map-inventory-card",
         [](ScriptedPlayer& p) {
             // A press on a treasure names it.
             testing_support::EnterMap(p, 3, core::kHard, kParty);
             p.game().state().dataBase.trashItems[12] = 2;
             p.Tap("Inventory");
             p.Tap("InventoryPanel/Box/Lists/Content/Treasure0");
         }},
        {"map-inventory-empty",
         [](ScriptedPlayer& p) {
             testing_support::EnterMap(p, 3, core::kNormal, kParty);
             p.Tap("Inventory");
         }},
        {"map-halloween", [](ScriptedPlayer& p) { testing_support::EnterMap(p, 42, core::kNormal, kParty); }},
        {"map-winter", [](ScriptedPlayer& p) { testing_support::EnterMap(p, 65, core::kNormal, kParty); }},
        // A party of two leaves two slots of the panel empty.
        {"map-two-heroes",
         [](ScriptedPlayer& p) {
             testing_support::EnterMap(p, 5, core::kHard, {1, 5});
         }},
    };
    // The elements of an initializer list or a const vector cannot be moved from, so the stops are
    // copied across.
    for (const Stop& s : panels) stops.push_back(s);
    for (const Board& b : kBoards) {
        // The stop runs long after this loop has ended, so the lambda captures the number by value
        // and holds no reference to the loop's variables.
        const int map = b.map;
        stops.push_back(
            {b.name, [map](ScriptedPlayer& p) { testing_support::EnterMap(p, map, core::kNormal, kParty); }});
    }
    return stops;
}

}  // namespace tour
