#pragma once

#include <array>
#include <optional>

#include "core/records.h"

namespace core {

struct GameState;

/// How heroes grow: the experience curve and level-ups with their milestone rewards, the stat
/// steps of the milestone levels, the ascension bonus, and the replay that gives the heroes of
/// a fresh launch the stats their saved progress has earned. The end of a run, the keeper's
/// training and ascension, and the party menu all go through these.

inline constexpr int kLevelCap = 50;
/// Levels 5, 10, ..., 50: each pays a reward into the wallet and gives a few stat steps.
inline constexpr int kMilestoneStep = 5;

/// The experience a hero of tier 1 to 5 needs to climb from `level` (1 to 49) to the next:
/// 1000 per star and 250 more for each full ten levels. None at the cap or for another tier.
std::optional<int> ExperienceToNextLevel(int tier, int level);

/// What a milestone level pays.
enum class Reward { Orb, SummonStones, Medal };
struct MilestoneReward {
    int level;
    Reward reward;
    int amount;
};
inline constexpr std::array<MilestoneReward, 10> kMilestoneRewards = {{
    {5, Reward::Orb, 5},
    {10, Reward::SummonStones, 5},
    {15, Reward::Medal, 2},
    {20, Reward::Orb, 5},
    {25, Reward::SummonStones, 10},
    {30, Reward::Orb, 5},
    {35, Reward::Medal, 3},
    {40, Reward::Orb, 5},
    {45, Reward::Orb, 5},
    {50, Reward::SummonStones, 20},
}};
/// The currency a reward is paid in for a hero of this class and tier 1 to 5.
int RewardCurrency(Reward reward, HeroClass c, int tier);

/// A hero's climb: the levels before and after, and whether a milestone was crossed.
struct LevelUp {
    int before = 0;
    int after = 0;
    bool milestone = false;
    [[nodiscard]] bool Rose() const { return after > before; }
};
/// Adds experience to a hero and climbs the levels it pays for, one requirement at a time,
/// up to the cap, where the experience left over is dropped. Every milestone crossed pays its
/// reward into `wallet`. A tier outside 1 to 5 keeps the experience and climbs nothing.
/// Stats do not change here: see AddMilestoneSteps.
LevelUp GainExperience(Ally& hero, int experience, std::array<int, 69>& wallet);

/// Gives the stat steps of every milestone level m with from < m <= to, in ascending order.
void AddMilestoneSteps(Character& hero, int fromLevel, int toLevel);
/// The ascension bonus of the hero's class, given once; it equals the class's ten steps.
void AddAscensionBonus(Character& hero);

/// Gives every owned hero the stats and every spell the values that the saved levels, ascensions
/// and spell levels have earned, over catalogue values: the ascension bonus, the milestone
/// steps up to the hero's level, and the spell levels. Applying it twice adds twice.
void ReplayDerivedStats(GameState& state);
/// The replay once per launch: runs it while `DataBase.lastSceneInicio` is set, then clears
/// the flag. The first lobby after start-up calls it. Answers whether it ran.
bool ReplayDerivedStatsOnce(GameState& state);

}  // namespace core
