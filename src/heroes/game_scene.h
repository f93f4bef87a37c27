#pragma once

#include "combat/outcome.h"
#include "core/game_state.h"
#include "engine/scene.h"

namespace heroes {

/// Builds the combat scene "Game" for the fighters in the party and enemy slots: the screen, the
/// turn loop, the enemy side, the HUD and the heroes' side, with the buttons bound to them.
void BuildGameScene(engine::Scene& scene, core::GameState& state, combat::CombatOutcome& outcome,
                    combat::QuestTracker& quests);

}  // namespace heroes
