/*
 * Builds the shop menu and runs it. BuildShop makes a gold list, a candy list and a bag with the
 * run's slots, then binds each row to the manager component. Show must run as the menu opens: it
 * picks the page from the chosen map, which also decides the currency the purse displays. A press
 * on a row goes through Sell to Buy, and the slots and purse are then redrawn from the game state
 * and the cart, the two places where purchases are kept.
 */
#include "lobby/shop/shop.h"

#include "core/quests.h"
#include "core/wallet.h"
#include "engine/layout.h"
#include "ui/icons.h"
#include "ui/sounds.h"
#include "ui/theme.h"

namespace lobby {

using base::Text;
using engine::Object;
using engine::Rect;

namespace {

// The Halloween quests that ask the party to bring items 7 and 8, 9, and 10.
constexpr std::array<int, 4> kHalloweenItemQuests = {64, 64, 65, 66};

constexpr float kRow = 156;
constexpr float kGap = 12;

// Lays the shown rows of a list one under another, so that hidden ones leave no gap.
void Relayout(Object& list) {
    // The first shown row sits at 12 and each further one 168 lower, so two shown rows stand at 12
    // and 180 and the content is 348 high. The height must follow the shown rows, or the list
    // would scroll into empty space.
    Object& rows = *list.Find("Rows");
    float y = kGap;
    for (const auto& row : rows.children()) {
        if (!row->Shown()) continue;
        row->rect.y = y;
        y += kRow + kGap;
    }
    rows.rect.h = y;
    list.Get<engine::ScrollView>()->SetVerticalPosition(0);
}

}  // namespace

MenuBuyItemsManager::MenuBuyItemsManager(const Context& context, ShopView view) : context_(context), view_(view) {}

void MenuBuyItemsManager::Start() {
    // Sell plays this source on each paid purchase, so Start has to run before the first sale.
    sfxCoins_ = &object().AddComponent<engine::AudioSource>(ui::CueSound(ui::Cue::Coin));
    ShowSlots();
}

void MenuBuyItemsManager::Show() {
    // Set before anything is drawn, because ShowPurse reads page_ to choose the currency.
    page_ = PageFor(context_.state.mapSelectedNum);
    const bool candy = page_ == ShopPage::Candy;
    view_.goldList.SetShown(!candy);
    view_.candyList.SetShown(candy);
    view_.purse.icon.sprite = ui::CurrencyGlyph(PageCurrency(page_));
    ShowPurse();
    const auto& quests = context_.state.dataBase.questCompleted;
    // Entry k stands for item 7 + k. Items 7 and 8 both look up quest 64, so they appear and
    // vanish together, while item 9 follows quest 65 and item 10 follows quest 66.
    for (std::size_t k = 0; k < view_.halloweenItems.size(); ++k)
        view_.halloweenItems[k]->SetShown(quests[static_cast<std::size_t>(kHalloweenItemQuests[k])] ==
                                          static_cast<int>(core::QuestState::Active));
    // Has to come after the rows above are shown or hidden, since it places only shown rows. It
    // also scrolls both lists back to the start at each opening.
    Relayout(view_.candyList);
    Relayout(view_.goldList);
    view_.menu.SetShown(true);
}

void MenuBuyItemsManager::Items(int item) { Sell(ShopPage::Gold, item); }
void MenuBuyItemsManager::ItemsHalloween(int item) { Sell(ShopPage::Candy, item); }

void MenuBuyItemsManager::Sell(ShopPage page, int item) {
    const SaleResult result = Buy(context_.state, cart_, page, item);
    // An unpaid sale has changed nothing, so there is nothing to redraw. A refused one goes on to
    // the redraw but makes no sound.
    if (result.sale == Sale::Unpaid) return;
    const bool paid = result.sale == Sale::NewSlot || result.sale == Sale::Stacked;
    if (paid && !context_.state.dataBase.muteSFX) sfxCoins_->Play();
    if (context_.refreshCounters) context_.refreshCounters();
    ShowPurse();
    ShowSlots();
}

void MenuBuyItemsManager::ResetItems() { Refund(ShopPage::Gold); }
void MenuBuyItemsManager::ResetItemsHalloween() { Refund(ShopPage::Candy); }

void MenuBuyItemsManager::Refund(ShopPage page) {
    // The qualified name is needed: inside the class, a plain Refund would find the member, which
    // takes only a page. The free function changes the wallet and the cart, so the redraws come
    // after it.
    lobby::Refund(context_.state, cart_, page);
    ShowPurse();
    if (context_.refreshCounters) context_.refreshCounters();
    ShowSlots();
}

void MenuBuyItemsManager::ShowSlots() {
    for (int s = 0; s < kRunSlots; ++s) {
        const RunSlotView& v = view_.slots[static_cast<std::size_t>(s)];
        const core::Item* carried = context_.state.items[static_cast<std::size_t>(s)];
        const int uses = cart_.uses[static_cast<std::size_t>(s)];
        // Once every slot is taken the cursor equals kRunSlots, which matches no s, and no frame
        // is drawn as selected.
        v.frame.sprite = s == cart_.cursor ? "ui/slot_selected" : "ui/slot";
        // Both sources must agree before a picture shows: the state says which item is carried,
        // the cart how many were bought.
        const bool holds = carried != nullptr && uses > 0;
        v.item.sprite = holds ? ui::ItemIcon(carried->Id) : "";
        v.item.object().SetShown(holds);
        v.stack.SetString(uses > 0 ? "x" + std::to_string(uses) : "");
    }
}

void MenuBuyItemsManager::ShowPurse() {
    // Follows the page on display, so the number always matches the icon that Show put beside it.
    const int currency = PageCurrency(page_);
    view_.purse.value.SetString(std::to_string(context_.state.dataBase.currency[static_cast<std::size_t>(currency)]));
}

// The view.

namespace {

// A row of a list: the item, what it does, its price; the whole row buys it.
Object& MakeRow(Object& list, const core::GameState& state, int item, ShopPage page, Rect r) {
    Object& row = list.Add("Item" + std::to_string(item), r);
    row.AddComponent<engine::Image>("ui/slot").slice = 22;
    // The button sits on the row itself; the green Buy box further down is only a picture and a
    // caption.
    row.AddComponent<engine::Button>();
    ui::IconTile(row, "Icon", {16, 14, r.h - 28, r.h - 28}, ui::ItemIcon(item));
    const core::Item* stock = state.FindItem(item);
    // The 404 keeps the right side free for price and button. In a row 1036 wide and 156 high the
    // text starts at 162 and is 470 wide, ending at 632, ten short of the price at 642.
    const float textX = r.h + 6;
    const float textW = r.w - textX - 404;
    // The name and, under it, what the item does: one text, the name in gold.
    const Text text = stock ? Text{stock->Name.english + "\n" + stock->Description.english,
                                   stock->Name.spanish + "\n" + stock->Description.spanish}
                            : Text{};
    auto& about = ui::Caption(row, "Text", {textX, 12, textW, r.h - 20}, text, 28, "text", ui::palette::kCream,
                              engine::Align::Start);
    about.head = engine::Label::Head{.face = "bold", .size = 34, .color = ui::palette::kGold};
    about.vertical = engine::Align::Start;
    about.minSize = 20;
    Object& price = row.Add("Price", {r.w - 394, (r.h - 70) / 2, 170, 70});
    price.Add("Icon", {0, 7, 56, 56}).AddComponent<engine::Image>(ui::CurrencyGlyph(PageCurrency(page))).keepAspect =
        true;
    const int cost = kShopPrices[static_cast<std::size_t>(item)];
    auto& amount = ui::Caption(price, "Amount", {62, 0, 98, 70}, Text::Same(std::to_string(cost)), 36, "semibold",
                               ui::palette::kCream, engine::Align::Start);
    amount.wrap = false;
    Object& buy = row.Add("Buy", {r.w - 210, (r.h - 86) / 2, 190, 86});
    buy.AddComponent<engine::Image>("ui/button_green").slice = 30;
    auto& caption = ui::Caption(buy, "Caption", {14, 4, 162, 70}, Text{"Buy", "Comprar"}, 32, "bold");
    caption.outline = 3;
    caption.wrap = false;
    return row;
}

// A scrolled list of rows; rows that hide close up the gap they leave.
Object& MakeList(Object& parent, const char* name, const core::GameState& state, ShopPage page,
                 std::span<const int> items, std::vector<std::pair<int, Object*>>& rows) {
    const Rect area{10, 10, 1060, 720};
    Object& view = parent.Add(name, area);
    view.clipChildren = true;
    auto& scroll = view.AddComponent<engine::ScrollView>(false, true);
    // Relayout finds this object by the name "Rows", so the two must change together. The height
    // counts every row, for instance 12 + 9 * 168 = 1524 for the nine gold items, until Relayout
    // fits it to the shown ones.
    Object& content = view.Add("Rows", {0, 0, area.w, (kRow + kGap) * static_cast<float>(items.size()) + kGap});
    scroll.content = &content;
    for (std::size_t k = 0; k < items.size(); ++k) {
        Object& row = MakeRow(content, state, items[k], page,
                              {kGap, kGap + (kRow + kGap) * static_cast<float>(k), area.w - 2 * kGap, kRow});
        // The item id is kept beside its row so that BuildShop can bind the button, and pick out
        // rows 7 to 10, once the manager exists.
        rows.emplace_back(items[k], &row);
    }
    return view;
}

}  // namespace

MenuBuyItemsManager& BuildShop(const Context& context) {
    Object& menu = MenuFrame(context, "Shop", kShop, Text{"Shop", "Tienda"});
    // Over the level selection: nothing of it beneath can be pressed.
    menu.AddComponent<engine::Image>("", ui::palette::kDim);
    menu.AddComponent<engine::Cover>();

    Object& well = ui::Well(menu, "Lists", {100, 250, 1080, 740});
    std::vector<std::pair<int, Object*>> goldRows;
    std::vector<std::pair<int, Object*>> candyRows;
    Object& goldList = MakeList(well, "Gold", context.state, ShopPage::Gold, kGoldItems, goldRows);
    Object& candyList = MakeList(well, "Candy", context.state, ShopPage::Candy, kCandyItems, candyRows);
    // Both lists fill the same area of the well, so only one may be shown at a time; Show makes
    // the choice afresh at each opening.
    candyList.SetShown(false);
    std::array<Object*, 4> halloween{};
    // Item 7 goes to index 0 and item 10 to index 3, the order in which Show pairs these rows with
    // their quests.
    for (const auto& [item, row] : candyRows)
        if (item >= 7 && item <= 10) halloween[static_cast<std::size_t>(item - 7)] = row;

    // The run's three slots, the candies, and the start.
    Object& bag = menu.Add("Bag", {1220, 250, 600, 740});
    ui::Caption(bag, "Heading", {0, 0, 600, 70}, Text{"For the next run", "Para la próxima partida"}, 40, "semibold",
                ui::palette::kGold);
    // Filled in slot order, because ShowSlots matches view s with run slot s. The slots start at x
    // 12, 212 and 412, and the last ends at 588 of the bag's 600.
    std::vector<RunSlotView> slots;
    for (int s = 0; s < kRunSlots; ++s) {
        Object& slot = bag.Add("Slot" + std::to_string(s), {12 + 200.f * static_cast<float>(s), 100, 176, 176});
        engine::Image& frame = slot.AddComponent<engine::Image>("ui/slot");
        frame.slice = 22;
        engine::Image& picture = ui::IconTile(slot, "Item", {20, 20, 136, 136}, "");
        auto& stack =
            ui::Caption(slot, "Stack", {86, 118, 86, 56}, {}, 38, "bold", ui::palette::kCream, engine::Align::End);
        stack.outline = 3;
        stack.wrap = false;
        slots.push_back({frame, picture, stack});
    }
    auto& hint = ui::Caption(
        bag, "Hint", {0, 300, 600, 130},
        Text{"Leave without starting and your money comes back.", "Si sales sin empezar, recuperas lo gastado."}, 30,
        "text", ui::palette::kMuted);
    hint.minSize = 24;
    // What the list is paid in: the gold, or the candies of a Halloween map.
    const ui::Counter purse = ui::MakeCounter(bag, "Purse", {100, 450, 400, 96}, ui::CurrencyGlyph(core::kGold));
    // The button keeps its own copy of the callback, so a press does not depend on the context
    // reference passed in here. An empty callback makes the press do nothing.
    auto start = context.startRun;
    ui::TextButton(bag, "Start", {70, 600, 460, 130}, Text{"Start run", "Empezar"}, ui::Tone::Green, [start] {
        if (start) start();
    });

    auto& shop = menu.AddComponent<MenuBuyItemsManager>(context, ShopView{.menu = menu,
                                                                          .goldList = goldList,
                                                                          .candyList = candyList,
                                                                          .halloweenItems = halloween,
                                                                          .slots = {slots[0], slots[1], slots[2]},
                                                                          .purse = purse});
    // Binding waits until here because the rows are built before the manager they call. Each
    // handler copies its item id but refers to the manager, which must therefore live as long as
    // the buttons do.
    for (const auto& [id, row] : goldRows) row->Get<engine::Button>()->Bind([&shop, item = id] { shop.Items(item); });
    for (const auto& [id, row] : candyRows)
        row->Get<engine::Button>()->Bind([&shop, item = id] { shop.ItemsHalloween(item); });
    return shop;
}

}  // namespace lobby
