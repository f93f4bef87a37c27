#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/sequence.h"
#include "spells/casting.h"

namespace spells::single {

/// What a strike does besides its damage, when its hit lands (a drain: whatever the hit gave).
enum class Rider {
    None,
    State,      // a second roll lays the spell's damage-over-time state on the victim
    Stun,       // a second roll on the spell's state accuracy alone stuns the victim
    SelfStun,   // the hit roll itself stuns the caster
    Debuff,     // a second roll lowers the victim's modifier, or leaves it at 0
    Empower,    // the hit roll itself raises the caster's modifier
    Drain,      // a second roll heals the caster, also after a missed hit
    Pyroblast,  // a roll raises the caster's damage, then a second one lays the burn
};

/// A spell that strikes the one enemy the player taps: the places it reaches, its button, the
/// effect over the struck enemy and the caster's sound. Where `byHero` names heroes, the effect is
/// theirs, and other heroes show none. The rest says what rides on the hit.
struct SingleStrike {
    std::string_view name;
    int spell;
    std::array<int, 4> reach;
    int button;
    int effect;
    int sound;
    std::array<HeroEffect, 2> byHero;
    Rider rider = Rider::None;
    /// The state's roll leaves out the caster's accuracy.
    bool stateAccAlone = false;
    /// The state is laid before its quest is told, so a dodged roll tells nothing.
    bool stateFirst = false;
    /// The modifier a debuff lowers or an empowering strike raises; `alsoArmor` lowers armour too.
    combat::Modifier kind = combat::Modifier::Dmg;
    bool alsoArmor = false;
    /// The second effect: over the victim for a debuff, over the caster for a buff or a drain.
    int riderEffect = -1;
    /// The rider runs after the hit points are lost rather than among the hit effects.
    bool afterLoss = false;

    [[nodiscard]] int EffectFor(int heroId) const;
};

std::span<const SingleStrike> Strikes();
const SingleStrike* Find(int spellId);

/// Lights the living enemies within the strike's reach.
void Aim(Caster& caster, const SingleStrike& row);
/// The strike on enemy side index `target`, the wait, and the closing step.
engine::Sequence Strike(Caster* caster, const SingleStrike* row, int hero, int target);

}  // namespace spells::single
