/*
 * Checks the tables behind the summoning altar: how a roll from 0 to 100 picks a band of one tier,
 * how later draws pick a group and a hero in it, and which heroes, shares and paging order follow.
 * ScriptedRolls takes the queued roll and, where a test needs them, the draws after it, and notes
 * the ranges it was asked for. HeroOf serves the tests that care about the roll alone. A GameState
 * is made where a hero's tier or class must be looked up in the roster; nothing passes from one
 * test to the next.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/game_state.h"
#include "lobby/altar/banners.h"
#include "support/scripted_rolls.h"

namespace {

using lobby::BannerAt;
using testing_support::ScriptedRolls;

// The hero a roll gives on a banner, with its later draws left to the seed.
int HeroOf(int banner, float roll) {
    // A fresh source with the same seed at every call, so a banner and a roll always give the same
    // hero here.
    ScriptedRolls random(3);
    random.QueueReal({roll});
    return lobby::DrawSummon(BannerAt(banner), random).hero;
}

// A band runs from just over the one before it up to and including its own edge. On banner 1 a
// roll of 1 is still five stars, 1.001 is four, 5 is four and 5.001 is two.
TEST(Banners, EachBandHoldsItsUpperEdgeAndTheFirstHoldsZero) {
    struct Edge {
        int banner;
        float roll;
        int tier;
    };
    // Large enough that a float near 38 still changes when it is added.
    const float just = 0.001f;
    const std::vector<Edge> edges = {
        {0, 0, 3},  {0, 8, 3},         {0, 8 + just, 2},  {0, 33, 2},         {0, 33 + just, 1}, {1, 0, 5},
        {1, 1, 5},  {1, 1 + just, 4},  {1, 5, 4},         {1, 5 + just, 2},   {1, 30, 2},        {1, 30 + just, 1},
        {2, 8, 3},  {2, 33, 2},        {3, 4, 4},         {3, 12, 3},         {3, 37, 2},        {3, 37 + just, 1},
        {4, 1, 5},  {4, 5, 4},         {4, 30, 2},        {5, 4, 4},          {5, 12, 3},        {6, 1, 5},
        {6, 5, 4},  {6, 13, 3},        {6, 13 + just, 2}, {6, 38, 2},         {6, 38 + just, 1}, {9, 13, 3},
        {10, 5, 4}, {10, 5 + just, 2}, {10, 37, 2},       {11, 37 + just, 1}, {12, 1, 5},        {12, 1 + just, 3},
        {12, 9, 3}, {12, 9 + just, 2}, {12, 37, 2},       {12, 37 + just, 1},
    };
    core::GameState s;
    for (const Edge& e : edges) {
        const int hero = HeroOf(e.banner, e.roll);
        // Stops the test before a null hero is dereferenced on the next line.
        ASSERT_NE(s.Hero(hero), nullptr) << e.banner << " " << e.roll;
        EXPECT_EQ(s.Hero(hero)->Tier, e.tier) << "banner " << e.banner << " roll " << e.roll << " hero " << hero;
    }
    // The highest roll must still land in a band, and on each banner that band is the one-star
    // one.
    for (int b = 0; b < lobby::kBannerCount; ++b) EXPECT_EQ(s.Hero(HeroOf(b, 100))->Tier, 1) << b;
    EXPECT_EQ(HeroOf(1, 0), 33);
    EXPECT_EQ(HeroOf(1, 1), 33);
    EXPECT_EQ(HeroOf(12, 1), 84);
    // A roll of 37 is the upper edge of the two-star band. The hero within it is left to the seed,
    // so a range is checked and not one id.
    const int b12 = HeroOf(12, 37);
    EXPECT_TRUE(b12 >= 9 && b12 <= 12) << b12;
}

TEST(Banners, APickDrawsTheGroupThenTheHeroAndOnlyWhereThereIsAChoice) {
    struct Pick {
        int banner;
        float roll;
        // The values handed out after the roll: the group's index if there are several groups,
        // then the hero's index within the group if it has several.
        std::vector<int> draws;
        int hero;
        // The ranges the code must ask for, lower end included and upper end not: {0, 4} chooses
        // among four.
        std::vector<std::pair<int, int>> asked;
    };
    // In the fourth pick, draw 3 takes the last group, 65-68, and the second 3 takes its fourth
    // hero, 65 + 3 = 68. A group of one, such as 50 or 15, needs no second draw.
    const std::vector<Pick> picks = {
        // Banner 12's three-star band: 50, 15, 52-53 or 65-68, each group as likely as another.
        {12, 5, {0}, 50, {{0, 4}}},
        {12, 5, {1}, 15, {{0, 4}}},
        {12, 5, {2, 1}, 53, {{0, 4}, {0, 2}}},
        {12, 5, {3, 3}, 68, {{0, 4}, {0, 4}}},
        // One group: no group drawn.
        {2, 20, {7}, 49, {{0, 8}}},
        // One hero: nothing drawn after the roll.
        {1, 0.5f, {}, 33, {}},
        // A list of single heroes is one group.
        {6, 60, {5}, 34, {{0, 6}}},
        {0, 50, {2, 3}, 28, {{0, 4}, {0, 4}}},
    };
    for (const Pick& p : picks) {
        ScriptedRolls random(5);
        random.QueueReal({p.roll});
        for (int d : p.draws) random.Queue({d});
        EXPECT_EQ(lobby::DrawSummon(BannerAt(p.banner), random).hero, p.hero) << p.banner << " " << p.roll;
        // Comparing the whole list also catches a draw too many, which would use up a random
        // number where there is no choice to make.
        EXPECT_EQ(random.asked, p.asked) << p.banner << " " << p.roll;
        EXPECT_TRUE(random.mismatches.empty());
    }
}

TEST(Banners, EveryBandGivesHeroesOfItsTierAndTheClassBannersOneClass) {
    core::GameState s;
    for (int b = 0; b < lobby::kBannerCount; ++b) {
        std::set<core::HeroClass> classes;
        for (const lobby::Band& band : BannerAt(b).bands)
            for (const lobby::HeroGroup& g : band.groups)
                for (int k = 0; k < g.Count(); ++k) {
                    // The hero's tier in the roster is compared with the band's, since the two are
                    // kept apart and could drift from each other.
                    const core::Ally* hero = s.Hero(g.At(k));
                    ASSERT_NE(hero, nullptr);
                    EXPECT_EQ(hero->Tier, band.tier) << "banner " << b << " hero " << hero->Id;
                    classes.insert(hero->Class);
                }
        // Banners 6 to 9 follow the order of kClasses: 6 holds the first class and 9 the fourth.
        if (b >= 6 && b <= 9) {
            EXPECT_EQ(classes, std::set{core::kClasses[static_cast<std::size_t>(b - 6)]}) << b;
        }
    }
}

TEST(Banners, TheInformationPagesListWhatEachBannerGives) {
    using Runs = std::vector<std::pair<int, int>>;
    // One entry per banner, in order of its number. The pairs are runs of ids with both ends
    // included, so {1, 28} is 28 heroes and {59, 59} is one.
    const std::vector<Runs> pages = {
        {{1, 28}, {34, 41}},
        {{1, 12}, {17, 41}},
        {{1, 8}, {17, 28}, {34, 37}, {42, 53}},
        {{17, 24}, {34, 41}, {46, 49}, {54, 57}, {59, 59}},
        {{1, 12}, {17, 28}, {34, 41}, {60, 64}},
        {{17, 24}, {34, 41}, {46, 49}, {65, 69}},
        {{1, 1},
         {7, 7},
         {9, 9},
         {13, 13},
         {17, 17},
         {23, 23},
         {25, 25},
         {30, 30},
         {34, 34},
         {38, 38},
         {42, 42},
         {46, 46},
         {50, 50},
         {60, 60},
         {70, 70}},
        {{4, 4},
         {6, 6},
         {11, 11},
         {15, 15},
         {20, 20},
         {22, 22},
         {28, 29},
         {37, 37},
         {40, 40},
         {43, 43},
         {47, 47},
         {51, 51},
         {61, 61},
         {71, 71}},
        {{2, 2},
         {5, 5},
         {10, 10},
         {14, 14},
         {18, 18},
         {21, 21},
         {27, 27},
         {32, 32},
         {36, 36},
         {39, 39},
         {45, 45},
         {49, 49},
         {53, 53},
         {62, 62},
         {72, 72}},
        {{3, 3},
         {8, 8},
         {12, 12},
         {16, 16},
         {19, 19},
         {24, 24},
         {26, 26},
         {31, 31},
         {35, 35},
         {41, 41},
         {44, 44},
         {48, 48},
         {52, 52},
         {63, 63},
         {73, 73}},
        {{1, 12}, {17, 28}, {34, 41}, {74, 78}},
        {{17, 24}, {34, 41}, {46, 49}, {79, 83}},
        {{1, 4}, {9, 12}, {15, 15}, {25, 28}, {34, 37}, {50, 50}, {52, 53}, {65, 68}, {84, 84}},
    };
    std::set<int> given;
    for (int b = 0; b < lobby::kBannerCount; ++b) {
        std::vector<int> expected;
        for (const auto& [lo, hi] : pages[static_cast<std::size_t>(b)])
            for (int id = lo; id <= hi; ++id) expected.push_back(id);
        const std::vector<int> ids = lobby::BannerHeroIds(BannerAt(b));
        // Order counts as well as content: the ids must come in ascending order and without
        // repeats.
        EXPECT_EQ(ids, expected) << "banner " << b;
        given.insert(ids.begin(), ids.end());
    }
    // Taken together the banners give every hero from 1 to 84 but 58, which none of them holds.
    for (int id = 1; id <= 84; ++id) EXPECT_EQ(given.contains(id), id != 58) << id;
}

TEST(Banners, TheSharesOfTheRollsByTier) {
    // A share is the width of a band, and each row adds up to 100. Banner 12's edges at 1, 9, 37
    // and 100 give 1, 8, 28 and 63.
    const std::vector<std::vector<int>> shares = {
        {8, 25, 67},    {1, 4, 25, 70},    {8, 25, 67},       {4, 8, 25, 63},    {1, 4, 25, 70},
        {4, 8, 25, 63}, {1, 4, 8, 25, 62}, {1, 4, 8, 25, 62}, {1, 4, 8, 25, 62}, {1, 4, 8, 25, 62},
        {1, 4, 32, 63}, {1, 4, 32, 63},    {1, 8, 28, 63}};
    for (int b = 0; b < lobby::kBannerCount; ++b) {
        std::vector<int> got;
        // A banner may use fewer than five bands; a tier of 0 marks the end of those in use.
        for (std::size_t k = 0; k < 5 && BannerAt(b).bands[k].tier > 0; ++k)
            got.push_back(lobby::BandShare(BannerAt(b), k));
        EXPECT_EQ(got, shares[static_cast<std::size_t>(b)]) << b;
    }
}

TEST(Banners, PagingPassesOverBannersThreeAndFive) {
    // The 0 at the end closes the ring, so the wrap from 12 to 0 is tested, and leftward the one
    // from 0 to 12.
    const std::vector<int> rightward = {0, 1, 2, 4, 6, 7, 8, 9, 10, 11, 12, 0};
    for (std::size_t k = 0; k + 1 < rightward.size(); ++k) {
        EXPECT_EQ(lobby::NextBanner(rightward[k], true), rightward[k + 1]) << rightward[k];
        EXPECT_EQ(lobby::NextBanner(rightward[k + 1], false), rightward[k]) << rightward[k + 1];
    }
}

}  // namespace
