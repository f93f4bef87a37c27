#pragma once

#include "combat/results.h"
#include "support/scripted_player.h"

namespace testing_support {

/// The end of a combat on a stage of its own, for tests and the tour until the combat scene shows
/// it: the map's combat scenery, the party standing, and the result screens over them. The scene
/// is named "Results"; it counts as a combat scene for the quests and the lobby's upload.
combat::CombatResults& OpenResults(ScriptedPlayer& player);

}  // namespace testing_support
