/*
 * Turns percentile rolls into the outcome of a combat action and keeps the counters and icons of
 * timed statuses by slot, 0 to 3 for allies and 4 to 7 for enemies. A caller runs
 * AccuracyController first; the other rules then read the shared hit, critic and dodge flags, and
 * some clear hit so that later steps treat a dodge as a failure. Amounts of damage, healing, buffs
 * and debuffs are returned for the caller to apply.
 */
#include "combat/action_behaviour.h"

#include <string>

namespace combat {

ActionBehaviour::ActionBehaviour(core::GameState& state, base::Random& random) : state_(state), random_(random) {
    Reset();
}

void ActionBehaviour::Reset() {
    // -1 means no status, while 0 is a status due to expire, so the counters cannot start at zero.
    for (auto& row : turns_) row.fill(-1);
    for (auto& row : dotDamage_) row.fill(0);
    board_ = {};
    hit = critic = dodge = false;
}

core::Character* ActionBehaviour::Fighter(int slot) const {
    if (slot < 4) return state_.allies[static_cast<std::size_t>(slot)];
    return state_.enemies[static_cast<std::size_t>(slot - 4)].get();
}

void ActionBehaviour::Miss() const {
    if (!state_.dataBase.muteSFX && onMiss) onMiss();
}

int ActionBehaviour::PercentRoll() { return random_.Range(0, 101); }

// Rolls up to three times. A dodge leaves hit set and skips the critical roll, so critic and dodge
// are never both true after it.
void ActionBehaviour::AccuracyController(int crit, int acc, int dodg) {
    hit = critic = dodge = false;
    if (PercentRoll() > acc) return;
    hit = true;
    if (dodg >= PercentRoll()) {
        dodge = true;
        return;
    }
    if (crit >= PercentRoll()) critic = true;
}

// A miss or dodge gives 0, a landed blow at least 1. With spelldmg 150, a roll of 7 becomes 7 + 3
// = 10 in integer arithmetic, and a critical makes it 15.
int ActionBehaviour::Damage(int spelldmg, int mindmg, int maxdmg) {
    if (!hit || dodge) {
        Miss();
        hit = false;
        return 0;
    }
    int d = random_.Range(mindmg, maxdmg + 1);
    d += d * (spelldmg - 100) / 100;
    if (critic) d += d / 2;
    return d < 1 ? 1 : d;
}

// Dodge plays no part here. A heal of 10 with an increase of 3 restores 13, or 19 on a critical.
int ActionBehaviour::Healing(int heal) {
    if (!hit) {
        Miss();
        return 0;
    }
    int h = heal + state_.dataBase.healingIncrease;
    if (critic) h += h / 2;
    return h;
}

int ActionBehaviour::Buff(int target, int buff, Modifier type) {
    int& counter = Turns(BuffStatus(type), target);
    // A zero amount on a running counter needs no roll: at 0 the fighter's field is cleared, above
    // 0 nothing changes.
    if (buff == 0 && counter >= 0) {
        if (counter == 0) {
            if (core::Character* c = Fighter(target)) BuffField(*c, type) = 0;
            counter = -1;
        }
        return 0;
    }
    if (!hit) {
        Miss();
        return 0;
    }
    counter = 3;
    return critic ? buff + buff / 2 : buff;
}

int ActionBehaviour::Debuff(int target, int debuff, Modifier type) {
    int& counter = Turns(DebuffStatus(type), target);
    if (debuff == 0 && counter >= 0) {
        if (counter == 0) {
            if (core::Character* c = Fighter(target)) DebuffField(*c, type) = 0;
            counter = -1;
        }
        return 0;
    }
    // Unlike a buff, a debuff can be dodged; clearing hit then keeps ActiveStatesImage from
    // showing an icon.
    if (!hit || dodge) {
        Miss();
        hit = false;
        return 0;
    }
    counter = 3;
    return critic ? debuff + debuff / 2 : debuff;
}

int& ActionBehaviour::DotDamage(core::DotState s, int slot) {
    const std::size_t row = s == core::DotState::Bleed ? 1 : s == core::DotState::Fire ? 2 : 0;
    return dotDamage_[row][static_cast<std::size_t>(slot)];
}

int ActionBehaviour::States(int target, int stateDmg, core::DotState state, int numTurns) {
    if (state == core::DotState::None) return 0;
    int& counter = Turns(DotStatus(state), target);
    int& damage = DotDamage(state, target);
    if (stateDmg != 0 || counter < 0) {
        if (!hit || dodge) {
            Miss();
            hit = false;
            return 0;
        }
        damage = stateDmg;
        // A critical lengthens the state by one turn and leaves its damage as it is.
        counter = critic ? numTurns + 1 : numTurns;
        return stateDmg;
    }
    if (counter > 0) {
        // The tick takes the stored damage straight from Hp, past the armour modifiers, and does
        // not lower the counter.
        if (core::Character* c = Fighter(target)) c->Hp -= damage;
    } else {
        damage = 0;
        counter = -1;
    }
    return 0;
}

bool ActionBehaviour::Protect(int protector, int target) {
    auto& c = state_.combat;
    if (turnsProtect(protector) >= 0) {
        Release(protector, target);
        return true;
    }
    if (!hit) {
        Miss();
        return false;
    }
    c.targetToProtect[static_cast<std::size_t>(target)] = true;
    c.targetProtector[static_cast<std::size_t>(target)] = protector;
    turnsProtect(protector) = 1;
    return true;
}

void ActionBehaviour::Release(int protector, int target) {
    auto& c = state_.combat;
    c.targetToProtect[static_cast<std::size_t>(target)] = false;
    // An unguarded slot names itself as its protector.
    c.targetProtector[static_cast<std::size_t>(target)] = target;
    turnsProtect(protector) = -1;
}

void ActionBehaviour::Stun(int target) {
    auto& stunned = state_.combat.stuned[static_cast<std::size_t>(target)];
    if (stunned) return;
    if (hit)
        stunned = true;
    else
        Miss();
}

void ActionBehaviour::ActiveStatesImage(int target, Status state) {
    if (!hit) return;
    board_.Add(target, state);
    if (state != Status::Stun) NumberTurnsStatesController(target, state);
}

void ActionBehaviour::NumberTurnsStatesController(int target, Status state) {
    if (state == Status::Stun) {
        board_.Write(target, state, "");
        return;
    }
    int counter = Turns(state, target);
    if (state == Status::Guard) {
        // The guarded fighter shows the turns left of the guard its protector, now acting, gives.
        const auto& c = state_.combat;
        // The counter is stored under the protector's slot, not the target's: when enemy 2 acts,
        // slot 6 is read.
        counter = turnsProtect(c.enemyTurn ? c.activeTurn + 4 : c.activeTurn);
    }
    board_.Write(target, state, std::to_string(counter));
}

void ActionBehaviour::DesactivaNumberTurnsStates(int target, Status state) { board_.ClearCounter(target, state); }

void ActionBehaviour::DesactiveStatesImage(int target, Status state) { board_.Remove(target, state); }

}  // namespace combat
