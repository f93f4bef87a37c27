#pragma once

#include <array>

#include "combat/battle.h"
#include "engine/object.h"
#include "engine/sequence.h"

namespace combat {

/// The turn loop. Three seconds after the scene starts it opens the first round; each round it
/// orders the fighters by initiative, hands each turn to a hero or an enemy after that fighter's
/// start-of-turn tick, and is called back once by every action, which marks the actor, opens a
/// new round when everybody has acted, picks the next actor, or ends the combat.
class TurnBehaviour : public engine::Component {
public:
    explicit TurnBehaviour(Battle& battle);

    void Start() override;
    /// The first-round countdown.
    void Update(double dt) override;

    /// Ends the action under way. Every hero action, enemy action and tick that ends a turn
    /// calls it exactly once; a call with no turn open is refused and counted.
    void ChangeTurn();

    [[nodiscard]] bool Started() const { return flag_; }
    /// A side is empty and the ending has begun.
    [[nodiscard]] bool Decided() const { return decided_; }
    [[nodiscard]] bool defeat() const { return defeat_; }
    [[nodiscard]] int turn() const { return turn_; }

    /// Turns handed out, hand-overs taken, and hand-overs refused for want of an open turn.
    struct Counts {
        int turns = 0;
        int handOvers = 0;
        int refused = 0;
    };
    [[nodiscard]] const Counts& counts() const { return counts_; }

private:
    void Initialization();
    void GetInitiatives();
    void GetTurns();
    void ResetTurns();
    void WriteTurnText();
    /// The start-of-turn tick of the fighter in slot `s`: guard, buffs, debuffs and states
    /// count down, damage over time is dealt, and a stunned or dying fighter loses its turn.
    engine::Sequence DesactiveSpells(int s);
    void RefreshBar(int s);

    Battle& battle_;
    bool defeat_ = false;
    std::array<int, 8> inits_{};
    std::array<int, 8> initsIDs_{};
    int initMax_ = 0;
    int turn_ = 0;
    double timer_ = 3;
    bool flag_ = false;
    bool open_ = false;
    bool decided_ = false;
    Counts counts_;
};

}  // namespace combat
