// The quest board driven by taps: pages, accepting, rewards paid once and kept across a relaunch.
#include <gtest/gtest.h>

#include "core/quests.h"
#include "core/wallet.h"
#include "engine/widgets.h"
#include "support/scripted_player.h"
#include "ui/icons.h"
#include "ui/sounds.h"

namespace {

using core::QuestState;
using testing_support::ScriptedPlayer;

// Widgets are found by slash-separated scene path. This one is the whole board, which stays shown
// while its Front, List and Expeditions parts take turns inside it.
constexpr const char* kMenu = "Menus/QuestBoard";
// The trailing slash lets a child's name be appended directly. To name the panel itself, drop the
// last character, as the first test does with substr.
const std::string kInfo = "Menus/QuestBoard/Info/";
// Pages count from 0, and the quest number is also the index into questCompleted and questInt.
// Entry(0, 1) gives "Menus/QuestBoard/List/Well/Page0/Quests/Quest1".
std::string Entry(int page, int num) {
    return "Menus/QuestBoard/List/Well/Page" + std::to_string(page) + "/Quests/Quest" + std::to_string(num);
}

// An ASSERT needs a function that returns void, and when it fails it leaves only this helper: the
// calling test still runs on.
void OpenBoard(ScriptedPlayer& p) {
    p.WaitForScene("Lobby", 10);
    p.Tap("Clearing/QuestBoard");
    ASSERT_TRUE(p.Shown(kMenu));
    ASSERT_TRUE(p.Shown("Menus/QuestBoard/Front"));
}

TEST(QuestBoardTaps, AcceptAStoryQuestAndCollectItsRewardOnceInBothLanguages) {
    for (auto language : {base::Language::English, base::Language::Spanish}) {
        const bool es = language == base::Language::Spanish;
        ScriptedPlayer p({.language = language});
        OpenBoard(p);
        auto& db = p.game().state().dataBase;
        // The daily quest is already drawn when the board opens. Only its range is checked, 1 to
        // 35 with both ends included, so the test holds for whichever id came up.
        EXPECT_GE(db.dqid, 1);
        EXPECT_LE(db.dqid, 35);
        EXPECT_EQ(db.questCompleted[6], static_cast<int>(QuestState::Active)) << "passive quests start active";

        // A page that the player's progress has not opened stays closed.
        p.Tap("Menus/QuestBoard/Front/Page1");
        EXPECT_FALSE(p.Shown("Menus/QuestBoard/List"));
        EXPECT_TRUE(p.Shown("Menus/QuestBoard/Front/Page1/Lock"));

        // Progress is written into the live record before the entry is tapped; the 7 comes back as
        // the first half of "7/20" in the objective.
        db.questInt[1] = 7;
        p.Tap("Menus/QuestBoard/Front/Page0");
        ASSERT_TRUE(p.Shown("Menus/QuestBoard/List/Well/Page0"));
        p.Tap(Entry(0, 1));
        ASSERT_TRUE(p.Shown(kInfo.substr(0, kInfo.size() - 1)));
        EXPECT_EQ(p.Read(kInfo + "Title"), es ? "Exterminación ósea" : "Bone extermination");
        EXPECT_EQ(p.Read(kInfo + "Objective"), "7/20");
        EXPECT_EQ(p.Read(kInfo + "RewardLine"), es ? "500 Oro" : "500 Gold");
        EXPECT_TRUE(p.Shown(kInfo + "Accept"));
        EXPECT_FALSE(p.Shown(kInfo + "Reward"));

        p.Tap(kInfo + "Accept");
        EXPECT_EQ(db.questCompleted[1], static_cast<int>(QuestState::Active));
        // Holds the number of the story quest under way, and goes back to -1 once its reward is
        // taken.
        EXPECT_EQ(db.questActiveNum, 1);
        EXPECT_FALSE(p.Shown(kInfo + "Accept"));
        EXPECT_TRUE(p.Shown(kInfo + "UnderWay")) << "an active quest says so where its button was";
        EXPECT_EQ(p.Find(Entry(0, 1) + "/State").Get<engine::Image>()->sprite, ui::QuestStateIcon(1));

        // The run met the goal; the board pays it once.
        db.questCompleted[1] = static_cast<int>(QuestState::GoalMet);
        // Read before the reward is tapped, so the checks measure the difference of 500 and don't
        // depend on what a new player starts with.
        const int gold = db.currency[core::kGold];
        // The state was changed directly in the record, so the entry is tapped again to bring up
        // the panel for the new state.
        p.Tap(Entry(0, 1));
        ASSERT_TRUE(p.Shown(kInfo + "Reward"));
        p.Tap(kInfo + "Reward");
        EXPECT_EQ(db.currency[core::kGold], gold + 500);
        EXPECT_EQ(db.questCompleted[1], static_cast<int>(QuestState::Rewarded));
        EXPECT_EQ(db.questActiveNum, -1);
        EXPECT_TRUE(p.Shown(kInfo + "Stamp"));
        // With the button gone there is nothing left to tap for a second payment.
        EXPECT_FALSE(p.Shown(kInfo + "Reward"));
        EXPECT_FALSE(p.Shown(kInfo + "UnderWay"));
        EXPECT_EQ(p.Read("Counters/Gold/Value"), std::to_string(gold + 500));

        // Going home saves the record, and the second of waiting lets that save finish before the
        // relaunch reads it back.
        p.Tap("Home");
        p.Wait(1);
        p.Relaunch();
        p.WaitForScene("Lobby", 10);
        // The record is fetched anew from the game here, so nothing relies on the db reference
        // outliving the relaunch.
        EXPECT_EQ(p.game().state().dataBase.questCompleted[1], static_cast<int>(QuestState::Rewarded));
        EXPECT_EQ(p.game().state().dataBase.currency[core::kGold], gold + 500);
    }
}

TEST(QuestBoardTaps, TheDailyQuestPaysWhatItsPanelShows) {
    ScriptedPlayer p;
    p.WaitForScene("Lobby", 10);
    auto& db = p.game().state().dataBase;
    // Id, progress and state are all set before the board is opened, so the panel is filled from
    // them: dqint gives the first 2 of "2/2".
    db.dqid = 25;
    db.dqint = 2;
    db.dqc = static_cast<int>(QuestState::GoalMet);
    p.Tap("Clearing/QuestBoard");
    p.Tap("Menus/QuestBoard/Front/Daily");
    EXPECT_EQ(p.Read(kInfo + "Title"), "Perfect");
    EXPECT_EQ(p.Read(kInfo + "Objective"), "2/2");
    EXPECT_EQ(p.Read(kInfo + "RewardCount"), "4");
    EXPECT_EQ(p.Read(kInfo + "RewardLine2"), "1000 Gold");
    // This quest pays in two currencies with one tap, so both balances are noted first: 4 stones
    // and 1000 gold must arrive together.
    const int stones = db.currency[core::kSummonStones];
    const int gold = db.currency[core::kGold];
    p.Tap(kInfo + "Reward");
    EXPECT_EQ(db.currency[core::kSummonStones], stones + 4);
    EXPECT_EQ(db.currency[core::kGold], gold + 1000);
    EXPECT_EQ(db.dqc, static_cast<int>(QuestState::Rewarded));
    p.Tap("Menus/QuestBoard/List/Back");
    EXPECT_TRUE(p.Shown("Menus/QuestBoard/Front"));
}

TEST(QuestBoardTaps, PagesAcceptsAndRewardsSoundUnlessEffectsAreMuted) {
    ScriptedPlayer p;
    OpenBoard(p);
    auto& db = p.game().state().dataBase;
    auto& audio = p.audio();
    p.Tap("Menus/QuestBoard/Front/Page0");
    EXPECT_EQ(audio.last, "sfx/open");
    p.Tap(Entry(0, 1));
    p.Tap(kInfo + "Accept");
    EXPECT_EQ(audio.last, ui::QuestBoardSound(1));
    db.questCompleted[1] = static_cast<int>(QuestState::GoalMet);
    p.Tap(Entry(0, 1));
    p.Tap(kInfo + "Reward");
    EXPECT_EQ(audio.last, "sfx/coin");

    // The play count is taken after muting. The three taps below would each be expected to sound
    // otherwise, and the daily quest turning active proves that they reached the board, so an
    // unchanged count is due to the mute.
    db.muteSFX = true;
    const int plays = audio.plays;
    p.Tap("Menus/QuestBoard/List/Back");
    p.Tap("Menus/QuestBoard/Front/Daily");
    p.Tap(kInfo + "Accept");
    EXPECT_EQ(db.dqc, static_cast<int>(QuestState::Active));
    EXPECT_EQ(audio.plays, plays);
}

TEST(QuestBoardTaps, AGoalMetAtLoadRaisesTheBoardAndItsSection) {
    ScriptedPlayer p;
    p.WaitForScene("Lobby", 10);
    // The goal is met in the record only, then saved and reloaded, because the alert under test is
    // the one raised while the lobby loads. Quest 6 belongs to page 0, so the daily section must
    // stay without an alert.
    p.game().state().dataBase.questCompleted[6] = static_cast<int>(QuestState::GoalMet);
    p.Tap("Home");
    p.Wait(1);
    p.Relaunch();
    p.WaitForScene("Lobby", 10);
    EXPECT_TRUE(p.Shown("Clearing/QuestBoard/Alert"));
    p.Tap("Clearing/QuestBoard");
    EXPECT_TRUE(p.Shown("Menus/QuestBoard/Front/Page0/Alert"));
    EXPECT_FALSE(p.Shown("Menus/QuestBoard/Front/Daily/Alert"));
}

}  // namespace
