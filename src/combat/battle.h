#pragma once

#include "combat/action_behaviour.h"
#include "combat/floating_text.h"
#include "combat/hero_side.h"
#include "combat/outcome.h"
#include "combat/view.h"
#include "core/game_state.h"
#include "engine/audio.h"
#include "engine/object.h"

namespace combat {

class TurnBehaviour;
class EnemyBehaviour;
class GuiBehaviour;

/// The combat under way, as its parts find each other: the state, the rules, the screen, the
/// turn loop, the enemy side, the HUD and the heroes' side. It lives on the scene's root.
class Battle : public engine::Component {
public:
    /// `missSound` plays when an action fails.
    Battle(core::GameState& state, base::Random& random, CombatView view, CombatOutcome& outcome, QuestTracker& quests,
           engine::AudioSource& missSound);

    /// A new combat: no guard, no stun, nothing armed, no status.
    void Start() override;
    /// The status icons follow the store.
    void LateUpdate(double dt) override;

    core::GameState& state;
    base::Random& random;
    ActionBehaviour action;
    CombatView view;
    CombatOutcome& outcome;
    QuestTracker& quests;
    TurnBehaviour* turn = nullptr;
    EnemyBehaviour* enemies = nullptr;
    GuiBehaviour* gui = nullptr;
    HeroSide* heroes = nullptr;

    /// The fighter of a slot, 0 to 3 the party, 4 to 7 the enemies; none for an empty slot.
    [[nodiscard]] core::Character* Fighter(int slot) const;
    /// The flags of the last roll.
    [[nodiscard]] Roll LastRoll() const { return {action.hit, action.critic, action.dodge}; }
    /// Floating text `textCase` of one side's table over a fighter; case -1 hides the slot's texts.
    void ShowText(TextSide side, int slot, int textCase, TextValues values);
    /// Removes a fighter whose hit points fell below 1.
    void IsDead(int slot);
    /// Spell, item and page presses count only while the first round has begun, the combat is
    /// undecided, a living and unstunned hero holds the turn and no action is under way.
    [[nodiscard]] bool HeroMayAct() const;
    /// Plays a sound effect unless they are muted.
    void PlayEffectSound(engine::AudioSource& source, const std::string& clip) const;

private:
    engine::AudioSource& missSound_;
};

/// A hero or enemy's damage bounds with its damage buff and debuff, each term truncated.
struct DamageRange {
    int low;
    int high;
};
DamageRange DamageBounds(const core::Character& c);
/// The hit points a struck fighter loses for damage `d`: its armour buff and debuff change the
/// loss, its `Armor` does not.
void LoseHp(core::Character& c, int d);
/// The slot that a strike aimed at `slot` lands on: its protector when it is guarded.
int Redirect(const core::CombatState& c, int slot);

}  // namespace combat
