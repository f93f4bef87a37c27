/*
 * Runs the game on fakes to check two kinds of advertising: the start-up panel that points to
 * another game, and interstitials. Each launch builds a new game and runs one frame, while the
 * fakes stay the same for the whole test, so what they count or record can span several launches.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/ads.h"
#include "app/application.h"
#include "engine/widgets.h"
#include "support/fakes.h"

namespace {

using namespace testing_support;

/// The game on fakes, in its start-up scene, with both store pages set.
struct Ads : ::testing::Test, FakeServices {
    std::unique_ptr<app::Application> game;

    void Launch() {
        app::Settings s;
        s.saveUrl = "https://save.test";
        s.identityUrl = "https://id.test";
        s.storeUrl = "https://store.test/grelvane";
        s.promoUrl = "https://store.test/other";
        // The old game is destroyed before the new one is built; assignment alone would have both
        // alive on the same fakes for a moment.
        game.reset();
        game = std::make_unique<app::Application>(Services(), s);
        game->engine().Frame(1.0 / 60);
    }
    engine::Object& Find(const char* path) { return *game->engine().scene()->Find(path); }
};

TEST_F(Ads, TheCrossPromotionShowsAboutOneStartInSixAndOpensTheOtherGame) {
    int shown = 0;
    for (int start = 0; start < 120; ++start) {
        Launch();
        if (!Find("Publi").Shown()) continue;
        // Later promotions are counted but not clicked, so the list of opened pages is compared
        // after a single click.
        if (++shown > 1) continue;
        Find("Publi/Card/Open").Get<engine::Button>()->Click();
        EXPECT_FALSE(Find("Publi").Shown());
        EXPECT_EQ(system.opened, std::vector<std::string>{"https://store.test/other"});
    }
    // One start in six of 120 is 20; the bounds 10 and 32 leave room for chance.
    EXPECT_GE(shown, 10);
    EXPECT_LE(shown, 32);
}

// Start-up turns the switch to -1 and nothing turns it back, so an interstitial is loaded
// in every combat and never shown.
TEST_F(Ads, AnInterstitialShowsOnlyWhenLoadedAndTheSwitchIsZero) {
    struct Case {
        int pbl;
        bool loads;
        bool shows;
    };
    for (const Case c : {Case{-1, true, false}, Case{1, true, false}, Case{0, false, false}, Case{0, true, true}}) {
        Launch();
        ads.loads = c.loads;
        auto& interstitial =
            game->engine().scene()->root().AddComponent<app::InterstitialAds>(game->state(), "app", "interstitial");
        game->engine().Frame(1.0 / 60);
        // The frame above has set the switch to -1, so the case's own value must be written after
        // it.
        EXPECT_EQ(game->state().dataBase.pbl, -1);
        game->state().dataBase.pbl = c.pbl;
        const int before = ads.shows[static_cast<int>(engine::Ads::Kind::Interstitial)];
        interstitial.ShowIntersitital();
        EXPECT_EQ(ads.shows[static_cast<int>(engine::Ads::Kind::Interstitial)] - before, c.shows ? 1 : 0)
            << "pbl " << c.pbl << ", loaded " << c.loads;
        // Closing one loads the next.
        EXPECT_EQ(ads.Ready(engine::Ads::Kind::Interstitial), c.loads);
    }
}

}  // namespace
