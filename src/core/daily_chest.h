#pragma once

#include <optional>
#include <vector>

namespace base {
class Random;
}

namespace core {

struct GameState;

/// The vendor's chest, once a day. Its roll and reward class are saved in two quest counters
/// that no quest uses, so that a restart finds the same chest.
inline constexpr int kChestRollSlot = 0;
inline constexpr int kChestClassSlot = 99;

enum class ChestRarity { Common = 0, Epic = 1, Legendary = 2 };
/// The rarity of a roll 1 to 100: 70, 20 and 10 in a hundred.
std::optional<ChestRarity> RarityOf(int roll);

/// One wallet entry that the chest adds to.
struct ChestGain {
    int currency;
    int amount;
};
/// What a chest of the roll and reward class 1 to 4 pays; empty for an invalid pair.
std::vector<ChestGain> ChestRewards(int roll, int rewardClass);

/// The chest drawn and not yet opened, if any.
std::optional<ChestRarity> WaitingChest(const GameState& state);
/// Draws the day's chest unless it is opened or one is stored. A stored roll or class that could
/// not have been drawn (a damaged record) is drawn again. Answers whether it drew, so that the
/// caller uploads the draw.
bool DrawChest(GameState& state, base::Random& random);
/// Pays the waiting chest and marks the day's chest opened; false when none waits.
bool OpenChest(GameState& state);

}  // namespace core
