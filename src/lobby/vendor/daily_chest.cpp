/*
 * Draws the vendor's daily chest, shows what it holds and pays it out, with the record in the
 * lobby state as the one source for the chest. Opening the menu draws the chest, tapping it lists
 * the gains without paying them, and accepting pays them and marks it opened. ShowLooks repaints
 * the vendor, the chest and both captions from the record, so it runs after whatever changes them.
 * BuildVendor makes the widgets first, then the component that refers to them, then binds the two
 * buttons to it.
 */
#include "lobby/vendor/daily_chest.h"

#include <string>

#include "core/daily_chest.h"
#include "engine/engine.h"
#include "engine/layout.h"
#include "ui/icons.h"
#include "ui/places.h"
#include "ui/theme.h"

namespace lobby {

using base::Text;
using engine::Object;

namespace {

// The chest's name by rarity, so that the player knows what luck the day brought.
const Text kRarityNames[] = {
    {"Common chest", "Cofre común"},
    {"Epic chest", "Cofre épico"},
    {"Legendary chest", "Cofre legendario"},
};

}  // namespace

DailyChestManager::DailyChestManager(const Context& context, ChestView view) : context_(context), view_(view) {}

void DailyChestManager::Start() {
    auto& db = context_.state.dataBase;
    // With today's chest already opened, the stored roll and class are spent and go back to 0.
    // Nothing is uploaded here, so the zeros go out with a later upload.
    if (db.dco) {
        db.questInt[core::kChestRollSlot] = 0;
        db.questInt[core::kChestClassSlot] = 0;
    }
    view_.reward.SetShown(false);
    ShowLooks();
}

void DailyChestManager::ShowLooks() {
    // Three states come out of these two values: a chest waits, a chest was opened, or neither,
    // before one is drawn. The last shows a closed chest with the general heading and a blank
    // status.
    const auto waiting = core::WaitingChest(context_.state);
    const bool opened = context_.state.dataBase.dco;
    view_.vendor.sprite = ui::LobbyVendor(!opened);
    // After a chest of rarity 2 is accepted nothing waits, so openedRarity_ keeps the open picture
    // at 2; after a reload it is 0 again.
    view_.chest.sprite = ui::ChestIcon(waiting ? static_cast<int>(*waiting) : openedRarity_, opened);
    // The rarity indexes kRarityNames directly, so a new rarity needs a name there too.
    view_.heading.SetText(waiting ? kRarityNames[static_cast<std::size_t>(*waiting)]
                                  : Text{"Daily chest", "Cofre diario"});
    view_.status.SetText(opened    ? Text{"Come back tomorrow for a new chest", "Vuelve mañana a por otro cofre"}
                         : waiting ? Text{"Tap the chest to open it", "Toca el cofre para abrirlo"}
                                   : Text{});
}

void DailyChestManager::GeneradorCofre() {
    // Uploads only when DrawChest reports a new chest; opening the menu again just repaints.
    if (core::DrawChest(context_.state, engine().services().random)) context_.upload();
    ShowLooks();
}

void DailyChestManager::ButtonChest() {
    const auto& db = context_.state.dataBase;
    // The slots read below mean something only while a chest waits, so a tap on an opened or
    // undrawn one ends here.
    if (!core::WaitingChest(context_.state)) return;
    Object& gains = view_.gains;
    // Rows outlive the chest they were made for. Hiding them all first keeps Gain2 out of sight
    // when three gains are followed by two.
    for (const auto& row : gains.children()) row->SetShown(false);
    std::vector<Object*> rows;
    const auto rewards = core::ChestRewards(db.questInt[core::kChestRollSlot], db.questInt[core::kChestClassSlot]);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const std::string name = "Gain" + std::to_string(i);
        Object* row = gains.Find(name);
        // The first use of a row builds it with a blank icon and amount; the lines below fill new
        // and reused rows alike.
        if (row == nullptr) {
            row = &gains.Add(name, {0, 0, 150, 190});
            ui::IconTile(*row, "Icon", {15, 0, 120, 120}, "");
            ui::Caption(*row, "Amount", {0, 126, 150, 60}, {}, 34, "semibold", ui::palette::kGold);
            row->AddComponent<engine::Button>();
        }
        const int currency = rewards[i].currency;
        engine::Button& press = *row->Get<engine::Button>();
        // A reused row still carries its earlier listener, which would open the card of the
        // earlier currency as well.
        press.RemoveAllListeners();
        // The currency is captured by value, as the list of rewards is gone by the time the row is
        // pressed.
        press.AddListener([this, currency] { view_.card.ShowCurrency(context_.state, currency); });
        row->Find("Icon")->Get<engine::Image>()->sprite = ui::CurrencyIcon(currency);
        row->Find("Amount")->Get<engine::Label>()->SetString("+" + std::to_string(rewards[i].amount));
        row->SetShown(true);
        rows.push_back(row);
    }
    // Six columns take 6 * 150 + 5 * 14 = 970 of the 1040 available, and two rows 2 * 190 + 20 =
    // 400, the full height, so twelve gains fit.
    engine::PlaceGrid(rows, {0, 0, gains.rect.w, gains.rect.h}, 6, {150, 190}, {14, 20});
    view_.reward.SetShown(true);
}

void DailyChestManager::AcceptReward() {
    view_.reward.SetShown(false);
    // The rarity is read before OpenChest, because the chest no longer waits afterwards. Using it
    // below relies on OpenChest succeeding only when a chest was waiting.
    const auto waiting = core::WaitingChest(context_.state);
    if (!core::OpenChest(context_.state)) return;
    openedRarity_ = static_cast<int>(*waiting);
    // Needs openedRarity_ already set, or the open chest would be painted with the old rarity.
    ShowLooks();
    context_.refreshCounters();
    context_.upload();
}

DailyChestManager& BuildVendor(const Context& context, Object& vendor) {
    Object& menu = MenuFrame(context, "Vendor", kVendor, Text{"Vendor", "Mercader"});
    auto& heading = ui::Caption(menu, "ChestName", {460, 250, 1000, 80}, Text{"Daily chest", "Cofre diario"}, 48,
                                "title", ui::palette::kGold);
    Object& chest = menu.Add("Chest", {710, 360, 500, 420});
    auto& chestImage = chest.AddComponent<engine::Image>(ui::ChestIcon(0));
    auto& open = chest.AddComponent<engine::Button>();
    auto& status = ui::Caption(menu, "Status", {360, 820, 1200, 90}, {}, 40, "semibold");

    Object& reward = menu.Add("Reward", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    ui::Dimmer(reward, "Dim");
    Object& box = ui::Panel(reward, "Box", {360, 170, 1200, 740});
    ui::Caption(box, "Title", {40, 30, 1120, 90}, Text{"Your chest holds", "Tu cofre contiene"}, 48, "title",
                ui::palette::kGold);
    Object& gains = box.Add("Gains", {80, 130, 1040, 400});
    auto& accept = ui::TextButton(box, "Accept", {440, 580, 320, 110}, Text{"Collect", "Recoger"}, ui::Tone::Green);
    const ui::ItemCard card = ui::MakeItemCard(reward, "Card");
    reward.SetShown(false);

    // The view holds references, so all its widgets must exist by now, and the vendor object must
    // already carry an Image.
    auto& manager = menu.AddComponent<DailyChestManager>(
        context, ChestView{menu, chestImage, heading, status, reward, gains, *vendor.Get<engine::Image>(), card});
    open.Bind([&manager] { manager.ButtonChest(); });
    accept.Bind([&manager] { manager.AcceptReward(); });
    return manager;
}

}  // namespace lobby
