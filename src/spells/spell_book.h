#pragma once

#include "engine/sequence.h"
#include "spells/casting.h"

namespace spells {

/// The button, 1 to 3, whose handler casts this spell, or 0 for a spell no family plays yet.
int ButtonOf(int spellId);
/// Targeting mode of the spell: lights what it can reach.
void Aim(Caster& caster, int spellId);
/// The spell cast by the hero of party slot `hero` on the fighter slot tapped.
engine::Sequence Cast(Caster* caster, int spellId, int hero, int slot);

}  // namespace spells
