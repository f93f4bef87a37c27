#pragma once

#include <string>
#include <vector>

#include "map/map_behaviour.h"
#include "support/scripted_player.h"

namespace testing_support {

/// From the lobby, fills the party with these heroes and starts a run of `map` at `difficulty` as
/// a press in the level selection and its start button do; waits for the board.
void EnterMap(ScriptedPlayer& p, int map, const std::string& difficulty, const std::vector<int>& heroes = {1});
/// The board controller of the map scene.
map::MapBehaviour& Board(ScriptedPlayer& p);
/// Drags a long board so that box `n` is in the middle of its view.
void ShowBox(ScriptedPlayer& p, int n);
/// Taps box `n` of the board, dragging it into view first.
void StepOn(ScriptedPlayer& p, int n);

}  // namespace testing_support
