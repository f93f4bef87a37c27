#include "tour.h"

namespace tour {

using testing_support::ScriptedPlayer;

std::vector<Stop> Stops() {
    return {
        {"welcome", [](ScriptedPlayer& p) { p.WaitForScene("Inicio"); }},
        {"welcome-pressed",
         [](ScriptedPlayer& p) {
             p.WaitForScene("Inicio");
             p.Tap("Press");
             p.Tap("Press");
         }},
    };
}

}  // namespace tour
