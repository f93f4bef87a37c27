#pragma once

#include <array>
#include <span>

#include "combat/battle.h"
#include "core/records.h"

/// The heroes' spells: each family a table of spells and one routine, on shared casting steps.
namespace spells {

/// What a spell asks of the heroes' side while it is aimed and cast.
class Caster {
public:
    virtual ~Caster() = default;
    [[nodiscard]] virtual combat::Battle& battle() = 0;
    /// Lights a fighter the armed spell can reach; a tap on it casts the spell on it.
    virtual void Light(int slot) = 0;
    /// Hides every target marker; taps on them cast nothing more.
    virtual void RstAtkIndicators() = 0;
    /// The cover over the spell buttons while a spell acts.
    virtual void ShowSpellBlock(bool shown) = 0;
    /// A spell sound on the caster's own voice; `repetido` picks the second set.
    virtual void ControlSpellSfx(int party, int audio, bool repetido) = 0;
    virtual void EnemyDead(int side) = 0;
    /// The spell is done: nothing is armed, the cancel marks and the cover are gone.
    virtual void EndAction() = 0;
};

/// The fighter slots of the living enemies that a spell's nominal places reach, in order,
/// -1 where there are fewer living enemies than places. The living stand closed up to the front,
/// so place p stands for the (p - 3)-th living enemy.
std::array<int, 4> SelectAlive(const core::GameState& state, std::array<int, 4> nominal);

/// Targeting mode: the reachable fighters lit, the spell's panel shown.
void Aim(Caster& caster, int spellId, std::span<const int> slots);

/// What a strike shows: the effect over the struck enemy (-1 none), the caster's sound on a
/// landed hit (-1: the spell sounds by a rule of its own) and the caster's pose.
struct StrikeLook {
    int effect;
    int sound;
    const char* pose = "attack";
};

/// An effect that depends on which hero casts the spell.
struct HeroEffect {
    int hero = 0;
    int effect = -1;
};
/// Where `byHero` names heroes, the effect is theirs and other heroes show none; else `effect`.
int EffectFor(std::span<const HeroEffect> byHero, int effect, int heroId);
/// What a strike did: the enemy side index it struck, after the guard, its damage, and the flags
/// of its hit roll, which a rider's own roll replaces in the action rules.
struct Struck {
    int target;
    int dmg;
    combat::Roll roll;
};
/// The first half of a strike on one enemy side index: the cover, the guard redirect, the hit
/// roll, the damage roll with the caster's modifiers, and the hit effects.
Struck StrikeHit(Caster& caster, const core::Spell& spell, int hero, int target, StrikeLook look);
/// The second half: the hit points lost with the victim's armour modifiers, its bar and the
/// damage number, which tells the hit roll's outcome whatever a rider rolled since.
void StrikeLoss(Caster& caster, const Struck& struck);
/// An effect over the fighter of a slot, if it stands.
void ShowEffect(combat::Battle& b, int slot, int effect);
/// The end of every spell: its effects and glow hidden over every fighter, nothing armed, and the
/// turn handed on, so that nothing of it lingers into the next fighter's turn.
void HandOn(Caster& caster);
/// The closing step after the wait: poses, effect and text cleared, the victim's death settled,
/// nothing armed, and the turn handed on.
void CloseStrike(Caster& caster, int hero, int target);
/// Clears a struck enemy after the wait and settles its death.
void ClearVictim(Caster& caster, int target);

}  // namespace spells
