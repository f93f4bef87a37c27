/*
 * Plays the lobby through a scripted player who taps objects by their path, and checks what the
 * player sees, what the game state holds and what survives a relaunch. A relaunch starts from the
 * last saved record, so a test that wants a change to last first waits for its upload, and one
 * that changes the state directly may have to set it again. The topics are options, modal menus,
 * the rating prompt, saving on quit, hero stats, rewarded video and the sound of closing menus.
 */
#include <gtest/gtest.h>

#include "app/navigation.h"
#include "app/rating.h"
#include "core/spell_levels.h"
#include "core/wallet.h"
#include "engine/audio.h"
#include "engine/widgets.h"
#include "support/scripted_player.h"
#include "ui/sounds.h"

namespace {

using testing_support::ScriptedPlayer;

void ToLobby(ScriptedPlayer& p) { p.WaitForScene("Lobby", 10); }

TEST(Lobby, ANewPlayerMutesTheMusicAndFindsItMutedAfterARelaunch) {
    ScriptedPlayer p;
    ToLobby(p);
    EXPECT_FALSE(p.game().state().dataBase.muteBGM);
    p.Tap("Header/Options");
    ASSERT_TRUE(p.Shown("Menus/Options"));
    p.Tap("Menus/Options/Body/Music/Switch");
    EXPECT_TRUE(p.game().state().dataBase.muteBGM);
    p.Tap("Home");
    EXPECT_FALSE(p.Shown("Menus/Options"));
    // The relaunch downloads the saved record, so the upload has to end first or the mute would be
    // missing from it.
    p.WaitFor([&] { return !p.Shown("Saving"); }, 5, "the upload");

    p.Relaunch();
    ToLobby(p);
    EXPECT_TRUE(p.game().state().dataBase.muteBGM);
    // The flag alone would not show that the options menu was drawn from the loaded state, so the
    // icon is checked too.
    EXPECT_EQ(p.Find("Menus/Options/Body/Music/Switch/Icon").Get<engine::Image>()->sprite, "icon/ui/sound_off");
}

TEST(Lobby, MenusAreModalAndHomeClosesThem) {
    ScriptedPlayer p;
    ToLobby(p);
    p.Tap("Header/PatchNotes");
    EXPECT_TRUE(p.Shown("Menus/PatchNotes"));
    EXPECT_TRUE(p.Shown("Menus/PatchNotes/English"));
    EXPECT_FALSE(p.Shown("Menus/PatchNotes/Spanish"));
    EXPECT_THROW(p.Tap("Header/Options"), testing_support::ScriptError);  // under the dimmer
    p.Tap("Home");
    EXPECT_FALSE(p.Shown("Menus/PatchNotes"));
    p.Tap("Header/Options");
    EXPECT_TRUE(p.Shown("Menus/Options"));
}

TEST(Lobby, WithNoStorePagesNoButtonGoesNowhere) {
    // A build configured with neither store page: no cross-promotion at any start, no "Rate us".
    for (std::uint64_t seed = 1; seed <= 18; ++seed) {
        ScriptedPlayer p({.seed = seed});
        ASSERT_EQ(p.SceneName(), "Inicio");
        EXPECT_FALSE(p.Shown("Publi")) << "seed " << seed;
        // The other seeds only vary the start-up scene; the longer walk through the lobby is
        // needed once.
        if (seed > 1) continue;
        ToLobby(p);
        p.Tap("Header/Options");
        EXPECT_FALSE(p.Shown("Menus/Options/Body/Store"));
        p.Tap("Menus/Options/Body/OpenCredits");
        EXPECT_TRUE(p.Shown("Credits"));
        // Nor a rating prompt, however many stars: there is nowhere to rate.
        p.game().state().dataBase.levelCompleted[1] = 7;
        // Two maps at 7 make six stars, one more than the five that bring up the prompt in the
        // rating test.
        p.game().state().dataBase.levelCompleted[2] = 7;
        p.Tap("Home");
        p.Relaunch();
        // Set again between the relaunch and the lobby, because the downloaded record may replace
        // what was there.
        p.game().state().dataBase.levelCompleted[1] = 7;
        p.game().state().dataBase.levelCompleted[2] = 7;
        ToLobby(p);
        EXPECT_FALSE(p.Shown("Rate"));
    }
}

TEST(Lobby, RatingPaysOnceAndNeverAsksAgain) {
    constexpr const char* kStore = "https://store.invalid/grelvane";
    ScriptedPlayer p({.storeUrl = kStore});
    ToLobby(p);
    EXPECT_FALSE(p.Shown("Rate"));
    // Five stars: one map at all three difficulties, another at two.
    auto& db = p.game().state().dataBase;
    db.levelCompleted[1] = 7;
    db.levelCompleted[2] = 4;
    EXPECT_EQ(app::StarSum(db), 5);
    p.Relaunch();
    p.game().state().dataBase.levelCompleted[1] = 7;  // a relaunch downloads what was saved: nothing yet
    p.game().state().dataBase.levelCompleted[2] = 4;
    ToLobby(p);
    ASSERT_TRUE(p.Shown("Rate"));
    // Read before the tap, as the 25 stones are paid at once, ahead of the upload.
    const int stones = p.game().state().dataBase.currency[core::kSummonStones];
    p.Tap("Rate/Box/RateNow");
    EXPECT_EQ(p.game().state().dataBase.currency[core::kSummonStones], stones + 25);
    EXPECT_FALSE(p.Shown("Rate"));
    // The flag stays up until the upload succeeds, and the store page opens at that point, so the
    // opened pages are checked only after this wait.
    p.WaitFor([&] { return !p.game().state().buttonRate; }, 5, "the upload after rating");
    EXPECT_EQ(p.system().opened, std::vector<std::string>{kStore});
    p.Relaunch();
    ToLobby(p);
    EXPECT_FALSE(p.Shown("Rate"));
    // The balance after a relaunch shows both that the payment was saved and that it was not paid
    // a second time.
    EXPECT_EQ(p.game().state().dataBase.currency[core::kSummonStones], stones + 25);
}

TEST(Lobby, ClosingTheWindowInTheLobbySavesFirst) {
    ScriptedPlayer p;
    ToLobby(p);
    p.game().state().dataBase.currency[core::kGold] = 4321;
    // The gold was written straight into the state with no upload asked for, so only the save made
    // on quitting can carry 4321 over to the next launch.
    p.game().RequestQuit();
    p.WaitFor([&] { return p.game().QuitReady(); }, 3, "quit");
    p.Relaunch();
    ToLobby(p);
    EXPECT_EQ(p.game().state().dataBase.currency[core::kGold], 4321);
}

TEST(Lobby, TheFirstLobbyOfALaunchGivesHeroesTheStatsTheirLevelsEarned) {
    ScriptedPlayer p;
    ToLobby(p);
    // An untouched state gives the base stats to measure the earned ones against.
    core::GameState fresh;
    auto& db = p.game().state().dataBase;
    db.allySlotId[1] = 13;
    p.game().state().Hero(13)->Level = 20;  // a STR hero: four milestones, +4 Hp
    p.game().state().Hero(13)->LevelSpell = {1, 3, 1};
    p.Tap("Home");
    p.WaitFor([&] { return !p.Shown("Saving"); }, 5, "the upload");

    p.Relaunch();
    ToLobby(p);
    const core::Ally& hero = *p.game().state().Hero(13);
    EXPECT_EQ(hero.Hp, fresh.Hero(13)->Hp + 4);
    EXPECT_EQ(hero.Critical, fresh.Hero(13)->Critical + 1);
    // The level 3 is the middle entry of LevelSpell set above; the spell in the game must match
    // the table's entry for that level.
    EXPECT_EQ(p.game().state().FindSpell(51)->Accuracy, core::SpellAtLevel(51, 3).Accuracy);
    // Another lobby in the same launch adds nothing.
    p.engine().LoadScene("Lobby");
    p.Frames(2);
    // Stats are raised in place, so a second pass would show here as +8 instead of +4.
    EXPECT_EQ(p.game().state().Hero(13)->Hp, fresh.Hero(13)->Hp + 4);
}

TEST(Lobby, RewardedVideoGivesAStoneOnlyWhenWatched) {
    ScriptedPlayer p;
    ToLobby(p);
    const int stones = p.game().state().dataBase.currency[core::kSummonStones];
    // The video still plays but ends without a reward, so the stones must not move.
    p.ads().rewards = false;
    p.Tap("Header/Video");
    EXPECT_EQ(p.game().state().dataBase.currency[core::kSummonStones], stones);
    p.ads().rewards = true;
    p.Tap("Header/Video");
    p.Tap("Header/Video");
    EXPECT_EQ(p.game().state().dataBase.currency[core::kSummonStones], stones + 2);
    EXPECT_EQ(p.Read("Counters/Stones/Value"), std::to_string(stones + 2));
}

// A menu closed by itself sounds its close; the sweeps of home and of the vendor's menu close
// every menu in silence, and a menu refused offline changes nothing.
TEST(Lobby, SweepsCloseMenusInSilence) {
    ScriptedPlayer p;
    ToLobby(p);
    auto& buttons = *p.engine().scene()->root().Get<app::ButtonsManager>();
    auto closes = [&] { return p.audio().playsOf[ui::CueSound(ui::Cue::Close)]; };
    int heard = closes();
    p.Tap("Chest");
    p.Tap("Menus/Wallet/Close");
    // The increment both expects exactly one more close sound and moves the baseline for the
    // checks below.
    EXPECT_EQ(closes(), ++heard);

    p.Tap("Party");
    p.Tap("Home");
    EXPECT_FALSE(p.Shown("Menus/Party"));
    p.Tap("Chest");
    // Called directly, since a tap on something under an open menu throws.
    buttons.OpenMenu(app::ButtonsManager::kVendor);
    EXPECT_FALSE(p.Shown("Menus/Wallet"));
    EXPECT_TRUE(p.Shown("Menus/Vendor"));
    // The baseline still dates from the wallet's own close button, so this covers the sweep by
    // Home and the one by the vendor's menu together.
    EXPECT_EQ(closes(), heard);

    // Opening a menu normally sweeps the others away; offline the refusal must come before that
    // sweep, or the vendor's menu would be gone too.
    p.system().reachable = false;
    buttons.OpenMenu(app::ButtonsManager::kParty);
    EXPECT_TRUE(p.Shown("Menus/Vendor"));
    EXPECT_FALSE(p.Shown("Menus/Party"));
    EXPECT_TRUE(p.Shown("ErrorPanel"));
}

}  // namespace
