#include "platform/ads_card.h"

#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "support/fakes.h"

namespace {

using Kind = engine::Ads::Kind;
using Event = engine::Ads::Event;

/// A scene with one button under the card, and a card ad that records what it raised.
struct CardFixture : testing_support::EngineFixture {
    CardFixture() {
        engine.RegisterScene("Lobby", [this](engine::Scene& scene) {
            scene.root().Add("Below", {0, 0, 1920, 1080}).AddComponent<engine::Button>([this] { ++pressedBelow; });
        });
        engine.LoadScene("Lobby");
        Frames(1);
        card.Attach(engine);
        card.onEvent = [this](Kind, Event e) { events.push_back(e); };
    }
    void TapObject(const std::string& path) {
        const engine::Object* o = engine.scene()->Find(path);
        ASSERT_NE(o, nullptr) << path;
        Tap(o->CanvasRect().Center());
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60)); }

    platform::CardAds card;  // the fixture's own ads are the engine's, unused here
    std::vector<Event> events;
    int pressedBelow = 0;
};

TEST(CardAds, RewardsOnlyOnceTheCountdownHasRunOut) {
    struct Case {
        Kind kind;
        double watched;
        std::vector<Event> events;
    };
    const std::vector<Case> cases = {
        {Kind::Rewarded, 0.5, {Event::Loaded, Event::Opened, Event::Closed}},
        {Kind::Rewarded, platform::CardAds::kCountdown - 0.2, {Event::Loaded, Event::Opened, Event::Closed}},
        {Kind::Rewarded,
         platform::CardAds::kCountdown + 0.2,
         {Event::Loaded, Event::Opened, Event::Rewarded, Event::Closed}},
        {Kind::Interstitial, platform::CardAds::kCountdown + 0.2, {Event::Loaded, Event::Opened, Event::Closed}},
    };
    CardFixture f;  // one scene for all: the card is shown again and again
    for (const Case& c : cases) {
        f.events.clear();
        f.card.Load(c.kind, "unit");
        EXPECT_TRUE(f.card.Ready(c.kind));
        f.card.Show(c.kind);
        EXPECT_TRUE(f.card.Showing());
        EXPECT_FALSE(f.card.Ready(c.kind));
        f.Seconds(c.watched);
        f.Tap({200, 900});  // the card takes presses meant for the scene below
        f.TapObject("AdCard/Panel/Close");
        EXPECT_FALSE(f.card.Showing());
        EXPECT_EQ(f.events, c.events) << c.watched;
        f.Tap({200, 900});
        EXPECT_EQ(f.pressedBelow, 1);  // and gives them back once closed
        f.pressedBelow = 0;
    }
}

TEST(CardAds, ShowsNothingUnloadedAndOutlivesItsScene) {
    CardFixture f;
    f.card.Show(Kind::Rewarded);
    EXPECT_EQ(f.events, std::vector<Event>{Event::FailedToShow});
    EXPECT_EQ(f.engine.scene()->Find("AdCard"), nullptr);

    // The scene changes under a shown card: it goes with the scene, without a reward.
    f.events.clear();
    f.card.Load(Kind::Rewarded, "unit");
    f.card.Show(Kind::Rewarded);
    f.Seconds(1);
    f.engine.LoadScene("Lobby");
    f.Frames(1);
    EXPECT_FALSE(f.card.Showing());
    f.Seconds(platform::CardAds::kCountdown);
    EXPECT_EQ(f.events, (std::vector<Event>{Event::Loaded, Event::Opened}));

    f.card.Load(Kind::Rewarded, "unit");
    f.card.Show(Kind::Rewarded);
    EXPECT_TRUE(f.card.Showing());
    EXPECT_NE(f.engine.scene()->Find("AdCard"), nullptr);
}

}  // namespace
