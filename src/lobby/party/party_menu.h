#pragma once

#include <array>
#include <vector>

#include "core/heroes.h"
#include "engine/object.h"
#include "engine/widgets.h"
#include "lobby/context.h"
#include "ui/hero_card.h"
#include "ui/hero_grid.h"
#include "ui/spell_views.h"

namespace lobby {

/// One of the four party places: a frame to select it, the hero standing in it, the leader's crown.
struct PartySlotView {
    engine::Object& root;
    engine::Image& frame;
    engine::Object& stage;  // the figure stands here while the slot holds a hero
    engine::Object& empty;  // what an empty slot shows
    engine::Object& leader;
};

/// The hero sheet, over the party menu: the hero, its three spells, and the equip button.
struct HeroSheetView {
    engine::Object& root;
    ui::HeroCard& card;
    std::array<ui::SpellLine, 3> spells;
};

struct PartyView {
    engine::Object& menu;
    std::array<PartySlotView, 4> slots;
    engine::Object& unequip;
    engine::Object& makeLeader;
    ui::HeroGrid& grid;
    engine::Object& sort;
    HeroSheetView sheet;
};

/// The party menu: the four party slots over the hero inventory. The player selects a slot,
/// opens a hero's sheet from the grid, equips that hero into the slot, empties a slot, makes
/// one the leader, and sorts the grid. Changes go into the state at once; the navigation
/// uploads when the menu closes. The first lobby after start-up replays the heroes' derived stats.
class MenuAlliesManager : public engine::Component {
public:
    MenuAlliesManager(const Context& context, PartyView view);

    void Start() override;

    /// Refreshes the slots' ascension auras.
    void ActuAuras();
    /// As the menu opens: the auras, the grid's levels and a sheet left open, as things are now;
    /// a hero trained at the keeper meanwhile shows its new level.
    void Refresh();
    /// Redraws the grid from the inventory, ending a sorted view.
    void ActuImgInvt();

    void ButtonSelecSlot(int slot);
    /// Opens the sheet of the hero the grid shows in `cell`; an empty cell opens nothing.
    void ButtonOpenInfo(int cell);
    void ButtonCloseInfo();
    /// Puts the hero of the last sheet into the selected slot; with no sheet opened yet, nothing.
    void ButtonEquip();
    void ButtonUnequip();
    void ButtonMakeLeader();
    void ButtonOpenSort();
    void ButtonCloseSort();
    void ButtonClassify(core::HeroClass cls);
    void ButtonClassifybyRating();

private:
    void ShowSlot(int slot);
    void ShowSheet(const core::Ally& hero);
    void ShowLeaderMark();
    void ShowSorted(core::HeroSort sort);
    void Empty(int slot);

    Context context_;
    core::GameState& state_;
    PartyView view_;
    int slotSelected_ = 0;
    int allySelected_ = 0;
};

/// Builds menu 0 under the context's menus, with its component.
MenuAlliesManager& BuildPartyMenu(const Context& context);

}  // namespace lobby
