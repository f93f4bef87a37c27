#pragma once

#include <string>
#include <vector>

#include "core/maps.h"
#include "core/records.h"

namespace core {
struct GameState;
}
namespace base {
class Random;
}

namespace map {

/// What the boxes of a board do to the run when the party steps on them: the rules, with no
/// widgets. The board controller shows what they did.

/// The candy bags carried into a Halloween map: 500 candies into the purse for each.
void SpecialItems(core::GameState& state);

/// A trap: one roll for the whole party against the leader's `avoidTrap`, then each hero not
/// spared loses a draw of the difficulty's damage, less the leader's `lessDmgTrap` per cent of
/// it, and is never left below 1 hit point. Answers the party slots it hurt.
std::vector<int> SpringTrap(core::GameState& state, base::Random& random, core::Difficulty d);

/// A mystery box's roll: above 80, moved by the leader's passive, it is an ambush.
bool Ambushed(core::GameState& state, base::Random& random);

/// What an item box gave, credited at once: a treasure into the run's trash, an experience item
/// or gear or a medal into the wallet and the run's counters.
struct Find {
    enum class Kind { Treasure, Experience, Medal };
    Kind kind = Kind::Treasure;
    int id = 0;  // the trash item, or the currency
    int amount = 1;
    std::string picture;
    core::Text name;
    core::Text description;
};
/// Opens an item box of a map of `set` at difficulty `d`, with the draws in their order: the
/// kind, the choice within it, the scroll, the medal tier on "Fácil", and the double find.
Find OpenItemBox(core::GameState& state, base::Random& random, core::MapSet set, core::Difficulty d);

}  // namespace map
