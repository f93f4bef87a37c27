#pragma once

#include "engine/object.h"
#include "engine/widgets.h"
#include "lobby/context.h"
#include "ui/hero_card.h"
#include "ui/hero_grid.h"

namespace lobby {

/// The keeper's hero panel: the card of the hero opened from the grid, and its close button.
/// Until a hero is opened, a hint stands in its place.
struct KeeperInfoView {
    engine::Object& root;
    ui::HeroCard& card;
    engine::Object& hint;
};

struct KeeperView {
    engine::Object& menu;
    ui::HeroGrid& grid;
    engine::Object& sort;
    KeeperInfoView info;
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

    void ButtonOpenSort();
    void ButtonCloseSort();
    void ButtonClassify(core::HeroClass cls);
    void ButtonClassifybyRating();

    /// Opens the panel of the hero the grid shows in `cell`; an empty cell opens nothing.
    void ButtonOpenInfo(int cell);
    void ButtonCloseInfo();

    /// The id of the hero the panel shows, 0 while none is open.
    [[nodiscard]] int Selected() const { return selectedId_; }

private:
    void ShowSorted(core::HeroSort sort);
    [[nodiscard]] core::Ally* SelectedHero() const;

    Context context_;
    core::GameState& state_;
    KeeperView view_;
    int selectedId_ = 0;
};

/// Builds menu 1 under the context's menus, with its component.
MenuKepperManager& BuildKeeper(const Context& context);

}  // namespace lobby
