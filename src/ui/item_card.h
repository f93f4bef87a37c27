#pragma once

#include <string>

#include "core/game_state.h"
#include "core/loot.h"
#include "engine/object.h"
#include "engine/widgets.h"

namespace ui {

/// The card of one item over a dimmer, as the chest shows it: its picture, name and description,
/// and a button that closes it. A tap on the dimmer closes it too.
struct ItemCard {
    engine::Object& root;
    engine::Image& picture;
    engine::Label& title;
    engine::Label& text;
    engine::Button& close;
    engine::Cover& dim;

    void Show(std::string sprite, base::Text name, base::Text description) const;
    /// A currency of the catalogue; nothing for an id it lacks.
    void ShowCurrency(const core::GameState& state, int id) const;
    /// A treasure of the run's loot, by its number.
    void ShowTreasure(int k) const;
    /// A thing the run found: its currency, its treasure, or the gold or candies it paid.
    void ShowLoot(const core::GameState& state, const core::Loot& loot, bool candy) const;
    void Hide() const { root.SetShown(false); }
};
/// Builds the card, hidden, over all of `parent`. With `closes`, its button and dimmer hide it.
ItemCard MakeItemCard(engine::Object& parent, std::string name, bool closes = true);

}  // namespace ui
