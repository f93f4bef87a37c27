#include "core/database.h"
#include "support/map_run.h"
#include "tour.h"

namespace tour {

using testing_support::ScriptedPlayer;

namespace {

const std::vector<int> kParty = {1, 5, 9, 13};

void Lobby(ScriptedPlayer& p) { p.WaitForScene("Lobby", 10); }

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
             for (int id = 1; id <= 24; ++id) done[static_cast<std::size_t>(id)] = id % 8;
             done[41] = 7;
             p.game().state().dataBase.questCompleted[149] = 2;  // the rating prompt was answered
             Levels(p);
             p.Tap("Menus/Levels/Header/Next");
         }},
        {"levels-winter",
         [](ScriptedPlayer& p) {
             Levels(p);
             p.Tap("Menus/Levels/Header/Next");
             p.Tap("Menus/Levels/Header/Next");
         }},
        {"levels-chosen",
         [](ScriptedPlayer& p) {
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
    for (const Board& b : kBoards) {
        const int map = b.map;
        stops.push_back(
            {b.name, [map](ScriptedPlayer& p) { testing_support::EnterMap(p, map, core::kNormal, kParty); }});
    }
    return stops;
}

}  // namespace tour
