/*
 * Checks how heroes grow: the experience a level costs, what a climb pays into the wallet, and the
 * stats gained on the way. GainExperience raises the level and pays for milestones, while
 * AddMilestoneSteps and AddAscensionBonus change the stats. ReplayDerivedStatsOnce applies both
 * stat changes to owned heroes from their stored level and ascension. Since these functions add to
 * the hero in place, the tests compare differences against a snapshot or a fresh state instead of
 * fixed totals.
 */
#include <gtest/gtest.h>

#include "core/growth.h"
#include "core/wallet.h"
#include "fixtures.h"

namespace {

using core::GameState;
using core::HeroClass;

TEST(Growth, TheCurveAsksAThousandAStarAndAQuarterMoreEachTenLevels) {
    const std::array<std::array<int, 5>, 5> byTierAndBand = {{
        {1000, 1250, 1500, 1750, 2000},
        {2000, 2250, 2500, 2750, 3000},
        {3000, 3250, 3500, 3750, 4000},
        {4000, 4250, 4500, 4750, 5000},
        {5000, 5250, 5500, 5750, 6000},
    }};
    for (int tier = 1; tier <= 5; ++tier)
        for (int level = 1; level <= 49; ++level)
            EXPECT_EQ(core::ExperienceToNextLevel(tier, level), byTierAndBand[tier - 1][level / 10])
                << tier << " " << level;
    // Level 50 is the cap, so no next level has a price; tiers outside 1 to 5 have none either.
    EXPECT_EQ(core::ExperienceToNextLevel(1, 50), std::nullopt);
    EXPECT_EQ(core::ExperienceToNextLevel(0, 5), std::nullopt);
    EXPECT_EQ(core::ExperienceToNextLevel(6, 5), std::nullopt);
}

struct Climb {
    const char* what;
    int hero;  // its class and tier come from the catalogue
    int level;
    int experience;
    int gained;
    int levelAfter;
    int experienceAfter;
    std::vector<std::pair<int, int>> paid;  // currency, amount
};

int SumOfTier1Requirements() {
    int sum = 0;
    // The loop must stop at 49, because level 50 gives an empty optional that may not be
    // dereferenced. The sum is 9 x 1000 + 10 x (1250 + 1500 + 1750 + 2000) = 74000.
    for (int l = 1; l < 50; ++l) sum += *core::ExperienceToNextLevel(1, l);
    return sum;
}

TEST(Growth, LevelUpsClimbRequirementByRequirementAndPayEachMilestoneCrossed) {
    // Hero 1 is a one-star STR, hero 9 a two-star STR, hero 16 a three-star WIS.
    const std::vector<Climb> climbs = {
        {"short of the first level", 1, 1, 0, 999, 1, 999, {}},
        {"the climb from 9 costs band 0", 1, 9, 0, 1000, 10, 0, {{core::kSummonStones, 5}}},
        {"one short of band 1", 9, 10, 2249, 0, 10, 2249, {}},
        {"all the way to the cap",
         1,
         1,
         0,
         SumOfTier1Requirements(),
         50,
         0,
         {{core::Orb(HeroClass::STR, 1), 25}, {core::Medal(HeroClass::STR, 1), 5}, {core::kSummonStones, 35}}},
        {"past the cap the rest is dropped", 1, 47, 0, 100000, 50, 0, {{core::kSummonStones, 20}}},
        {"at the cap nothing more", 1, 50, 0, 5000, 50, 0, {}},
        {"a three-star WIS reaching 5", 16, 4, 2999, 1, 5, 0, {{core::Orb(HeroClass::WIS, 3), 5}}},
    };
    for (const Climb& c : climbs) {
        // A new state for each climb keeps levels and payments from one case out of the next.
        GameState s;
        core::Ally& hero = *s.Hero(c.hero);
        hero.Level = c.level;
        hero.Experience = c.experience;
        const auto before = s.dataBase.currency;
        const core::LevelUp up = core::GainExperience(hero, c.gained, s.dataBase.currency);
        EXPECT_EQ(hero.Level, c.levelAfter) << c.what;
        EXPECT_EQ(hero.Experience, c.experienceAfter) << c.what;
        EXPECT_EQ(up.before, c.level) << c.what;
        EXPECT_EQ(up.after, c.levelAfter) << c.what;
        EXPECT_EQ(up.milestone, !c.paid.empty()) << c.what;
        // Starting from the whole wallet as it was also catches a payment into a currency the case
        // does not list.
        auto expected = before;
        for (auto [currency, amount] : c.paid) expected[static_cast<std::size_t>(currency)] += amount;
        EXPECT_EQ(s.dataBase.currency, expected) << c.what;
    }
    EXPECT_EQ(core::Orb(HeroClass::WIS, 3), 19);
}

TEST(Growth, AHeroOfNoTierKeepsItsExperienceAndClimbsNothing) {
    GameState s;
    core::Ally& hero = *s.Hero(1);
    // Tier 0 has no requirement to climb by, so the 5000 is added and stays unspent.
    hero.Tier = 0;
    const auto up = core::GainExperience(hero, 5000, s.dataBase.currency);
    EXPECT_EQ(hero.Level, 1);
    EXPECT_EQ(hero.Experience, 5000);
    EXPECT_FALSE(up.Rose());
}

struct Stats {
    int hp, minDamage, maxDamage, initiative, critical, dodge;
    // The values are copied, so a snapshot taken before a change keeps the old numbers while the
    // hero is altered.
    static Stats Of(const core::Character& c) {
        return {c.Hp, c.MinDamage, c.MaxDamage, c.Initiative, c.Critical, c.Dodge};
    }
    Stats operator-(const Stats& o) const {
        return {hp - o.hp,
                minDamage - o.minDamage,
                maxDamage - o.maxDamage,
                initiative - o.initiative,
                critical - o.critical,
                dodge - o.dodge};
    }
    friend bool operator==(const Stats&, const Stats&) = default;
};

Stats StepsUpTo(int heroId, int level) {
    GameState s;
    core::Ally& h = *s.Hero(heroId);
    const Stats base = Stats::Of(h);
    // Starting from level 0 counts every step up to and including the given level; step 5 is thus
    // in the result for 5 and not for 4.
    core::AddMilestoneSteps(h, 0, level);
    return Stats::Of(h) - base;
}

TEST(Growth, MilestoneStepsFollowTheClassAndTheLevelsCrossed) {
    // Heroes 1 STR, 4 DEX, 2 RNG, 3 WIS.
    EXPECT_EQ(StepsUpTo(1, 4), (Stats{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(StepsUpTo(1, 5), (Stats{1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(StepsUpTo(1, 9), (Stats{1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(StepsUpTo(3, 10), (Stats{1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(StepsUpTo(4, 23), (Stats{3, 1, 2, 0, 0, 2}));
    EXPECT_EQ(StepsUpTo(1, 50), (Stats{10, 1, 3, 2, 2, 1}));
    // The steps end at the cap, and a level beyond it adds nothing.
    EXPECT_EQ(StepsUpTo(1, 60), StepsUpTo(1, 50));
    EXPECT_EQ(StepsUpTo(2, 37), (Stats{6, 2, 2, 1, 3, 0}));

    // Training from 12 to 31 gives exactly the steps between.
    GameState s;
    core::Ally& h = *s.Hero(4);
    const Stats base = Stats::Of(h);
    core::AddMilestoneSteps(h, 12, 31);
    // Steps at or below level 12 appear in both totals and cancel out, which leaves those from 13
    // to 31.
    EXPECT_EQ(Stats::Of(h) - base, StepsUpTo(4, 31) - StepsUpTo(4, 12));
}

TEST(Growth, TheAscensionBonusIsTheClasssTenSteps) {
    for (int id : {1, 4, 2, 3}) {
        GameState s;
        core::Ally& h = *s.Hero(id);
        const Stats base = Stats::Of(h);
        core::AddAscensionBonus(h);
        EXPECT_EQ(Stats::Of(h) - base, StepsUpTo(id, 50)) << id;
    }
    GameState s;
    core::Ally& dex = *s.Hero(4);
    const Stats base = Stats::Of(dex);
    core::AddAscensionBonus(dex);
    EXPECT_EQ(Stats::Of(dex) - base, (Stats{8, 2, 5, 1, 1, 4}));
}

TEST(Growth, TheReplayGivesOwnedHeroesTheirEarnedStatsOncePerLaunch) {
    GameState fresh;
    GameState s;
    // Party also enters the heroes in the inventory, which makes them owned for the replay.
    core_testing::Party(s, {4, 6});
    s.Hero(4)->Level = 23;
    s.Hero(4)->AscensionLvl = 2;  // a higher ascension gives the same single bonus
    s.Hero(6)->Level = 4;
    s.Hero(9)->Level = 30;  // not owned: the replay leaves it alone
    s.dataBase.lastSceneInicio = true;

    EXPECT_TRUE(core::ReplayDerivedStatsOnce(s));
    EXPECT_FALSE(s.dataBase.lastSceneInicio);
    // Level 23 gives DEX {3, 1, 2, 0, 0, 2} and the ascension {8, 2, 5, 1, 1, 4}, together {11, 3,
    // 7, 1, 1, 6}.
    EXPECT_EQ(Stats::Of(*s.Hero(4)) - Stats::Of(*fresh.Hero(4)), (Stats{11, 3, 7, 1, 1, 6}));
    // Level 4 lies below the first step and this hero has no ascension, so being owned changes
    // nothing.
    EXPECT_EQ(Stats::Of(*s.Hero(6)), Stats::Of(*fresh.Hero(6)));
    EXPECT_EQ(Stats::Of(*s.Hero(9)), Stats::Of(*fresh.Hero(9)));

    // The first call cleared lastSceneInicio. Without that mark the steps would be added again on
    // top of the raised stats.
    EXPECT_FALSE(core::ReplayDerivedStatsOnce(s));  // a second lobby in the same launch
    EXPECT_EQ(Stats::Of(*s.Hero(4)) - Stats::Of(*fresh.Hero(4)), (Stats{11, 3, 7, 1, 1, 6}));
}

}  // namespace
