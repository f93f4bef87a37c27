/*
 * Shows the player's currencies in two places: a scrolled grid in the wallet menu and the two
 * counters in the header. One currency id serves as the index into the wallet, the index of the
 * count label and the argument of the pop-up, so the three must stay in the same order. The grid's
 * counts change when ActuTextCurrency is called, while the header is rewritten on every late
 * update. BuildWallet lays out the grid and the pop-up, then creates the component and binds the
 * buttons to it.
 */
#include "lobby/wallet/wallet.h"

#include "core/lobby_quests.h"
#include "core/wallet.h"
#include "engine/layout.h"
#include "ui/icons.h"
#include "ui/item_card.h"

namespace lobby {

using base::Text;
using engine::Object;
using engine::Rect;

MenuInventario::MenuInventario(const Context& context, WalletView view) : context_(context), view_(view) {}

void MenuInventario::Start() {
    ActuTextCurrency();
    ActuTextCurrencyLobby();
    // MeetGoals stands first so that the goals are checked even when no alert callback is set; the
    // callback is tested because it may be empty.
    if (core::MeetGoals(context_.state, core::kWealthQuests) && context_.alertQuestBoard) context_.alertQuestBoard();
}

// Gold and stones change in many places, some of which never say so; the header follows the
// wallet itself.
void MenuInventario::LateUpdate(double) { ActuTextCurrencyLobby(); }

void MenuInventario::ActuTextCurrency() {
    const auto& wallet = context_.state.dataBase.currency;
    // Label i takes wallet entry i, so the wallet must hold at least as many entries as there are
    // labels.
    for (std::size_t i = 0; i < view_.counts.size(); ++i) view_.counts[i]->SetString(std::to_string(wallet[i]));
}

void MenuInventario::ActuTextCurrencyLobby() {
    const auto& wallet = context_.state.dataBase.currency;
    view_.gold.value.SetString(std::to_string(wallet[core::kGold]));
    view_.stones.value.SetString(std::to_string(wallet[core::kSummonStones]));
}

void MenuInventario::OpenInfoCurrency(int currencyId) {
    const core::Currency* currency = context_.state.FindCurrency(currencyId);
    // An unknown id leaves the pop-up as it was, open or closed.
    if (currency == nullptr) return;
    view_.info.SetShown(true);
    view_.infoTitle.SetText(currency->Name);
    view_.infoText.SetText(currency->Description);
    view_.infoPicture.sprite = ui::CurrencyIcon(currencyId);
}

void MenuInventario::CloseInfoCurrency() { view_.info.SetShown(false); }

MenuInventario& BuildWallet(const Context& context, Object& counters) {
    Object& menu = MenuFrame(context, "Wallet", kWallet, Text{"Chest", "Baúl"});

    // Every currency in wallet order, in a scrolled well.
    Object& well = ui::Well(menu, "Currencies", {100, 250, 1720, 740});
    Object& view = well.Add("View", {10, 10, 1700, 720});
    view.clipChildren = true;
    auto& scroll = view.AddComponent<engine::ScrollView>(false, true);
    constexpr int kColumns = 8;
    const engine::Vec2 cell{196, 230};
    const engine::Vec2 gap{14, 16};
    // With all eight columns in use the grid is 8 * 196 + 7 * 14 = 1666 wide.
    const engine::Vec2 size = engine::GridSize(core::kCurrencyCount, kColumns, cell, gap);
    // The extra 32 is a margin of 16 above the grid, where PlaceGrid starts it, and 16 below the
    // last row.
    Object& content = view.Add("Items", {0, 0, 1700, size.y + 32});
    scroll.content = &content;
    // Starts as null pointers; the loop must fill every entry before the view is handed over,
    // since ActuTextCurrency follows them unchecked.
    std::array<engine::Label*, core::kCurrencyCount> counts{};
    std::vector<Object*> items;
    std::vector<engine::Button*> buttons;
    for (int id = 0; id < core::kCurrencyCount; ++id) {
        Object& item = content.Add("Currency" + std::to_string(id), {0, 0, cell.x, cell.y});
        item.AddComponent<engine::Image>("ui/slot").slice = 18;
        ui::IconTile(item, "Icon", {(cell.x - 130) / 2, 16, 130, 130}, ui::CurrencyIcon(id));
        auto& count = ui::Caption(item, "Count", {8, 156, cell.x - 16, 60}, {}, 36, "semibold", ui::palette::kCream);
        // Keeps a long amount on one line instead of breaking it inside the slot.
        count.wrap = false;
        counts[static_cast<std::size_t>(id)] = &count;
        buttons.push_back(&item.AddComponent<engine::Button>());
        items.push_back(&item);
    }
    // Centres the grid: (1700 - 1666) / 2 leaves 17 on either side.
    const float left = (1700 - size.x) / 2;
    engine::PlaceGrid(items, {left, 16, size.x, size.y}, kColumns, cell, gap);

    // The pop-up over the menu: the card that every list of items shows.
    const ui::ItemCard card = ui::MakeItemCard(menu, "Info", false);
    // The header must already have its Gold and Stones objects, each with an Icon and a Value,
    // since the results of these lookups are followed without a check.
    const ui::Counter gold{*counters.Find("Gold"), *counters.Find("Gold/Icon")->Get<engine::Image>(),
                           *counters.Find("Gold/Value")->Get<engine::Label>()};
    const ui::Counter stones{*counters.Find("Stones"), *counters.Find("Stones/Icon")->Get<engine::Image>(),
                             *counters.Find("Stones/Value")->Get<engine::Label>()};
    auto& wallet = menu.AddComponent<MenuInventario>(
        context, WalletView{menu, counts, gold, stones, card.root, card.picture, card.title, card.text});
    // Binding waits until the component exists, which is why the buttons were collected above. The
    // id is captured by value so that each button keeps its own.
    for (int id = 0; id < core::kCurrencyCount; ++id)
        buttons[static_cast<std::size_t>(id)]->Bind([&wallet, id] { wallet.OpenInfoCurrency(id); });
    card.close.Bind([&wallet] { wallet.CloseInfoCurrency(); });
    card.dim.onPress = [&wallet] { wallet.CloseInfoCurrency(); };
    return wallet;
}

}  // namespace lobby
