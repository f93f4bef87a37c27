/*
 * Draws, stores and pays the vendor's daily chest. DrawChest puts a roll and a reward class into
 * two quest counters, WaitingChest reads them back, and OpenChest turns them into wallet gains
 * through ChestRewards, then marks the day's chest opened and clears both counters. Valid gates
 * this path, so a stored pair that no draw could produce neither shows nor pays.
 */
#include "core/daily_chest.h"

#include <array>

#include "base/random.h"
#include "core/game_state.h"
#include "core/wallet.h"

namespace core {

namespace {

struct ChestRow {
    int lastRoll;  // the highest roll of the rarity
    int gold;
    int stones;
    int medals;  // of each tier of the reward class
    int books;   // of each book
};
constexpr auto kChests = std::to_array<ChestRow>({
    {70, 250, 2, 0, 0},
    {90, 500, 3, 1, 0},
    {100, 1000, 5, 2, 1},
});
constexpr int kRewardClasses = 4;

int& Slot(GameState& state, int slot) { return state.dataBase.questInt[static_cast<std::size_t>(slot)]; }
int Slot(const GameState& state, int slot) { return state.dataBase.questInt[static_cast<std::size_t>(slot)]; }

// A common chest carries class 0, since it pays no medals, and the rarer ones need a class from 1
// to 4. Roll 85 with class 0 is therefore refused.
bool Valid(int roll, int rewardClass) {
    const std::optional<ChestRarity> rarity = RarityOf(roll);
    if (!rarity) return false;
    return *rarity == ChestRarity::Common ? rewardClass == 0 : rewardClass >= 1 && rewardClass <= kRewardClasses;
}

}  // namespace

std::optional<ChestRarity> RarityOf(int roll) {
    if (roll < 1) return std::nullopt;
    // Rows rise by last roll and stand in the order of ChestRarity, so the index of the first fit
    // is the rarity: roll 71 misses 70, fits 90 and gives Epic.
    for (std::size_t i = 0; i < kChests.size(); ++i)
        if (roll <= kChests[i].lastRoll) return static_cast<ChestRarity>(i);
    return std::nullopt;
}

std::vector<ChestGain> ChestRewards(int roll, int rewardClass) {
    if (!Valid(roll, rewardClass)) return {};
    const ChestRow& row = kChests[static_cast<std::size_t>(*RarityOf(roll))];
    std::vector<ChestGain> gains = {{kGold, row.gold}, {kSummonStones, row.stones}};
    if (row.medals > 0) {
        // Class 0 never gets here, because Valid passes it only with a common roll, whose row has
        // no medals.
        const auto family = static_cast<HeroClass>(rewardClass - 1);
        for (int tier = 1; tier <= 5; ++tier) gains.push_back({Medal(family, tier), row.medals});
    }
    if (row.books > 0)
        for (int book = 0; book < 3; ++book) gains.push_back({kFirstBook + book, row.books});
    return gains;
}

std::optional<ChestRarity> WaitingChest(const GameState& state) {
    if (state.dataBase.dco || !Valid(Slot(state, kChestRollSlot), Slot(state, kChestClassSlot))) return std::nullopt;
    return RarityOf(Slot(state, kChestRollSlot));
}

bool DrawChest(GameState& state, base::Random& random) {
    if (state.dataBase.dco) return false;
    int& roll = Slot(state, kChestRollSlot);
    int& rewardClass = Slot(state, kChestClassSlot);
    if (roll != 0 && Valid(roll, rewardClass)) return false;
    roll = random.Range(1, 101);
    rewardClass = *RarityOf(roll) == ChestRarity::Common ? 0 : random.Range(1, kRewardClasses + 1);
    return true;
}

bool OpenChest(GameState& state) {
    if (!WaitingChest(state)) return false;
    for (const ChestGain& g : ChestRewards(Slot(state, kChestRollSlot), Slot(state, kChestClassSlot)))
        state.dataBase.currency[static_cast<std::size_t>(g.currency)] += g.amount;
    // The opened mark makes WaitingChest answer none, so a second call pays nothing.
    state.dataBase.dco = true;
    Slot(state, kChestRollSlot) = 0;
    Slot(state, kChestClassSlot) = 0;
    return true;
}

}  // namespace core
