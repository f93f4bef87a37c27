#include "combat/turn_behaviour.h"
#include "support/combat.h"
#include "tour.h"

namespace tour {

using testing_support::ScriptedPlayer;

namespace {

void Lobby(ScriptedPlayer& p) { p.WaitForScene("Lobby", 10); }

const testing_support::Lineup kFight{.heroes = {1, 9, 5, 13}, .enemies = {1, 5, 10, 3}, .items = {{3, 2}, {13, 1}}};

void CombatStart(ScriptedPlayer& p) {
    testing_support::StartCombat(p, kFight);
    testing_support::WaitForFirstRound(p);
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
        {"combat-start", CombatStart},
    };
}

}  // namespace tour
