#pragma once

#include <optional>
#include <vector>

#include "core/records.h"

namespace base {
class Random;
}

namespace core {

struct GameState;
struct DataBase;

/// What a combat and a run pay: the loot every combat books into the run, the first-clear and
/// repeat-clear rewards of a won run, and the payout of the purse at the run's end.

/// A thing the run found or earned, as the lists show it: a trash item by its index 0 to 14, a
/// currency by wallet id, or an amount of gold or candies shown by the picture of the trash
/// item of that worth.
struct Loot {
    enum class Kind { Trash, Currency, Coins };
    Kind kind = Kind::Trash;
    int id = 0;
    /// How many; for coins, the amount.
    int count = 1;
    /// The run's extra reward, shown with the mark "extra".
    bool extra = false;
    friend bool operator==(const Loot&, const Loot&) = default;
};

/// A treasure's name, by its trash index 0 to 14: silver, gold and diamond rows of a ring, a
/// chalice, a pendant, a crown and gems. Empty outside the rows.
Text TreasureName(int k);
/// What every treasure is for.
inline constexpr Words kTreasureDescription{"A treasure: it is sold for gold when the run ends",
                                            "Un tesoro: se vende por oro al acabar la partida"};

/// The run counter of an experience item by its currency id: scrolls and books 55 to 60 come
/// first, then the training gear 43 to 54, the Halloween books 62 to 64 and the Christmas
/// scrolls 66 to 68; none for others.
std::optional<int> ExpItemIndex(int currency);
/// The currency id of an experience-item counter.
std::optional<int> ExpItemCurrency(int index);
/// Ascension medals 22 to 41 and the goblin medal 42 are counted from 0 by currency id.
inline constexpr int kFirstAscendItem = 22;

/// What one combat, won or lost, added to the run.
struct CombatLoot {
    int amount = 0;  // gold, or candies on the Halloween maps
    bool candy = false;
    int experience = 0;
    std::optional<Loot> item;
};
/// Rolls the combat's loot and books it: experience into the run, the amount into the purse,
/// a trash item into the run's counters or an experience item into the wallet and the
/// counters. Then empties the enemy slots and ends the heroes' damage and armour modifiers.
CombatLoot NormalCombat(GameState& state, base::Random& random);

/// The difficulty of the run has been cleared on its map before.
bool CheckLevelCompleted(const DataBase& db);
/// A won run's extra reward: 5 summon stones on a first clear, else the repeat-clear reward of
/// the map and difficulty, paid at once into the wallet or the purse. None where a map has no
/// repeat-clear reward.
std::optional<Loot> ExtraItem(GameState& state, base::Random& random);
/// Records the run's difficulty in the map's completion code.
void LevelCompleted(DataBase& db);

/// Everything the run found, for the end-of-run list: trash, experience items, then medals,
/// each by index.
std::vector<Loot> ObtainedItems(const DataBase& db);
/// Sells the trash into the purse and pays the purse into the wallet (candies on the Halloween
/// maps), raised by the leader's `extraGold`; a payout lifts the wallet to 999999 at most.
/// Answers the purse, as shown.
int ObtainedGoldfromTrash(GameState& state);
inline constexpr int kWalletCap = 999'999;

}  // namespace core
