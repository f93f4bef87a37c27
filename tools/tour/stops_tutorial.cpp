// The first-run tutorial, step by step, as a new player meets it.
#include <cstdio>

#include "lobby/tutorial/tutorial.h"
#include "tour.h"

namespace tour {

using testing_support::ScriptedPlayer;

namespace {

void Reveal(ScriptedPlayer& p) {
    p.Tap("SummonScene/Reveal");
    p.WaitFor([&] { return p.Shown("SummonScene/Close"); }, 10, "the reveal");
}

/// Taps on until step `last` has run; the free summons are revealed and closed on the way.
void PlayTo(ScriptedPlayer& p, int last) {
    p.WaitForScene("Lobby", 10);
    auto& tutorial = *p.Find("Tutorial").Get<lobby::TutorialManager>();
    while (tutorial.Counter() <= last) {
        if (p.Shown("SummonScene")) {
            Reveal(p);
            p.Tap("SummonScene/Close");
        }
        p.Tap("Tutorial/Step");
    }
    if (p.Shown("SummonScene")) {
        Reveal(p);
        p.Tap("SummonScene/Close");
    }
    p.Wait(0.5);
}

}  // namespace

std::vector<Stop> TutorialStops() {
    std::vector<Stop> stops;
    for (int step = 0; step < lobby::kTutorialSteps - 1; ++step) {
        char name[32];
        std::snprintf(name, sizeof name, "tutorial-%02d", step);
        stops.push_back({.name = name, .reach = [step](ScriptedPlayer& p) { PlayTo(p, step); }, .tutorial = true});
    }
    // The free summons lie over the tutorial until the player has seen them.
    stops.push_back({.name = "tutorial-17-summons",
                     .reach =
                         [](ScriptedPlayer& p) {
                             PlayTo(p, 16);
                             p.Tap("Tutorial/Step");
                             Reveal(p);
                             p.Wait(2);
                         },
                     .tutorial = true});
    return stops;
}

}  // namespace tour
