/*
 * Prices a hero's one ascension, judges whether it can be paid and carries it out. Ascend goes
 * through CanAscend, which prices the hero the same way as the payment does, so nothing is taken
 * unless everything is there. The quests are looked at last, once the new ascension counts among
 * those owned.
 */
#include "lobby/keeper/ascension.h"

#include <algorithm>

#include "core/growth.h"
#include "core/quests.h"
#include "core/wallet.h"

namespace lobby {

namespace {

constexpr int kFiveStars = 5;

// The quests an ascension can meet: by the number of ascended heroes owned, or by the hero's tier.
struct AscensionQuest {
    int quest;
    int ascendedOwned;  // 0 for the quest met by a five-star hero
};
constexpr std::array<AscensionQuest, 4> kAscensionQuests = {{{7, 1}, {38, 2}, {81, 0}, {120, 10}}};

// Counts only the heroes in allySlotId; id 0 is an empty slot, and an id without a hero is passed
// over.
int AscendedOwned(const core::GameState& state) {
    int n = 0;
    for (int id : state.dataBase.allySlotId)
        if (const core::Ally* hero = id != 0 ? state.Hero(id) : nullptr; hero != nullptr && hero->AscensionLvl == 1)
            ++n;
    return n;
}

}  // namespace

AscensionPrice AscensionCost(core::HeroClass cls, int tier) {
    AscensionPrice price{};
    if (tier < 1 || tier > kFiveStars) return price;
    std::size_t slot = 0;
    if (tier < kFiveStars) price[slot++] = {core::kGoblinMedal, 5 * tier};
    // Five slots are enough: tier 4 needs goblin medals and four class medals, tier 5 five class
    // medals. A tier 3 hero pays 15 goblin medals, then 15, 10 and 5 of the class medals 1 to 3.
    for (int j = 1; j <= tier; ++j) price[slot++] = {core::Medal(cls, j), 5 * (tier - j + 1)};
    return price;
}

bool CanAscend(const core::GameState& state, const core::Ally& hero) {
    const auto& wallet = state.dataBase.currency;
    if (hero.Id == 0 || hero.AscensionLvl != 0 || hero.Level < core::kLevelCap) return false;
    if (wallet[core::kGold] < kAscensionGold) return false;
    const AscensionPrice price = AscensionCost(hero.Class, hero.Tier);
    // An empty price means a tier outside 1 to 5; without this test its zero counts would all pass
    // below.
    if (price[0].count == 0) return false;
    return std::all_of(price.begin(), price.end(),
                       [&](const Material& m) { return wallet[static_cast<std::size_t>(m.currency)] >= m.count; });
}

bool Ascend(core::GameState& state, core::Ally& hero, bool& questMet) {
    questMet = false;
    if (!CanAscend(state, hero)) return false;
    auto& wallet = state.dataBase.currency;
    for (const Material& m : AscensionCost(hero.Class, hero.Tier))
        wallet[static_cast<std::size_t>(m.currency)] -= m.count;
    wallet[core::kGold] -= kAscensionGold;
    ++hero.AscensionLvl;
    core::AddAscensionBonus(hero);

    const int ascended = AscendedOwned(state);
    for (const AscensionQuest& q : kAscensionQuests) {
        int& questState = state.dataBase.questCompleted[static_cast<std::size_t>(q.quest)];
        if (questState != static_cast<int>(core::QuestState::Active)) continue;
        const bool met = q.ascendedOwned == 0 ? hero.Tier == kFiveStars : ascended >= q.ascendedOwned;
        if (!met) continue;
        questState = static_cast<int>(core::QuestState::GoalMet);
        questMet = true;
    }
    return true;
}

}  // namespace lobby
