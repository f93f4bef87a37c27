#pragma once

#include <SDL2/SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "support/scripted_player.h"
#include "support/scripted_random.h"

namespace tour {

/// A screen worth a picture, and how a player gets there from a fresh launch.
struct Stop {
    std::string name;
    std::function<void(testing_support::ScriptedPlayer&)> reach;
    /// Real-number rolls the game draws first, such as a summon's, for a screen that needs luck.
    std::vector<float> rolls = {};
    /// The first-run tutorial starts by itself, as for a new player.
    bool tutorial = false;
    /// Built with a store page, as the rating prompt needs.
    bool storePage = false;
};

/// The random numbers of the stop being reached, seeded as ever; a stop may queue the rolls that
/// bring up what it shows.
extern testing_support::ScriptedRandom* rolls;

/// Every screen and pop-up of the game, in the order a player meets them.
std::vector<Stop> Stops();
/// The party menu, the altar, the shop and the wallet, with a new and a full collection.
std::vector<Stop> PartyStops();
/// Those of the start-up, the lobby's shell and the combat; and those of the level selection
/// and the map run.
std::vector<Stop> GameStops();
std::vector<Stop> MapStops();
std::vector<Stop> QuestStops();
/// The hero keeper, with a new and a full collection.
std::vector<Stop> KeeperStops();
/// Every step of the first-run tutorial.
std::vector<Stop> TutorialStops();

/// A contact sheet: pictures laid out on one canvas with their names under them.
struct Sheet {
    std::string name;
    std::function<void(engine::Object& root)> build;
};

/// Draws the current scene onto the tour's picture, over a backdrop of one colour.
using Draw = std::function<void(engine::Color backdrop)>;
/// In a fight: each figure that runs off the screen, or that lies over a face, a bar or a status
/// icon of a fighter drawn before it. Draws each figure alone, and leaves the scene as it was.
std::vector<std::string> FigureFaults(engine::Engine& engine, const Draw& draw, SDL_Surface* surface);

/// Sheets of the icons, effects and places.
std::vector<Sheet> WorldSheets();

/// Sheets of the fighters: heroes, enemies, their motions and auras.
std::vector<Sheet> FigureSheets();

}  // namespace tour
