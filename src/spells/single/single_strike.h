#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/sequence.h"
#include "spells/casting.h"

namespace spells::single {

/// An effect that depends on which hero casts the spell.
struct HeroEffect {
    int hero = 0;
    int effect = -1;
};

/// A spell that strikes the one enemy the player taps: the places it reaches, its button, the
/// effect over the struck enemy and the caster's sound. Where `byHero` names heroes, the effect is
/// theirs, and other heroes show none.
struct SingleStrike {
    std::string_view name;
    int spell;
    std::array<int, 4> reach;
    int button;
    int effect;
    int sound;
    std::array<HeroEffect, 2> byHero;

    [[nodiscard]] int EffectFor(int heroId) const;
};

std::span<const SingleStrike> Strikes();
const SingleStrike* Find(int spellId);

/// Lights the living enemies within the strike's reach.
void Aim(Caster& caster, const SingleStrike& row);
/// The strike on enemy side index `target`, the wait, and the closing step.
engine::Sequence Strike(Caster* caster, const SingleStrike* row, int hero, int target);

}  // namespace spells::single
