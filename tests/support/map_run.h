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
/// After a step, answers what the board asks: closes an item box's panel; in an event, once its
/// options show, takes option `option` and closes the result. Returns with the board idle, or
/// a fight due.
void Settle(ScriptedPlayer& p, int option = 2);
/// Plays the combat under way until its result offers the way on: on each hero's turn its first
/// spell on the first enemy it reaches.
void PlayFight(ScriptedPlayer& p, double timeout = 300);
/// The next box of the main path from `box`.
int NextOnMain(const map::Graph& g, int box);

}  // namespace testing_support
