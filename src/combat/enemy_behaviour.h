#pragma once

#include <array>

#include "combat/battle.h"
#include "combat/enemy_spells.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/sequence.h"

namespace combat {

/// The enemies' side of a combat: its set-up once a combat, each enemy's choice of spell and
/// the spell itself, random hero targets, and the fall of a hero with the slide of those
/// behind it.
class EnemyBehaviour : public engine::Component {
public:
    /// Plays enemy spells on `charAS` by side index and a hero's death on `deathAS`.
    EnemyBehaviour(Battle& battle, std::array<engine::AudioSource*, 4> charAS, engine::AudioSource& deathAS);

    /// Once a combat: every enemy's hit points become its slot's maximum, and no opener is taken.
    void Start() override;

    /// The turn of the enemy of this side index: one second later it chooses and casts.
    void StartSpells(int num);
    /// A hero may have fallen: it leaves the party for the run, and those behind step forward.
    void AllyDead(int target);

    /// The combat's opener is still to be taken by the first enemy that has one.
    [[nodiscard]] bool firstTurn() const { return firstTurn_; }

private:
    engine::Sequence Spells(int num);
    engine::Sequence Strike(const EnemyStrike* row, int c);
    engine::Sequence Support(const EnemySupport* row, int c, int healTarget);

    /// A random party slot among the heroes standing, or -1 when none stands.
    int GetTarget();
    /// A random enemy side index among the enemies standing.
    int GetTargetEnemy();
    void MoveAllies(int target);
    /// The enemy side's floating text over a fighter.
    void ManageTexts(int textCase, int slot, int amount = 0, bool guard = false);
    void ControlSpellSfx(int c, int sound);
    /// The figure of a fighter slot, for poses and effects.
    void Effect(int slot, int number);
    void CastEffect(int c);

    Battle& battle_;
    bool firstTurn_ = true;
    std::array<engine::AudioSource*, 4> charAS_{};
    engine::AudioSource* deathAS_ = nullptr;
};

}  // namespace combat
