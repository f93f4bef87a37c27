#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/growth.h"
#include "core/loot.h"

namespace core {

struct GameState;

/// A map run's beginning and end, as the map, the end-of-run screen and running away share them.

/// A new run's start, made by the map when it is entered from the lobby: fresh loot counters,
/// no experience and no run modifiers, each party hero's hit points and id recorded by slot,
/// then the leader's passive. Answers whether the passive raised hit points.
bool StartRun(GameState& state);

/// What ending a run undoes, at the end-of-run screen and when the party runs away: the run's
/// experience, the boss fight, the carried items and the purse are gone, the fallen are back in
/// their slots with every hero at its run-start hit points, the leader's passive is taken off,
/// the loot counters are closed and the map's event chain is over.
void ResetRun(GameState& state);

/// What the end-of-run screen shows once it has paid the run out.
struct RunResult {
    bool won = false;
    std::vector<Loot> loot;  // everything found, then the extra reward of a won run
    int experience = 0;      // given to every hero still standing
    /// By party slot: the level-up of a hero that was standing.
    std::array<std::optional<LevelUp>, 4> levels{};
    bool candy = false;  // the purse was paid in candies
    int purse = 0;
};
/// The end-of-run screen's payout and reset: the list of the run's finds with a won run's
/// extra reward, the experience given to the heroes still standing, the purse paid, the map's
/// cleared difficulty recorded after a won run, then the run reset, the combat modifiers and
/// enemy slots cleared and the map event lowered. The stat steps of milestones reached come
/// last, onto the heroes' run-start stats.
RunResult FinishRun(GameState& state, base::Random& random, bool defeat);

}  // namespace core
