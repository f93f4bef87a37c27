#pragma once

#include <array>

namespace core {

/// The hero's turn as the player drives it: nothing armed, a spell aimed, an item held, or an
/// action under way. One state in place of a handful of flags that could contradict each other.
struct HeroTurn {
    enum class Phase { Idle, AimingSpell, HoldingItem, Acting };
    Phase phase = Phase::Idle;
    /// The spell or item button, 0 to 2, of the armed or acting choice.
    int button = -1;
    /// While acting: an item is being used, not a spell.
    bool item = false;

    /// A spell's targets are lit or its strike is under way.
    [[nodiscard]] bool spellActivated() const {
        return phase == Phase::AimingSpell || (phase == Phase::Acting && !item);
    }
    /// An item is held or being used.
    [[nodiscard]] bool itemActivated() const { return phase == Phase::HoldingItem || (phase == Phase::Acting && item); }
    [[nodiscard]] bool Acting() const { return phase == Phase::Acting; }
    void Disarm() { *this = HeroTurn{}; }
};

/// What a combat keeps across its components, and keeps after it until the next one starts.
/// Fighter slots 0 to 3 are the party, 4 to 7 the enemies.
struct CombatState {
    // Who acts: a fighter slot while the next actor is picked and during the first step of its
    // start-of-turn tick, afterwards a side index 0 to 3, `enemyTurn` telling the side.
    int activeTurn = 0;
    bool enemyTurn = false;
    /// By fighter slot: has acted this round, or the slot is empty or its fighter fell.
    std::array<bool, 8> passedTurn{};

    // Guard links and stuns, by fighter slot.
    std::array<bool, 8> targetToProtect{};
    std::array<int, 8> targetProtector{-1, -1, -1, -1, -1, -1, -1, -1};
    std::array<bool, 8> stuned{};

    /// The hero panel shows a hero other than the one whose turn it is.
    bool notYourTurn = false;
    HeroTurn heroTurn;

    /// A new combat starts with no guard, no stun and nothing armed.
    void StartCombat() {
        targetToProtect = {};
        targetProtector.fill(-1);
        stuned = {};
        heroTurn.Disarm();
    }
};

}  // namespace core
