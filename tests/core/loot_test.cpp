/*
 * Plays scripted dice through the loot functions and checks what each one books on a GameState.
 * Coins from combats and repeat clears gather in obtainedGold or obtainedCandy, while items go
 * straight to the wallet or the trash counters. ObtainedGoldfromTrash then sells the trash and
 * moves the gathered sum into the wallet. The tables run each row on a new state, so no row sees
 * another's purse or counters.
 */
#include <gtest/gtest.h>

#include "core/loot.h"
#include "core/wallet.h"
#include "fixtures.h"

namespace {

using core::GameState;
using core::Loot;
using core_testing::ScriptedRandom;

struct CombatCase {
    const char* what;
    int map;
    const char* difficulty;
    bool boss;
    std::vector<int> draws;  // a, b, c, the amount, then the gear
    int amount;
    bool candy;
    int experience;
    Loot item;
};

TEST(Loot, EveryCombatBooksItsAmountExperienceAndOneItem) {
    using K = Loot::Kind;
    // Only the training gear row scripts a fifth draw, and that number comes out as the item's id,
    // 54. Rows on maps 41 to 43 expect candies instead of gold, even when the amount drawn is 0.
    const std::vector<CombatCase> cases = {
        {"a boss on map 70 at Difícil", 70, core::kHard, true, {50, 10, 0, 100}, 100, false, 550, {K::Trash, 11}},
        {"a winter map earns no realm bonus", 65, core::kNormal, false, {21, 26, 0, 1}, 1, false, 150, {K::Trash, 5}},
        {"a Halloween map pays candies", 42, core::kNormal, false, {30, 90, 0, 0}, 0, true, 150, {K::Trash, 5}},
        {"training gear", 5, core::kEasy, false, {20, 40, 0, 25, 54}, 25, false, 100, {K::Currency, 54}},
        {"a Mage's Book", 30, core::kHard, false, {20, 39, 26, 75}, 75, false, 250, {K::Currency, 59}},
        {"a Master's Book on a Halloween map",
         41,
         core::kHard,
         true,
         {0, 0, 26, 100},
         100,
         true,
         400,
         {K::Currency, 63}},
        {"a Dullahan's Book", 43, core::kHard, false, {0, 0, 25, 3}, 3, true, 200, {K::Currency, 64}},
        {"a Medium Scroll", 10, core::kEasy, true, {0, 0, 0, 50}, 50, false, 200, {K::Currency, 56}},
    };
    for (const CombatCase& c : cases) {
        GameState s;
        // The roster must be built before Share can hand out an enemy for the clear-up to remove.
        s.RebuildEnemies();
        core_testing::Party(s, {1, 2});
        s.allies[0]->BuffArmor = 20;
        s.allies[0]->DebuffDmg = 10;
        s.allies[1]->BuffCritic = 15;
        s.enemies[0] = s.enemyRoster.Share(3);
        s.mapSelectedNum = s.dataBase.mapID = c.map;
        s.dataBase.difficulty = c.difficulty;
        s.bossBattle = c.boss;
        // Starting at 10 rather than 0 shows that experience is added to the total: the first row
        // must end at 10 + 550 = 560.
        s.dataBase.experience = 10;
        ScriptedRandom random;
        for (int d : c.draws) random.Then({d});
        const auto before = s.dataBase.currency;

        const core::CombatLoot loot = core::NormalCombat(s, random);
        // An empty script proves the function took exactly the listed draws; one left over would
        // mean that a roll was skipped.
        EXPECT_EQ(random.Left(), 0u) << c.what;
        EXPECT_EQ(loot.amount, c.amount) << c.what;
        EXPECT_EQ(loot.candy, c.candy) << c.what;
        EXPECT_EQ(loot.experience, c.experience) << c.what;
        EXPECT_EQ(s.dataBase.experience, 10 + c.experience) << c.what;
        EXPECT_EQ(c.candy ? s.obtainedCandy : s.obtainedGold, c.amount) << c.what;
        ASSERT_TRUE(loot.item) << c.what;
        EXPECT_EQ(*loot.item, c.item) << c.what;
        auto wallet = before;
        // Trash is counted by its own id and leaves the wallet untouched. A currency item raises
        // both its wallet entry and the counter found through ExpItemIndex, so a book with id 64
        // lands in expItems[20].
        if (c.item.kind == K::Trash) {
            EXPECT_EQ(s.dataBase.trashItems[static_cast<std::size_t>(c.item.id)], 1) << c.what;
        } else {
            ++wallet[static_cast<std::size_t>(c.item.id)];
            EXPECT_EQ(s.dataBase.expItems[static_cast<std::size_t>(*core::ExpItemIndex(c.item.id))], 1) << c.what;
        }
        // Comparing the whole wallet also proves that the coins just won are not in it yet; they
        // wait in obtainedGold or obtainedCandy for the payout.
        EXPECT_EQ(s.dataBase.currency, wallet) << c.what;
        // The clear-up: no enemy, no damage or armour modifier; critical modifiers run on.
        EXPECT_EQ(s.enemies[0], nullptr);
        EXPECT_EQ(s.allies[0]->BuffArmor, 0);
        EXPECT_EQ(s.allies[0]->DebuffDmg, 0);
        EXPECT_EQ(s.allies[1]->BuffCritic, 15);
    }
}

TEST(Loot, AnUnknownDifficultyGivesNothingButStillClearsUp) {
    GameState s;
    s.RebuildEnemies();
    // Slot 2 is used here, so the clear-up has to reach past the first enemy even when no reward
    // is given.
    s.enemies[2] = s.enemyRoster.Share(1);
    s.mapSelectedNum = 3;
    s.dataBase.difficulty = "Extreme";
    ScriptedRandom random{5, 5, 5};
    const auto loot = core::NormalCombat(s, random);
    EXPECT_EQ(loot.experience, 0);
    EXPECT_FALSE(loot.item);
    EXPECT_EQ(s.obtainedGold, 0);
    EXPECT_EQ(s.enemies[2], nullptr);
}

// The counters do not follow the ids. The checked ends fit four runs: 55-60 at 0-5, 43-54 at 6-17,
// 62-64 at 18-20 and 66-68 at 21-23. Ids 61 and 65 have no counter and give nullopt.
TEST(Loot, ExperienceItemsAreCountedInTheirOwnOrder) {
    EXPECT_EQ(core::ExpItemIndex(55), 0);
    EXPECT_EQ(core::ExpItemIndex(60), 5);
    EXPECT_EQ(core::ExpItemIndex(43), 6);
    EXPECT_EQ(core::ExpItemIndex(54), 17);
    EXPECT_EQ(core::ExpItemIndex(62), 18);
    EXPECT_EQ(core::ExpItemIndex(64), 20);
    EXPECT_EQ(core::ExpItemIndex(61), std::nullopt);
    EXPECT_EQ(core::ExpItemIndex(65), std::nullopt);
    // The Christmas scrolls of the winter maps' item boxes are counted too, after the rest.
    EXPECT_EQ(core::ExpItemIndex(66), 21);
    EXPECT_EQ(core::ExpItemIndex(68), 23);
    // The round trip shows that the two lookups are inverses over all 24 counters, so a change to
    // one mapping needs the same change in the other.
    for (int i = 0; i <= 23; ++i) EXPECT_EQ(core::ExpItemIndex(*core::ExpItemCurrency(i)), i);
    EXPECT_EQ(core::ExpItemCurrency(24), std::nullopt);
}

struct RewardCase {
    const char* what;
    int map;
    const char* difficulty;
    std::vector<int> draws;
    Loot reward;
    int gold = 0;   // into the purse
    int candy = 0;  // into the candy purse
};

TEST(Loot, RepeatClearsPayTheirMapsAndDifficultysReward) {
    using K = Loot::Kind;
    // In the Coins rows the amount is 50 * (id + 1), so id 0 pays 50 and id 7 pays 400. Maps 21 to
    // 40 share the bands of 1 to 20: map 33 is treated like 13 and falls under maps 11-15.
    const std::vector<RewardCase> cases = {
        {"Halloween 43 at Fácil, a low roll", 43, core::kEasy, {20}, {K::Currency, core::kGoblinMedal, 1, true}},
        {"Halloween 41 at Fácil, a low roll", 41, core::kEasy, {20, 85}, {K::Currency, 23, 1, true}},
        {"Halloween at Difícil, a high roll", 42, core::kHard, {90, 30}, {K::Coins, 7, 400, true}, 0, 400},
        {"Halloween at Normal, a middle roll", 42, core::kNormal, {50}, {K::Currency, 63, 1, true}},
        {"maps 11-15 at Fácil, medal by the second roll", 12, core::kEasy, {30, 90}, {K::Currency, 22, 1, true}},
        {"maps 11-15 at Fácil, gold", 33, core::kEasy, {70, 90}, {K::Coins, 0, 50, true}, 50},
        {"maps 11-15 at Fácil, more gold", 14, core::kEasy, {70, 40}, {K::Coins, 1, 100, true}, 100},
        {"maps 1-5 at Fácil", 3, core::kEasy, {99}, {K::Coins, 0, 50, true}, 50},
        {"maps 1-5 at Normal", 21, core::kNormal, {0, 1}, {K::Coins, 1, 100, true}, 100},
        {"maps 1-5 at Difícil", 25, core::kHard, {0, 2}, {K::Coins, 2, 150, true}, 150},
        {"maps 6-10 at Normal, a scroll", 8, core::kNormal, {50, 1}, {K::Currency, 56, 1, true}},
        {"maps 6-10 at Difícil, gold", 28, core::kHard, {51, 51}, {K::Coins, 0, 50, true}, 50},
        {"maps 11-15 at Normal, a tier-2 medal", 13, core::kNormal, {25, 70}, {K::Currency, 28, 1, true}},
        {"maps 11-15 at Normal, gold", 13, core::kNormal, {51, 2}, {K::Coins, 2, 150, true}, 150},
        {"maps 11-15 at Difícil, a scroll", 15, core::kHard, {51}, {K::Currency, 56, 1, true}},
        {"maps 16-20 at Fácil, the last map's goblin medal", 20, core::kEasy, {33}, {K::Currency, 42, 1, true}},
        {"maps 16-20 at Fácil, a tier-2 medal", 19, core::kEasy, {33, 45}, {K::Currency, 33, 1, true}},
        {"maps 16-20 at Normal, a tier-3 medal", 36, core::kNormal, {25, 25}, {K::Currency, 39, 1, true}},
        {"maps 16-20 at Difícil, the grand scroll", 17, core::kHard, {34}, {K::Currency, 57, 1, true}},
        {"maps 16-20 at Difícil, a tier-4 medal", 40, core::kHard, {0, 100}, {K::Currency, 25, 1, true}},
        {"maps 16-20 at Difícil, 350 gold", 18, core::kHard, {67, 51}, {K::Coins, 6, 350, true}, 350},
    };
    for (const RewardCase& c : cases) {
        GameState s;
        s.mapSelectedNum = s.dataBase.mapID = c.map;
        s.dataBase.difficulty = c.difficulty;
        // Code 7 means cleared at all three difficulties, so every row counts as a repeat clear
        // whatever its difficulty.
        s.dataBase.levelCompleted[static_cast<std::size_t>(c.map)] = 7;  // cleared before
        ScriptedRandom random;
        for (int d : c.draws) random.Then({d});
        const auto before = s.dataBase.currency;
        const auto reward = core::ExtraItem(s, random);
        EXPECT_EQ(random.Left(), 0u) << c.what;
        ASSERT_TRUE(reward) << c.what;
        EXPECT_EQ(*reward, c.reward) << c.what;
        auto wallet = before;
        // One increment is enough because each Currency row pays a single item. Coins must leave
        // the wallet alone and show up in one of the two purses checked below.
        if (c.reward.kind == Loot::Kind::Currency) ++wallet[static_cast<std::size_t>(c.reward.id)];
        EXPECT_EQ(s.dataBase.currency, wallet) << c.what;
        EXPECT_EQ(s.obtainedGold, c.gold) << c.what;
        EXPECT_EQ(s.obtainedCandy, c.candy) << c.what;
    }
}

TEST(Loot, AFirstClearPaysStonesAndLaterMapsHaveNoRepeatReward) {
    GameState s;
    s.mapSelectedNum = s.dataBase.mapID = 55;
    s.dataBase.difficulty = core::kNormal;
    // Code 1 does not include Normal, so clearing at Normal is still a first clear. It pays 5
    // stones without a draw, which is why the script may be empty.
    s.dataBase.levelCompleted[55] = 1;  // cleared at Fácil only
    ScriptedRandom none;
    EXPECT_EQ(core::ExtraItem(s, none), (Loot{Loot::Kind::Currency, core::kSummonStones, 5, true}));
    EXPECT_EQ(s.dataBase.currency[core::kSummonStones], 5);
    // Code 2 stands for Normal alone, which turns the same clear into a repeat. Map 55 belongs to
    // no repeat-clear group, so nothing is paid.
    s.dataBase.levelCompleted[55] = 2;
    ScriptedRandom one{40};
    EXPECT_EQ(core::ExtraItem(s, one), std::nullopt);
}

TEST(Loot, ThePayoutSellsTheTrashAddsTheLeadersBonusAndStopsAtTheCap) {
    GameState s;
    s.mapSelectedNum = 7;
    s.dataBase.trashItems[0] = 2;
    s.dataBase.trashItems[11] = 1;
    s.obtainedGold = 295;
    s.dataBase.extraGold = 10;
    // The trash is worth 995 - 295 = 700. The returned sum leaves out the leader's bonus, but the
    // wallet gets it: 10 % of 995 is 99.5, cut to 99, and 995 + 99 = 1094.
    EXPECT_EQ(core::ObtainedGoldfromTrash(s), 995);
    EXPECT_EQ(s.dataBase.currency[core::kGold], 1094);

    GameState full;
    full.mapSelectedNum = 7;
    full.dataBase.currency[core::kGold] = core::kWalletCap - 100;
    // Only 100 of these 500 fit under the cap; the rest is lost.
    full.obtainedGold = 500;
    core::ObtainedGoldfromTrash(full);
    EXPECT_EQ(full.dataBase.currency[core::kGold], core::kWalletCap);
    full.dataBase.currency[core::kGold] = 2'000'000;  // what the wallet held stays
    core::ObtainedGoldfromTrash(full);
    EXPECT_EQ(full.dataBase.currency[core::kGold], 2'000'000);

    GameState halloween;
    halloween.mapSelectedNum = 41;
    halloween.obtainedGold = 300;
    halloween.obtainedCandy = 40;
    halloween.dataBase.trashItems[1] = 1;
    // On a Halloween map the trash sells for candies: 40 found plus 100 for the one piece makes
    // 140. The 300 in obtainedGold is neither returned nor paid into the wallet.
    EXPECT_EQ(core::ObtainedGoldfromTrash(halloween), 140);
    EXPECT_EQ(halloween.dataBase.currency[core::kCandy], 140);
    EXPECT_EQ(halloween.dataBase.currency[core::kGold], 0);
}

TEST(Loot, TheListHoldsEveryFindInItsOrder) {
    core::DataBase db;
    db.trashItems[3] = 2;
    db.trashItems[0] = 1;
    db.expItems[6] = 1;  // gear 43
    db.expItems[0] = 4;  // small scrolls
    db.ascendItems[20] = 1;
    db.ascendItems.fill(1);
    const auto list = core::ObtainedItems(db);
    // Two trash stacks, two experience stacks and all 21 ascension items; counters at zero take no
    // place. The size is asserted first because the indexing below relies on it.
    ASSERT_EQ(list.size(), 2u + 2u + 21u);
    EXPECT_EQ(list[0], (Loot{Loot::Kind::Trash, 0, 1}));
    EXPECT_EQ(list[1], (Loot{Loot::Kind::Trash, 3, 2}));
    // Experience items follow their counter order, not their ids, so scroll 55 comes before gear
    // 43. A stack is one entry with its count.
    EXPECT_EQ(list[2], (Loot{Loot::Kind::Currency, 55, 4}));
    EXPECT_EQ(list[3], (Loot{Loot::Kind::Currency, 43, 1}));
    EXPECT_EQ(list[4], (Loot{Loot::Kind::Currency, 22, 1}));
    EXPECT_EQ(list.back(), (Loot{Loot::Kind::Currency, core::kGoblinMedal, 1}));
}

}  // namespace
