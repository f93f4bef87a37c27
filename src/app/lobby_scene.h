#pragma once

#include "app/settings.h"
#include "core/game_state.h"
#include "engine/scene.h"

namespace app {

class APIManager;
class ButtonsManager;

/// The parts of a built lobby that the application reaches from outside, e.g. to close.
struct Lobby {
    APIManager* api = nullptr;
    ButtonsManager* buttons = nullptr;
};

/// Builds "Lobby": the clearing at the sacred tree, its header and its menus.
Lobby BuildLobby(engine::Scene& scene, core::GameState& state, const Settings& settings);

}  // namespace app
