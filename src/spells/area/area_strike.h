#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/sequence.h"
#include "spells/casting.h"

namespace spells::area {

/// What rides on each enemy an area strike's hit lands on.
enum class Rider {
    None,
    State,        // a second roll lays the spell's state and tells its quest
    Stun,         // a second roll on the spell's state accuracy alone stuns
    Debuff,       // a second roll lowers the enemy's modifier, or leaves it at 0
    DebuffOnHit,  // the hit roll itself lowers the enemy's modifiers, before its hit points
    Empower,      // the hit roll itself raises the caster's damage, for the entries after it
};

/// When the spell sounds: after the first entry whose last roll held; after every entry,
/// whatever the rolls gave; or at every landed hit as well as after the first.
enum class Sound { FirstHeld, EveryEntry, EveryHit };

/// A spell that strikes every living enemy its places reach, each with a roll of its own; the
/// tapped enemy only confirms. `laterEffect` is the effect of the entries after the first where
/// it differs; `castEffect` plays over the caster at the first entry.
struct AreaStrike {
    std::string_view name;
    int spell;
    std::array<int, 4> reach;
    int button;
    int effect;
    int sound;
    std::array<HeroEffect, 2> byHero = {};
    int laterEffect = -1;
    Rider rider = Rider::None;
    /// The state's roll adds the caster's accuracy.
    bool stateWithCaster = false;
    combat::Modifier kind = combat::Modifier::Dmg;
    bool alsoArmor = false;
    Sound soundRule = Sound::FirstHeld;
    const char* pose = "attack";
    bool castEffect = false;
};

std::span<const AreaStrike> Strikes();
const AreaStrike* Find(int spellId);

/// Lights the living enemies within the strike's reach.
void Aim(Caster& caster, const AreaStrike& row);
/// The strike on every reached enemy in slot order, the wait, and the closing step.
engine::Sequence Strike(Caster* caster, const AreaStrike* row, int hero);

}  // namespace spells::area
