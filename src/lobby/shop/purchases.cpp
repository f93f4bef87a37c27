/*
 * Keeps the wallet, the run slots and the cart in step while the player shops. Buy takes the price
 * from the wallet and adds it to the cart's total for that page; Refund pays that total back and
 * then empties the slots. CountAsRefunded adds the same totals to a save record only, so the live
 * wallet and cart stay as they are.
 */
#include "lobby/shop/purchases.h"

#include <algorithm>

#include "core/maps.h"
#include "core/wallet.h"

namespace lobby {

ShopPage PageFor(int map) { return core::SetOf(map) == core::MapSet::Halloween ? ShopPage::Candy : ShopPage::Gold; }

int PageCurrency(ShopPage page) { return page == ShopPage::Gold ? core::kGold : core::kCandy; }

bool Stacks(ShopPage page, int item) {
    if (page == ShopPage::Gold) return item != 4 && item != 5 && item != 11;
    return item < 4 || item > 10;
}

SaleResult Buy(core::GameState& state, Cart& cart, ShopPage page, int item) {
    if (item < 1 || item >= static_cast<int>(kShopPrices.size())) return {Sale::Refused};
    const int price = kShopPrices[static_cast<std::size_t>(item)];
    int& purse = state.dataBase.currency[static_cast<std::size_t>(PageCurrency(page))];
    if (purse < price) return {Sale::Unpaid};
    auto pay = [&] {
        purse -= price;
        cart.Spent(page) += price;
    };
    // An item already bought, or any item once the slots are full, can only go onto a stack. With
    // items 3, 1 and 2 carried, buying item 12 matches no slot, leaves the loop and is refused
    // before pay runs.
    const bool full = std::all_of(cart.uses.begin(), cart.uses.end(), [](int u) { return u > 0; });
    if (cart.bought[static_cast<std::size_t>(item)] || full) {
        for (int s = 0; s < kRunSlots; ++s) {
            core::Item* carried = state.items[static_cast<std::size_t>(s)];
            int& uses = cart.uses[static_cast<std::size_t>(s)];
            if (carried == nullptr || carried->Id != item || uses >= kMaxStack || !Stacks(page, item)) continue;
            ++uses;
            ++carried->Uses;
            pay();
            return {Sale::Stacked, s};
        }
        return {Sale::Refused};
    }
    core::Item* stock = state.FindItem(item);
    if (stock == nullptr) return {Sale::Refused};
    // The cursor is below kRunSlots here: each new item fills one slot and moves it on by one, so
    // a cursor of 3 would mean full.
    const int slot = cart.cursor;
    ++cart.uses[static_cast<std::size_t>(slot)];
    state.items[static_cast<std::size_t>(slot)] = stock;
    ++stock->Uses;
    ++cart.cursor;
    cart.bought[static_cast<std::size_t>(item)] = true;
    pay();
    return {Sale::NewSlot, slot};
}

void Refund(core::GameState& state, Cart& cart, ShopPage page) {
    state.dataBase.currency[static_cast<std::size_t>(PageCurrency(page))] += cart.Spent(page);
    cart.Spent(page) = 0;
    for (core::Item*& carried : state.items) {
        // Uses sits on the shared stock item, so it is zeroed while the slot still points to it.
        if (carried != nullptr) carried->Uses = 0;
        carried = nullptr;
    }
    cart.uses = {};
    cart.bought = {};
    cart.cursor = 0;
}

void CountAsRefunded(const Cart& cart, core::PlayerData& record) {
    for (const auto& [currency, spent] : {std::pair{core::kGold, cart.spentGold}, {core::kCandy, cart.spentCandy}})
        if (static_cast<int>(record.currencySlots.size()) > currency)
            record.currencySlots[static_cast<std::size_t>(currency)] += spent;
}

}  // namespace lobby
