/*
 * Names the shared milestone rewards for one hero's class and tier, and tells which of them its
 * level still locks.
 */
#include "lobby/keeper/rewards.h"

namespace lobby {

std::array<MilestoneShown, core::kMilestoneRewards.size()> MilestonesOf(core::HeroClass cls, int tier) {
    std::array<MilestoneShown, core::kMilestoneRewards.size()> shown{};
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const core::MilestoneReward& m = core::kMilestoneRewards[k];
        shown[k] = {m.level, core::RewardCurrency(m.reward, cls, tier), m.amount};
    }
    return shown;
}

// An index outside the table reads as not locked; reaching the level exactly unlocks.
bool MilestoneLocked(int heroLevel, int k) {
    return k >= 0 && k < kMilestones && heroLevel < core::kMilestoneRewards[static_cast<std::size_t>(k)].level;
}

}  // namespace lobby
