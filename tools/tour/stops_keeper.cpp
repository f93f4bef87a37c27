// The hero keeper, with a new player's collection and with a full one.
#include "support/collections.h"
#include "tour.h"

namespace tour {

using testing_support::ScriptedPlayer;

namespace {

void New(ScriptedPlayer& p) { p.WaitForScene("Lobby", 10); }

void Full(ScriptedPlayer& p) {
    testing_support::GiveFullCollection(p.game().state());
    p.WaitForScene("Lobby", 10);
}

void Open(ScriptedPlayer& p) { p.Tap("Clearing/Keeper"); }

}  // namespace

std::vector<Stop> KeeperStops() {
    std::vector<Stop> stops;
    stops.push_back({"keeper-new", [](ScriptedPlayer& p) {
                         New(p);
                         Open(p);
                     }});
    stops.push_back({"keeper-info-new", [](ScriptedPlayer& p) {
                         New(p);
                         Open(p);
                         p.Tap("Menus/Keeper/Grid/Cells/Cell0");
                     }});
    stops.push_back({"keeper-full", [](ScriptedPlayer& p) {
                         Full(p);
                         Open(p);
                     }});
    stops.push_back({"keeper-sort", [](ScriptedPlayer& p) {
                         Full(p);
                         Open(p);
                         p.Tap("Menus/Keeper/Heroes/Sort");
                     }});
    stops.push_back({"keeper-sorted-tier-info", [](ScriptedPlayer& p) {
                         Full(p);
                         Open(p);
                         p.Tap("Menus/Keeper/Heroes/Sort");
                         p.Tap("Menus/Keeper/Sort/Tier");
                         p.Tap("Menus/Keeper/Sort/Close");
                         p.Tap("Menus/Keeper/Grid/Cells/Cell0");
                     }});
    return stops;
}

}  // namespace tour
