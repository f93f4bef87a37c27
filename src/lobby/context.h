#pragma once

#include <functional>
#include <string>

#include "base/text.h"
#include "core/game_state.h"
#include "engine/object.h"

/// The lobby's screens: one folder a screen, each built into the lobby scene from a Context.
namespace lobby {

/// Menu numbers of the lobby.
enum Menu : int {
    kParty = 0,
    kKeeper = 1,
    kAltar = 2,
    kWallet = 3,
    kOptions = 4,
    kVendor = 5,
    kShop = 6,
    kLevels = 7,
    kQuestBoard = 8,
    kPatchNotes = 9,
};

/// What a screen is given to build itself: where to put its objects, the state, and the few
/// things of the lobby's shell it calls. The shell lives above the screens and so is reached
/// only through these.
struct Context {
    engine::Object& root;   // the scene's root, for pop-ups over everything
    engine::Object& menus;  // the parent of every menu
    core::GameState& state;
    std::function<void()> upload;           // the upload on demand
    std::function<void(int)> openMenu;      // by menu number, refused offline
    std::function<void(int)> closeMenu;     // with its close side effects
    std::function<void()> refreshCounters;  // the header's gold and stones
    /// Shows the item shop over the level selection, which stays open beneath it.
    std::function<void()> openShop;
    /// Starts the run that the level selection has chosen; the shop's start button calls it.
    std::function<void()> startRun;
    /// Raises the quest board's alert: a screen has found a quest's goal met.
    std::function<void()> alertQuestBoard;
    /// Redraws every hero grid from the inventory, after a hero has joined it.
    std::function<void()> refreshHeroGrids;
    /// Starts a run of a map at a difficulty, stored as its word, and loads the map.
    std::function<void(int, std::string)> changeScene;
};

/// A menu's frame: full screen, a panel with its title plate and a close button that closes
/// menu `number`. The screen fills the panel. Hidden until opened.
engine::Object& MenuFrame(const Context& context, const char* name, int number, base::Text title);

}  // namespace lobby
