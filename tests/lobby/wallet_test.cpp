// The wallet menu, its pop-up, the wealth quests and the header's counters.
#include <gtest/gtest.h>

#include "core/wallet.h"
#include "engine/widgets.h"
#include "support/scripted_player.h"

namespace {

using testing_support::ScriptedPlayer;

TEST(Wallet, TheMenuShowsEveryCountAndThePopUpExplainsACurrencyInBothLanguages) {
    for (auto language : {base::Language::English, base::Language::Spanish}) {
        ScriptedPlayer p({.language = language});
        p.WaitForScene("Lobby", 10);
        // A reference into the live game state, so the writes below reach the same counts the menu
        // reads, with no call in between to announce them.
        auto& wallet = p.game().state().dataBase.currency;
        wallet[core::kSummonStones] = 35;
        // The row name carries the wallet index, so this orb must come out as index 18 for its 12
        // to be read back from Currency18.
        wallet[core::Orb(core::HeroClass::WIS, 2)] = 12;
        p.Tap("Clearing/Chest");
        ASSERT_TRUE(p.Shown("Menus/Wallet"));
        const std::string items = "Menus/Wallet/Currencies/View/Items/";
        EXPECT_EQ(p.Read(items + "Currency1/Count"), "35");
        EXPECT_EQ(p.Read(items + "Currency18/Count"), "12");
        p.Tap(items + "Currency1");
        ASSERT_TRUE(p.Shown("Menus/Wallet/Info"));
        const bool es = language == base::Language::Spanish;
        EXPECT_EQ(p.Read("Menus/Wallet/Info/Box/Title"), es ? "Piedra de invocación" : "Summon Stone");
        EXPECT_EQ(p.Read("Menus/Wallet/Info/Box/Text"),
                  es ? "Piedra usada para invocar aliados" : "Stone used to summon allies");
        EXPECT_EQ(p.Find("Menus/Wallet/Info/Box/Picture").Get<engine::Image>()->sprite, "icon/currency/1");
        p.Tap("Menus/Wallet/Info/Box/Close");
        EXPECT_FALSE(p.Shown("Menus/Wallet/Info"));
        p.Tap(items + "Currency0");
        // Here the pop-up is left through Home while still open, not through its Close button. It
        // must go down with the menu, or it would lie over the next scene.
        p.Tap("Home");
        EXPECT_FALSE(p.Shown("Menus/Wallet/Info"));

        // Opening it again shows what changed meanwhile.
        wallet[core::kSummonStones] = 40;
        p.Tap("Clearing/Chest");
        EXPECT_EQ(p.Read(items + "Currency1/Count"), "40");
    }
}

TEST(Wallet, TheHeaderAlwaysShowsTheWalletWhateverChangedIt) {
    ScriptedPlayer p;
    p.WaitForScene("Lobby", 10);
    auto& wallet = p.game().state().dataBase.currency;
    // As expedition gold, a starting gift or a declined upgrade change it, without a word.
    wallet[core::kGold] = 12345;
    wallet[core::kSummonStones] = 7;
    // One frame is all the header gets. The test makes no refresh call, so both counters have to
    // be taken from the wallet within that frame.
    p.Frames(1);
    EXPECT_EQ(p.Read("Counters/Gold/Value"), "12345");
    EXPECT_EQ(p.Read("Counters/Stones/Value"), "7");
}

TEST(Wallet, TheLobbyStartFindsTheWealthQuestsMet) {
    ScriptedPlayer p;
    auto& db = p.game().state().dataBase;
    db.currency[core::kGold] = 10000;
    db.currency[core::kFrozenGift] = 100;
    for (int q : {11, 39, 86, 87, 88}) db.questCompleted[static_cast<std::size_t>(q)] = 1;
    db.questCompleted[56] = 3;
    db.currency[core::kCandy] = 30000;
    // The amounts and quest values must be in place before this wait, as the check runs when the
    // lobby starts. Quests 11, 86, 87 and 88 go from 1 to 2; 39 stays at 1, so being at 1 is not
    // enough, and 56 is not pulled back from 3.
    p.WaitForScene("Lobby", 10);
    EXPECT_EQ(db.questCompleted[11], 2);
    EXPECT_EQ(db.questCompleted[39], 1);
    EXPECT_EQ(db.questCompleted[56], 3);
    for (int q : {86, 87, 88}) EXPECT_EQ(db.questCompleted[static_cast<std::size_t>(q)], 2) << q;
}

}  // namespace
