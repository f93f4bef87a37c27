#include "tour.h"

namespace tour {

using testing_support::ScriptedPlayer;

std::vector<Stop> Stops() {
    return {
        {"inicio", [](ScriptedPlayer& p) { p.Wait(5); }},
    };
}

}  // namespace tour
