#include "combat/turn_behaviour.h"
#include "support/combat.h"
#include "tour.h"

namespace tour {

using testing_support::ScriptedPlayer;

namespace {

const testing_support::Lineup kFight{.heroes = {1, 9, 5, 13}, .enemies = {1, 5, 10, 3}, .items = {{3, 2}, {13, 1}}};

void CombatStart(ScriptedPlayer& p) {
    testing_support::StartCombat(p, kFight);
    testing_support::WaitForFirstRound(p);
}

}  // namespace

std::vector<Stop> Stops() {
    return {
        {"welcome", [](ScriptedPlayer& p) { p.WaitForScene("Inicio"); }},
        {"welcome-pressed",
         [](ScriptedPlayer& p) {
             p.WaitForScene("Inicio");
             p.Tap("Press");
             p.Tap("Press");
         }},
        {"combat-start", CombatStart},
    };
}

}  // namespace tour
