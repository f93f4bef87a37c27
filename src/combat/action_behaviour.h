#pragma once

#include <array>
#include <functional>

#include "combat/status.h"
#include "core/game_state.h"
#include "engine/services.h"

namespace combat {

/// The combat's rule book and status store. One roll decides hit, dodge and critical; the other
/// rules turn it into damage, healing, a buff or debuff with its duration, a damage-over-time
/// state, a stun or a guard. It keeps the turns left of every timed status by fighter slot and
/// the icons that mirror them. It changes hit points only for a damage-over-time tick, and
/// draws nothing.
class ActionBehaviour {
public:
    ActionBehaviour(core::GameState& state, base::Random& random);

    /// A new combat: no status, no guard, no stun, every icon place empty.
    void Reset();

    // The flags of the last roll, as the rules since have changed them.
    bool hit = false;
    bool critic = false;
    bool dodge = false;

    /// A uniform integer from 0 to 100; a chance of p succeeds when p is at least the roll.
    int PercentRoll();
    void AccuracyController(int crit, int acc, int dodg);
    int Damage(int spelldmg, int mindmg, int maxdmg);
    int Healing(int heal);
    /// A buff of the kind on the slot, or, with `buff` 0 and a counter at 0, its expiry.
    int Buff(int target, int buff, Modifier type);
    int Debuff(int target, int debuff, Modifier type);
    /// Lays a damage-over-time state, or with `stateDmg` 0 ticks or ends a running one.
    int States(int target, int stateDmg, core::DotState state, int numTurns);
    /// Gives the guard, or releases it when the protector already guards.
    bool Protect(int protector, int target);
    /// Ends a guard link: the slot is no longer guarded and the protector guards nobody.
    void Release(int protector, int target);
    void Stun(int target);

    // The status store, by fighter slot: turns left (-1 none), and damage per turn.
    [[nodiscard]] int& Turns(Status s, int slot) { return turns_[Index(s)][static_cast<std::size_t>(slot)]; }
    [[nodiscard]] int Turns(Status s, int slot) const { return turns_[Index(s)][static_cast<std::size_t>(slot)]; }
    /// Turns left of the guard that the fighter in this slot gives.
    [[nodiscard]] int& turnsProtect(int slot) { return Turns(Status::Guard, slot); }
    [[nodiscard]] int& DotDamage(core::DotState s, int slot);

    // The icons that mirror the store.
    /// Shows the status's icon on a fighter after a successful roll, then its counter.
    void ActiveStatesImage(int target, Status state);
    /// Rewrites the counter under the status's icon from the store.
    void NumberTurnsStatesController(int target, Status state);
    /// Clears the counter under the icon; always before `DesactiveStatesImage`.
    void DesactivaNumberTurnsStates(int target, Status state);
    void DesactiveStatesImage(int target, Status state);
    [[nodiscard]] const StatusBoard& board() const { return board_; }

    /// Plays the sound of a failed action; set by the scene.
    std::function<void()> onMiss;

private:
    static std::size_t Index(Status s) { return static_cast<std::size_t>(s); }
    [[nodiscard]] core::Character* Fighter(int slot) const;
    void Miss() const;

    core::GameState& state_;
    base::Random& random_;
    std::array<std::array<int, 8>, kStatusCount> turns_{};
    std::array<std::array<int, 8>, 3> dotDamage_{};
    StatusBoard board_;
};

}  // namespace combat
