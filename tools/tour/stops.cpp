#include "support/map_run.h"
#include "tour.h"

namespace tour {

using testing_support::ScriptedPlayer;

namespace {

void Lobby(ScriptedPlayer& p) { p.WaitForScene("Lobby", 10); }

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
        {"map-s04",
         [](ScriptedPlayer& p) {
             testing_support::EnterMap(p, 1, "Normal", {1, 5, 9, 13});
         }},
    };
}

}  // namespace tour
