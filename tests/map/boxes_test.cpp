/*
 * Plays traps, ambushes, item boxes and candy bags against a fresh game state with scripted dice.
 * Each case queues its rolls in the order the rule draws them, calls one map function and then
 * reads back both its return value and the state it changed. Where a case also checks that the
 * queue is empty and free of mismatches, the number and order of the draws are part of the rule,
 * so adding or dropping a draw breaks it even when the result is the same.
 */
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/loot.h"
#include "core/wallet.h"
#include "map/boxes.h"
#include "support/scripted_random.h"

namespace {

using core::Difficulty;
using core::MapSet;
using testing_support::ScriptedRandom;

// The position in the list is the slot: a 0 leaves its slot empty but still uses it up, so {30, 0,
// 30, 0} puts heroes 1 and 3 into slots 0 and 2. The index is not checked, so the list must not be
// longer than the party.
core::GameState PartyOf(std::initializer_list<int> hps) {
    core::GameState s;
    std::size_t slot = 0;
    for (int hp : hps) {
        if (hp > 0) {
            s.allies[slot] = s.Hero(static_cast<int>(slot) + 1);
            s.allies[slot]->Hp = hp;
        }
        ++slot;
    }
    return s;
}

TEST(Boxes, ATrapHurtsThePartyUnlessItsOneRollSparesIt) {
    struct Case {
        const char* what;
        int avoid, less;
        Difficulty d;
        std::vector<int> rolls;  // the avoid roll, then one damage per hero hurt
        int left;                // slot 0's hit points after, from 30
        bool hurt;
    };
    // A roll at or below the avoid value spares, so 25 is spared at 25 and hurt at 26, and with no
    // passive only a 0 helps. The share taken off is cut to a whole number before it is
    // subtracted: 15 % of 10 is 1.5, so 1, which leaves 30 - 9 = 21; 25 % of 3 is 0.75, so 0, and
    // the full 3 is lost.
    const std::vector<Case> cases = {
        {"a roll of 0 spares even a party without the passive", 0, 0, Difficulty::Easy, {0}, 30, false},
        {"a roll at the passive spares", 25, 0, Difficulty::Easy, {25}, 30, false},
        {"a roll above it hurts", 25, 0, Difficulty::Normal, {26, 7, 3}, 23, true},
        // The passive takes its share off the damage: 15 % of 10 is 1.
        {"the passive's share is taken off", 0, 15, Difficulty::Hard, {50, 10, 10}, 21, true},
        {"a small share of a small blow is nothing", 0, 25, Difficulty::Easy, {50, 3, 3}, 27, true},
    };
    for (const Case& c : cases) {
        core::GameState s = PartyOf({30, 0, 30, 0});
        s.dataBase.avoidTrap = c.avoid;
        s.dataBase.lessDmgTrap = c.less;
        ScriptedRandom random;
        for (int v : c.rolls) random.Queue({v});
        const std::vector<int> hurt = map::SpringTrap(s, random, c.d);
        EXPECT_EQ(s.allies[0]->Hp, c.left) << c.what;
        // The result lists slots, not hero ids, and skips the empty ones. A spared party gives an
        // empty list.
        EXPECT_EQ(hurt, (c.hurt ? std::vector<int>{0, 2} : std::vector<int>{})) << c.what;
        EXPECT_TRUE(random.mismatches.empty()) << c.what;
        EXPECT_TRUE(random.Empty()) << c.what;
    }
    // A trap never kills, and draws its damage from the difficulty's range.
    core::GameState s = PartyOf({4});
    ScriptedRandom random;
    // 90 fails the avoid roll and the blow of 7 exceeds the 4 hit points left, so the loss stops
    // at 1.
    random.Queue({90, 7});
    map::SpringTrap(s, random, Difficulty::Normal);
    EXPECT_EQ(s.allies[0]->Hp, 1);
    // Entry 0 is the avoid roll, so entry 1 holds the bounds asked for the damage on this
    // difficulty.
    EXPECT_EQ(random.asked[1], (std::pair<int, int>{3, 8}));
}

TEST(Boxes, AnAmbushComesAboveTheThresholdThePassiveMoves) {
    core::GameState s;
    ScriptedRandom random;
    random.Queue({80, 81});
    EXPECT_FALSE(map::Ambushed(s, random));
    EXPECT_TRUE(map::Ambushed(s, random));
    // The passive is subtracted from the threshold: 80 - 15 = 65, so 65 stays quiet and 66 is an
    // ambush.
    s.dataBase.combatAfterEvent = 15;
    random.Queue({65, 66});
    EXPECT_FALSE(map::Ambushed(s, random));
    EXPECT_TRUE(map::Ambushed(s, random));
}

struct FindCase {
    const char* what;
    MapSet set;
    Difficulty d;
    std::vector<int> rolls;  // r1, r2, r3, [medal tier on "Fácil"], double find, [gear]
    map::Find::Kind kind;
    int id;
    int amount;
};

TEST(Boxes, AnItemBoxCreditsOneFindByItsRolls) {
    // The first roll picks the kind: up to 20 a medal, 21 to 60 experience or gear, from 61 a
    // treasure. The second and third are drawn even when the kind has no use for them, and on Easy
    // so is the medal tier: the first case is a treasure, yet it uses up a 22 before its
    // double-find roll of 50. Gear alone draws once more at the end, and that roll is the id
    // credited, here 48.
    const std::vector<FindCase> cases = {
        {"r1 61 is a treasure; r2 25 the crown",
         MapSet::Realm1,
         Difficulty::Easy,
         {61, 25, 0, 22, 50},
         map::Find::Kind::Treasure,
         3,
         1},
        {"r2 26 the pendant", MapSet::Realm1, Difficulty::Normal, {90, 26, 0, 50}, map::Find::Kind::Treasure, 7, 1},
        {"the diamond crown", MapSet::Realm2, Difficulty::Hard, {100, 0, 0, 50}, map::Find::Kind::Treasure, 13, 1},
        {"r1 60 a scroll; r3 80 the first",
         MapSet::Realm1,
         Difficulty::Normal,
         {60, 10, 80, 50},
         map::Find::Kind::Experience,
         57,
         1},
        {"r3 25 the second", MapSet::Realm1, Difficulty::Normal, {30, 39, 25, 50}, map::Find::Kind::Experience, 58, 1},
        {"the Halloween books",
         MapSet::Halloween,
         Difficulty::Hard,
         {30, 0, 0, 50},
         map::Find::Kind::Experience,
         64,
         1},
        {"the Christmas scrolls", MapSet::Winter, Difficulty::Hard, {30, 0, 0, 50}, map::Find::Kind::Experience, 68, 1},
        {"r2 40 is gear", MapSet::Realm1, Difficulty::Hard, {21, 40, 0, 50, 48}, map::Find::Kind::Experience, 48, 1},
        {"r1 20 a medal; r2 19 the goblin's",
         MapSet::Realm1,
         Difficulty::Easy,
         {20, 19, 0, 23, 50},
         map::Find::Kind::Medal,
         core::kGoblinMedal,
         1},
        {"r2 21 a Magic medal", MapSet::Realm1, Difficulty::Easy, {0, 21, 0, 23, 50}, map::Find::Kind::Medal, 38, 1},
        {"r2 79 an Ability medal", MapSet::Realm1, Difficulty::Normal, {0, 79, 0, 50}, map::Find::Kind::Medal, 29, 1},
        {"r2 80, between the bands, a Power medal",
         MapSet::Realm1,
         Difficulty::Hard,
         {0, 80, 0, 50},
         map::Find::Kind::Medal,
         25,
         1},
        {"r2 50 on Difícil an Aim Grand Medal",
         MapSet::Realm1,
         Difficulty::Hard,
         {5, 50, 0, 50},
         map::Find::Kind::Medal,
         35,
         1},
        {"a double-find roll of 0 doubles even without the passive",
         MapSet::Realm1,
         Difficulty::Normal,
         {0, 90, 0, 0},
         map::Find::Kind::Medal,
         24,
         2},
    };
    for (const FindCase& c : cases) {
        core::GameState s;
        // A copy, not a reference: it has to keep the counts from before the box was opened.
        const auto wallet = s.dataBase.currency;
        ScriptedRandom random;
        for (int v : c.rolls) random.Queue({v});
        const map::Find f = map::OpenItemBox(s, random, c.set, c.d);
        EXPECT_TRUE(random.Empty()) << c.what;
        EXPECT_TRUE(random.mismatches.empty()) << c.what;
        EXPECT_EQ(f.kind, c.kind) << c.what;
        EXPECT_EQ(f.id, c.id) << c.what;
        EXPECT_EQ(f.amount, c.amount) << c.what;
        EXPECT_FALSE(f.picture.empty()) << c.what;
        EXPECT_FALSE(f.name.english.empty()) << c.what;
        if (c.kind == map::Find::Kind::Treasure) {
            EXPECT_EQ(s.dataBase.trashItems[static_cast<std::size_t>(c.id)], c.amount) << c.what;
            EXPECT_EQ(s.dataBase.currency, wallet) << c.what;  // sold at the end of the run
        } else {
            EXPECT_EQ(s.dataBase.currency[static_cast<std::size_t>(c.id)],
                      wallet[static_cast<std::size_t>(c.id)] + c.amount)
                << c.what;
            // Medals and experience finds are credited twice, in the wallet and in a counter of
            // their own, and the two must agree. The counters are not indexed by currency id: a
            // medal subtracts the first id of its range, an experience find is looked up.
            const int counted = c.kind == map::Find::Kind::Medal
                                    ? s.dataBase.ascendItems[static_cast<std::size_t>(c.id - core::kFirstAscendItem)]
                                    : s.dataBase.expItems[static_cast<std::size_t>(*core::ExpItemIndex(c.id))];
            EXPECT_EQ(counted, c.amount) << c.what;
        }
    }
}

TEST(Boxes, CandyBagsFillTheHalloweenPurseOnly) {
    core::GameState s;
    s.items = {s.FindItem(6), s.FindItem(1), s.FindItem(6)};
    s.mapSelectedNum = 42;
    map::SpecialItems(s);
    // Two bags at 500 each; item 1 between them adds nothing.
    EXPECT_EQ(s.obtainedCandy, 1000);
    s.mapSelectedNum = 44;
    map::SpecialItems(s);
    EXPECT_EQ(s.obtainedCandy, 1000);
}

}  // namespace
