// The first-run tutorial played by taps: every step's box, arrow and button, what each opens,
// the gift, a quit halfway, the options' replay, and going offline.
#include <gtest/gtest.h>

#include "core/wallet.h"
#include "lobby/altar/altar.h"
#include "lobby/altar/banners.h"
#include "lobby/levels/levels.h"
#include "lobby/tutorial/tutorial.h"
#include "support/scripted_player.h"
#include "ui/hero_grid.h"

namespace {

using testing_support::ScriptedPlayer;

ScriptedPlayer::Options NewPlayer(base::Language language = base::Language::English) {
    return {.language = language, .tutorial = true};
}

lobby::TutorialManager& Guide(ScriptedPlayer& p) { return *p.Find("Tutorial").Get<lobby::TutorialManager>(); }
const core::DataBase& Db(ScriptedPlayer& p) { return p.game().state().dataBase; }

bool Meet(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect i = a.Intersect(b);
    return i.w > 0 && i.h > 0;
}

/// What the player sees at step `k`, checked against its row; returns when it is as it should be.
void ExpectStep(ScriptedPlayer& p, int k, base::Language language) {
    SCOPED_TRACE("step " + std::to_string(k));
    const lobby::TutorialStep& step = lobby::TutorialSteps()[static_cast<std::size_t>(k)];
    ASSERT_TRUE(p.Shown("Tutorial/Step"));
    EXPECT_EQ(p.Shown("Tutorial/Box1"), step.box == lobby::TutorialBox::First);
    EXPECT_EQ(p.Shown("Tutorial/Box2"), step.box == lobby::TutorialBox::Second);
    const char* box = step.box == lobby::TutorialBox::First ? "Tutorial/Box1" : "Tutorial/Box2";
    if (step.box != lobby::TutorialBox::None) {
        EXPECT_EQ(p.Read(std::string(box) + "/Text"), step.text.In(language));
    }

    // No box hides what its text speaks of.
    if (step.box != lobby::TutorialBox::None) {
        for (const char* about : step.about) {
            if (about == nullptr || !p.Shown(about)) continue;
            EXPECT_FALSE(Meet(p.Find(box).CanvasRect(), p.Find(about).CanvasRect())) << about;
        }
    }
    const engine::Rect button = p.Find("Tutorial/Step").CanvasRect();
    const bool pointed = *step.arrow != 0 && p.Shown(step.arrow);
    EXPECT_EQ(p.Shown("Tutorial/Arrow"), pointed);
    if (pointed) {
        // The button lies on the control the arrow points at, and no box hides either.
        const engine::Rect target = p.Find(step.arrow).CanvasRect();
        EXPECT_TRUE(button.Contains(target.Center()));
        // The arrow stands beside its control, never over a text, another control or an icon.
        EXPECT_EQ(Guide(p).Covered(), std::vector<std::string>{});
        if (step.box != lobby::TutorialBox::None) {
            const engine::Rect shown = p.Find(box).CanvasRect();
            EXPECT_FALSE(Meet(shown, target));
            EXPECT_FALSE(Meet(shown, p.Find("Tutorial/Arrow").CanvasRect()));
        }
    } else {
        // Any tap goes on, and the screen says so.
        EXPECT_EQ(button, (engine::Rect{0, 0, engine::kCanvasWidth, engine::kCanvasHeight}));
        const bool said =
            step.box == lobby::TutorialBox::None ? p.Shown("Tutorial/Hint") : p.Shown(std::string(box) + "/Continue");
        EXPECT_TRUE(said);
    }
}

/// Reveals and closes the summon scene, and closes the error panel, when they lie over the tutorial.
void CloseSummons(ScriptedPlayer& p) {
    if (p.Shown("ErrorPanel")) p.Tap("ErrorPanel/Box/Close");
    if (!p.Shown("SummonScene")) return;
    p.Tap("SummonScene/Reveal");
    p.WaitFor([&] { return p.Shown("SummonScene/Close"); }, 10, "the reveal");
    p.Tap("SummonScene/Close");
}

/// Taps the step buttons until step `last` has run, checking every step on the way.
void PlayTo(ScriptedPlayer& p, int last, base::Language language = base::Language::English) {
    lobby::TutorialManager& t = Guide(p);
    while (t.Counter() <= last) {
        CloseSummons(p);
        ExpectStep(p, t.Counter() - 1, language);
        p.Tap("Tutorial/Step");
    }
    CloseSummons(p);
}

class Tutorial : public ::testing::TestWithParam<base::Language> {};

TEST_P(Tutorial, ANewPlayerGoesThroughEveryStepByTapsAndOnIntoAFirstRun) {
    const base::Language language = GetParam();
    ScriptedPlayer p(NewPlayer(language));
    p.WaitForScene("Lobby", 10);
    const core::DataBase& db = Db(p);
    ASSERT_TRUE(p.Shown("Tutorial"));
    EXPECT_EQ(db.currency[core::kGold], lobby::kGiftGold);
    EXPECT_EQ(db.currency[core::kSummonStones], lobby::kGiftStones);
    EXPECT_EQ(p.Read("Counters/Gold/Value"), "5000");  // the header shows the gift at once

    PlayTo(p, 4, language);  // the Brute's sheet opened, then equipped
    EXPECT_EQ(db.alliesEquiped[0], 1);
    EXPECT_FALSE(p.Shown("Menus/Party/Sheet"));
    PlayTo(p, 6, language);  // leader, then home
    EXPECT_EQ(db.allyLeader, 0);
    EXPECT_FALSE(p.Shown("Menus/Party"));
    PlayTo(p, 8, language);
    EXPECT_TRUE(p.Shown("Menus/Keeper/Training"));
    PlayTo(p, 10, language);
    EXPECT_TRUE(p.Shown("Menus/Keeper/RewardSheet"));
    PlayTo(p, 11, language);
    EXPECT_FALSE(p.Shown("Menus/Keeper/RewardSheet"));  // gone as the text moves on
    EXPECT_TRUE(p.Shown("Menus/Keeper/Ascension"));
    PlayTo(p, 12, language);
    EXPECT_TRUE(p.Shown("Menus/Keeper/Spells"));
    PlayTo(p, 14, language);
    EXPECT_TRUE(p.Shown("Menus/Keeper/SpellSheet"));
    PlayTo(p, 16, language);
    EXPECT_FALSE(p.Shown("Menus/Keeper"));
    EXPECT_FALSE(p.Shown("Menus/Keeper/SpellSheet"));
    EXPECT_TRUE(p.Shown("Menus/Altar"));

    // The free summon lies over the tutorial, which waits beneath it.
    p.Tap("Tutorial/Step");
    ASSERT_TRUE(p.Shown("SummonScene"));
    EXPECT_EQ(p.engine().HitTest(p.Find("SummonScene/Reveal").CanvasRect().Center()), &p.Find("SummonScene/Reveal"));
    CloseSummons(p);
    EXPECT_EQ(db.allySlotId[1], 2);
    EXPECT_EQ(db.allySlotId[3], 4);
    EXPECT_EQ(db.currency[core::kSummonStones], lobby::kGiftStones);

    // The next banner, then home puts the altar back on banner 0, its title with it.
    PlayTo(p, 18, language);
    auto& altar = *p.Find("Menus/Altar").Get<lobby::InvocationManager>();
    EXPECT_NE(altar.BannerActive(), 0);
    PlayTo(p, 19, language);
    EXPECT_EQ(altar.BannerActive(), 0);
    EXPECT_EQ(p.Read("Menus/Altar/BannerName"), lobby::BannerAt(0).name.ToText().In(language));

    PlayTo(p, 20, language);
    EXPECT_TRUE(p.Shown("Menus/Wallet"));
    PlayTo(p, 23, language);
    EXPECT_TRUE(p.Shown("Menus/QuestBoard/List"));
    PlayTo(p, 25, language);
    EXPECT_FALSE(p.Shown("Menus/QuestBoard/List"));  // gone as the text moves on
    EXPECT_TRUE(p.Shown("Menus/QuestBoard/Expeditions/Offers"));
    PlayTo(p, 26, language);
    EXPECT_TRUE(p.Shown("Menus/QuestBoard/Expeditions/Info"));
    PlayTo(p, 30, language);
    EXPECT_FALSE(p.Shown("Menus/QuestBoard"));
    EXPECT_TRUE(p.Shown("Menus/Levels"));
    PlayTo(p, 32, language);
    EXPECT_TRUE(p.Shown("Menus/Shop"));
    PlayTo(p, 33, language);
    EXPECT_FALSE(p.Shown("Menus/Levels"));
    EXPECT_TRUE(p.Shown("Tutorial/Pictures/Map/Board"));
    PlayTo(p, 35, language);
    EXPECT_FALSE(p.Exists("Tutorial/Pictures/Map"));
    EXPECT_TRUE(p.Shown("Tutorial/Pictures/Combat/Stage/Fighter0/Figure"));
    PlayTo(p, 37, language);
    EXPECT_FALSE(p.Exists("Tutorial/Pictures/Combat"));

    // The last tap ends it: no overlay, no button, the lobby free.
    p.Tap("Tutorial/Step");
    EXPECT_FALSE(p.Shown("Tutorial"));
    EXPECT_FALSE(p.Shown("Tutorial/Step"));
    EXPECT_EQ(Guide(p).Counter(), lobby::kTutorialSteps);

    p.Tap("Clearing/Door");
    p.Tap("Menus/Levels/Page1/Content/Map1/Normal");
    ASSERT_TRUE(p.Shown("Menus/Shop"));
    auto& levels = *p.Find("Menus/Levels").Get<lobby::SelecMapManager>();
    p.WaitFor([&] { return levels.CanStart(); }, 10, "the save");
    p.Tap("Menus/Shop/Bag/Start");
    p.WaitForScene("Map", 2);
}

// The tap that a step's text asks for goes on, through the engine's own hit test: at step 33 a
// tap on the box beside the party's badge; over the pictures, a tap on the text itself. Over the
// lobby a text is no button: a tap on it leaves the step waiting for its control.
TEST_P(Tutorial, TheTapThatTheTextAsksForGoesOn) {
    const base::Language language = GetParam();
    ScriptedPlayer p(NewPlayer(language));
    p.WaitForScene("Lobby", 10);
    lobby::TutorialManager& t = Guide(p);
    auto centre = [&p](const char* path) { return p.Find(path).CanvasRect().Center(); };

    PlayTo(p, 2, language);  // "Click on the Brute..."
    ASSERT_TRUE(p.Shown("Tutorial/Box1/Text"));
    p.TapAt(centre("Tutorial/Box1/Text"));
    EXPECT_EQ(t.Counter(), 3);
    EXPECT_FALSE(p.Shown("Tutorial/Box1/Continue"));

    PlayTo(p, 33, language);
    ASSERT_EQ(t.Counter(), 34);
    const char* next = "Tutorial/Pictures/Map/Board/Boxes/Box1";
    ASSERT_TRUE(p.Shown(next));
    // The box lies outside the badge's own ring, lit with it.
    const engine::Rect badge = p.Find("Tutorial/Pictures/Map/Board/Boxes/Box0").CanvasRect();
    EXPECT_FALSE(badge.Contains(centre(next)));
    EXPECT_TRUE(p.Find("Tutorial/Step").CanvasRect().Contains(centre(next)));
    p.TapAt(centre(next));
    EXPECT_EQ(t.Counter(), 35);

    PlayTo(p, 35, language);  // the combat picture, steps 35 and 36
    for (const int step : {35, 36}) {
        SCOPED_TRACE("step " + std::to_string(step));
        ASSERT_EQ(t.Counter(), step + 1);
        ASSERT_TRUE(p.Shown("Tutorial/Arrow"));
        EXPECT_TRUE(p.Shown("Tutorial/Box2/Continue"));  // it says that any tap goes on
        p.TapAt(centre("Tutorial/Box2/Text"));
        EXPECT_EQ(t.Counter(), step + 2);
    }
    EXPECT_FALSE(p.Exists("Tutorial/Pictures/Combat"));  // step 37 took the pictures away
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Tutorial, ::testing::Values(base::Language::English, base::Language::Spanish));

TEST(Tutorial, AFinishedTutorialIsNotShownAgainAndItsGiftIsKept) {
    ScriptedPlayer p(NewPlayer());
    p.WaitForScene("Lobby", 10);
    PlayTo(p, 38);
    p.Tap("Clearing/Party");
    p.Tap("Menus/Party/Close");  // the party's close uploads
    p.Wait(1);
    p.Relaunch();
    p.WaitForScene("Lobby", 10);
    EXPECT_FALSE(p.Shown("Tutorial"));
    EXPECT_EQ(Db(p).currency[core::kGold], lobby::kGiftGold);
}

TEST(Tutorial, QuittingBeforeTheFreeSummonRestartsItWithoutASecondGift) {
    ScriptedPlayer p(NewPlayer());
    p.WaitForScene("Lobby", 10);
    PlayTo(p, 16);  // the homes of steps 6 and 15 have saved the gift
    p.Wait(1);
    p.Relaunch();
    p.WaitForScene("Lobby", 10);
    ASSERT_TRUE(p.Shown("Tutorial"));
    EXPECT_EQ(Guide(p).Counter(), 1);
    EXPECT_EQ(Db(p).currency[core::kGold], lobby::kGiftGold);
    EXPECT_EQ(Db(p).currency[core::kSummonStones], lobby::kGiftStones);
}

TEST(Tutorial, APlayerWithAnotherHeroInTheSecondCellGetsTheTutorialButNoGiftOverAWallet) {
    ScriptedPlayer p(NewPlayer());
    core::DataBase& db = p.game().state().dataBase;
    db.allySlotId[1] = 9;
    db.currency[core::kGold] = 120;
    p.WaitForScene("Lobby", 10);
    EXPECT_TRUE(p.Shown("Tutorial"));
    EXPECT_EQ(db.currency[core::kGold], 120);
    EXPECT_EQ(db.currency[core::kSummonStones], 0);
}

TEST(Tutorial, TheOptionsReplayClosesTheMenuAndSummonsNothingTwice) {
    ScriptedPlayer p(NewPlayer());
    p.WaitForScene("Lobby", 10);
    PlayTo(p, 38);
    const core::DataBase& db = Db(p);
    const auto owned = db.allySlotId;
    const int gold = db.currency[core::kGold];
    // A grid sorted by class still shows the Brute first when the tutorial asks for him.
    p.Tap("Clearing/Party");
    p.Tap("Menus/Party/Heroes/Sort");
    p.Tap("Menus/Party/Sort/WIS");
    ASSERT_NE(p.Find("Menus/Party/Grid").Get<ui::HeroGrid>()->At(0), 1);
    p.Tap("Menus/Party/Close");
    p.Tap("Header/Options");
    p.Tap("Menus/Options/Body/Tutorial");
    EXPECT_FALSE(p.Shown("Menus/Options"));
    ASSERT_TRUE(p.Shown("Tutorial"));
    EXPECT_EQ(Guide(p).Counter(), 1);
    EXPECT_EQ(db.alliesEquiped[0], 0);  // the selected slot is emptied, for step 4 to fill
    PlayTo(p, 2);
    EXPECT_EQ(p.Find("Menus/Party/Grid").Get<ui::HeroGrid>()->At(0), 1);
    PlayTo(p, 38);
    EXPECT_EQ(db.allySlotId, owned);
    EXPECT_EQ(db.currency[core::kGold], gold);
    EXPECT_EQ(db.alliesEquiped[0], 1);
    EXPECT_EQ(db.allyLeader, 0);
}

TEST(Tutorial, OfflineTheExpeditionStepsOnlySpeakWhenNoOfferWasDrawn) {
    const std::string info = "Menus/QuestBoard/Expeditions/Info";
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        ScriptedPlayer p(NewPlayer());
        p.WaitForScene("Lobby", 10);
        PlayTo(p, 24);
        p.system().reachable = online;
        PlayTo(p, 26);  // the board opens and draws offers only online
        EXPECT_EQ(p.Shown(info), online);
        EXPECT_TRUE(p.Shown("Tutorial/Box2"));
        PlayTo(p, 28);  // the first hero of the picker joins the offer
        EXPECT_EQ(p.Shown(info + "/Box/Party/Slot0/Portrait"), online);
        PlayTo(p, 29);
        EXPECT_FALSE(p.Shown(info));
        EXPECT_FALSE(p.Shown("Menus/QuestBoard"));
        EXPECT_EQ(Guide(p).Counter(), 30);
    }
}

}  // namespace
