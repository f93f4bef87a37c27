#pragma once

#include "combat/battle.h"
#include "core/quests.h"
#include "core/records.h"

/// What rides on a landed hit, shared by the single and the area strikes: each step rolls (or
/// not) through the action rules, writes its result into the fighter and shows its icon.
namespace spells {

/// A quest event: its code, the story quests it counts for and the daily quest kind.
struct QuestEvent {
    int code;
    std::array<int, 2> story;
    int daily;
};
inline constexpr QuestEvent kPoisoned{core::kPoisonEvent, {9, 0}, 11};
inline constexpr QuestEvent kBled{core::kBleedEvent, {10, 0}, 12};
inline constexpr QuestEvent kBurnt{core::kBurnEvent, {70, 110}, 13};
inline constexpr QuestEvent kDamageRaised{core::kDamageBuffEvent, {71, 0}, 14};
inline constexpr QuestEvent kArmorRaised{core::kArmorBuffEvent, {72, 0}, 15};
inline constexpr QuestEvent kCriticRaised{core::kCriticalBuffEvent, {111, 0}, 0};

/// Tells the event to the active story quest it counts for, then to the daily quest of its kind.
void Report(combat::Battle& b, const QuestEvent& e);

/// How a state's own roll runs: with or without the caster's accuracy, and whether the state is
/// laid before its quest is told (so that a dodged roll tells nothing).
struct StateRoll {
    bool withCasterAccuracy = true;
    bool stateFirst = false;
};
/// The state's own roll, its quest when that roll holds, the spell's state on the fighter slot and
/// its icon.
void LayState(combat::Battle& b, const core::Spell& spell, const core::Ally& me, int slot, StateRoll how);
/// The stun's own roll, on the spell's state accuracy alone, the stun and its icon.
void StunRider(combat::Battle& b, const core::Spell& spell, const core::Ally& me, int slot);
/// The spell's debuff of the kind (and of armour too) on the enemy of side index `target`, written
/// into it also when it fails. With `rolled` it has its own roll, else it rides on the hit roll.
void Weaken(combat::Battle& b, const core::Spell& spell, const core::Ally& me, int target, combat::Modifier kind,
            bool alsoArmor, bool rolled);
/// The spell's buff of the kind on the caster of party slot `hero`, riding on the hit roll.
void Empower(combat::Battle& b, const core::Spell& spell, core::Ally& me, int hero, combat::Modifier kind);

}  // namespace spells
