#pragma once

#include "core/game_state.h"
#include "engine/scene.h"

namespace map {

/// Builds the "Map" scene for the run's map: its scenery, the one board it is walked on, the
/// party and the panels, with the board controller and the map's own controls. A due fight goes
/// to the combat scene "Game" through the enemy slots and `GameState::bossBattle`; that scene loads
/// "Map" again after an ordinary victory, and "Lobby" at the end of the run.
void BuildMapScene(engine::Scene& scene, core::GameState& state);

}  // namespace map
