#pragma once

#include <array>

#include "core/growth.h"
#include "core/records.h"

namespace lobby {

/// The ten milestone levels as the keeper's reward sheet and pop-up show them for one hero:
/// what each pays, in the orbs and medals of the hero's class and tier or in summon stones.
/// The rewards themselves are the growth rules'; this only names them for a hero.

inline constexpr int kMilestones = static_cast<int>(core::kMilestoneRewards.size());

struct MilestoneShown {
    int level;     // 5, 10, ..., 50
    int currency;  // the wallet id it pays into
    int amount;
};
std::array<MilestoneShown, core::kMilestoneRewards.size()> MilestonesOf(core::HeroClass cls, int tier);

/// Milestone k (0 to 9) stays locked while the hero is below its level.
bool MilestoneLocked(int heroLevel, int k);

}  // namespace lobby
