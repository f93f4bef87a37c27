#pragma once

#include <array>
#include <vector>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/widgets.h"
#include "lobby/context.h"
#include "lobby/shop/purchases.h"
#include "ui/theme.h"

namespace lobby {

/// A run slot of the shop: its frame, the item in it and the stack's size.
struct RunSlotView {
    engine::Image& frame;
    engine::Image& item;
    engine::Label& stack;
};

struct ShopView {
    engine::Object& menu;
    engine::Object& goldList;
    engine::Object& candyList;
    std::array<engine::Object*, 4> halloweenItems;  // items 7 to 10 on the candy list
    std::array<RunSlotView, kRunSlots> slots;
    ui::Counter purse;  // what the shown list is paid in
};

/// The item shop for the next run, over the level selection. Purchases stay refundable until
/// the run starts: leaving the shop any other way gives the money back, and a record saved
/// meanwhile shows it given back.
class MenuBuyItemsManager : public engine::Component {
public:
    MenuBuyItemsManager(const Context& context, ShopView view);

    void Start() override;

    /// Opens over the level selection on the list of the chosen map.
    void Show();
    /// Buys one of an item, for gold or for candies.
    void Items(int item);
    void ItemsHalloween(int item);
    /// The refunds, gold and candies, that closing the shop makes.
    void ResetItems();
    void ResetItemsHalloween();

    [[nodiscard]] const Cart& cart() const { return cart_; }

private:
    void Sell(ShopPage page, int item);
    void Refund(ShopPage page);
    void ShowSlots();
    void ShowPurse();

    Context context_;
    ShopView view_;
    Cart cart_;
    ShopPage page_ = ShopPage::Gold;
    engine::AudioSource* sfxCoins_ = nullptr;
};

/// Builds menu 6, hidden, with its component.
MenuBuyItemsManager& BuildShop(const Context& context);

}  // namespace lobby
