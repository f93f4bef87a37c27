#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/sequence.h"
#include "spells/casting.h"

namespace spells::support {

/// Whom a buff raises: the caster alone, the hero the player taps, or every present hero.
enum class Reach { Caster, Tapped, Party };
/// A buff's value goes into the fighter after a miss too (then 0, which clears an earlier one),
/// or only after a hit.
enum class Store { Always, OnHit };

/// A spell that raises heroes' modifiers on one roll of the caster. Up to two kinds share the
/// spell's size; the quest events are told after a hit, every story quest before any daily one.
struct BuffSpell {
    std::string_view name;
    int spell;
    int button;
    Reach reach;
    std::array<combat::Modifier, 2> kinds;
    int kindCount;
    Store store;
    /// The buff is still reckoned after a miss (a miss sound for each kind).
    bool reckonsMiss;
    int text;
    /// The floating text tells a miss too.
    bool missText;
    int effect;
    int sound;
    std::array<int, 2> events;  // indices into the buff quest events, -1 none
    std::array<HeroEffect, 2> effectByHero = {};
    /// The hero whose cast plays the second set's sound 1 in place of the spell's.
    int secondSoundHero = 0;
    /// The cast first costs the caster some hit points, never below 1.
    bool costsHp = false;
};

std::span<const BuffSpell> Buffs();
const BuffSpell* FindBuff(int spellId);

/// The spell's button, 1 to 3, or 0 when it is no support spell built here.
int ButtonOf(int spellId);
/// Lights the heroes the spell may be cast on.
void Aim(Caster& caster, int spellId);
/// The spell cast with party or fighter slot `slot` tapped, the wait, and the closing step.
engine::Sequence Cast(Caster* caster, int spellId, int hero, int slot);

}  // namespace spells::support
