#pragma once

#include <array>

#include "core/records.h"

namespace core {

struct DataBase;
struct GameState;

/// The hero inventory: 84 cells of hero ids, 0 for an empty cell, each hero at most once.
inline constexpr int kInventoryCells = 84;
using Inventory = std::array<int, kInventoryCells>;

/// The hero is in some cell of the inventory.
bool Owns(const DataBase& db, int heroId);

/// What adding a hero came to.
enum class HeroGain { Added, Owned, NoRoom };
/// Writes a hero into the first empty cell, from cell 0 up. A hero already owned is never added
/// again, and an inventory without an empty cell is left as it is. Summons, the tutorial and
/// quest rewards all add heroes through here.
HeroGain AddHero(DataBase& db, int heroId);

/// A summoned hero that cannot join is paid out as five orbs of its class and tier.
inline constexpr int kDuplicateOrbs = 5;
/// Pays those orbs into the wallet and answers the orb's wallet id.
int PayDuplicate(DataBase& db, const Character& hero);

/// How a hero grid orders the inventory. A sort lasts until it is changed or the grid redrawn.
enum class HeroOrder { Inventory, Class, Tier };
struct HeroSort {
    HeroOrder order = HeroOrder::Inventory;
    HeroClass cls = HeroClass::STR;  // for HeroOrder::Class
};
/// What each cell of a grid shows: the inventory as it stands; the heroes of one class packed
/// from cell 0 in inventory order; or every hero by tier from 5 down, inventory order within a
/// tier. Cells past the last hero hold 0.
Inventory SortHeroes(const GameState& state, HeroSort sort);

}  // namespace core
