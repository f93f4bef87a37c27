/*
 * Turns experience into levels, and levels into wallet rewards and stats, as two separate steps.
 * GainExperience changes a hero's level, experience and the wallet; the stats for the same climb
 * come from AddMilestoneSteps, given the levels before and after. ReplayDerivedStats rebuilds
 * those additions from level 0, so it must start from catalogue values, and the launch flag in the
 * database keeps ReplayDerivedStatsOnce from adding them again.
 */
#include "core/growth.h"

#include "core/game_state.h"
#include "core/spell_levels.h"
#include "core/wallet.h"

namespace core {

namespace {

constexpr auto kHp = &Character::Hp;
constexpr auto kMin = &Character::MinDamage;
constexpr auto kMax = &Character::MaxDamage;
constexpr auto kIni = &Character::Initiative;
constexpr auto kCrit = &Character::Critical;
constexpr auto kDodge = &Character::Dodge;

/// The stats that gain 1, by class in the order STR, DEX, RNG, WIS; up to three each.
using Steps = std::array<int Character::*, 3>;
struct StepRow {
    int level;
    std::array<Steps, 4> byClass;
};

// Pointers left out of a cell are null, as in {kCrit}, which leaves two; AddMilestoneSteps skips
// them.
constexpr auto kStatSteps = std::to_array<StepRow>({
    {5, {{{kHp, kMin}, {kHp, kMin}, {kHp, kMin}, {kHp, kMin}}}},
    {10, {{{kHp, kMax}, {kHp, kMax}, {kHp, kMax}, {kMax, kIni}}}},
    {15, {{{kHp, kCrit}, {kMax, kDodge}, {kCrit}, {kHp}}}},
    {20, {{{kHp}, {kHp, kDodge}, {kHp, kCrit}, {kHp}}}},
    {25, {{{kHp, kIni}, {kHp, kMax, kIni}, {kHp, kMax, kIni}, {kIni}}}},
    {30, {{{kHp, kCrit}, {kHp, kCrit}, {kHp, kCrit}, {kCrit}}}},
    {35, {{{kHp}, {kHp, kMin}, {kHp, kMin}, {kHp, kIni}}}},
    {40, {{{kHp, kDodge}, {kDodge}, {kDodge}, {kDodge}}}},
    {45, {{{kHp, kMax}, {kHp, kMax, kDodge}, {kHp, kMax, kCrit}, {kHp}}}},
    {50, {{{kHp, kMax, kIni}, {kHp, kMax}, {kHp, kMax}, {kMax, kIni}}}},
});

/// The ascension bonus by class, in the order Hp, Initiative, MinDamage, MaxDamage, Critical, Dodge.
constexpr std::array<int Character::*, 6> kBonusStats = {kHp, kIni, kMin, kMax, kCrit, kDodge};
// Each cell counts how often kStatSteps names that stat for the class: DEX gains MaxDamage at 10,
// 15, 25, 45 and 50, hence 5. Nothing enforces the match, so change both tables together.
constexpr std::array<std::array<int, 6>, 4> kAscensionBonus = {{
    {10, 2, 1, 3, 2, 1},  // STR
    {8, 1, 2, 5, 1, 4},   // DEX
    {8, 1, 2, 4, 4, 1},   // RNG
    {5, 4, 1, 2, 1, 1},   // WIS
}};

}  // namespace

std::optional<int> ExperienceToNextLevel(int tier, int level) {
    if (tier < 1 || tier > 5 || level < 1 || level >= kLevelCap) return std::nullopt;
    // The division drops the remainder: tier 2 at level 23 needs 2000 + 250 × 2 = 2500.
    return 1000 * tier + 250 * (level / 10);
}

int RewardCurrency(Reward reward, HeroClass c, int tier) {
    switch (reward) {
    case Reward::Orb: return Orb(c, tier);
    case Reward::Medal: return Medal(c, tier);
    case Reward::SummonStones: break;
    }
    return kSummonStones;
}

LevelUp GainExperience(Ally& hero, int experience, std::array<int, 69>& wallet) {
    LevelUp up{.before = hero.Level, .after = hero.Level};
    hero.Experience += experience;
    if (hero.Tier < 1 || hero.Tier > 5) return up;
    // At tier 1 and level 4, 2500 experience pays 1000 twice, ending at level 6 with 500 left. The
    // empty result at the cap ends the loop.
    while (const auto need = ExperienceToNextLevel(hero.Tier, hero.Level)) {
        if (hero.Experience < *need) break;
        hero.Experience -= *need;
        ++hero.Level;
    }
    if (hero.Level >= kLevelCap) {
        hero.Level = kLevelCap;
        hero.Experience = 0;
    }
    up.after = hero.Level;
    for (const MilestoneReward& m : kMilestoneRewards) {
        // The starting level is excluded because its reward belongs to the climb that reached it:
        // going from 5 to 10 pays only the row of 10.
        if (m.level <= up.before || m.level > up.after) continue;
        wallet[static_cast<std::size_t>(RewardCurrency(m.reward, hero.Class, hero.Tier))] += m.amount;
        up.milestone = true;
    }
    return up;
}

void AddMilestoneSteps(Character& hero, int fromLevel, int toLevel) {
    for (const StepRow& row : kStatSteps) {
        if (row.level <= fromLevel || row.level > toLevel) continue;
        for (int Character::*stat : row.byClass[static_cast<std::size_t>(ClassIndex(hero.Class))])
            if (stat != nullptr) hero.*stat += 1;
    }
}

void AddAscensionBonus(Character& hero) {
    const auto& bonus = kAscensionBonus[static_cast<std::size_t>(ClassIndex(hero.Class))];
    for (std::size_t k = 0; k < kBonusStats.size(); ++k) hero.*kBonusStats[k] += bonus[k];
}

void ReplayDerivedStats(GameState& state) {
    ApplyAllSpellLevels(state);
    for (int id : state.dataBase.allySlotId) {
        if (id == 0) continue;
        Ally* hero = state.Hero(id);
        if (hero == nullptr) continue;
        // The bonus is added once however high AscensionLvl is.
        if (hero->AscensionLvl >= 1) AddAscensionBonus(*hero);
        AddMilestoneSteps(*hero, 0, hero->Level);
    }
}

bool ReplayDerivedStatsOnce(GameState& state) {
    if (!state.dataBase.lastSceneInicio) return false;
    ReplayDerivedStats(state);
    state.dataBase.lastSceneInicio = false;
    return true;
}

}  // namespace core
