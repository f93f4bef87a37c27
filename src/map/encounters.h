#pragma once

#include <array>

namespace core {
struct GameState;
}
namespace base {
class Random;
}

/// The map run: the level layouts and their stepping, the boxes and what they hold, the story
/// events, and the launch of every fight of a run.
namespace map {

/// Enemy ids by enemy slot 0 to 3; a 0 ends the line-up, and the slots past it are not written.
using Lineup = std::array<int, 4>;

/// How many line-ups an ordinary fight, or the boss fight, of a map draws among: 0 outside the maps.
int OrdinaryCount(int map);
int BossCount(int map);
/// Line-up `r` of a map's ordinary fights or boss fight; empty for a number it does not have.
const Lineup& OrdinaryLineup(int map, int r);
const Lineup& BossLineup(int map, int r);
/// The fixed line-up 1 to 9 of an event's fight.
const Lineup& EventLineup(int k);

/// Puts the catalogue's own enemies of a line-up into the first slots; the others keep theirs.
void WriteLineup(core::GameState& state, const Lineup& lineup);

/// The enemies of an ordinary fight: one draw among the map's line-ups, written into the slots,
/// then the difficulty's scaling.
void InitRandomCombats(core::GameState& state, base::Random& random);
/// The same for the boss fight, from the boss table.
void InitRandomBossCombats(core::GameState& state, base::Random& random);
/// Scales every enemy in the slots in place: "Normal" doubles hit points and raises both damage
/// bounds by half, "Difícil" triples hit points and doubles the bounds; "Fácil" changes nothing.
void ChangeEnemiesDifficulty(core::GameState& state);

}  // namespace map
