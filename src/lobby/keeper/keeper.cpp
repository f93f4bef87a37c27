#include "lobby/keeper/keeper.h"

#include <algorithm>

#include "core/quests.h"
#include "core/wallet.h"
#include "ui/theme.h"

namespace lobby {

using engine::Object;
using engine::Text;

namespace {

// The purse never shows more than six figures; a larger count from older saves is cut back here.
constexpr int kGoldCap = 999999;
// The quest that asks for an ascended five-star hero.
constexpr int kAscendFiveStarQuest = 81;
constexpr int kFiveStars = 5;

bool AnyAscendedFiveStar(const core::GameState& state) {
    return std::any_of(state.allyRoster.begin(), state.allyRoster.end(), [](const auto& hero) {
        return hero->Id != 0 && hero->Tier == kFiveStars && hero->AscensionLvl > 0;
    });
}

}  // namespace

MenuKepperManager::MenuKepperManager(const Context& context, KeeperView view)
    : context_(context), state_(context.state), view_(std::move(view)) {}

void MenuKepperManager::Start() {
    core::DataBase& db = state_.dataBase;
    int& gold = db.currency[core::kGold];
    gold = std::min(gold, kGoldCap);
    db.allySlotId[0] = 1;  // the first hero is always there
    ActuImgInvtKepper();
    int& quest = db.questCompleted[kAscendFiveStarQuest];
    if (quest == static_cast<int>(core::QuestState::Active) && AnyAscendedFiveStar(state_)) {
        quest = static_cast<int>(core::QuestState::GoalMet);
        if (context_.alertQuestBoard) context_.alertQuestBoard();
    }
}

void MenuKepperManager::ActuImgInvtKepper() { ShowSorted({}); }

void MenuKepperManager::ShowSorted(core::HeroSort sort) { view_.grid.Show(state_, core::SortHeroes(state_, sort)); }

void MenuKepperManager::ButtonOpenSort() { view_.sort.SetShown(true); }
void MenuKepperManager::ButtonCloseSort() { view_.sort.SetShown(false); }

void MenuKepperManager::ButtonClassify(core::HeroClass cls) {
    ShowSorted({.order = core::HeroOrder::Class, .cls = cls});
    view_.grid.scroll().SetVerticalPosition(0);
}

void MenuKepperManager::ButtonClassifybyRating() {
    ShowSorted({.order = core::HeroOrder::Tier});
    view_.grid.scroll().SetVerticalPosition(0);
}

core::Ally* MenuKepperManager::SelectedHero() const { return selectedId_ > 0 ? state_.Hero(selectedId_) : nullptr; }

void MenuKepperManager::ButtonOpenInfo(int cell) {
    if (cell < 0 || cell >= core::kInventoryCells) return;
    const int id = view_.grid.At(cell);
    const core::Ally* hero = id > 0 ? state_.Hero(id) : nullptr;
    if (hero == nullptr) return;
    selectedId_ = id;
    view_.info.card.Show(*hero);
    view_.info.root.SetShown(true);
    view_.info.hint.SetShown(false);
    view_.sort.SetShown(false);
}

void MenuKepperManager::ButtonCloseInfo() {
    selectedId_ = 0;
    view_.info.root.SetShown(false);
    view_.info.hint.SetShown(true);
}

// The view.

MenuKepperManager& BuildKeeper(const Context& context) {
    Object& menu = MenuFrame(context, "Keeper", kKeeper, Text{"Tree Guardian", "Guardián del Árbol"});

    // The inventory on the left, as in the party menu.
    Object& well = ui::Well(menu, "Heroes", {100, 250, 820, 740});
    ui::Caption(well, "Heading", {30, 12, 560, 90}, Text{"Your heroes", "Tus héroes"}, 40, "semibold",
                ui::palette::kGold, engine::Align::Start);
    auto& openSort = ui::IconButton(well, "Sort", {700, 12, 100, 100}, "icon/ui/sort");
    auto& grid = ui::HeroGrid::Make(menu, "Grid", {110, 370, 800, 610}, 5);

    // The opened hero on the right; a hint until there is one.
    auto& hint = ui::Caption(menu, "Hint", {1000, 500, 800, 200},
                             Text{"Tap a hero to train them, ascend them and strengthen their spells.",
                                  "Toca un héroe para entrenarlo, ascenderlo y mejorar sus hechizos."},
                             36, "text", ui::palette::kMuted);
    hint.minSize = 28;
    Object& info = menu.Add("Info", {960, 240, 880, 760});
    ui::HeroCard& card = ui::HeroCard::Make(info, "Card", {40, 20, 800, 720});
    auto& closeInfo = ui::IconButton(info, "Close", {760, 10, 100, 100}, "icon/ui/close", {}, true);
    info.SetShown(false);

    // Over the grid, so it takes the taps meant for the cells beneath it.
    auto& sort = ui::SortPanel::Make(menu, "Sort", {140, 400, 740, 430});

    auto& m = menu.AddComponent<MenuKepperManager>(
        context, KeeperView{.menu = menu,
                            .grid = grid,
                            .sort = sort.object(),
                            .info = {.root = info, .card = card, .hint = hint.object()}});
    openSort.Bind([&m] { m.ButtonOpenSort(); });
    grid.onTap = [&m](int cell) { m.ButtonOpenInfo(cell); };
    sort.onSort = [&m](core::HeroSort s) {
        if (s.order == core::HeroOrder::Tier)
            m.ButtonClassifybyRating();
        else
            m.ButtonClassify(s.cls);
    };
    sort.onClose = [&m] { m.ButtonCloseSort(); };
    closeInfo.Bind([&m] { m.ButtonCloseInfo(); });
    return m;
}

}  // namespace lobby
