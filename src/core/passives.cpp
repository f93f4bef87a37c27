/*
 * Applies the party leader's passive for one run and takes it off again. A constant table holds,
 * by hero id, the stats the whole party gains and the run modifiers the leader sets. AllyPassives
 * resets the modifiers, finds the leader's row and adds its gains; RemoveAllyPassives finds the
 * row again and runs the same addition with the opposite sign. The applied amounts are not stored,
 * so the two calls must come in pairs and see the same leader, the same `Passive` and the same
 * party.
 */
#include "core/passives.h"

#include <algorithm>

#include "core/game_state.h"

namespace core {

namespace {

// Member pointers let the table name a stat as plain data, and AddGains applies any of them with
// one expression. kHp is also compared there, since a hit point gain alone has a cap to move
// along.
constexpr auto kHp = &Character::Hp;
constexpr auto kArmor = &Character::Armor;
constexpr auto kAcc = &Character::Accuracy;
constexpr auto kCrit = &Character::Critical;
constexpr auto kIni = &Character::Initiative;
constexpr auto kDodge = &Character::Dodge;

/// A stat every party hero gains: the leader's `Passive` plus `offset`.
struct Gain {
    // Null marks an unused entry. A row that lists fewer than three gains leaves the rest at this
    // default, and AddGains passes over them.
    int Character::*stat = nullptr;
    // Added to `Passive` before the sign is applied: with `Passive` 10, an offset of -2 gives 8.
    // Nothing clamps the sum, so a `Passive` of 1 with that offset takes 1 point away.
    int offset = 0;
};
/// A run modifier the row sets; `kP` stands for the leader's `Passive`.
constexpr int kP = -1;
// The value is assigned, not added, so it replaces what the field held. Since -1 is taken by kP, a
// row cannot ask for a literal -1.
struct Modifier {
    int DataBase::*field = nullptr;
    int value = 0;
};
// The array sizes are the limits of a row: a fourth gain or a third modifier does not compile
// until they are raised.
struct PassiveRow {
    // Must equal the row's position plus one, because RowOf goes by position and does not read
    // this number.
    int id;
    Gain gains[3];
    Modifier modifiers[2];
};

// Rows must stay in id order without gaps, or the heroes after the break get a neighbour's
// passive. For example, a leader with id 33 and `Passive` 10 gives each hero 10 hit points, 8
// armor and 11 critical, and sets combatAfterEvent to 15. Empty first braces, as in row 8, mean
// the passive works through modifiers only.
constexpr auto kPassives = std::to_array<PassiveRow>({
    {1, {{kArmor, 0}}, {}},                                                                     // Forest Brute
    {2, {{kAcc, 0}}, {}},                                                                       // Forest Shooter
    {3, {{kIni, 0}, {kDodge, 0}}, {}},                                                          // Forest Shaman
    {4, {{kCrit, 0}}, {}},                                                                      // Forest Thief
    {5, {{kAcc, 0}}, {}},                                                                       // Bandit Archer
    {6, {{kIni, 0}}, {}},                                                                       // Bandit Burglar
    {7, {{kHp, 0}, {kArmor, 0}}, {}},                                                           // Bandit Smasher
    {8, {}, {{&DataBase::healingIncrease, kP}}},                                                // Bandit Conjurer
    {9, {{kHp, 0}, {kArmor, 0}}, {{&DataBase::lessDmgTrap, 15}}},                               // Seasoned Knight
    {10, {{kAcc, 0}}, {}},                                                                      // Seasoned Hunter
    {11, {{kCrit, 0}}, {{&DataBase::extraGold, 10}}},                                           // Seasoned Rogue
    {12, {}, {{&DataBase::healingIncrease, kP}}},                                               // Seasoned Scholar
    {13, {{kHp, 0}, {kArmor, 0}}, {}},                                                          // Warden
    {14, {{kAcc, 0}}, {}},                                                                      // Ranger
    {15, {{kCrit, 0}, {kDodge, 0}}, {{&DataBase::avoidTrap, 25}}},                              // Ninja
    {16, {{kIni, 0}}, {{&DataBase::healingIncrease, kP}}},                                      // Sorcerer
    {17, {{kArmor, 0}}, {}},                                                                    // Slave Brute
    {18, {{kAcc, 0}}, {}},                                                                      // Slave Shooter
    {19, {{kIni, 0}, {kDodge, 0}}, {}},                                                         // Slave Shaman
    {20, {{kCrit, 0}}, {}},                                                                     // Slave Thief
    {21, {{kAcc, 0}}, {}},                                                                      // Scum Archer
    {22, {{kIni, 0}}, {}},                                                                      // Scum Burglar
    {23, {{kHp, 0}, {kArmor, 0}}, {}},                                                          // Scum Smasher
    {24, {}, {{&DataBase::healingIncrease, kP}}},                                               // Scum Conjurer
    {25, {{kHp, 0}}, {}},                                                                       // Defeated Deserter
    {26, {}, {{&DataBase::healingIncrease, kP}}},                                               // Defeated Pilgrim
    {27, {{kAcc, 0}}, {}},                                                                      // Defeated Recruit
    {28, {{kIni, 0}, {kDodge, 0}}, {}},                                                         // Defeated Squire
    {29, {{kIni, 0}, {kDodge, 1}}, {{&DataBase::extraLoot, 10}}},                               // Regicide
    {30, {{kArmor, 0}}, {}},                                                                    // Commander
    {31, {{kHp, 1}}, {{&DataBase::healingIncrease, kP}, {&DataBase::noCombatAfterEvent, 15}}},  // Princess
    {32, {{kAcc, 0}, {kCrit, -3}}, {}},                                                         // Cannon Wielder
    {33, {{kHp, 0}, {kArmor, -2}, {kCrit, 1}}, {{&DataBase::combatAfterEvent, 15}}},            // Wandering Hero
    {34, {{kHp, 0}}, {}},                                                                       // Broken Deserter
    {35, {}, {{&DataBase::healingIncrease, kP}}},                                               // Broken Pilgrim
    {36, {{kAcc, 0}}, {}},                                                                      // Broken Recruit
    {37, {{kIni, 0}, {kDodge, 0}}, {}},                                                         // Broken Squire
    {38, {{kHp, 0}, {kArmor, 0}}, {}},                                                          // Skilled Knight
    {39, {{kAcc, 0}}, {{&DataBase::avoidTrap, 15}}},                                            // Skilled Hunter
    {40, {{kCrit, 0}}, {}},                                                                     // Skilled Rogue
    {41, {}, {{&DataBase::healingIncrease, kP}}},                                               // Skilled Scholar
    {42, {{kHp, 0}}, {}},                                                                       // Nameless Raider
    {43, {{kAcc, 0}, {kIni, 0}}, {}},                                                           // Nameless Wanderer
    {44, {{kHp, 0}, {kCrit, 0}}, {}},                                                           // Nameless Pyromancer
    {45, {{kCrit, 0}}, {{&DataBase::extraLoot, 10}}},                                           // Nameless Bandit
    {46, {{kHp, 0}}, {}},                                                                       // Unknown Raider
    {47, {{kAcc, 0}, {kIni, 0}}, {}},                                                           // Unknown Wanderer
    {48, {{kHp, 0}, {kCrit, 0}}, {}},                                                           // Unknown Pyromancer
    {49, {{kCrit, 0}}, {{&DataBase::extraLoot, 10}}},                                           // Unknown Bandit
    {50, {{kArmor, 0}}, {{&DataBase::extraGold, 20}}},                                          // Bushi
    {51, {{kHp, 0}}, {}},                                                                       // Reaper
    {52, {{kIni, 0}}, {{&DataBase::healingIncrease, kP}}},                                      // Tendai
    {53, {{kCrit, 0}, {kIni, 0}}, {{&DataBase::lessDmgTrap, 25}}},                              // Kyudoka
    {54, {{kHp, 0}, {kArmor, 0}}, {{&DataBase::extraLoot, 10}}},                                // Hollow Warden
    {55, {{kHp, 0}}, {}},                                                                       // Hollow Reaper
    {56, {{kAcc, 0}}, {{&DataBase::noCombatAfterEvent, 10}}},                                   // Hollow Ranger
    {57, {{kIni, 0}}, {{&DataBase::healingIncrease, kP}}},                                      // Hollow Sorcerer
    {58, {{kCrit, 0}, {kDodge, 0}}, {{&DataBase::lessDmgTrap, 30}}},                            // Dullahan
    {59, {{kCrit, 0}, {kDodge, 0}}, {{&DataBase::extraLoot, 10}}},                              // Hollow Dullahan
    {60, {{kHp, 0}, {kArmor, -2}}, {}},                                                         // Defender
    {61, {{kDodge, 0}}, {{&DataBase::avoidTrap, 30}}},                                          // Captain
    {62, {{kAcc, 0}, {kCrit, -3}}, {{&DataBase::extraGold, 25}}},                               // Chieftain
    {63, {{kHp, 1}}, {{&DataBase::healingIncrease, kP}}},                                       // Battlewitch
    {64, {{kCrit, 0}, {kIni, -2}, {kDodge, 1}}, {{&DataBase::lessDmgTrap, 35}}},                // Wolven Warrior
    {65, {{kArmor, 0}}, {{&DataBase::lessDmgTrap, 25}}},                                        // Frozen Bushi
    {66, {{kCrit, 0}, {kDodge, 0}}, {{&DataBase::extraGold, 20}}},                              // Frozen Ninja
    {67, {{kCrit, 0}, {kIni, 0}}, {}},                                                          // Frozen Kyudoka
    {68, {{kIni, 0}}, {{&DataBase::healingIncrease, kP}, {&DataBase::extraLoot, 10}}},          // Frozen Tendai
    {69, {{kArmor, -1}, {kCrit, 0}}, {{&DataBase::extraLoot, 15}}},                             // Frozen Wizard
    {70, {{kHp, 0}, {kArmor, -3}, {kCrit, -1}}, {{&DataBase::extraGold, 30}}},                  // Sun Knight
    {71, {{kCrit, 0}, {kIni, 0}, {kDodge, 2}}, {{&DataBase::extraLoot, 20}}},                   // Embraced Knight
    {72, {{kAcc, 0}, {kCrit, -2}, {kDodge, 0}}, {{&DataBase::lessDmgTrap, 35}}},                // Hidden Marksman
    {73, {{kHp, 1}, {kIni, 2}}, {{&DataBase::healingIncrease, kP}}},                            // Flame Daughter
    {74, {{kArmor, 0}}, {{&DataBase::lessDmgTrap, 30}}},                                        // Reborn Commander
    {75, {{kIni, 0}, {kDodge, 1}}, {}},                                                         // Reborn Regicide
    {76, {{kAcc, 0}, {kCrit, -3}}, {}},                                                         // Reborn Cannon Wielder
    {77, {{kHp, 1}}, {{&DataBase::healingIncrease, kP}, {&DataBase::noCombatAfterEvent, 15}}},  // Reborn Princess
    {78, {{kAcc, 0}, {kCrit, 2}, {kDodge, 0}}, {{&DataBase::lessDmgTrap, 35}}},                 // Firebeard
    {79, {{kHp, 0}, {kArmor, -2}}, {{&DataBase::extraGold, 25}}},                               // Cruel Defender
    {80, {{kDodge, 0}}, {}},                                                                    // Cruel Captain
    {81, {{kAcc, 0}, {kCrit, -3}}, {}},                                                         // Cruel Chieftain
    {82, {{kHp, 1}}, {{&DataBase::healingIncrease, kP}, {&DataBase::extraLoot, 15}}},           // Cruel Battlewitch
    {83, {{kHp, -1}, {kIni, 1}}, {{&DataBase::healingIncrease, kP}, {&DataBase::extraGold, 30}}},  // Arcane Sage
    {84, {{kCrit, 0}, {kIni, -1}, {kDodge, 1}}, {{&DataBase::extraLoot, 20}}},                     // Lone Wolf
});

/// The run modifiers a new run starts from, and the rolls made against them.
constexpr auto kRunModifiers = std::to_array<int DataBase::*>({
    &DataBase::healingIncrease,
    &DataBase::avoidTrap,
    &DataBase::lessDmgTrap,
    &DataBase::extraGold,
    &DataBase::healAfterLoot,
    &DataBase::extraLoot,
    &DataBase::combatAfterEvent,
    &DataBase::noCombatAfterEvent,
    &DataBase::randomAvoidTrap,
    &DataBase::randomHealAfterLoot,
    &DataBase::randomExtraLoot,
});

// Id 1 reads entry 0 and id 84 entry 83. The range check has to come first, since id 0 would
// otherwise turn into a huge unsigned index. Null stands for a hero without a passive, and both
// callers then leave the stats alone.
const PassiveRow* RowOf(int heroId) {
    if (heroId < 1 || heroId > static_cast<int>(kPassives.size())) return nullptr;
    return &kPassives[static_cast<std::size_t>(heroId - 1)];
}

/// Adds the row's gains to every party hero, `sign` times; answers whether hit points changed.
bool AddGains(GameState& state, const PassiveRow& row, int passive, int sign) {
    // Becomes true as soon as one hero's hit points are touched, even by an amount of 0, and stays
    // false for a row without a kHp gain.
    bool hp = false;
    // Goes by index rather than by hero because the same slot number also picks the hero's cap in
    // `maxHP`.
    for (std::size_t slot = 0; slot < state.allies.size(); ++slot) {
        Ally* hero = state.allies[slot];
        // An empty party slot is skipped together with its cap.
        if (hero == nullptr) continue;
        for (const Gain& g : row.gains) {
            if (g.stat == nullptr) continue;
            // The sign covers the offset as well, which makes the two directions cancel exactly:
            // `Passive` 10 with offset -3 adds 7 at the start and -7 at the end. Multiplying
            // `Passive` alone would leave 6 points behind.
            const int amount = sign * (passive + g.offset);
            (*hero).*g.stat += amount;
            // Only hit points go on to the cap below; the other stats are finished here.
            if (g.stat != kHp) continue;
            // The cap follows while there is one; after the run's end it is -1, none.
            if (int& cap = state.dataBase.maxHP[slot]; cap >= 0) cap += amount;
            hp = true;
        }
    }
    // AllyPassives hands this on to its caller; RemoveAllyPassives has no use for it.
    return hp;
}

}  // namespace

// The state is const, yet the hero can be changed through the result, because the party slots hold
// pointers. A negative slot or one past the party's size counts as no leader, and the check must
// precede the cast to an unsigned index.
Ally* PartyLeader(const GameState& state) {
    const int slot = state.dataBase.allyLeader;
    if (slot < 0 || slot >= static_cast<int>(state.allies.size())) return nullptr;
    return state.allies[static_cast<std::size_t>(slot)];
}

// Must run once per run: the gains are added to whatever the stats hold, so a second call before
// RemoveAllyPassives would stack them. Without a leader it returns before touching anything, the
// modifiers included.
bool AllyPassives(GameState& state) {
    const Ally* leader = PartyLeader(state);
    if (leader == nullptr) return false;
    // The modifiers are reset before the row is looked up, so a leader whose id has no row still
    // starts with all of them at 0. Later would be too late, as a row sets two at most and the
    // rest would keep the last run's values.
    for (int DataBase::*m : kRunModifiers) state.dataBase.*m = 0;
    const PassiveRow* row = RowOf(leader->Id);
    if (row == nullptr) return false;
    // Read once and used for both the gains and the modifiers marked kP, so the two are sized by
    // the same number.
    const int passive = leader->Passive;
    const bool hp = AddGains(state, *row, passive, +1);
    // For a leader with id 31 and `Passive` 12, this sets healingIncrease to 12 and
    // noCombatAfterEvent to 15. Unused entries have a null field and are skipped, since writing
    // through a null member pointer is undefined.
    for (const Modifier& m : row->modifiers)
        if (m.field != nullptr) state.dataBase.*m.field = m.value == kP ? passive : m.value;
    return hp;
}

// The amounts are worked out afresh from the current leader and party. A hero who was not there at
// the start would lose points it never got, and one missing from its slot now would keep its gains
// for good. A changed leader or `Passive` would take off the wrong amounts.
void RemoveAllyPassives(GameState& state) {
    const Ally* leader = PartyLeader(state);
    // No leader and an id outside the table both end as a null row, so one test covers the two
    // cases.
    const PassiveRow* row = leader != nullptr ? RowOf(leader->Id) : nullptr;
    if (row == nullptr) return;
    // Expects hit points already refilled from the raised cap. With a base of 100 and a gain of
    // 10, the hero is refilled to 110 and drops back to 100 here; refilling afterwards from a cap
    // of 110 would make the gain permanent.
    AddGains(state, *row, leader->Passive, -1);
    // Asks only whether the row names the field, whatever value it gave it. The unused entries
    // hold a null field and so do not match.
    const bool healing =
        std::ranges::any_of(row->modifiers, [](const Modifier& m) { return m.field == &DataBase::healingIncrease; });
    // A leader whose row does not name healingIncrease leaves the field as it stands.
    if (healing) state.dataBase.healingIncrease = 0;
}

}  // namespace core
