#pragma once

#include <array>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/widgets.h"
#include "lobby/context.h"
#include "lobby/keeper/ascension.h"
#include "lobby/keeper/sheets.h"
#include "lobby/keeper/spell_upgrades.h"
#include "lobby/keeper/training.h"
#include "ui/hero_card.h"
#include "ui/hero_grid.h"
#include "ui/spell_views.h"
#include "ui/theme.h"

namespace lobby {

/// The keeper's hero panel: the card of the hero opened from the grid, and its close button.
/// Until a hero is opened, a hint stands in its place.
struct KeeperInfoView {
    engine::Object& root;
    ui::HeroCard& card;
    engine::Object& hint;
};

/// A training slot: a button with the item's picture, its name and its experience below.
struct TrainingSlotView {
    engine::Object& root;
    engine::Image& icon;
    engine::Label& name;
    engine::Label& experience;
};

/// The item picker, over the training page: every training item with the wallet's count.
struct TrainingPickerView {
    engine::Object& root;
    std::array<engine::Label*, kTrainingItems.size()> counts;
    std::array<engine::Button*, kTrainingItems.size()> items;
    std::array<engine::Label*, kTrainingItems.size()> names;
};

/// The training page, over the grid while a hero is open.
struct TrainingView {
    engine::Object& page;
    engine::Object& levelCaption;
    engine::Label& level;   // the level now
    engine::Label& next;    // the level the training would reach, empty with none prepared
    engine::Object& arrow;  // between the two, shown with the second
    engine::Label& gained;  // the experience the training gives
    ui::Bar bar;
    engine::Label& remaining;  // the experience still needed
    std::array<TrainingSlotView, kTrainingSlots> slots;
    engine::Label& price;
    engine::Image& rune;  // lights up as the slots come together into a set
    engine::Object& accept;
    engine::Object& cancel;
    TrainingPickerView picker;
};

/// A material slot of the ascension page: the medal and its owned and needed counts.
struct MaterialSlotView {
    engine::Object& root;
    engine::Image& icon;
    engine::Label& count;
};

/// The ascension page, in the training page's place, and the notice of an ascension.
struct AscensionView {
    engine::Object& page;
    std::array<MaterialSlotView, kAscensionSlots> slots;
    engine::Label& price;
    engine::Object& accept;
    engine::Object& levelRequired;
    engine::Object& done;
    engine::Object& notice;
    engine::Label& noticeText;
};

/// One spell on the spells page: its icon, which opens the spell sheet, its level, its name, and
/// the next step's price.
struct SpellRowView {
    engine::Object& root;
    ui::SpellIconView icon;
    engine::Image& level;
    engine::Label& levelText;
    engine::Label& name;
    engine::Label& price;
    engine::Object& upgrade;
};

/// The spells page: three spells, the orbs owned, and what the pending steps have paid.
struct SpellsView {
    engine::Object& page;
    std::array<SpellRowView, 3> rows;
    engine::Image& orbIcon;
    engine::Label& orbs;
    engine::Label& spent;
    engine::Object& accept;
    engine::Object& decline;
};

struct KeeperView {
    engine::Object& menu;
    ui::HeroGrid& grid;
    engine::Object& sort;
    KeeperInfoView info;
    engine::Object& tabs;
    TrainingView training;
    AscensionView ascension;
    SpellsView spells;
    TrainingSetsView trainingSets;
    RewardSheetView rewardSheet;
    RewardPopupView rewardPopup;
    SpellSheetView spellSheet;
};

/// The hero keeper: the hero inventory as a sortable grid, and the panel of the hero opened from
/// it. The opened hero is held by its id, not by its cell, so a sort or a summon that redraws the
/// grid never moves what the panel works on. The keeper never uploads: its changes go up when the
/// navigation closes the menu.
class MenuKepperManager : public engine::Component {
public:
    MenuKepperManager(const Context& context, KeeperView view);

    void Start() override;

    /// Redraws the grid from the inventory, ending a sorted view.
    void ActuImgInvtKepper();
    /// As the menu opens: the grid, and the open hero's card and page, from the state as it is
    /// now; orbs or gold gained at another menu count on the page that stayed open.
    void Refresh();

    void ButtonOpenSort();
    void ButtonCloseSort();
    void ButtonClassify(core::HeroClass cls);
    void ButtonClassifybyRating();

    /// Opens the panel of the hero the grid shows in `cell`; an empty cell opens nothing.
    void ButtonOpenInfo(int cell);
    void ButtonCloseInfo();
    /// The menu is closing: the sort panel and the picker close, a prepared training is dropped.
    void CloseMenu();

    /// Training: a slot's button opens the item picker, an item fills the slot and previews the
    /// training, accept pays for it and trains the opened hero, cancel drops it.
    void ButtonOpenInfoInfoTraining();
    void ButtonOpenMenuSelectItemTraining(int slot);
    void ButtonCloseMenuSelectItemTraining(int slot);
    void ItemSelectedTraining(int item);
    /// The help on the training sets, opened from the rune.
    void OpenInfoCombosTraining();
    void CloseInfoCombosTraining();
    void ButtonAcceptTraining();
    void ButtonCancelTraining();
    /// Ascension: the tab shows the price against the wallet, accept ascends the open hero.
    void ButtonOpenInfoInfoAscend();
    void ButtonAcceptAscension();
    void ButtonCloseInfoAscension();

    /// Spells: each step is paid at once and stays pending until accepted or declined. Any
    /// change of hero, tab or menu declines it for the hero it was bought for.
    void ButtonOpenInfoSpell();
    void UpgradeSpell(int slot);
    void ButtonAcceptLevelUp();
    void ButtonDeclineLevelUp();
    [[nodiscard]] const PendingUpgrades& Pending() const { return pending_; }

    /// The level-reward sheet of the open hero: its milestone levels, locked above its level.
    /// Opening it with no hero open does nothing. Home closes it.
    void OpenInfoLevelRewards();
    void CloseInfoLevelRewards();
    /// The pop-up of the milestone levels a training reached; one press closes every cell.
    void CloseRewardInfo();
    /// The sheet of the open hero's spell in `slot` (0 to 2); refused while spell steps wait.
    void OpenInfoSpell(int slot);
    void CloseInfoSpell();

    [[nodiscard]] const TrainingSlots& itemIdSlotTraining() const { return itemIdSlotTraining_; }
    [[nodiscard]] int SlotTrainingSelected() const { return slotTrainingSelected_; }

    /// The id of the hero the panel shows, 0 while none is open.
    [[nodiscard]] int Selected() const { return selectedId_; }

private:
    void ShowSorted(core::HeroSort sort);
    [[nodiscard]] core::Ally* SelectedHero() const;
    /// Empties the slots and shows the hero's present values.
    void DropTraining();
    void ShowProgress(const core::Ally& hero, const base::Text& remainingLabel);
    void ShowStats(const core::Character& shown, const core::Character& now);
    void ShowSlots();
    void ShowInventory(bool shown);
    void ShowSpells(const core::Ally& hero);
    void ShowAscension(const core::Ally& hero);
    void ShowPage(engine::Object& page);
    /// Plays one of the keeper's sounds unless effects are muted.
    void Play(int clip);
    void ShowPrice(const std::string& price);

    Context context_;
    core::GameState& state_;
    KeeperView view_;
    int selectedId_ = 0;
    TrainingSlots itemIdSlotTraining_{};
    int slotTrainingSelected_ = 0;
    int pickerOpenFor_ = -1;  // the slot the picker fills, -1 while it is hidden
    PendingUpgrades pending_{};
    engine::AudioSource* sfxKeeper_ = nullptr;
};

/// Builds menu 1 under the context's menus, with its component.
MenuKepperManager& BuildKeeper(const Context& context);

}  // namespace lobby
