#pragma once

#include <array>

#include "core/game_state.h"
#include "engine/object.h"
#include "engine/widgets.h"
#include "lobby/keeper/rewards.h"
#include "lobby/keeper/spell_sheet.h"
#include "ui/spell_views.h"

namespace lobby {

/// The keeper's sheets over its menu: the level rewards of the open hero, the pop-up of the
/// milestone levels a training has just reached, and the spell sheet. Views only: each draws
/// what the rules give it; the keeper decides when.

/// A milestone level on the reward sheet: its level, the reward and its amount, and the lock
/// over it while the hero is below it.
struct MilestoneCellView {
    engine::Object& root;
    engine::Image& icon;
    engine::Label& amount;
    engine::Label& name;
    engine::Object& lock;
};

/// The level-reward sheet: the open hero's name and stars, and its ten milestone levels.
struct RewardSheetView {
    engine::Object& root;
    engine::Label& hero;
    std::array<engine::Object*, 5> stars;
    std::array<MilestoneCellView, kMilestones> cells;
    engine::Button& close;
    /// Draws the hero's rewards and locks, and shows the sheet. A tier outside 1 to 5 leaves
    /// the icons as they were.
    void Show(const core::GameState& state, const core::Ally& hero) const;
};
RewardSheetView MakeRewardSheet(engine::Object& parent);

/// A cell of the reward pop-up: a milestone level just reached, with its reward's name.
struct RewardCellView {
    engine::Object& root;
    engine::Image& icon;
    engine::Label& amount;
    engine::Label& name;
};

/// The pop-up of the milestone levels reached: the cells of one or more trainings gather on it
/// until it is closed.
struct RewardPopupView {
    engine::Object& root;
    std::array<RewardCellView, kMilestones> cells;
    engine::Button& close;
    /// Shows the pop-up with every cell drawn for the hero, and no cell added.
    void Fill(const core::GameState& state, const core::Ally& hero) const;
    /// Adds milestone k's cell and lays out those shown.
    void ShowCell(int k) const;
    /// Hides the pop-up and every cell.
    void Close() const;
};
RewardPopupView MakeRewardPopup(engine::Object& parent);

/// The spell sheet: the spell's name, description, icon and reach, and its values at each level
/// with the column of the hero's level marked.
struct SpellSheetView {
    engine::Object& root;
    ui::SpellIconView icon;
    engine::Label& name;
    engine::Label& description;
    std::array<engine::Object*, kSheetColumns> marks;
    std::array<std::array<engine::Label*, kSheetColumns>, kSheetRows> cells;
    ui::RangeMarkers range;
    engine::Button& close;
    /// Draws spell `slot` (0 to 2) of the hero, the spell given as its record stands.
    void Show(const core::Ally& hero, int slot, const core::Spell& spell) const;
};
SpellSheetView MakeSpellSheet(engine::Object& parent);

/// The help on the training sets: each set's three items in their slot order, and who may use it.
struct TrainingSetsView {
    engine::Object& root;
    engine::Button& close;
};
TrainingSetsView MakeTrainingSets(engine::Object& parent);

}  // namespace lobby
