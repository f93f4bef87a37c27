// A menu closed with a page or a card still open shows it again as things are now, not as they
// were when the menu closed: what changed in between happened at another menu.
#include <gtest/gtest.h>

#include "core/quests.h"
#include "core/wallet.h"
#include "engine/widgets.h"
#include "support/scripted_player.h"
#include "support/scripted_rolls.h"
#include "ui/icons.h"

namespace {

using core::QuestState;
using testing_support::ScriptedPlayer;
using testing_support::ScriptedRolls;

// On the altar's first banner this roll draws the Lone Wolf, a five-star DEX hero.
constexpr float kLoneWolf = 0.5f;
constexpr int kLoneWolfId = 84;

std::string Sprite(ScriptedPlayer& p, const std::string& path) { return p.Find(path).Get<engine::Image>()->sprite; }

// Leaves the spells page open with no orbs, gains five at the altar, and expects the page to count
// them and allow the upgrade when it comes back.
TEST(MenusOnReturn, TheKeepersSpellsPageCountsOrbsGainedAtTheAltarMeanwhile) {
    ScriptedRolls rolls{11};
    // Declared after the rolls it points to, so the game is destroyed first.
    ScriptedPlayer p{{.random = &rolls}};
    auto& db = p.game().state().dataBase;
    // Owning the hero beforehand is what turns the summon below into a duplicate, paid in orbs.
    db.allySlotId[1] = kLoneWolfId;
    db.currency[core::kGold] = 1000;
    db.currency[core::kSummonStones] = 5;
    p.WaitForScene("Lobby", 10);
    const auto orb = static_cast<std::size_t>(core::Orb(core::HeroClass::DEX, 5));
    ASSERT_EQ(db.currency[orb], 0);
    const std::string page = "Menus/Keeper/Spells/";

    p.Tap("Clearing/Keeper");
    p.Tap("Menus/Keeper/Grid/Cells/Cell1");
    p.Tap("Menus/Keeper/Tabs/Spells");
    EXPECT_EQ(p.Read(page + "Orbs"), "0");
    // The 1000 gold already covers the price of 200, so it is the missing orbs that keep the
    // button grey.
    EXPECT_EQ(Sprite(p, page + "Spell1/Upgrade"), "ui/button_grey");
    p.Tap("Menus/Keeper/Close");

    // The Lone Wolf again: a duplicate, paid in five of its orbs.
    p.Tap("Clearing/Altar");
    // Queued right before the summon, so that no earlier draw can use it up.
    rolls.QueueReal({kLoneWolf});
    p.Tap("Menus/Altar/Summon");
    ASSERT_EQ(db.currency[orb], 5);
    p.Tap("SummonScene/Reveal");
    p.WaitFor([&] { return p.Shown("SummonScene/Close"); }, 3, "the reveal");
    p.Tap("SummonScene/Close");
    p.Tap("Menus/Altar/Close");

    p.Tap("Clearing/Keeper");
    // The path without its final slash names the page itself. Nobody has tapped the hero or the
    // tab again, so the page must have stayed open.
    ASSERT_TRUE(p.Shown(page.substr(0, page.size() - 1)));
    EXPECT_EQ(p.Read(page + "Orbs"), "5");
    EXPECT_EQ(Sprite(p, page + "Spell1/Upgrade"), "ui/button_blue");
    // The button has to work as well as look ready: the first spell goes from level 1 to 2 and the
    // five orbs are spent.
    p.Tap(page + "Spell1/Upgrade");
    EXPECT_EQ(p.game().state().Hero(kLoneWolfId)->LevelSpell[0], 2);
    EXPECT_EQ(p.Read(page + "Orbs"), "0");
    EXPECT_EQ(p.Read(page + "Spent"), "Paid: 5 orbs, 200 gold");
}

// A training at the keeper raises hero 1 to level 10, which meets quest 5: the party's sheet of
// that hero and the quest's panel on the board, both left open, say so when they come back.
TEST(MenusOnReturn, APartySheetAndAQuestPanelLeftOpenShowATrainingDoneAtTheKeeper) {
    ScriptedPlayer p;
    core::GameState& s = p.game().state();
    auto& db = s.dataBase;
    core::Ally& brute = *s.Hero(1);
    brute.Level = 9;
    brute.Experience = 0;
    db.currency[core::kGold] = 10000;
    // One of each of the three scrolls that the training slots are filled with further down.
    for (int scroll : {55, 56, 57}) db.currency[static_cast<std::size_t>(scroll)] = 1;
    db.questCompleted[5] = static_cast<int>(QuestState::Active);
    p.WaitForScene("Lobby", 10);

    p.Tap("Clearing/Party");
    p.Tap("Menus/Party/Grid/Cells/Cell0");
    // Pins down the old level, so that the sheet is known to have shown it before the training.
    EXPECT_EQ(p.Read("Menus/Party/Sheet/Card/Level"), "LvL 9");
    p.Tap("Menus/Party/Close");

    const std::string quest = "Menus/QuestBoard/List/Well/Page0/Quests/Quest5";
    p.Tap("Clearing/QuestBoard");
    p.Tap("Menus/QuestBoard/Front/Page0");
    p.Tap(quest);
    // The panel is left in this state, under way and without a reward, which is what it must no
    // longer show later.
    EXPECT_TRUE(p.Shown("Menus/QuestBoard/Info/UnderWay"));
    EXPECT_FALSE(p.Shown("Menus/QuestBoard/Info/Reward"));
    p.Tap("Menus/QuestBoard/Close");

    p.Tap("Clearing/Keeper");
    p.Tap("Menus/Keeper/Grid/Cells/Cell0");
    // Slot 0 takes item 55, slot 1 item 56 and slot 2 item 57, which uses up the scrolls given
    // above.
    for (int slot = 0; slot < 3; ++slot) {
        p.Tap("Menus/Keeper/Training/Slot" + std::to_string(slot));
        p.Tap("Menus/Keeper/Picker/Item" + std::to_string(55 + slot));
    }
    p.Tap("Menus/Keeper/Training/Accept");
    ASSERT_EQ(brute.Level, 10);
    // The goal counts as met at the keeper already, with no visit to the board, so the board only
    // has to show it.
    ASSERT_EQ(db.questCompleted[5], static_cast<int>(QuestState::GoalMet));
    p.Tap("Menus/Keeper/Rewards/Panel/Ok");
    p.Tap("Menus/Keeper/Close");

    p.Tap("Clearing/Party");
    ASSERT_TRUE(p.Shown("Menus/Party/Sheet"));
    EXPECT_EQ(p.Read("Menus/Party/Sheet/Card/Level"), "LvL 10");
    // The grid behind the sheet draws the level for itself, so it could be out of date even when
    // the sheet is right.
    EXPECT_EQ(p.Read("Menus/Party/Grid/Cells/Cell0/Level"), "10");
    p.Tap("Menus/Party/Close");

    p.Tap("Clearing/QuestBoard");
    ASSERT_TRUE(p.Shown("Menus/QuestBoard/Info"));
    EXPECT_FALSE(p.Shown("Menus/QuestBoard/Info/UnderWay"));
    EXPECT_EQ(Sprite(p, quest + "/State"), ui::QuestStateIcon(static_cast<int>(QuestState::GoalMet)));
    // Tapped without choosing the quest again: the panel left open has to offer the reward by
    // itself.
    p.Tap("Menus/QuestBoard/Info/Reward");
    EXPECT_EQ(db.questCompleted[5], static_cast<int>(QuestState::Rewarded));
    EXPECT_TRUE(p.Shown("Menus/QuestBoard/Info/Stamp"));
}

// The quest starts with its goal met but unpaid, which is not enough for the banner; only taking
// the reward opens it.
TEST(MenusOnReturn, TheAltarLeftOnItsLockedBannerOpensItOnceTheBoardHasPaidItsQuest) {
    ScriptedPlayer p;
    p.game().state().dataBase.questCompleted[17] = static_cast<int>(QuestState::GoalMet);
    p.game().state().dataBase.currency[core::kSummonStones] = 5;
    p.WaitForScene("Lobby", 10);
    p.Tap("Clearing/Altar");
    // Two steps to the right lead from the first banner to the locked one, where the altar is then
    // left.
    p.Tap("Menus/Altar/Right");
    p.Tap("Menus/Altar/Right");
    ASSERT_TRUE(p.Shown("Menus/Altar/Lock"));
    p.Tap("Menus/Altar/Close");

    p.Tap("Clearing/QuestBoard");
    p.Tap("Menus/QuestBoard/Front/Page0");
    const std::string page = "Menus/QuestBoard/List/Well/Page0";
    // Quest 17 lies further down the list, so the page is dragged up and given time to settle
    // before the tap.
    p.Drag(page, {0, -1500});
    p.Wait(1);
    p.Tap(page + "/Quests/Quest17");
    p.Tap("Menus/QuestBoard/Info/Reward");
    ASSERT_EQ(p.game().state().dataBase.questCompleted[17], static_cast<int>(QuestState::Rewarded));
    p.Tap("Menus/QuestBoard/Close");

    p.Tap("Clearing/Altar");
    EXPECT_FALSE(p.Shown("Menus/Altar/Lock"));
    // No arrow is tapped in between, so the summon is made on the very banner that was locked.
    p.Tap("Menus/Altar/Summon");
    EXPECT_TRUE(p.Shown("SummonScene"));
}

}  // namespace
