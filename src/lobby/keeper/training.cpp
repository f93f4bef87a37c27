/*
 * Works out the price, the experience and the permission for a training from its three slots.
 * FormedSet is the common test: price, experience and progress all ask it first whether the slots
 * make a whole set for the hero's class. CanPlace guards single items as they are put in, and
 * CanAccept checks the whole again against the wallet. The previews change copies only, not the
 * hero.
 */
#include "lobby/keeper/training.h"

#include <algorithm>

#include "core/growth.h"
#include "core/wallet.h"

namespace lobby {

namespace {

// The item's id is its index in the wallet. Ids outside the wallet, and the 0 of an empty slot,
// count as none held.
int Held(const core::GameState& state, int item) {
    return item > 0 && item < static_cast<int>(state.dataBase.currency.size())
               ? state.dataBase.currency[static_cast<std::size_t>(item)]
               : 0;
}

bool Serves(const TrainingSet& set, core::HeroClass cls) { return !set.cls || *set.cls == cls; }

}  // namespace

std::optional<core::HeroClass> GearClass(int item) {
    for (const TrainingSet& set : kTrainingSets)
        if (set.cls && std::find(set.items.begin(), set.items.end(), item) != set.items.end()) return set.cls;
    return std::nullopt;
}

// The order of the slots matters: 43, 44, 45 is a set for an STR hero, 44, 43, 45 is not.
const TrainingSet* FormedSet(const TrainingSlots& slots, core::HeroClass cls) {
    for (const TrainingSet& set : kTrainingSets)
        if (set.items == slots && Serves(set, cls)) return &set;
    return nullptr;
}

int SetProgress(const TrainingSlots& slots, core::HeroClass cls, int lastItem) {
    const bool any = std::any_of(slots.begin(), slots.end(), [](int id) { return id != 0; });
    if (!any) return 0;
    if (FormedSet(slots, cls) != nullptr) return 3;
    // Gear looks at its own class's set; anything else at the sets for all heroes.
    const bool gear = GearClass(lastItem).has_value();
    for (const TrainingSet& set : kTrainingSets) {
        if (gear ? set.cls != cls : set.cls.has_value()) continue;
        // Only items in their own slots count: 55, 56 and an empty slot give 2, while 56, 55 and
        // an empty slot give 1.
        int inPlace = 0;
        for (int k = 0; k < kTrainingSlots; ++k)
            if (slots[static_cast<std::size_t>(k)] == set.items[static_cast<std::size_t>(k)]) ++inPlace;
        if (inPlace >= 2) return 2;
    }
    return 1;
}

// The items 55, 56, 57 cost 4000 as a set, but 3000 when placed in another order.
int TrainingPrice(const TrainingSlots& slots, core::HeroClass cls) {
    if (FormedSet(slots, cls) != nullptr) return kGoldPerTrainingSet;
    return kGoldPerTrainingItem *
           static_cast<int>(std::count_if(slots.begin(), slots.end(), [](int id) { return id != 0; }));
}

int TrainingExperience(const core::GameState& state, const TrainingSlots& slots, core::HeroClass cls) {
    int sum = 0;
    for (int id : slots)
        if (const core::Currency* c = id != 0 ? state.FindCurrency(id) : nullptr) sum += c->Experience;
    // The bonus is rounded down: a sum of 125 gives 125 + 62 = 187.
    return FormedSet(slots, cls) != nullptr ? sum + sum * 50 / 100 : sum;
}

bool CanPlace(const core::GameState& state, const core::Ally& hero, const TrainingSlots& slots, int slot, int item) {
    if (slot < 0 || slot >= kTrainingSlots) return false;
    if (std::find(kTrainingItems.begin(), kTrainingItems.end(), item) == kTrainingItems.end()) return false;
    if (const auto cls = GearClass(item); cls && *cls != hero.Class) return false;
    // The target slot is left out, since the new item replaces what lies there. With one 55 held
    // and already in another slot, used is 1 and the item is refused.
    int used = 0;
    for (int k = 0; k < kTrainingSlots; ++k)
        if (k != slot && slots[static_cast<std::size_t>(k)] == item) ++used;
    return Held(state, item) > used;
}

bool CanAccept(const core::GameState& state, const core::Ally& hero, const TrainingSlots& slots) {
    if (hero.Level >= core::kLevelCap || hero.Id == 0) return false;
    const int price = TrainingPrice(slots, hero.Class);
    if (price == 0 || state.dataBase.currency[core::kGold] < price) return false;
    // An item placed twice must be held twice, so each id is compared with its own count among the
    // slots.
    for (int id : slots)
        if (id != 0 && Held(state, id) < static_cast<int>(std::count(slots.begin(), slots.end(), id))) return false;
    return true;
}

TrainingPreview PreviewTraining(const core::Ally& hero, int gain) {
    TrainingPreview p{hero.Level, hero.Experience + gain};
    // Each level is paid out of the experience: if two levels cost 100 each, 250 gives both and
    // leaves 50. The loop also ends where no next level has a price.
    while (const auto need = core::ExperienceToNextLevel(hero.Tier, p.level)) {
        if (p.experience < *need) break;
        p.experience -= *need;
        ++p.level;
    }
    return p;
}

core::Character PreviewSteps(const core::Character& hero, int toLevel) {
    core::Character shown = hero;
    for (int m = core::kMilestoneStep; m <= core::kLevelCap; m += core::kMilestoneStep) {
        if (m <= hero.Level || m > toLevel) continue;
        // Each milestone starts again from the present hero, so two that both raise Hp still show
        // one more, while the damage of the later one replaces the earlier.
        core::Character step = hero;
        // The span from m - 1 to m takes in this milestone alone.
        core::AddMilestoneSteps(step, m - 1, m);
        if (step.Hp != hero.Hp) shown.Hp = hero.Hp + 1;
        if (step.MinDamage != hero.MinDamage || step.MaxDamage != hero.MaxDamage) {
            shown.MinDamage = step.MinDamage;
            shown.MaxDamage = step.MaxDamage;
        }
        if (step.Initiative != hero.Initiative) shown.Initiative = hero.Initiative + 1;
        if (step.Critical != hero.Critical) shown.Critical = hero.Critical + 1;
        if (step.Dodge != hero.Dodge) shown.Dodge = hero.Dodge + 1;
    }
    return shown;
}

}  // namespace lobby
