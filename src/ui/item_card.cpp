/*
 * Fills one reusable pop-up card with a currency, a treasure or a piece of loot. MakeItemCard
 * builds the widgets once and hides them; the other calls find the texts and picture and pass them
 * to Show, which makes the root visible. The card holds only references, so the built objects must
 * outlive it.
 */
#include "ui/item_card.h"

#include "core/wallet.h"
#include "ui/icons.h"
#include "ui/theme.h"

namespace ui {

void ItemCard::Show(std::string sprite, base::Text name, base::Text description) const {
    picture.sprite = std::move(sprite);
    title.SetText(std::move(name));
    text.SetText(std::move(description));
    root.SetShown(true);
}

// An id missing from the catalogue leaves the card as it was, hidden or still showing an earlier
// item.
void ItemCard::ShowCurrency(const core::GameState& state, int id) const {
    if (const core::Currency* c = state.FindCurrency(id)) Show(CurrencyIcon(id), c->Name, c->Description);
}

void ItemCard::ShowTreasure(int k) const {
    Show(TreasureIcon(k), core::TreasureName(k), core::kTreasureDescription.ToText());
}

// `candy` matters only for coins, where it picks the currency and loot.id is not read.
void ItemCard::ShowLoot(const core::GameState& state, const core::Loot& loot, bool candy) const {
    switch (loot.kind) {
    case core::Loot::Kind::Trash: ShowTreasure(loot.id); break;
    case core::Loot::Kind::Currency: ShowCurrency(state, loot.id); break;
    case core::Loot::Kind::Coins: ShowCurrency(state, candy ? core::kCandy : core::kGold); break;
    }
}

ItemCard MakeItemCard(engine::Object& parent, std::string name, bool closes) {
    engine::Object& root = parent.Add(std::move(name), {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    auto& dim = Dimmer(root, "Dim");
    engine::Object& box = Panel(root, "Box", {460, 260, 1000, 600});
    engine::Image& picture = IconTile(box, "Picture", {70, 80, 200, 200}, "");
    auto& title = Caption(box, "Title", {310, 70, 630, 110}, {}, 48, "title", palette::kGold, engine::Align::Start);
    auto& text = Caption(box, "Text", {310, 190, 630, 220}, {}, 34, "text", palette::kCream, engine::Align::Start);
    text.vertical = engine::Align::Start;
    auto& close = TextButton(box, "Close", {360, 450, 280, 110}, base::Text{"Close", "Cerrar"}, Tone::Plum);
    root.SetShown(false);
    // Without `closes` neither widget gets a handler here, so the caller binds the returned
    // `close` and `dim`.
    if (closes) {
        close.Bind([&root] { root.SetShown(false); });
        dim.onPress = [&root] { root.SetShown(false); };
    }
    return {root, picture, title, text, close, dim};
}

}  // namespace ui
