#pragma once

#include <array>

#include "core/game_state.h"
#include "core/save_record.h"

namespace lobby {

/// The shop's two lists: paid in gold, or in candies on the Halloween maps.
enum class ShopPage { Gold, Candy };
/// The list that the chosen map's shop opens on.
ShopPage PageFor(int map);
/// The wallet id a page is paid in.
int PageCurrency(ShopPage page);

inline constexpr int kRunSlots = 3;
inline constexpr int kMaxStack = 5;
/// The shop's own prices by item id, in gold or candies alike; they are not the items' list prices.
inline constexpr std::array<int, 15> kShopPrices = {0, 100, 200, 350, 500, 500, 500, 0, 0, 0, 0, 500, 250, 250, 250};
/// What each list offers, in order. Items 7 to 10 show only while the Halloween quest that asks
/// for them is under way.
inline constexpr std::array<int, 9> kGoldItems = {1, 2, 3, 4, 5, 11, 12, 13, 14};
inline constexpr std::array<int, 10> kCandyItems = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
/// One stack a run at most; the others stack up to five.
bool Stacks(ShopPage page, int item);

/// What the shop has sold since its last refund. Purchases stay refundable until the run starts.
struct Cart {
    std::array<int, kRunSlots> uses{};  // stack bought into each run slot, 0 for an empty slot
    std::array<bool, 15> bought{};      // by item id
    int cursor = 0;                     // the slot the next new item takes; kRunSlots once all are taken
    int spentGold = 0;
    int spentCandy = 0;
    [[nodiscard]] int& Spent(ShopPage page) { return page == ShopPage::Gold ? spentGold : spentCandy; }
};

enum class Sale {
    Unpaid,   // too little money: nothing changes
    NewSlot,  // the item took the next run slot
    Stacked,  // one more on the item's stack
    Refused,  // a full stack, an item that does not stack, or no slot left
};
struct SaleResult {
    Sale sale;
    int slot = -1;
};

/// Sells one of `item` from `page`'s list into the run slots of the state.
SaleResult Buy(core::GameState& state, Cart& cart, ShopPage page, int item);
/// Gives back what `page` took and empties the run slots.
void Refund(core::GameState& state, Cart& cart, ShopPage page);
/// A record written while the cart holds purchases shows them refunded.
void CountAsRefunded(const Cart& cart, core::PlayerData& record);

}  // namespace lobby
