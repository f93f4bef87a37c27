#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/widgets.h"
#include "lobby/context.h"
#include "ui/item_card.h"

namespace lobby {

struct ChestView {
    engine::Object& menu;
    engine::Image& chest;    // the chest's button, by rarity, empty once opened
    engine::Label& heading;  // names the waiting chest's rarity
    engine::Label& status;
    engine::Object& reward;  // the reward panel
    engine::Object& gains;   // its rows, rebuilt for each chest
    engine::Image& vendor;   // the vendor in the clearing
    ui::ItemCard card;       // a pressed gain's name and description
};

/// The vendor's daily chest: drawn as the vendor menu opens and uploaded at once, so that a
/// restart finds the same chest; opened once, until the next day's record clears the mark.
class DailyChestManager : public engine::Component {
public:
    DailyChestManager(const Context& context, ChestView view);

    void Start() override;
    /// As the vendor menu opens.
    void GeneradorCofre();
    void ButtonChest();
    void AcceptReward();

private:
    void ShowLooks();

    Context context_;
    ChestView view_;
    /// The chest stays open as it was until the lobby reloads; the record keeps no rarity.
    int openedRarity_ = 0;
};

/// Builds menu 5; `vendor` is the vendor in the clearing.
DailyChestManager& BuildVendor(const Context& context, engine::Object& vendor);

}  // namespace lobby
