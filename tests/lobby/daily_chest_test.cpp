// The vendor's daily chest by taps: drawn and kept, opened once, and a new one the next day.
#include <gtest/gtest.h>

#include "core/wallet.h"
#include "engine/widgets.h"
#include "support/scripted_player.h"
#include "ui/icons.h"
#include "ui/places.h"

namespace {

using testing_support::ScriptedPlayer;

TEST(DailyChestTaps, DrawnAsTheVendorOpensOpenedOnceAndRenewedTheNextDay) {
    ScriptedPlayer p;
    p.WaitForScene("Lobby", 10);
    auto* db = &p.game().state().dataBase;
    p.Tap("Clearing/Vendor");
    ASSERT_TRUE(p.Shown("Menus/Vendor"));
    const int roll = db->questInt[0];
    ASSERT_GE(roll, 1);
    ASSERT_LE(roll, 100);
    p.Wait(1);

    // The draw was uploaded at once: a restart finds the same chest.
    p.Relaunch();
    p.WaitForScene("Lobby", 10);
    db = &p.game().state().dataBase;
    EXPECT_EQ(db->questInt[0], roll);
    // A stored legendary chest of the third class, as an earlier day could have left it.
    db->questInt[0] = 95;
    db->questInt[99] = 3;
    p.Tap("Clearing/Vendor");
    EXPECT_EQ(p.Find("Menus/Vendor/Chest").Get<engine::Image>()->sprite, ui::ChestIcon(2));
    EXPECT_EQ(p.Read("Menus/Vendor/ChestName"), "Legendary chest");
    p.Tap("Menus/Vendor/Chest");
    ASSERT_TRUE(p.Shown("Menus/Vendor/Reward"));
    EXPECT_EQ(p.Read("Menus/Vendor/Reward/Box/Gains/Gain0/Amount"), "+1000");
    // A press on a gain names it.
    p.Tap("Menus/Vendor/Reward/Box/Gains/Gain0");
    EXPECT_EQ(p.Read("Menus/Vendor/Reward/Card/Box/Title"), "Gold");
    p.Tap("Menus/Vendor/Reward/Card/Dim");
    EXPECT_FALSE(p.Shown("Menus/Vendor/Reward/Card"));
    const int gold = db->currency[core::kGold];
    p.Tap("Menus/Vendor/Reward/Box/Accept");
    EXPECT_FALSE(p.Shown("Menus/Vendor/Reward"));
    EXPECT_EQ(db->currency[core::kGold], gold + 1000);
    EXPECT_EQ(db->currency[34], 2);
    EXPECT_EQ(db->currency[59], 1);
    EXPECT_TRUE(db->dco);
    EXPECT_EQ(p.Find("Menus/Vendor/Chest").Get<engine::Image>()->sprite, ui::ChestIcon(2, true));
    EXPECT_EQ(p.Find("Clearing/Vendor").Get<engine::Image>()->sprite, ui::LobbyVendor(false));
    p.Tap("Menus/Vendor/Chest");
    EXPECT_FALSE(p.Shown("Menus/Vendor/Reward"));
    p.Wait(1);

    p.Relaunch();
    p.WaitForScene("Lobby", 10);
    db = &p.game().state().dataBase;
    EXPECT_TRUE(db->dco) << "the same day keeps the chest opened";
    EXPECT_EQ(db->currency[core::kGold], gold + 1000);
    p.Tap("Clearing/Vendor");
    EXPECT_EQ(db->questInt[0], 0);

    p.today += 1;
    p.Relaunch();
    p.WaitForScene("Lobby", 10);
    db = &p.game().state().dataBase;
    EXPECT_FALSE(db->dco);
    EXPECT_EQ(p.Find("Clearing/Vendor").Get<engine::Image>()->sprite, ui::LobbyVendor(true));
    p.Tap("Clearing/Vendor");
    EXPECT_GE(db->questInt[0], 1);
}

}  // namespace
