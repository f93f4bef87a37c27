#include <gtest/gtest.h>

#include <set>

#include "core/expedition.h"
#include "engine/services.h"
#include "fixtures.h"

namespace {

using core::Expedition;
using core::ExpeditionState;

TEST(ExpeditionOffers, TitlesIconsAndCountsFollowTheTier) {
    struct Case {
        int id;
        const char* english;
        const char* spanish;
        int icon;
        const char* amount;
        int levels;
    };
    for (const Case& c : {Case{1, "Basic expedition 1*", "Expedición básica 1*", 1, "200", 2},
                          Case{11, "Wise training 1*", "Entrenamiento sabio 1*", 11, "1", 2},
                          Case{12, "Basic expedition 2*", "Expedición básica 2*", 1, "500", 3},
                          Case{26, "STR expedition 3*", "Expedición FUE 3*", 16, "2", 4},
                          Case{35, "Dusty expedition 4*", "Expedición polvorienta 4*", 28, "2", 5},
                          Case{44, "Wise training 4*", "Entrenamiento sabio 4*", 11, "2", 5},
                          Case{45, "Basic expedition 5*", "Expedición básica 5*", 1, "1500", 7},
                          Case{55, "Wise training 5*", "Entrenamiento sabio 5*", 11, "3", 7}}) {
        const auto offer = core::OfferOf(c.id);
        ASSERT_TRUE(offer) << c.id;
        EXPECT_EQ(offer->title.english, c.english);
        EXPECT_EQ(offer->title.spanish, c.spanish);
        EXPECT_EQ(offer->icon, c.icon) << c.id;
        EXPECT_EQ(offer->amount, c.amount) << c.id;
        EXPECT_EQ(core::LevelCount(c.id), c.levels) << c.id;
    }
    EXPECT_FALSE(core::OfferOf(0));
    EXPECT_FALSE(core::OfferOf(56));
}

TEST(ExpeditionOffers, ANewPlayerGetsFiveDistinctOffersOnce) {
    std::array<std::string, 5> records{};
    // Slot 1 draws slot 0's id first and draws again.
    core_testing::ScriptedRandom random{7, 7, 20, 30, 40, 50};
    ASSERT_TRUE(core::DrawExpeditions(records, random));
    EXPECT_EQ(random.Left(), 0u);
    EXPECT_EQ(records[0], "007-02-000-incomplete");
    EXPECT_EQ(records[1], "020-03-000-incomplete");
    EXPECT_EQ(records[4], "050-07-000-incomplete");
    EXPECT_FALSE(core::DrawExpeditions(records, random)) << "offers stay until the renewal empties them";

    // Seeded draws: always distinct, and within each slot's tiers.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        engine::SeededRandom seeded(seed);
        std::array<std::string, 5> r{};
        ASSERT_TRUE(core::DrawExpeditions(r, seeded));
        std::set<int> ids;
        for (std::size_t k = 0; k < r.size(); ++k) {
            const auto e = core::ReadOffer(r[k]);
            ASSERT_TRUE(e);
            ids.insert(e->id);
            const int tier = core::ExpeditionTier(e->id);
            EXPECT_TRUE(tier == static_cast<int>(k) || tier == static_cast<int>(k) + 1 || (k == 0 && tier == 1));
        }
        EXPECT_EQ(ids.size(), 5u);
    }
}

TEST(ExpeditionOffers, AnUnreadableFirstRecordIsDrawnAnew) {
    for (const char* first : {"", "garbage", "000-02-000-incomplete", "099-02-000-incomplete", "007-02-000-lost"}) {
        std::array<std::string, 5> records = {first, "031-00-085-reward", "", "", ""};
        core_testing::ScriptedRandom random{3, 15, 25, 35, 45};
        ASSERT_TRUE(core::DrawExpeditions(records, random)) << first;
        EXPECT_EQ(records[1], "015-03-000-incomplete");
    }
    EXPECT_FALSE(core::ReadOffer("060-02-000-incomplete"));
    EXPECT_EQ(core::ReadOffer("031-00-085-reward"), (Expedition{31, 0, 85, ExpeditionState::Reward}));
}

}  // namespace
