/*
 * Follows the daily chest from the draw to the payment. Drawing stores a roll in questInt[0] and,
 * for an epic or legendary chest, a reward class in questInt[99]; opening reads both, pays into
 * the wallet, clears them and sets dco. While dco is set nothing can be drawn, so the order is
 * draw, open, renewal, draw. A stored pair that does not fit together counts as no chest.
 */
#include <gtest/gtest.h>

#include "core/daily_chest.h"
#include "core/wallet.h"
#include "fixtures.h"

namespace {

using core::ChestRarity;
using core::GameState;

TEST(DailyChest, RollsFallIntoTheirRarities) {
    struct Case {
        int roll;
        std::optional<ChestRarity> rarity;
    };
    for (const Case& c : {Case{1, ChestRarity::Common}, Case{70, ChestRarity::Common}, Case{71, ChestRarity::Epic},
                          Case{90, ChestRarity::Epic}, Case{91, ChestRarity::Legendary},
                          Case{100, ChestRarity::Legendary}, Case{0, std::nullopt}, Case{101, std::nullopt}})
        EXPECT_EQ(core::RarityOf(c.roll), c.rarity) << c.roll;
}

TEST(DailyChest, DrawnOnceKeptUntilOpenedAndPaidOnce) {
    GameState s;
    auto& db = s.dataBase;
    core_testing::ScriptedRandom random{95, 3};
    ASSERT_TRUE(core::DrawChest(s, random));
    EXPECT_EQ(db.questInt[0], 95);
    EXPECT_EQ(db.questInt[99], 3);
    // Both scripted numbers are used up, so a draw attempted here would throw instead of quietly
    // replacing the chest.
    EXPECT_FALSE(core::DrawChest(s, random)) << "a stored chest stays, also on later days";
    EXPECT_EQ(core::WaitingChest(s), ChestRarity::Legendary);

    ASSERT_TRUE(core::OpenChest(s));
    EXPECT_EQ(db.currency[core::kGold], 1000);
    EXPECT_EQ(db.currency[core::kSummonStones], 5);
    // Reward class 3 owns the five currencies from 22 + 5 x (3 - 1) = 32 up to 36; 31 belongs to
    // the class before and must stay empty.
    for (int id = 32; id <= 36; ++id) EXPECT_EQ(db.currency[id], 2) << id;
    EXPECT_EQ(db.currency[31], 0);
    for (int id = 58; id <= 60; ++id) EXPECT_EQ(db.currency[id], 1) << id;
    EXPECT_TRUE(db.dco);
    EXPECT_EQ(db.questInt[0], 0);
    EXPECT_EQ(db.questInt[99], 0);
    EXPECT_FALSE(core::OpenChest(s));
    EXPECT_FALSE(core::DrawChest(s, random)) << "nothing until the daily renewal clears the mark";
    EXPECT_EQ(db.currency[core::kGold], 1000);

    db.dco = false;  // the next day's record
    // A single number is enough: a roll of 40 is common, and asking for a reward class as well
    // would throw.
    random.Then({40});
    ASSERT_TRUE(core::DrawChest(s, random));
    EXPECT_EQ(db.questInt[99], 0) << "a common chest has no reward class";
    ASSERT_TRUE(core::OpenChest(s));
    EXPECT_EQ(db.currency[core::kGold], 1250);
    EXPECT_EQ(db.currency[core::kSummonStones], 7);
}

TEST(DailyChest, ADamagedRecordIsDrawnAgain) {
    struct Case {
        int roll;
        int rewardClass;
    };
    // The rolls 150 and -3 lie outside 1 to 100, an epic 80 needs a class but has 0 or the unknown
    // 7, and a common 20 must not have one.
    for (const Case& c : {Case{150, 0}, Case{-3, 0}, Case{80, 0}, Case{80, 7}, Case{20, 2}}) {
        GameState s;
        s.dataBase.questInt[0] = c.roll;
        s.dataBase.questInt[99] = c.rewardClass;
        EXPECT_FALSE(core::WaitingChest(s));
        EXPECT_FALSE(core::OpenChest(s));
        core_testing::ScriptedRandom random{75, 1};
        ASSERT_TRUE(core::DrawChest(s, random)) << c.roll;
        EXPECT_EQ(core::WaitingChest(s), ChestRarity::Epic);
        ASSERT_TRUE(core::OpenChest(s));
        EXPECT_EQ(s.dataBase.currency[22], 1);
        EXPECT_EQ(s.dataBase.currency[26], 1);
    }
}

}  // namespace
