#include "tour.h"

namespace tour {

using testing_support::ScriptedPlayer;

namespace {

void Lobby(ScriptedPlayer& p) { p.WaitForScene("Lobby", 10); }

}  // namespace

std::vector<Stop> Stops() {
    std::vector<Stop> stops = {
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
    };
    for (Stop& s : PartyStops()) stops.push_back(std::move(s));
    return stops;
}

}  // namespace tour
