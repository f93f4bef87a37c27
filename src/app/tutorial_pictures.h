#pragma once

#include "core/game_state.h"
#include "engine/object.h"

namespace app {

/// The tutorial's pictures of a map run and of a combat, drawn by those scenes' own builders
/// with the player's party, so that they look as the first run will. Each fills `root`.
void DrawMapPicture(engine::Object& root, const core::GameState& state);
void DrawCombatPicture(engine::Object& root, const core::GameState& state);

}  // namespace app
