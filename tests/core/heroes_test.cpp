/*
 * Tests the hero inventory and the quests that are met by what a player owns. AddHero reports
 * whether a hero joined, was already owned or found no room; PayDuplicate turns a repeat into
 * orbs; SortHeroes returns an ordered copy. MeetGoals looks at hero levels or the wallet and moves
 * an active quest from state 1 to 2. The quest cases are built from small setup functions that
 * land exactly on a threshold or one short of it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/game_state.h"
#include "core/heroes.h"
#include "core/lobby_quests.h"
#include "core/wallet.h"

namespace {

using core::GameState;
using core::HeroGain;

TEST(Heroes, AHeroJoinsTheFirstEmptyCellOnceAndAFullInventoryTakesNoOne) {
    GameState s;
    auto& inventory = s.dataBase.allySlotId;
    inventory[0] = 1;
    inventory[2] = 7;
    EXPECT_EQ(core::AddHero(s.dataBase, 9), HeroGain::Added);
    // Cell 1 is the gap between the two heroes already there, so the new one goes into it and not
    // after the last hero.
    EXPECT_EQ(inventory[1], 9);
    EXPECT_EQ(core::AddHero(s.dataBase, 7), HeroGain::Owned);
    EXPECT_EQ(core::AddHero(s.dataBase, 9), HeroGain::Owned);
    EXPECT_EQ(std::count(inventory.begin(), inventory.end(), 9), 1);

    // Every cell taken, hero 1 twice: no download leaves it so, but nothing may be written past
    // the last cell.
    for (std::size_t k = 0; k < inventory.size(); ++k) inventory[k] = static_cast<int>(k) + 1;
    // Overwriting the last cell removes hero 84, the one asked for next. Otherwise the answer
    // would be Owned and the full inventory would go untested.
    inventory[83] = 1;
    const auto before = inventory;
    EXPECT_EQ(core::AddHero(s.dataBase, 84), HeroGain::NoRoom);
    EXPECT_EQ(inventory, before);
}

TEST(Heroes, ADuplicatePaysFiveOrbsOfItsClassAndTier) {
    struct Case {
        int hero;
        int orb;
    };
    // The wallet's orbs: 2 + 5 x class + tier - 1, classes STR, DEX, RNG, WIS.
    for (const Case c : {Case{33, 6}, Case{84, 11}, Case{3, 17}, Case{2, 12}, Case{13, 4}}) {
        GameState s;
        // Hero 33 is STR with five stars: 2 + 0 + 4 = 6. Hero 3 is WIS with one star: 2 + 15 + 0 =
        // 17.
        EXPECT_EQ(core::PayDuplicate(s.dataBase, *s.Hero(c.hero)), c.orb) << c.hero;
        EXPECT_EQ(s.dataBase.currency[static_cast<std::size_t>(c.orb)], 5) << c.hero;
    }
}

TEST(Heroes, SortsPackAClassOrTheTiersFromFiveDownAndKeepTheInventoryOrderWithin) {
    GameState s;
    const std::vector<int> owned = {1, 9, 33, 4, 13, 7, 84, 2};  // STR 1, 9, 33, 13, 7
    // Starting at cell 3 leaves a gap in front, so a sorted list that begins with a hero proves
    // that the empty cells were moved behind.
    for (std::size_t k = 0; k < owned.size(); ++k) s.dataBase.allySlotId[k + 3] = owned[k];
    const auto inv = core::SortHeroes(s, {});
    // Without an order the cells come back as they are, leading gap included.
    EXPECT_EQ(inv, s.dataBase.allySlotId);

    const auto str = core::SortHeroes(s, {.order = core::HeroOrder::Class, .cls = core::HeroClass::STR});
    EXPECT_EQ(std::vector<int>(str.begin(), str.begin() + 6), (std::vector<int>{1, 9, 33, 13, 7, 0}));
    EXPECT_EQ(std::count(str.begin(), str.end(), 0), 84 - 5);

    const auto none = core::SortHeroes(s, {.order = core::HeroOrder::Class, .cls = core::HeroClass::WIS});
    EXPECT_EQ(std::count(none.begin(), none.end(), 0), 84);

    const auto tiers = core::SortHeroes(s, {.order = core::HeroOrder::Tier});
    // Heroes 33 and 84 have five stars, 13 has three and 9 has two. The one-star heroes 1, 4, 7
    // and 2 follow in inventory order, not by id.
    EXPECT_EQ(std::vector<int>(tiers.begin(), tiers.begin() + 9), (std::vector<int>{33, 84, 13, 9, 1, 4, 7, 2, 0}));
    EXPECT_EQ(s.dataBase.allySlotId[3], 1);  // the inventory keeps its order
}

TEST(LobbyQuests, EachGoalIsMetAtItsThresholdAndNotOneShortAndOnlyWhileActive) {
    struct Case {
        int quest;
        std::function<void(GameState&, int)> set;  // to the threshold plus `extra`, which may be -1
    };
    auto levels = [](std::vector<int> ids, int total) {
        return [ids, total](GameState& s, int extra) {
            for (std::size_t k = 0; k < ids.size(); ++k) {
                s.dataBase.allySlotId[k] = ids[k];
                s.Hero(ids[k])->Level = 1;
            }
            // The other heroes stay at level 1 and the first makes up the rest. For three heroes
            // and a total of 20 it gets 20 - 3 + 1 = 18, and 18 + 1 + 1 = 20.
            s.Hero(ids[0])->Level = total - static_cast<int>(ids.size()) + 1 + extra;
        };
    };
    auto twoAt = [](int level) {
        return [level](GameState& s, int extra) {
            s.dataBase.allySlotId[0] = 5;
            s.dataBase.allySlotId[1] = 6;
            s.Hero(5)->Level = level;
            // Just the second hero is moved by extra, so the short case has one hero at the level
            // and shows that one is not enough.
            s.Hero(6)->Level = level + extra;
        };
    };
    auto oneAt = [](int level) {
        return [level](GameState& s, int extra) {
            // Cell 4 with empty cells before it checks that the search does not stop at the first
            // gap.
            s.dataBase.allySlotId[4] = 20;
            s.Hero(20)->Level = level + extra;
        };
    };
    auto wallet = [](int currency, int amount) {
        return [currency, amount](GameState& s, int extra) {
            s.dataBase.currency[static_cast<std::size_t>(currency)] = amount + extra;
        };
    };
    const std::vector<Case> cases = {
        {4, levels({1, 2, 3}, 20)},
        {5, oneAt(10)},
        {36, twoAt(10)},
        {37, twoAt(20)},
        {42, levels({1, 2}, 50)},
        {79, oneAt(30)},
        {11, wallet(core::kGold, 10000)},
        {39, wallet(core::kGold, 25000)},
        {56, wallet(core::kCandy, 25000)},
        {86, wallet(core::kFrozenGift, 10)},
        {87, wallet(core::kFrozenGift, 50)},
        {88, wallet(core::kFrozenGift, 100)},
    };
    auto rowsOf = [](int quest) {
        // The row is taken by reference because the returned span points at it; a copy would be
        // gone once the lambda returns.
        for (const auto& r : core::kHeroLevelQuests)
            if (r.quest == quest) return std::span<const core::PassiveQuest>(&r, 1);
        for (const auto& r : core::kWealthQuests)
            if (r.quest == quest) return std::span<const core::PassiveQuest>(&r, 1);
        return std::span<const core::PassiveQuest>();
    };
    for (const Case& c : cases) {
        // With -1 the goal is one short and the quest must stay at 1; with 0 it is just met and
        // must move to 2.
        for (int extra : {-1, 0}) {
            GameState s;
            s.dataBase.questCompleted[static_cast<std::size_t>(c.quest)] = 1;
            c.set(s, extra);
            EXPECT_EQ(core::MeetGoals(s, rowsOf(c.quest)), extra == 0) << c.quest << " " << extra;
            EXPECT_EQ(s.dataBase.questCompleted[static_cast<std::size_t>(c.quest)], extra == 0 ? 2 : 1) << c.quest;
        }
        // The goal is fully reached here, so the state alone has to hold the quest back. State 2
        // also shows that a met goal is not reported a second time.
        for (int state : {0, 2, 3}) {
            GameState s;
            s.dataBase.questCompleted[static_cast<std::size_t>(c.quest)] = state;
            c.set(s, 0);
            EXPECT_FALSE(core::MeetGoals(s, rowsOf(c.quest))) << c.quest;
            EXPECT_EQ(s.dataBase.questCompleted[static_cast<std::size_t>(c.quest)], state) << c.quest;
        }
    }
}

TEST(LobbyQuests, TwoHeroesAtFiftyMeetQuest118AndOneDoesNot) {
    GameState s;
    s.dataBase.questCompleted[118] = 1;
    s.dataBase.allySlotId[0] = 1;
    s.dataBase.allySlotId[1] = 2;
    s.Hero(1)->Level = 50;
    s.Hero(2)->Level = 49;
    // The whole table is passed this time, and the other quests keep their starting state, so the
    // changes concern quest 118.
    core::MeetGoals(s, core::kHeroLevelQuests);
    EXPECT_EQ(s.dataBase.questCompleted[118], 1);
    s.Hero(2)->Level = 50;
    core::MeetGoals(s, core::kHeroLevelQuests);
    EXPECT_EQ(s.dataBase.questCompleted[118], 2);
}

}  // namespace
