#pragma once

#include <array>

#include "combat/battle.h"
#include "combat/hero_side.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "spells/casting.h"

/// The hero's turn in combat: spell and item buttons, aiming, items, enemy deaths.
namespace heroes {

/// The heroes' side of a combat, for all four party slots at once. A hero's turn is one small
/// state: nothing armed, a spell aimed, an item held, or an action under way. A spell button
/// aims; a tap on a lit fighter casts; a second press disarms. An item button holds the item;
/// a tap on the acting hero or a second press uses it.
class AllyBehaviour : public engine::Component, public combat::HeroSide, public spells::Caster {
public:
    AllyBehaviour(combat::Battle& battle, std::array<engine::AudioSource*, 4> charAS, engine::AudioSource& deathAS);

    /// The scene is a combat now; the bears get their wide shadow.
    void Start() override;

    /// The spell button k, 0 to 2.
    void Spell(int k);
    /// The item button k, 0 to 2.
    void Item(int k);

    // What the combat asks of the heroes' side.
    void EnemyDead(int side) override;
    void ActuImgSpells(int party) override;
    void ActuImgItems() override;
    void CancelSpell() override;
    void CancelItem() override;
    void ShowItemBlock(bool shown) override;

    // What a spell asks while it is aimed and cast.
    [[nodiscard]] combat::Battle& battle() override { return battle_; }
    void Light(int slot) override;
    void RstAtkIndicators() override;
    void ShowSpellBlock(bool shown) override;
    void ControlSpellSfx(int party, int audio, bool repetido) override;
    void EndAction() override;

private:
    /// A tap on a lit fighter: the aimed spell is cast on it.
    void Confirm(int slot);
    void UseItem(int k);
    engine::Sequence ItemSequence(int k, int hero);
    engine::Sequence MoveEnemies(int target);
    void RemoveListeners();
    void HideCancelMarks(bool spells, bool items);

    combat::Battle& battle_;
    std::array<engine::AudioSource*, 4> charAS_;
    engine::AudioSource& deathAS_;
};

}  // namespace heroes
