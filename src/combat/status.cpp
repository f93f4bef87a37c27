/*
 * Looks up statuses, modifier kinds and damage-over-time states in tables, and keeps the row of
 * icons under each fighter. A row relies on its icons standing without gaps: Add fills the first
 * empty place and Remove closes the hole. Counters and icons are shifted by separate methods, so a
 * status that ends needs ClearCounter first and Remove second.
 */
#include "combat/status.h"

#include <string>

namespace combat {

namespace {

// Indexed by the Status value, so the words must stand in the enum's order; the assert below
// checks their count, not their order.
constexpr auto kKeys =
    std::to_array<std::string_view>({"Poison", "Bleed", "Stun", "AtkDown", "AtkUp", "DefDown", "DefUp", "Guard", "Fire",
                                     "CriticDown", "CriticUp", "DodgeDown", "DodgeUp"});
static_assert(kKeys.size() == kStatusCount);

struct ModifierRow {
    Status buff;
    Status debuff;
    int core::Character::*buffField;
    int core::Character::*debuffField;
};
// Indexed by the Modifier value, so the rows must keep that enum's order: Dodge is 3 and finds the
// DodgeUp row.
constexpr auto kModifiers = std::to_array<ModifierRow>({
    {Status::AtkUp, Status::AtkDown, &core::Character::BuffDmg, &core::Character::DebuffDmg},
    {Status::DefUp, Status::DefDown, &core::Character::BuffArmor, &core::Character::DebuffArmor},
    {Status::CriticUp, Status::CriticDown, &core::Character::BuffCritic, &core::Character::DebuffCritic},
    {Status::DodgeUp, Status::DodgeDown, &core::Character::BuffCritic, &core::Character::DebuffCritic},
});

const ModifierRow& Row(Modifier m) { return kModifiers[static_cast<std::size_t>(m)]; }

}  // namespace

std::string_view StatusKey(Status s) { return kKeys[static_cast<std::size_t>(s)]; }

Status BuffStatus(Modifier m) { return Row(m).buff; }
Status DebuffStatus(Modifier m) { return Row(m).debuff; }
int& BuffField(core::Character& c, Modifier m) { return c.*Row(m).buffField; }
int& DebuffField(core::Character& c, Modifier m) { return c.*Row(m).debuffField; }

Status DotStatus(core::DotState s) {
    switch (s) {
    case core::DotState::Bleed: return Status::Bleed;
    case core::DotState::Fire: return Status::Fire;
    default: return Status::Poison;
    }
}

int StatusBoard::Find(int slot, Status s) const {
    const auto& places = Of(slot);
    for (int p = 0; p < kPlaces; ++p)
        if (places[static_cast<std::size_t>(p)].icon == s) return p;
    return -1;
}

bool StatusBoard::Add(int slot, Status s) {
    auto& places = slots[static_cast<std::size_t>(slot)];
    // One pass also catches a duplicate: with no gaps, nothing can be shown beyond the first empty
    // place.
    for (auto& place : places) {
        if (place.icon == s) return false;
        if (!place.icon) {
            place.icon = s;
            return true;
        }
    }
    return false;  // five icons already: the status runs on unseen
}

void StatusBoard::Write(int slot, Status s, std::string counter) {
    const int p = Find(slot, s);
    if (p >= 0) slots[static_cast<std::size_t>(slot)][static_cast<std::size_t>(p)].counter = std::move(counter);
}

void StatusBoard::ClearCounter(int slot, Status s) {
    const int p = Find(slot, s);
    if (p < 0) return;
    auto& places = slots[static_cast<std::size_t>(slot)];
    // Only the counters move; the icons stay. With Poison, Stun and AtkUp over 2, 1 and 3,
    // clearing Poison leaves 1, 3 and blank, and Remove then shifts the icons so the pairs match
    // again.
    for (int k = p; k + 1 < kPlaces; ++k)
        places[static_cast<std::size_t>(k)].counter = std::move(places[static_cast<std::size_t>(k + 1)].counter);
    places[kPlaces - 1].counter.clear();
}

void StatusBoard::Remove(int slot, Status s) {
    auto& places = slots[static_cast<std::size_t>(slot)];
    for (auto& place : places)
        if (place.icon == s) place.icon.reset();
    // Add never shows a status twice, so at most one hole opens and a single pass carries it to
    // the end.
    for (int k = 0; k + 1 < kPlaces; ++k) {
        auto& here = places[static_cast<std::size_t>(k)];
        auto& next = places[static_cast<std::size_t>(k + 1)];
        if (!here.icon) {
            here.icon = next.icon;
            next.icon.reset();
        }
    }
}

}  // namespace combat
