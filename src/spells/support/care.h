#pragma once

#include <string_view>
#include <vector>

#include "engine/sequence.h"
#include "spells/casting.h"

/// The support spells that heal heroes, guard one, or weaken enemies.
namespace spells::support::care {

enum class Kind {
    AllyHeal,      // heals the wounded hero tapped
    PartyHeal,     // a roll for each present hero (or one for all), the tap only confirms
    Guard,         // the caster guards the hero tapped and raises its own armour
    EnemyDebuff,   // lowers the modifier of the enemy tapped, or of its guard
    EnemiesDebuff  // lowers the modifiers of every reachable enemy, the tap only confirms
};

/// One heal, guard or debuff spell. Heals with a rider of their own and the heavy breath are
/// short functions of their own, named by `irregular`.
struct CareSpell {
    std::string_view name;
    int spell;
    int button;
    Kind kind;
    int effect;
    int sound;
    std::array<int, 4> reach = {-1, -1, -1, -1};
    /// Debuffs: the kinds lowered, whether the victim's dodge counts, and the text case.
    combat::Modifier modifier = combat::Modifier::Dmg;
    bool both = false;
    bool victimDodge = false;
    int text = 0;
    /// Party heals: one roll for the whole party.
    bool oneRoll = false;
    /// Guards: the quest the guard tells.
    bool tellsGuard = false;
    std::array<HeroEffect, 2> effectByHero = {};
    std::string_view irregular = {};
};

const CareSpell* Find(int spellId);
/// The slots the spell lights as it is armed.
std::vector<int> Targets(const core::GameState& state, const CareSpell& row);
engine::Sequence Cast(Caster* caster, const CareSpell* row, int hero, int slot);

}  // namespace spells::support::care
