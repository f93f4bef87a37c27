// The item shop: its stacking rules, and that no order of buying, leaving and saving makes or
// loses money.
#include <gtest/gtest.h>

#include "app/navigation.h"
#include "app/save_client.h"
#include "core/wallet.h"
#include "engine/widgets.h"
#include "lobby/shop/purchases.h"
#include "lobby/shop/shop.h"
#include "support/scripted_player.h"

namespace {

using lobby::Sale;
using lobby::ShopPage;
using testing_support::ScriptedPlayer;

// Runs the buying rules on a bare game state and cart, with no scene or taps. Uses reads the count
// in a cart slot, numbered from 0, while FindItem reads the count on the item itself; the tests
// compare both, since a purchase must keep them equal.
struct Counter {
    core::GameState s;
    lobby::Cart cart;
    Sale Buy(ShopPage page, int item) { return lobby::Buy(s, cart, page, item).sale; }
    int Uses(int slot) const { return cart.uses[static_cast<std::size_t>(slot)]; }
};

// Each block starts with its own Counter, so purses, slots and item counts don't carry over from
// one block to the next.
TEST(ShopRules, PricesStacksAndSlots) {
    {
        Counter c;
        // Item 1 costs 100, so the purse ends at exactly 0. The next purchase is Unpaid, not
        // Refused, as the stack still had room, and a free item can be bought with nothing left.
        c.s.dataBase.currency[core::kGold] = 100;
        EXPECT_EQ(c.Buy(ShopPage::Gold, 1), Sale::NewSlot);  // exactly the price
        EXPECT_EQ(c.s.dataBase.currency[core::kGold], 0);
        EXPECT_EQ(c.Buy(ShopPage::Gold, 1), Sale::Unpaid);
        EXPECT_EQ(c.Buy(ShopPage::Gold, 7), Sale::NewSlot);  // free
    }
    {
        Counter c;
        c.s.dataBase.currency[core::kGold] = 10000;
        // NE would let an Unpaid sale through as well; the balance below closes that gap, as five
        // paid sales at 100 must take exactly 500.
        for (int i = 0; i < 5; ++i) EXPECT_NE(c.Buy(ShopPage::Gold, 1), Sale::Refused);
        EXPECT_EQ(c.Buy(ShopPage::Gold, 1), Sale::Refused);  // five at most
        EXPECT_EQ(c.Uses(0), 5);
        EXPECT_EQ(c.s.FindItem(1)->Uses, 5);
        EXPECT_EQ(c.s.dataBase.currency[core::kGold], 10000 - 500);
        EXPECT_EQ(c.cart.spentGold, 500);
        EXPECT_EQ(c.Buy(ShopPage::Gold, 4), Sale::NewSlot);
        EXPECT_EQ(c.Buy(ShopPage::Gold, 4), Sale::Refused);  // one treasure map a run
        EXPECT_EQ(c.Buy(ShopPage::Gold, 6), Sale::NewSlot);
        EXPECT_EQ(c.Buy(ShopPage::Gold, 6), Sale::Stacked);
        // Items 1 and 4 took slots 0 and 1, so item 6 sits in slot 2, and its second purchase
        // raised that stack instead of taking a slot.
        EXPECT_EQ(c.Uses(2), 2);
        // Money is not the reason here: 8000 gold is still in the purse.
        EXPECT_EQ(c.Buy(ShopPage::Gold, 12), Sale::Refused);  // all three slots hold a stack
        // Five of item 1 at 100, one of item 4 at 500 and two of item 6 at 500 make 2000. The
        // refused sales add nothing, which matters because the refund pays back this sum.
        EXPECT_EQ(c.cart.spentGold, 500 + 500 + 1000);
    }
    {
        // The candy list: 4 to 10 stop at one, the rest stack; candies pay.
        Counter c;
        // Both purses are filled, so a candy sale charged to the wrong currency would show in the
        // gold balance.
        c.s.dataBase.currency[core::kCandy] = 5000;
        c.s.dataBase.currency[core::kGold] = 5000;
        EXPECT_EQ(c.Buy(ShopPage::Candy, 6), Sale::NewSlot);
        EXPECT_EQ(c.Buy(ShopPage::Candy, 6), Sale::Refused);
        EXPECT_EQ(c.Buy(ShopPage::Candy, 2), Sale::NewSlot);
        EXPECT_EQ(c.Buy(ShopPage::Candy, 2), Sale::Stacked);
        EXPECT_EQ(c.Buy(ShopPage::Candy, 9), Sale::NewSlot);
        // Item 6 costs 500, two of item 2 cost 200 each, and item 9 is free.
        EXPECT_EQ(c.s.dataBase.currency[core::kCandy], 5000 - 500 - 400);
        EXPECT_EQ(c.s.dataBase.currency[core::kGold], 5000);
        EXPECT_EQ(c.cart.spentCandy, 900);
    }
    {
        // Slots fill in order; a fourth item is refused while the others still stack.
        Counter c;
        c.s.dataBase.currency[core::kGold] = 5000;
        for (int item : {1, 2, 3}) EXPECT_EQ(c.Buy(ShopPage::Gold, item), Sale::NewSlot);
        EXPECT_EQ(c.s.items[0]->Id, 1);
        EXPECT_EQ(c.s.items[2]->Id, 3);
        // The cursor is the slot that the next new item would take; when it equals the slot count,
        // the cart is full.
        EXPECT_EQ(c.cart.cursor, lobby::kRunSlots);
        EXPECT_EQ(c.Buy(ShopPage::Gold, 5), Sale::Refused);
        EXPECT_EQ(c.Buy(ShopPage::Gold, 2), Sale::Stacked);
        // Leaving gives back exactly what was spent and empties the slots.
        lobby::Refund(c.s, c.cart, ShopPage::Gold);
        EXPECT_EQ(c.s.dataBase.currency[core::kGold], 5000);
        // A value-initialised array of pointers holds three nulls, so this asks that each slot be
        // empty.
        EXPECT_EQ(c.s.items, (std::array<core::Item*, 3>{}));
        EXPECT_EQ(c.s.FindItem(2)->Uses, 0);
        EXPECT_EQ(c.cart.cursor, 0);
        // Item 5 was refused before the refund; that it now gets a slot shows the cart can be used
        // again.
        EXPECT_EQ(c.Buy(ShopPage::Gold, 5), Sale::NewSlot);
    }
    // Maps 41 and 43 belong to the candy page and 44 is already back on gold, so a range that ends
    // one map too late fails here.
    EXPECT_EQ(lobby::PageFor(1), ShopPage::Gold);
    EXPECT_EQ(lobby::PageFor(41), ShopPage::Candy);
    EXPECT_EQ(lobby::PageFor(43), ShopPage::Candy);
    EXPECT_EQ(lobby::PageFor(44), ShopPage::Gold);
    EXPECT_EQ(lobby::PageFor(64), ShopPage::Gold);
}

// The shop as the level selection opens it, over menu 7.
struct Shop {
    explicit Shop(base::Language language = base::Language::English) : p({.language = language}) {}
    ScriptedPlayer p;
    // The accessors look their object up on each call and keep no reference, so they still reach
    // the current one after a relaunch or a scene change.
    core::DataBase& db() { return p.game().state().dataBase; }
    lobby::MenuBuyItemsManager& shop() { return *p.Find("Menus/Shop").Get<lobby::MenuBuyItemsManager>(); }
    app::ButtonsManager& buttons() { return *p.engine().scene()->root().Get<app::ButtonsManager>(); }
    // The map number has to be set before Show, because it decides whether the gold or the candy
    // list opens.
    void Open(int map) {
        p.WaitForScene("Lobby", 10);
        p.game().state().mapSelectedNum = map;
        p.Tap("Clearing/Door");
        shop().Show();
        ASSERT_TRUE(p.Shown("Menus/Shop"));
    }
    void Buy(const std::string& list, int item) {
        p.Tap("Menus/Shop/Lists/" + list + "/Rows/Item" + std::to_string(item));
    }
    // Relaunches the game as a side effect. Whatever is read through db() afterwards is the saved
    // record too, no longer the state that the purchases were made in.
    int SavedGold() {
        p.Relaunch();
        p.WaitForScene("Lobby", 10);
        return db().currency[core::kGold];
    }
};

TEST(Shop, ARowReadsTheItemsNameALineBreakAndWhatItDoes) {
    for (const base::Language language : {base::Language::English, base::Language::Spanish}) {
        Shop s(language);
        s.Open(3);
        EXPECT_EQ(s.p.Read("Menus/Shop/Lists/Gold/Rows/Item4/Text"),
                  language == base::Language::English ? "Treasure Map\nReveal all the treasures and secrets"
                                                      : "Mapa del tesoro\nRevela todos los botines y secretos");
        // The text has to fit its label in both languages, line break included.
        EXPECT_FALSE(s.p.Find("Menus/Shop/Lists/Gold/Rows/Item4/Text").Get<engine::Label>()->Overflows());
    }
}

TEST(Shop, TapsFillTheSlotsAndClosingGivesEverythingBack) {
    Shop s;
    s.db().currency[core::kGold] = 1000;
    s.Open(3);
    EXPECT_TRUE(s.p.Shown("Menus/Shop/Lists/Gold"));
    EXPECT_FALSE(s.p.Shown("Menus/Shop/Lists/Candy"));
    EXPECT_EQ(s.p.Read("Menus/Shop/Bag/Purse/Value"), "1000");
    // The selected frame marks the slot for the next new item: slot 0 while the bag is empty, slot
    // 2 once two different items are in.
    EXPECT_EQ(s.p.Find("Menus/Shop/Bag/Slot0").Get<engine::Image>()->sprite, "ui/slot_selected");
    s.Buy("Gold", 1);
    s.Buy("Gold", 1);
    s.Buy("Gold", 3);
    // Two of item 1 at 100 and one of item 3 at 350 leave 1000 - 550 = 450. The header and the
    // shop's own purse must both follow.
    EXPECT_EQ(s.db().currency[core::kGold], 450);
    EXPECT_EQ(s.p.Read("Counters/Gold/Value"), "450");
    EXPECT_EQ(s.p.Read("Menus/Shop/Bag/Purse/Value"), "450");
    EXPECT_EQ(s.p.Read("Menus/Shop/Bag/Slot0/Stack"), "x2");
    EXPECT_EQ(s.p.Read("Menus/Shop/Bag/Slot1/Stack"), "x1");
    EXPECT_EQ(s.p.Find("Menus/Shop/Bag/Slot1/Item").Get<engine::Image>()->sprite, "icon/item/3");
    EXPECT_EQ(s.p.Find("Menus/Shop/Bag/Slot2").Get<engine::Image>()->sprite, "ui/slot_selected");
    EXPECT_FALSE(s.p.Shown("Menus/Shop/Bag/Slot2/Item"));
    s.Buy("Gold", 4);  // 500: more than is left
    EXPECT_EQ(s.db().currency[core::kGold], 450);

    s.p.Tap("Menus/Shop/Close");
    EXPECT_FALSE(s.p.Shown("Menus/Shop"));
    EXPECT_EQ(s.db().currency[core::kGold], 1000);
    EXPECT_EQ(s.p.game().state().items, (std::array<core::Item*, 3>{}));
    EXPECT_EQ(s.p.game().state().FindItem(1)->Uses, 0);
    EXPECT_EQ(s.p.Read("Menus/Shop/Bag/Slot0/Stack"), "");
    EXPECT_FALSE(s.p.Shown("Menus/Shop/Bag/Slot0/Item"));
    EXPECT_EQ(s.p.Find("Menus/Shop/Bag/Slot0").Get<engine::Image>()->sprite, "ui/slot_selected");
}

TEST(Shop, TheCandyListOpensOnHalloweenMapsWithTheQuestItemsAsked) {
    Shop s;
    s.db().currency[core::kCandy] = 800;
    s.db().currency[core::kGold] = 300;
    // With this quest at 1, row 9 is on show at a price of 0 while rows 7, 8 and 10 stay hidden.
    s.db().questCompleted[65] = 1;
    s.Open(42);
    EXPECT_FALSE(s.p.Shown("Menus/Shop/Lists/Gold"));
    EXPECT_TRUE(s.p.Shown("Menus/Shop/Lists/Candy"));
    EXPECT_EQ(s.p.Read("Menus/Shop/Bag/Purse/Value"), "800");
    EXPECT_EQ(s.p.Find("Menus/Shop/Bag/Purse/Icon").Get<engine::Image>()->sprite, "icon/currency/candy");
    for (int item : {7, 8, 10}) EXPECT_FALSE(s.p.Shown("Menus/Shop/Lists/Candy/Rows/Item" + std::to_string(item)));
    EXPECT_TRUE(s.p.Find("Menus/Shop/Lists/Candy/Rows/Item9").Shown());
    EXPECT_EQ(s.p.Read("Menus/Shop/Lists/Candy/Rows/Item9/Price/Amount"), "0");
    s.Buy("Candy", 2);
    s.Buy("Candy", 2);
    EXPECT_EQ(s.db().currency[core::kCandy], 400);
    EXPECT_EQ(s.p.Read("Menus/Shop/Bag/Purse/Value"), "400");
    EXPECT_EQ(s.db().currency[core::kGold], 300);
    // Leaving by Home refunds like the close button, and the candies return to the candy balance.
    s.p.Tap("Home");
    EXPECT_EQ(s.db().currency[core::kCandy], 800);
    EXPECT_EQ(s.p.Read("Menus/Shop/Bag/Purse/Value"), "800");
}

// However the shop is left, other than by starting the run, the money comes back before any upload,
// and a record saved while purchases are pending shows them given back.
TEST(Shop, NoWayOfLeavingOrSavingMakesOrLosesMoney) {
    // One way to leave the shop, with a label that is added to the failure messages so that the
    // failing way can be told apart.
    struct Way {
        const char* what;
        std::function<void(Shop&)> leave;
    };
    // The last way never closes the shop: it only uploads with the purchases still pending, and
    // the relaunch in SavedGold then plays the part of the killed game.
    const std::vector<Way> ways = {
        {"home", [](Shop& s) { s.p.Tap("Home"); }},
        {"close", [](Shop& s) { s.p.Tap("Menus/Shop/Close"); }},
        {"the vendor's menu", [](Shop& s) { s.buttons().OpenMenu(lobby::kVendor); }},
        {"the window closed", [](Shop& s) { s.p.game().RequestQuit(); }},
        {"an upload meanwhile, then the game killed",
         [](Shop& s) { s.p.engine().scene()->root().Get<app::APIManager>()->ForcePostOnLobby(); }},
    };
    for (const Way& way : ways) {
        Shop s;
        s.db().currency[core::kGold] = 2000;
        s.db().currency[core::kCandy] = 700;
        s.Open(5);
        s.Buy("Gold", 2);
        s.Buy("Gold", 4);
        // Map 5 opens the gold list, so the candy item is bought by calling the handler directly
        // instead of tapping a row.
        s.shop().ItemsHalloween(3);  // both currencies in one cart
        // Items 2 and 4 cost 200 and 500. Without this check, purchases that never happened would
        // pass as a perfect refund.
        EXPECT_EQ(s.db().currency[core::kGold], 1300) << way.what;
        way.leave(s);
        // Gives a pending upload time to finish before SavedGold relaunches.
        s.p.Wait(3);
        EXPECT_EQ(s.SavedGold(), 2000) << way.what;
        // Must come after SavedGold, whose relaunch makes this the saved candy balance.
        EXPECT_EQ(s.db().currency[core::kCandy], 700) << way.what;
    }
}

TEST(Shop, StartingTheRunKeepsThePurchases) {
    Shop s;
    // An empty scene under the name that the run loads, so the change of scene can complete
    // without building a real map.
    s.p.engine().RegisterScene("Map", [](engine::Scene&) {});
    s.db().currency[core::kGold] = 1000;
    s.Open(2);
    s.Buy("Gold", 3);
    s.Buy("Gold", 3);
    s.buttons().ChangeScene(2, core::kNormal);
    s.p.Frames(2);
    EXPECT_EQ(s.p.SceneName(), "Map");
    // Two of item 3 at 350 each: 1000 - 700 = 300.
    EXPECT_EQ(s.db().currency[core::kGold], 300);
    EXPECT_EQ(s.p.game().state().items[0]->Id, 3);
    EXPECT_EQ(s.p.game().state().items[0]->Uses, 2);
    // Back in the lobby nothing is refunded: the cart began anew with the scene.
    s.p.engine().LoadScene("Lobby");
    s.p.WaitForScene("Lobby", 5);
    // Home would pay back a cart that still held purchases, so an unchanged 300 shows that the old
    // one is gone.
    s.p.Tap("Home");
    EXPECT_EQ(s.db().currency[core::kGold], 300);
}

}  // namespace
