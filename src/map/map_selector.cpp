/*
 * Answers the buttons around the board and fills the run inventory. The constructor ties five
 * buttons of the board's view to their methods, so that view must be complete by then. Leaving
 * takes two presses, one to open the question and one to confirm. The inventory is read from the
 * game state when it opens, not kept up to date while it shows.
 */
#include "map/map_selector.h"

#include "core/loot.h"
#include "core/run.h"
#include "core/wallet.h"
#include "engine/engine.h"
#include "ui/icons.h"
#include "ui/theme.h"

namespace map {

MapSelector::MapSelector(core::GameState& state, MapBehaviour& board, engine::AudioSource& music)
    : state_(state), board_(board), music_(music) {
    const MapView& v = board_.view();
    v.runAwayButton->Get<engine::Button>()->Bind([this] { RunAway(); });
    v.inventoryButton->Get<engine::Button>()->Bind([this] { Inventory(); });
    v.runAwayYes->Bind([this] { RunAway2(); });
    v.runAwayNo->Bind([this] { CloseRunaway(); });
    v.inventory.panel->Find("Close")->Get<engine::Button>()->Bind([this] { CloseInventory(); });
}

void MapSelector::Start() {
    if (!state_.dataBase.muteBGM) music_.Play();
}

void MapSelector::RunAway() {
    // Not while a fight is due or a panel asks for an answer.
    if (!board_.Idle()) return;
    board_.view().runAway->SetShown(true);
}

void MapSelector::CloseRunaway() { board_.view().runAway->SetShown(false); }

void MapSelector::RunAway2() {
    if (leaving_) return;
    leaving_ = true;
    core::ResetRun(state_);
    engine().LoadScene("Lobby");
}

void MapSelector::Inventory() {
    const InventoryView& v = board_.view().inventory;
    v.panel->SetShown(true);
    const auto set = core::SetOf(state_.mapSelectedNum);
    const bool candy = set == core::MapSet::Halloween;
    v.currency->sprite = ui::CurrencyGlyph(candy ? core::kCandy : core::kGold);
    v.purse->SetString(std::to_string(candy ? state_.obtainedCandy : state_.obtainedGold));
    const auto& db = state_.dataBase;
    bool any = false;
    // A press on a slot shows the item's card; a treasure is not a currency, and has a card of its own.
    auto fill = [&any, &v, this](const InventoryView::Slot& slot, bool treasure, int id, int count) {
        slot.object->SetShown(true);
        slot.picture->sprite = treasure ? ui::TreasureIcon(id) : ui::CurrencyIcon(id);
        slot.count->SetString(std::to_string(count));
        // Slots are used again at the next opening; without this, the listener of an earlier
        // opening would still answer the press too.
        slot.button->RemoveAllListeners();
        const ui::ItemCard& card = *v.card;
        // The card is captured by reference because it lives in the board's view, which outlasts
        // this call; the id and the kind are parameters and must be copied.
        slot.button->AddListener([&card, treasure, id, this] {
            if (treasure) {
                card.ShowTreasure(id);
            } else {
                card.ShowCurrency(state_, id);
            }
        });
        any = true;
    };
    std::size_t next = 0;
    // On the winter maps the first place shows the frozen gifts found, even none.
    if (set == core::MapSet::Winter) fill(v.trash[next++], false, core::kFrozenGift, state_.obtainedSpecialEvents);
    // Places fill from the front with no holes: with treasures 0 and 4 found on a map that is not
    // a winter one, they take places 0 and 1.
    for (std::size_t k = 0; k < db.trashItems.size(); ++k)
        if (db.trashItems[k] > 0) fill(v.trash[next++], true, static_cast<int>(k), db.trashItems[k]);
    next = 0;
    for (std::size_t k = 0; k < db.expItems.size(); ++k)
        if (const auto id = core::ExpItemCurrency(static_cast<int>(k)); id && db.expItems[k] > 0)
            fill(v.exp[next++], false, *id, db.expItems[k]);
    next = 0;
    for (std::size_t k = 0; k < db.ascendItems.size(); ++k)
        if (db.ascendItems[k] > 0)
            fill(v.medals[next++], false, core::kFirstAscendItem + static_cast<int>(k), db.ascendItems[k]);
    // A winter map's gift place counts as something shown even at a count of 0, so the caption
    // stays hidden there.
    v.empty->object().SetShown(!any);
    PlaceInventory(v);
}

void MapSelector::CloseInventory() {
    const InventoryView& v = board_.view().inventory;
    // The card hangs under the panel, so left shown it would be back at the next opening.
    v.card->Hide();
    v.panel->SetShown(false);
}

}  // namespace map
