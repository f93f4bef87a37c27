#pragma once

#include "core/game_state.h"
#include "support/scripted_player.h"

namespace testing_support {

// Saves at three stages of the game, as a player could have them; a new save is the game's own.

/// Some heroes at middling levels, a realm cleared, a purse of each kind.
void Middling(core::GameState& s);
/// Every hero at the top, every map cleared at every difficulty, a full wallet.
void Finished(core::GameState& s);
/// Writes the lobby's state as the saved record and starts the game again on it.
void SaveAndRelaunch(ScriptedPlayer& p);

}  // namespace testing_support
