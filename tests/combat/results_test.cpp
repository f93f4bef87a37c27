/*
 * Plays fights through a scripted player, then checks the results panel, the closing screen of a
 * run and the game state behind them. Each test sets up a party and a run with ReadyForRun,
 * changes the state it depends on, and lets FightToEnd bring about the chosen ending. From there
 * it moves on by taps and timed waits. The reference s is the player's live state, so setup and
 * checks share it with the screens. Setup has to come before the fight ends, and the continue
 * buttons are tapped only after the 3.1 second wait.
 */
#include <gtest/gtest.h>

#include "core/run.h"
#include "core/wallet.h"
#include "support/combat.h"
#include "ui/icons.h"

namespace {

using testing_support::Ending;
using testing_support::ScriptedPlayer;

/// A player in the lobby with a party of three, hero 1 leading, about to fight on `map`.
void ReadyForRun(ScriptedPlayer& p, int map, const char* difficulty) {
    p.WaitForScene("Lobby", 10);
    core::GameState& s = p.game().state();
    for (int id : {1, 4, 9}) {
        // The hero takes the first cell that holds its id or 0, and the break keeps it from
        // filling the rest. With cells 1, 0, 0 hero 1 stays in the first, 4 takes the second and 9
        // the third. If no cell fits, nothing is written.
        for (int& cell : s.dataBase.allySlotId)
            if (cell == id || cell == 0) {
                cell = id;
                break;
            }
    }
    // The pointers here and the ids in alliesEquiped describe the same party and must stay in
    // step. The panels named Ally1 and Ally2 count from 0 like these slots, so they show heroes 4
    // and 9.
    s.allies = {s.Hero(1), s.Hero(4), s.Hero(9), nullptr};
    s.dataBase.alliesEquiped = {1, 4, 9, 0};
    s.dataBase.allyLeader = 0;
    // One level short of 10, so a paid run can lift this hero to a milestone while a defeat must
    // leave it at 9.
    s.Hero(4)->Level = 9;
    s.dataBase.difficulty = difficulty;
    s.mapSelectedNum = s.dataBase.mapID = map;
    core::StartRun(s);
    s.RebuildEnemies();
    s.enemies[0] = s.enemyRoster.Share(2);
}

TEST(Results, AnOrdinaryVictoryShowsItsLootAndLeadsBackToTheMap) {
    ScriptedPlayer p;
    ReadyForRun(p, 3, core::kNormal);
    core::GameState& s = p.game().state();
    // An empty scene is enough here, since the test only checks the name of the scene that the
    // continue button leads to.
    p.engine().RegisterScene("Map", [](engine::Scene&) {});
    s.dataBase.questCompleted[21] = 1;
    s.dataBase.questActiveNum = 21;
    testing_support::FightToEnd(p, Ending::Victory);

    EXPECT_TRUE(p.Shown("Results/ObjetoTransparente"));
    EXPECT_TRUE(p.Shown("Results/TitleVictory"));
    EXPECT_FALSE(p.Shown("Results/ContinueBtn"));
    // Experience, quest count and the emptied enemy slot are settled as soon as the fight ends,
    // before the continue button appears.
    EXPECT_EQ(s.dataBase.experience, 150);
    EXPECT_EQ(s.dataBase.questInt[21], 1);
    EXPECT_EQ(s.enemies[0], nullptr);
    p.Wait(3.1);
    EXPECT_TRUE(p.Shown("Results/ContinueBtn"));
    // This second button belongs to the end of a run: the boss victory and the defeat below show
    // it, an ordinary win does not.
    EXPECT_FALSE(p.Shown("Results/ContinueBtnLS"));
    EXPECT_EQ(p.Read("Results/LootPanel/ObtainedExp"), "150 Exp.");
    EXPECT_EQ(p.Read("Results/LootPanel/GoldImage/Amount"), std::to_string(s.obtainedGold));
    EXPECT_TRUE(p.Shown("Results/LootPanel/ObtainedItems/Picture"));
    // A press on the find names it.
    p.Tap("Results/LootPanel/ObtainedItems");
    ASSERT_TRUE(p.Shown("Results/ItemCard"));
    EXPECT_NE(p.Read("Results/ItemCard/Box/Title"), "");
    p.Tap("Results/ItemCard/Box/Close");
    EXPECT_FALSE(p.Shown("Results/ItemCard"));
    p.Tap("Results/ContinueBtn");
    p.Frames(1);
    EXPECT_EQ(p.SceneName(), "Map");
    EXPECT_GT(s.obtainedGold, 0);  // the run goes on with its purse
}

TEST(Results, ABossVictoryPaysTheRunOutAndTheLobbySavesIt) {
    ScriptedPlayer p;
    ReadyForRun(p, 12, core::kNormal);
    core::GameState& s = p.game().state();
    // The win must turn the middle number from 01 to 00 and the last word from inprogress to
    // reward, even before the closing screen opens.
    s.dataBase.explorationController[2] = "007-01-060-inprogress";
    s.dataBase.experience = 1000;
    // Level 50 is the cap, which the checks on the bar of Ally2 rely on.
    s.Hero(9)->Level = 50;
    s.bossBattle = true;
    // Read before the fight, because the awards are checked as a gain over this count.
    const int stones = s.dataBase.currency[core::kSummonStones];
    combat::CombatResults& r = testing_support::FightToEnd(p, Ending::Victory);
    p.Wait(3.1);
    EXPECT_EQ(s.dataBase.explorationController[2], "007-00-060-reward");
    p.Tap("Results/ContinueBtnLS");
    EXPECT_FALSE(p.Shown("Results/ContinueBtnLS"));
    EXPECT_TRUE(p.Shown("Results/BGLastScreen"));
    // While the run is counted the dimmer stands alone: no empty loot box, no gold without its number.
    p.Wait(1.2);
    EXPECT_FALSE(r.runResult());
    EXPECT_FALSE(p.Shown("Results/BGLastScreen/Panel"));
    // Together 1.6 seconds after the tap: the result appears somewhere between 1.2 and 1.6, so the
    // other tests wait 1.6 in one step.
    p.Wait(0.4);

    ASSERT_TRUE(r.runResult());
    EXPECT_TRUE(p.Shown("Results/BGLastScreen/Panel"));
    EXPECT_TRUE(p.Shown("Results/BGLastScreen/VictoryFS"));
    EXPECT_FALSE(p.Shown("Results/BGLastScreen/DefeatFS"));
    // The 1000 set before the fight plus 300 more from this win.
    EXPECT_EQ(p.Read("Results/BGLastScreen/Panel/ObtainedExpText"), "Exp: 1300");
    // Hero 4 climbs from 9 past 10: its line shows the climb and its milestone marker.
    EXPECT_EQ(p.Read("Results/BGLastScreen/Panel/Ally1/Levels/AlliesLvl"), "9");
    EXPECT_EQ(p.Read("Results/BGLastScreen/Panel/Ally1/Levels/AlliesLvlUp"), "10");
    EXPECT_TRUE(p.Shown("Results/BGLastScreen/Panel/Ally1/Levels/LvlUpAllies"));
    EXPECT_TRUE(p.Shown("Results/BGLastScreen/Panel/Ally1/RewardsBtn"));
    EXPECT_FALSE(p.Shown("Results/BGLastScreen/Panel/Ally3"));
    // At the cap the bar is empty, not a division by nothing.
    EXPECT_EQ(p.Find("Results/BGLastScreen/Panel/Ally2/Levels/AlliesExpBar/Fill").Get<engine::Image>()->FillAmount(),
              0);
    EXPECT_EQ(p.Read("Results/BGLastScreen/Panel/Ally2/Levels/AlliesExpBar/Value"), "Max.");
    EXPECT_EQ(s.dataBase.levelCompleted[12], 2);
    EXPECT_EQ(s.dataBase.currency[core::kSummonStones], stones + 5 + 5);  // first clear, level 10
    EXPECT_TRUE(p.Shown("Results/BGLastScreen/Panel/Items/View/Content/Place1/Extra"));

    p.Tap("Results/BGLastScreen/Panel/Ally1/RewardsBtn");
    EXPECT_TRUE(p.Shown("Results/RewardLevelUp"));
    EXPECT_EQ(p.Find("Results/RewardLevelUp/Panel/Reward0/Tile/Icon").Get<engine::Image>()->sprite,
              ui::CurrencyIcon(core::Orb(core::HeroClass::DEX, 1)));
    EXPECT_EQ(p.Find("Results/RewardLevelUp/Panel/Reward2/Tile/Icon").Get<engine::Image>()->sprite,
              ui::CurrencyIcon(core::Medal(core::HeroClass::DEX, 1)));
    p.Tap("Results/RewardLevelUp/Close");
    EXPECT_FALSE(p.Shown("Results/RewardLevelUp"));

    // Taken after the payout and before leaving, so it is the amount the save must hold.
    const int gold = s.dataBase.currency[core::kGold];
    p.Tap("Results/BGLastScreen/Panel/BacktolobbyBtn");
    p.WaitForScene("Lobby", 5);
    // Relaunching before the upload is done could load a save without this run.
    p.WaitFor([&] { return s.dataBase.lastSceneLoaded.empty(); }, 5, "the upload after the run");
    p.Relaunch();
    p.WaitForScene("Lobby", 10);
    // Fetched again through the player, so that the checks read the relaunched game and not the
    // state behind s.
    const core::DataBase& saved = p.game().state().dataBase;
    EXPECT_EQ(saved.levelCompleted[12], 2);
    EXPECT_EQ(saved.currency[core::kGold], gold);
    EXPECT_EQ(saved.explorationController[2], "007-00-060-reward");
    EXPECT_EQ(p.game().state().Hero(4)->Level, 10);
}

TEST(Results, ADefeatEndsTheRunWithNoRewardAndTheFallenBack) {
    ScriptedPlayer p;
    ReadyForRun(p, 25, core::kEasy);
    core::GameState& s = p.game().state();
    const int hp = s.Hero(9)->Hp;
    // There is experience in stock, yet hero 4 must still be level 9 after the defeat.
    s.dataBase.experience = 700;
    combat::CombatResults& r = testing_support::FightToEnd(p, Ending::Defeat);
    EXPECT_TRUE(p.Shown("Results/TitleDefeat"));
    EXPECT_TRUE(r.defeat());
    p.Wait(3.1);
    EXPECT_TRUE(p.Shown("Results/ContinueBtnLS"));
    p.Tap("Results/ContinueBtnLS");
    p.Wait(1.6);
    EXPECT_TRUE(p.Shown("Results/BGLastScreen/DefeatFS"));
    EXPECT_EQ(s.dataBase.levelCompleted[25], 0);
    EXPECT_EQ(s.Hero(4)->Level, 9);
    // The fallen hero must be back in its own slot, as the same object the roster holds.
    ASSERT_EQ(s.allies[2], s.Hero(9));
    EXPECT_EQ(s.Hero(9)->Hp, hp);  // the hit points of the run's start
    EXPECT_TRUE(p.Shown("Results/BGLastScreen/Panel/Ally2/AlliesFS/Skull"));
    EXPECT_FALSE(p.Shown("Results/BGLastScreen/Panel/Ally2/Levels"));
    EXPECT_TRUE(p.Shown("Results/BGLastScreen/Panel/Ally2/Fallen"));
    for (const core::Loot& l : r.runResult()->loot) EXPECT_FALSE(l.extra);
    p.Tap("Results/BGLastScreen/Panel/BacktolobbyBtn");
    p.WaitForScene("Lobby", 5);
}

TEST(Results, TheEndOfRunListHoldsEveryFindAndScrolls) {
    ScriptedPlayer p;
    ReadyForRun(p, 70, core::kHard);
    core::DataBase& db = p.game().state().dataBase;
    db.trashItems.fill(2);
    db.expItems.fill(1);
    db.ascendItems.fill(1);
    // A copy by value, so later changes to the wallet cannot alter what it is compared with.
    const auto wallet = db.currency;
    p.game().state().bossBattle = true;
    combat::CombatResults& r = testing_support::FightToEnd(p, Ending::Victory);
    p.Wait(3.1);
    p.Tap("Results/ContinueBtnLS");
    p.Wait(1.6);
    const std::size_t entries = r.runResult()->loot.size();
    EXPECT_EQ(entries, 15u + 24u + 21u + 1u);  // the Christmas scrolls are counted too
    const engine::Object& content = p.Find("Results/BGLastScreen/Panel/Items/View/Content");
    EXPECT_EQ(content.children().size(), entries);
    // Content taller than its view is what gives the list something to scroll.
    EXPECT_GT(content.rect.h, p.Find("Results/BGLastScreen/Panel/Items/View").rect.h);
    // The list only shows what went into the wallet when it was found.
    EXPECT_EQ(db.currency[55], wallet[55]);
    EXPECT_EQ(db.currency[30], wallet[30]);
}

}  // namespace
