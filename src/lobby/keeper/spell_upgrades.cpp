/*
 * Sells spell levels one step at a time and keeps what it takes to undo them. StartUpgrades notes
 * the hero's levels, BuyStep moves each price from the wallet into the pending totals, and
 * accepting or declining settles them and starts afresh. The pending steps belong to a single
 * hero, so they must be settled before they are started for another, or the sums to give back are
 * lost.
 */
#include "lobby/keeper/spell_upgrades.h"

#include "core/spell_levels.h"
#include "core/wallet.h"

namespace lobby {

PendingUpgrades StartUpgrades(const core::Ally& hero) {
    return {.heroId = hero.Id, .orb = core::Orb(hero.Class, hero.Tier), .levelsBefore = hero.LevelSpell};
}

std::optional<UpgradeStep> NextStep(const core::Ally& hero, int slot) {
    if (slot < 0 || slot > 2) return std::nullopt;
    const int level = hero.LevelSpell[static_cast<std::size_t>(slot)];
    if (level < 1 || level >= core::kSpellLevelCap) return std::nullopt;
    // The price tables begin with the step from level 1 to 2, so level 4 reads index 3: 10 orbs
    // and 800 gold.
    const auto step = static_cast<std::size_t>(level - 1);
    return UpgradeStep{kUpgradeOrbs[step], kUpgradeGold[step]};
}

bool BuyStep(core::GameState& state, core::Ally& hero, PendingUpgrades& pending, int slot) {
    const auto step = NextStep(hero, slot);
    if (!step || pending.heroId != hero.Id) return false;
    auto& wallet = state.dataBase.currency;
    int& orbs = wallet[static_cast<std::size_t>(pending.orb)];
    // Both balances are checked before either is touched, so a refusal takes nothing.
    if (orbs < step->orbs || wallet[core::kGold] < step->gold) return false;
    orbs -= step->orbs;
    wallet[core::kGold] -= step->gold;
    pending.orbs += step->orbs;
    pending.gold += step->gold;
    ++hero.LevelSpell[static_cast<std::size_t>(slot)];
    return true;
}

void AcceptUpgrades(core::GameState& state, core::Ally& hero, PendingUpgrades& pending) {
    if (pending.heroId != hero.Id) return;
    core::ApplyHeroSpellLevels(state, hero);
    // The new levels become the ones to return to, so a later decline cannot refund these steps.
    pending = StartUpgrades(hero);
}

void DeclineUpgrades(core::GameState& state, core::Ally& hero, PendingUpgrades& pending) {
    if (pending.heroId != hero.Id) return;
    auto& wallet = state.dataBase.currency;
    wallet[static_cast<std::size_t>(pending.orb)] += pending.orbs;
    wallet[core::kGold] += pending.gold;
    // Must precede StartUpgrades, which copies the hero's levels as they stand.
    hero.LevelSpell = pending.levelsBefore;
    pending = StartUpgrades(hero);
}

void CountAsDeclined(const PendingUpgrades& pending, core::PlayerData& record) {
    if (!pending.Any()) return;
    // Gives null for an index the record's vector does not reach, and that entry is then skipped.
    auto at = [](std::vector<int>& v, int i) -> int* {
        return i >= 0 && static_cast<std::size_t>(i) < v.size() ? &v[static_cast<std::size_t>(i)] : nullptr;
    };
    if (int* orbs = at(record.currencySlots, pending.orb)) *orbs += pending.orbs;
    if (int* gold = at(record.currencySlots, core::kGold)) *gold += pending.gold;
    const std::array<std::vector<int>*, 3> levels = {&record.levelSpell1, &record.levelSpell2, &record.levelSpell3};
    for (std::size_t k = 0; k < levels.size(); ++k)
        if (int* level = at(*levels[k], pending.heroId)) *level = pending.levelsBefore[k];
}

}  // namespace lobby
