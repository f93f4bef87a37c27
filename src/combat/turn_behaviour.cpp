/*
 * Runs the combat's turns as a cycle: GetTurns picks an actor and starts its tick,
 * DesactiveSpells; the end of the action comes back through ChangeTurn, which marks the actor,
 * opens a new round if needed and calls GetTurns again. The cycle stops when a side has no
 * fighters left. The open_ flag lets each turn be handed over once. During a turn activeTurn
 * counts within the actor's side and enemyTurn names the side, while passedTurn goes by slot, 0 to
 * 3 for heroes and 4 to 7 for enemies.
 */
#include "combat/turn_behaviour.h"

#include <string>

#include "combat/enemy_behaviour.h"
#include "combat/gui_behaviour.h"

namespace combat {

namespace {

/// The start-of-turn tick's damage over time, in the order it is dealt, with the floating text
/// case of its tick.
struct DotRow {
    core::DotState state;
    int textCase;
};
constexpr auto kDots = std::to_array<DotRow>({
    {core::DotState::Poison, 5},
    {core::DotState::Bleed, 9},
    {core::DotState::Fire, 7},
});

constexpr auto kModifiers =
    std::to_array<Modifier>({Modifier::Dmg, Modifier::Armor, Modifier::Critic, Modifier::Dodge});

}  // namespace

TurnBehaviour::TurnBehaviour(Battle& battle) : battle_(battle) { battle.turn = this; }

void TurnBehaviour::Start() {
    timer_ = 3;
    flag_ = false;
}

void TurnBehaviour::Update(double dt) {
    if (flag_) return;
    timer_ -= dt;
    if (timer_ > 0) return;
    battle_.gui->GUIActive();
    turn_ = 1;
    WriteTurnText();
    initsIDs_.fill(-1);
    Initialization();
    GetInitiatives();
    flag_ = true;
    GetTurns();
}

void TurnBehaviour::WriteTurnText() {
    const std::string n = std::to_string(turn_);
    battle_.view.hud.turnText->SetText({"Turns: " + n, "Turnos: " + n});
    battle_.view.hud.turnText->object().parent()->SetShown(true);
}

void TurnBehaviour::Initialization() {
    auto& c = battle_.state.combat;
    defeat_ = false;
    c.passedTurn = {};
    // Empty slots count as having acted, otherwise ResetTurns would wait for them and the round
    // would never end.
    for (int slot = 0; slot < 8; ++slot)
        if (battle_.Fighter(slot) == nullptr) c.passedTurn[static_cast<std::size_t>(slot)] = true;
    c.activeTurn = 0;
    c.enemyTurn = false;
}

void TurnBehaviour::GetInitiatives() {
    for (int slot = 0; slot < 8; ++slot) {
        const core::Character* f = battle_.Fighter(slot);
        inits_[static_cast<std::size_t>(slot)] = f != nullptr ? f->Initiative : -1;
    }
}

void TurnBehaviour::GetTurns() {
    auto& c = battle_.state.combat;
    // Every eligible slot of the highest initiative, the lowest slot first.
    int n = 1;
    bool picked = false;
    for (int slot = 0; slot < 8; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        const bool eligible = battle_.Fighter(slot) != nullptr && !c.passedTurn[i];
        // The tie test comes before the new-maximum test, or a new leader would also be listed as
        // its own tie. With initiatives 5, 7, 7, 3 in slots 0 to 3, slot 1 replaces slot 0 and
        // resets n to 1, slot 2 becomes the second entry, and the draw is between slots 1 and 2.
        if (eligible && inits_[i] == initMax_) initsIDs_[static_cast<std::size_t>(n++)] = slot;
        if (eligible && inits_[i] > initMax_) {
            initsIDs_[0] = slot;
            initMax_ = inits_[i];
            c.activeTurn = slot;
            n = 1;
            picked = true;
        }
    }
    if (!picked) return;
    if (n >= 2) {
        c.activeTurn = initsIDs_[static_cast<std::size_t>(battle_.random.Range(0, n))];
        initsIDs_.fill(-1);
    }

    open_ = true;
    ++counts_.turns;
    // The tick's first step runs now, while `activeTurn` still names the fighter slot.
    StartSequence(DesactiveSpells(c.activeTurn));

    if (c.activeTurn >= 4) {
        const int slot = c.activeTurn;
        // From here activeTurn is a place within the enemy side: slot 6 becomes 2, and ChangeTurn
        // adds the 4 back.
        c.activeTurn -= 4;
        c.enemyTurn = true;
        if (!c.passedTurn[static_cast<std::size_t>(slot)]) {
            // The tick's damage is already dealt, so Hp is current. A stunned or dying enemy
            // starts no spell, because its tick calls ChangeTurn a second later.
            const core::Character* enemy = battle_.Fighter(slot);
            if (!c.stuned[static_cast<std::size_t>(slot)] && enemy != nullptr && enemy->Hp >= 1)
                battle_.enemies->StartSpells(c.activeTurn);
            battle_.gui->TurnBarController(slot);
        }
    } else if (!c.passedTurn[static_cast<std::size_t>(c.activeTurn)]) {
        battle_.gui->ButtonOpenInfoAllies(c.activeTurn);
        battle_.gui->TurnBarController(c.activeTurn);
    }
    // The items are out of reach whenever an enemy holds the turn, the round's first one too.
    battle_.heroes->ShowItemBlock(c.enemyTurn);
}

void TurnBehaviour::ChangeTurn() {
    if (!open_) {
        ++counts_.refused;
        return;
    }
    // Closed before any other work, so a second call for the same turn is refused until GetTurns
    // opens the next one.
    open_ = false;
    ++counts_.handOvers;
    auto& c = battle_.state.combat;
    // Nothing armed outlives its turn.
    battle_.heroes->CancelSpell();
    battle_.heroes->CancelItem();

    int heroes = 0;
    int enemies = 0;
    for (int slot = 0; slot < 8; ++slot)
        if (battle_.Fighter(slot) != nullptr) ++(slot < 4 ? heroes : enemies);

    if (heroes > 0 && enemies > 0) {
        if (c.enemyTurn) {
            // Marked before ResetTurns, which may begin a round and zero activeTurn.
            c.passedTurn[static_cast<std::size_t>(c.activeTurn + 4)] = true;
            c.enemyTurn = false;
        } else {
            c.passedTurn[static_cast<std::size_t>(c.activeTurn)] = true;
        }
        ResetTurns();
        // With the last actor's initiative still here, slower fighters could never exceed it and
        // would not be picked.
        initMax_ = 0;
        GetTurns();
        return;
    }
    decided_ = true;
    engine::Object* stage = &battle_.object();
    if (heroes > 0) {
        StartSequence(battle_.state.bossBattle ? battle_.outcome.VictoryLS(stage) : battle_.outcome.Victory(stage));
    } else if (enemies > 0) {
        defeat_ = true;
        StartSequence(battle_.outcome.Defeat(stage));
    }
}

void TurnBehaviour::ResetTurns() {
    for (bool passed : battle_.state.combat.passedTurn)
        if (!passed) return;
    // Initiatives are copied once per round, so a change during a round affects the order only
    // from the next one.
    Initialization();
    GetInitiatives();
    ++turn_;
    WriteTurnText();
}

void TurnBehaviour::RefreshBar(int s) {
    if (s < 4)
        battle_.gui->UpdateAllyHP(s, true);
    else
        battle_.gui->UpdateEnemyHP(s - 4);
}

engine::Sequence TurnBehaviour::DesactiveSpells(int s) {
    Battle& b = battle_;
    ActionBehaviour& a = b.action;
    auto& c = b.state.combat;
    const TextSide side = s < 4 ? TextSide::Hero : TextSide::Enemy;
    auto guards = [&c, s](int t) {
        return c.targetToProtect[static_cast<std::size_t>(t)] && c.targetProtector[static_cast<std::size_t>(t)] == s;
    };

    // The guard this fighter gives lasts until the start of its next turn.
    if (a.turnsProtect(s) > 0) {
        --a.turnsProtect(s);
        for (int t = 0; t < 8; ++t)
            if (guards(t)) a.NumberTurnsStatesController(t, Status::Guard);
    }
    // Tested after the countdown, so a count of 1 drops to 0 and ends in this same tick, while 2
    // only drops to 1. The -1 set below keeps later ticks from ending the guard again.
    if (a.turnsProtect(s) == 0) {
        for (int t = 0; t < 8; ++t) {
            if (!guards(t)) continue;
            a.DesactivaNumberTurnsStates(t, Status::Guard);
            a.DesactiveStatesImage(t, Status::Guard);
            a.Release(s, t);
        }
        // Also when another fighter has taken its ward over: the guard is spent either way.
        a.turnsProtect(s) = -1;
    }

    // Buffs, then debuffs, count down; those at 0 end and clear their value.
    for (const bool buff : {true, false}) {
        for (Modifier m : kModifiers) {
            const Status st = buff ? BuffStatus(m) : DebuffStatus(m);
            if (a.Turns(st, s) > 0) {
                --a.Turns(st, s);
                a.NumberTurnsStatesController(s, st);
            }
        }
        for (Modifier m : kModifiers) {
            const Status st = buff ? BuffStatus(m) : DebuffStatus(m);
            // Only exactly 0 ends a modifier; a negative count passes both loops untouched.
            if (a.Turns(st, s) != 0) continue;
            a.DesactivaNumberTurnsStates(s, st);
            if (buff)
                a.Buff(s, 0, m);
            else
                a.Debuff(s, 0, m);
            a.DesactiveStatesImage(s, st);
        }
    }

    for (const DotRow& dot : kDots) {
        const Status st = DotStatus(dot.state);
        // Damage comes before the countdown, so a count of 2 hurts on two ticks: at 2, then at 1,
        // after which it reaches 0 and ends.
        if (a.Turns(st, s) >= 1) {
            a.States(s, 0, dot.state, 0);
            b.ShowText(side, s, dot.textCase, {.amount = a.DotDamage(dot.state, s)});
            const core::Character* f = b.Fighter(s);
            if (f != nullptr && f->Hp < 1) {
                co_await engine::Wait(1);
                // IsDead goes before ChangeTurn, which settles the combat by counting occupied
                // slots. Returning afterwards skips the stun branch, whose own ChangeTurn would be
                // a second one.
                b.IsDead(s);
                ChangeTurn();
                co_return;
            }
            RefreshBar(s);
        }
        if (a.Turns(st, s) > 0) {
            --a.Turns(st, s);
            a.NumberTurnsStatesController(s, st);
        }
        if (a.Turns(st, s) == 0) {
            a.DesactivaNumberTurnsStates(s, st);
            a.States(s, 0, dot.state, 0);
            a.DesactiveStatesImage(s, st);
        }
    }

    if (c.stuned[static_cast<std::size_t>(s)]) {
        co_await engine::Wait(1);
        // Cleared only after the wait, since GetTurns reads this flag as soon as the tick first
        // pauses.
        c.stuned[static_cast<std::size_t>(s)] = false;
        a.DesactivaNumberTurnsStates(s, Status::Stun);
        a.DesactiveStatesImage(s, Status::Stun);
        ChangeTurn();
    }
    // For a fighter that is not stunned this is the tick's first pause: GetTurns goes on from
    // here, and the actor may act while its texts still show.
    co_await engine::Wait(1);
    b.view.HideTexts(s);
}

}  // namespace combat
