/*
 * Checks the bonus that a party leader gives for one run. StartRun raises the heroes' stats and
 * sets the run modifiers in the database; ResetRun takes the stat gains off again and restores
 * hurt or fallen heroes. The tests compare stat snapshots around these two calls, which have to
 * come in pairs for the numbers to return to where they began.
 */
#include <gtest/gtest.h>

#include "core/passives.h"
#include "core/run.h"
#include "fixtures.h"

namespace {

using core::GameState;

// A copy of the eight stats compared here. Subtracting two snapshots gives the gain, and the
// defaulted comparison covers every member.
struct Stats {
    int hp, armor, accuracy, critical, initiative, dodge, minDamage, maxDamage;
    static Stats Of(const core::Character& c) {
        return {c.Hp, c.Armor, c.Accuracy, c.Critical, c.Initiative, c.Dodge, c.MinDamage, c.MaxDamage};
    }
    Stats operator-(const Stats& o) const {
        return {hp - o.hp,
                armor - o.armor,
                accuracy - o.accuracy,
                critical - o.critical,
                initiative - o.initiative,
                dodge - o.dodge,
                minDamage - o.minDamage,
                maxDamage - o.maxDamage};
    }
    friend bool operator==(const Stats&, const Stats&) = default;
};

/// A full party led by `leader` from `slot`.
void LedParty(GameState& s, int leader, int slot) {
    std::array<int, 4> ids = {2, 3, 5, 7};
    ids[static_cast<std::size_t>(slot)] = leader;
    // Keeps a hero from standing in the party twice. For leader 3 in slot 0 the list is 3, 3, 5,
    // 7, and the second 3 becomes 10.
    for (std::size_t k = 0; k < 4; ++k)
        if (k != static_cast<std::size_t>(slot) && ids[k] == leader) ids[k] = 10;
    core_testing::Party(s, {ids[0], ids[1], ids[2], ids[3]});
    s.dataBase.allyLeader = slot;
}

TEST(Passives, EveryLeadersPassiveComesOffExactlyAsItWentOn) {
    for (int leader = 1; leader <= 84; ++leader) {
        GameState s;
        // The remainder moves the leader through all four slots as the ids go up.
        LedParty(s, leader, leader % 4);
        std::array<Stats, 4> before;
        for (std::size_t k = 0; k < 4; ++k) before[k] = Stats::Of(*s.allies[k]);
        // A second run would show a bonus that was left on or taken off twice, because the error
        // would add up.
        for (int run = 0; run < 2; ++run) {
            core::StartRun(s);
            s.allies[1]->Hp -= 3;  // hurt in the run
            s.allies[2]->Hp = 0;   // and fallen
            // The slot is emptied as well, so ResetRun has to put the hero back before the stats
            // are read below.
            s.allies[2] = nullptr;
            core::ResetRun(s);
        }
        for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(Stats::Of(*s.allies[k]), before[k]) << "leader " << leader;
        EXPECT_EQ(s.dataBase.healingIncrease, 0) << leader;
    }
}

struct Lead {
    int leader;
    Stats gain;
    // Points to the DataBase field that the leader sets, or is null for a leader who gives stats
    // only.
    int core::DataBase::*modifier;
    int value;
};

TEST(Passives, LeadersGiveTheirRowToTheWholePartyForTheRun) {
    const std::vector<Lead> leads = {
        {1, {0, 2, 0, 0, 0, 0, 0, 0}, nullptr, 0},
        {8, {}, &core::DataBase::healingIncrease, 1},
        {9, {2, 2, 0, 0, 0, 0, 0, 0}, &core::DataBase::lessDmgTrap, 15},
        {33, {4, 2, 0, 5, 0, 0, 0, 0}, &core::DataBase::combatAfterEvent, 15},
        {61, {0, 0, 0, 0, 0, 6, 0, 0}, &core::DataBase::avoidTrap, 30},
        {63, {3, 0, 0, 0, 0, 0, 0, 0}, &core::DataBase::healingIncrease, 2},
        {83, {3, 0, 0, 0, 5, 0, 0, 0}, &core::DataBase::extraGold, 30},
    };
    for (const Lead& l : leads) {
        for (int slot : {0, 3}) {  // a leader in slot 0 counts like any other
            // An untouched state supplies each hero's base stats, so the difference is exactly
            // what StartRun added.
            GameState fresh;
            GameState s;
            LedParty(s, l.leader, slot);
            // StartRun reports whether the leader raised hit points, not whether there was any
            // bonus: leader 8 raises healing only and gives false.
            const bool hp = core::StartRun(s);
            EXPECT_EQ(hp, l.gain.hp != 0) << l.leader;
            for (std::size_t k = 0; k < 4; ++k) {
                const core::Ally& hero = *s.allies[k];
                EXPECT_EQ(Stats::Of(hero) - Stats::Of(*fresh.Hero(hero.Id)), l.gain) << l.leader << " slot " << k;
                EXPECT_EQ(s.dataBase.maxHP[k], hero.Hp) << "a hero starts at its raised cap";
            }
            if (l.modifier != nullptr) {
                EXPECT_EQ(s.dataBase.*l.modifier, l.value) << l.leader;
            }
        }
    }
}

TEST(Passives, ALeaderOfTwoSkipsTheEmptySlots) {
    GameState s;
    // An id of 0 leaves the slot empty; its maxHP is then -1 instead of a cap.
    core_testing::Party(s, {0, 2, 0, 1});
    s.dataBase.allyLeader = 3;  // hero 1, "Forest Brute": +2 armour
    core::StartRun(s);
    EXPECT_EQ(s.allies[1]->Armor, 2);
    EXPECT_EQ(s.allies[3]->Armor, 2);
    EXPECT_EQ(s.dataBase.maxHP[0], -1);
    EXPECT_EQ(s.dataBase.maxHP[2], -1);
}

TEST(Passives, NoLeaderMeansNoGainAndNoModifierLeftFromTheRunBefore) {
    GameState s;
    core_testing::Party(s, {11, 2});
    s.dataBase.allyLeader = 0;  // "Seasoned Rogue": +10 % gold
    core::StartRun(s);
    EXPECT_EQ(s.dataBase.extraGold, 10);
    core::ResetRun(s);
    EXPECT_EQ(s.dataBase.extraGold, 10);  // kept until the next start

    s.dataBase.allyLeader = -1;
    const int critical = s.allies[0]->Critical;
    core::StartRun(s);
    // StartRun clears the old modifier even without a leader, which matters because ResetRun has
    // just left it at 10.
    EXPECT_EQ(s.dataBase.extraGold, 0);
    EXPECT_EQ(s.allies[0]->Critical, critical);

    s.dataBase.allyLeader = 2;  // an empty slot leads nobody
    EXPECT_EQ(core::PartyLeader(s), nullptr);
    EXPECT_FALSE(core::AllyPassives(s));
    EXPECT_EQ(s.allies[0]->Critical, critical);
}

}  // namespace
