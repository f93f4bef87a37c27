/*
 * Runs the party screen and mirrors the party in the camp scene. A tap on a slot or a grid cell
 * reaches MenuAlliesManager, which writes the live pointers in state_.allies together with the
 * saved ids in alliesEquiped, then redraws the slots concerned. Two selections link the steps:
 * slotSelected_ says where a hero goes and allySelected_ which hero, so a sheet must have been
 * opened before ButtonEquip does anything. CampParty is told nothing; it compares the ids in the
 * state with those it last drew. BuildPartyMenu makes the widgets, then the manager that refers to
 * them, then the bindings.
 */
#include "lobby/party/party_menu.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "core/growth.h"
#include "core/lobby_quests.h"
#include "engine/layout.h"
#include "ui/figures.h"
#include "ui/icons.h"
#include "ui/theme.h"

namespace lobby {

using base::Text;
using engine::Object;
using engine::Rect;

namespace {

constexpr int kSlots = 4;
// Kept in allyLeader while nobody leads. It lies below every slot index, so ShowLeaderMark draws
// no crown for it and ButtonSelecSlot offers leadership to whichever filled slot is selected.
constexpr int kNoLeader = -1;
/// The slot's frame, inside which its figure stays.
constexpr float kFrameBorder = 10;

// The figure of a slot is rebuilt whenever its hero changes; its aura goes with it.
Object* FigureOf(const PartySlotView& slot) { return slot.stage.Find("Figure"); }

/// What a figure may cover of its slot, in the slot's space: within the frame, with room for the
/// idle sway.
Rect Inner(const PartySlotView& slot) {
    constexpr float kInset = kFrameBorder + 2;
    return {kInset, kInset, slot.root.rect.w - 2 * kInset, slot.root.rect.h - 2 * kInset};
}

/// The ascension aura, as large as the slot's frame lets it glow.
void AddAura(const PartySlotView& slot, Object& figure) {
    Object& aura = ui::MakeAura(figure, ui::Aura::Ascension);
    const Rect inner = Inner(slot);
    // The bounds must be in the figure's own space, so the stage's offset in the slot and the
    // figure's offset in the stage are taken off. With the stage at x 30 and the figure at 0, the
    // inner left edge of 12 becomes -18.
    const float x = slot.stage.rect.x + figure.rect.x;
    const float y = slot.stage.rect.y + figure.rect.y;
    ui::KeepAuraWithin(aura, {inner.x - x, inner.y - y, inner.w, inner.h});
}

/// The party at its camp in the clearing, two to each side of the fire, as it stands now.
class CampParty : public engine::Component {
public:
    explicit CampParty(const core::GameState& state) : state_(state) {}
    void Start() override { Update(0); }
    // Polls the state, so no menu has to report a change. An id of 0 marks an empty place; as
    // shown_ begins as all zeros, an empty party returns at once on the first call.
    void Update(double) override {
        std::array<int, kSlots> ids{};
        for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = state_.allies[i] != nullptr ? state_.allies[i]->Id : 0;
        if (ids == shown_) return;
        shown_ = ids;
        // Where each slot stands, in the camp's space: the leader's side of the fire first; every
        // figure keeps its feet above the foot of the screen.
        static constexpr std::array<Rect, kSlots> kPlaces = {
            {{-95, 90, 130, 170}, {330, 100, 130, 170}, {-215, 100, 130, 170}, {445, 105, 130, 170}}};
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const std::string name = "Hero" + std::to_string(i);
            if (Object* old = object().Find(name)) object().Remove(*old);
            if (ids[i] != 0) ui::MakeFigure(object(), name, kPlaces[i], ui::Side::Hero, ids[i]);
        }
        if (Object* caption = object().Find("Caption")) caption->BringToFront();
    }

private:
    const core::GameState& state_;
    std::array<int, kSlots> shown_{};
};

}  // namespace

MenuAlliesManager::MenuAlliesManager(const Context& context, PartyView view)
    : context_(context), state_(context.state), view_(view) {}

// Rebuilds the hero pointers from the saved ids; the slots, buttons and crown are drawn from those
// pointers, so the loop has to come first.
void MenuAlliesManager::Start() {
    core::DataBase& db = state_.dataBase;
    for (int i = 0; i < kSlots; ++i) {
        const int id = db.alliesEquiped[static_cast<std::size_t>(i)];
        if (id != 0) state_.allies[static_cast<std::size_t>(i)] = state_.Hero(id);
    }
    db.allySlotId[0] = 1;  // the first hero is always there
    ActuImgInvt();
    slotSelected_ = 0;
    for (int i = 0; i < kSlots; ++i) ShowSlot(i);
    ButtonSelecSlot(0);
    ShowLeaderMark();
    core::ReplayDerivedStatsOnce(state_);
    if (core::MeetGoals(state_, core::kHeroLevelQuests) && context_.alertQuestBoard) context_.alertQuestBoard();
}

// Brings one slot in line with state_.allies, and has to follow each change of that entry. The old
// figure is removed before the test for null, so an emptied slot keeps none.
void MenuAlliesManager::ShowSlot(int slot) {
    const PartySlotView& v = view_.slots[static_cast<std::size_t>(slot)];
    const core::Ally* hero = state_.allies[static_cast<std::size_t>(slot)];
    if (Object* old = FigureOf(v)) v.stage.Remove(*old);
    v.empty.SetShown(hero == nullptr);
    v.stage.SetShown(hero != nullptr);
    if (hero == nullptr) return;
    // The figure is drawn as large as its stage allows and smaller where its weapon, hat or
    // cape would reach past the slot's frame; what it holds out in front shifts it back, so that
    // the whole figure stands in the middle.
    const std::optional<ui::FigureRoom> room = ui::RoomOf(ui::Side::Hero, hero->Id);
    const Rect inner = Inner(v);
    const float feet = v.stage.rect.y + v.stage.rect.h;
    float h = v.stage.rect.h;
    float shift = 0;
    if (room) {
        const float back = *std::ranges::max_element(room->back);
        // For a slot of 196 by 480 the stage is 260 high and the feet are at 440. With back 0.3,
        // front 0.5 and top 1.1 the limits are 260, 172 / 0.8 = 215 and 428 / 1.1 = 389, so the
        // figure is 215 high.
        h = std::min({h, inner.w / (back + room->front), (feet - inner.y) / room->top});
        // Half the difference of the two reaches recentres the whole: in that example (0.3 - 0.5)
        // * 215 / 2 moves the figure 21.5 to the left.
        shift = (back - room->front) * h / 2;
    }
    // The inner centre less the stage's centre, plus the shift. Both centres are at 98 in a slot
    // 196 wide, so x there is the shift alone.
    const float x = inner.x + inner.w / 2 + shift - v.stage.rect.x - v.stage.rect.w / 2;
    Object& figure =
        ui::MakeFigure(v.stage, "Figure", {x, v.stage.rect.h - h, v.stage.rect.w, h}, ui::Side::Hero, hero->Id);
    if (hero->AscensionLvl >= 1) AddAura(v, figure);
}

// Follows ascensions that happened since the figures were drawn, without rebuilding them. A
// missing aura is made once; one that no longer applies is hidden, not removed, so a later call
// can show it again.
void MenuAlliesManager::ActuAuras() {
    for (int i = 0; i < kSlots; ++i) {
        const core::Ally* hero = state_.allies[static_cast<std::size_t>(i)];
        Object* figure = FigureOf(view_.slots[static_cast<std::size_t>(i)]);
        if (hero == nullptr || figure == nullptr) continue;
        Object* aura = figure->Find("AscensionAura");
        const bool ascended = hero->AscensionLvl > 0;
        if (ascended && aura == nullptr) AddAura(view_.slots[static_cast<std::size_t>(i)], *figure);
        if (aura != nullptr) aura->SetShown(ascended);
    }
}

void MenuAlliesManager::Refresh() {
    ActuAuras();
    view_.grid.Refresh(state_);
    const core::Ally* hero = allySelected_ > 0 ? state_.Hero(allySelected_) : nullptr;
    // allySelected_ outlives the closing of the sheet, hence the second test: the sheet is
    // refilled only while it is on screen.
    if (hero != nullptr && view_.sheet.root.Shown()) ShowSheet(*hero);
}

void MenuAlliesManager::ActuImgInvt() { ShowSorted({}); }

void MenuAlliesManager::ShowSorted(core::HeroSort sort) { view_.grid.Show(state_, core::SortHeroes(state_, sort)); }

// Only ever turns a crown on; whoever moves or ends the leadership hides the old one. A leading
// slot without a hero shows none.
void MenuAlliesManager::ShowLeaderMark() {
    const int leader = state_.dataBase.allyLeader;
    if (leader < 0 || leader >= kSlots) return;
    const core::Ally* hero = state_.allies[static_cast<std::size_t>(leader)];
    if (hero != nullptr && hero->Id != 0) view_.slots[static_cast<std::size_t>(leader)].leader.SetShown(true);
}

// Also settles the two buttons for the slot: an empty one offers neither, the leader's only
// removal, another filled one both. An index outside 0 to 3 changes nothing.
void MenuAlliesManager::ButtonSelecSlot(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    slotSelected_ = slot;
    for (int i = 0; i < kSlots; ++i)
        view_.slots[static_cast<std::size_t>(i)].frame.sprite = i == slot ? "ui/slot_selected" : "ui/slot";
    const bool holds = state_.allies[static_cast<std::size_t>(slot)] != nullptr;
    view_.unequip.SetShown(holds);
    view_.makeLeader.SetShown(holds && slot != state_.dataBase.allyLeader);
}

void MenuAlliesManager::ButtonOpenInfo(int cell) {
    if (cell < 0 || cell >= core::kInventoryCells) return;
    // The cell is a place in the grid as now sorted, so the id has to come from the grid.
    const int id = view_.grid.At(cell);
    const core::Ally* hero = id > 0 ? state_.Hero(id) : nullptr;
    if (hero == nullptr) return;
    allySelected_ = id;
    ShowSheet(*hero);
    view_.sheet.root.SetShown(true);
    view_.sort.SetShown(false);
}

void MenuAlliesManager::ShowSheet(const core::Ally& hero) {
    view_.sheet.card.Show(hero);
    for (int k = 0; k < 3; ++k) {
        const core::Spell* spell = state_.FindSpell(hero.IdSpell[static_cast<std::size_t>(k)]);
        if (spell != nullptr) view_.sheet.spells[static_cast<std::size_t>(k)].Set(hero, k, *spell);
    }
}

void MenuAlliesManager::ButtonCloseInfo() { view_.sheet.root.SetShown(false); }

// Clears the live pointer and the saved id together, so that Start does not bring the hero back.
// The leader is left alone: both callers compare the slot with allyLeader afterwards and settle
// it.
void MenuAlliesManager::Empty(int slot) {
    state_.allies[static_cast<std::size_t>(slot)] = nullptr;
    state_.dataBase.alliesEquiped[static_cast<std::size_t>(slot)] = 0;
    ShowSlot(slot);
}

void MenuAlliesManager::ButtonEquip() {
    core::Ally* hero = allySelected_ > 0 ? state_.Hero(allySelected_) : nullptr;
    if (hero == nullptr) return;
    core::DataBase& db = state_.dataBase;
    // A hero stands in one slot only: from another slot it moves, and leads from the new one.
    for (int i = 0; i < kSlots; ++i) {
        const core::Ally* there = state_.allies[static_cast<std::size_t>(i)];
        if (there == nullptr || there->Id != allySelected_) continue;
        Empty(i);
        if (i == db.allyLeader) {
            // Hide before show, because i may be the selected slot itself, whose crown must stay
            // on. If a hero leads from slot 1 and slot 3 is selected, the crown goes from 1 to 3
            // and allyLeader becomes 3.
            view_.slots[static_cast<std::size_t>(i)].leader.SetShown(false);
            view_.slots[static_cast<std::size_t>(slotSelected_)].leader.SetShown(true);
            db.allyLeader = slotSelected_;
        }
    }
    // Overwrites whoever stood here; that hero leaves the party. The lead belongs to the slot, so
    // if this slot leads, the newcomer does.
    state_.allies[static_cast<std::size_t>(slotSelected_)] = hero;
    db.alliesEquiped[static_cast<std::size_t>(slotSelected_)] = allySelected_;
    ShowSlot(slotSelected_);
#ifndef NDEBUG
    if (hero->AscensionLvl >= 1) std::fprintf(stderr, "%d\n", slotSelected_);  // an ascended hero joined
#endif
    view_.sheet.root.SetShown(false);
    if (slotSelected_ != db.allyLeader) {
        view_.unequip.SetShown(true);
        view_.makeLeader.SetShown(true);
    }
    // A leading slot that was empty had no crown; now that it is filled, it gets one.
    ShowLeaderMark();
}

// When the leader goes, nobody takes over and allyLeader becomes kNoLeader. The slot stays
// selected, so the next hero equipped lands in it.
void MenuAlliesManager::ButtonUnequip() {
    core::DataBase& db = state_.dataBase;
    Empty(slotSelected_);
    if (slotSelected_ == db.allyLeader) {
        view_.slots[static_cast<std::size_t>(slotSelected_)].leader.SetShown(false);
        db.allyLeader = kNoLeader;
    }
    view_.unequip.SetShown(false);
    view_.makeLeader.SetShown(false);
}

// Clears all the crowns first, which keeps it to one without knowing who led before. It relies on
// its button being shown only while the selected slot holds a hero.
void MenuAlliesManager::ButtonMakeLeader() {
    for (const PartySlotView& s : view_.slots) s.leader.SetShown(false);
    view_.slots[static_cast<std::size_t>(slotSelected_)].leader.SetShown(true);
    state_.dataBase.allyLeader = slotSelected_;
    view_.makeLeader.SetShown(false);
}

void MenuAlliesManager::ButtonOpenSort() { view_.sort.SetShown(true); }
void MenuAlliesManager::ButtonCloseSort() { view_.sort.SetShown(false); }

void MenuAlliesManager::ButtonClassify(core::HeroClass cls) {
    ShowSorted({.order = core::HeroOrder::Class, .cls = cls});
    view_.grid.scroll().SetVerticalPosition(0);
}

void MenuAlliesManager::ButtonClassifybyRating() {
    ShowSorted({.order = core::HeroOrder::Tier});
    view_.grid.scroll().SetVerticalPosition(0);
}

// The view.

namespace {

// Makes the parts of one slot but binds no tap, because the manager does not exist yet. The view
// returned is all references, so copies of it show the same objects.
PartySlotView MakeSlot(Object& parent, int k, Rect r) {
    Object& root = parent.Add("Slot" + std::to_string(k), r);
    engine::Image& frame = root.AddComponent<engine::Image>("ui/slot");
    frame.slice = 22;
    root.AddComponent<engine::Button>();
    Object& stage = root.Add("Stage", {30, r.h - 300, r.w - 60, 260});
    Object& empty = root.Add("Empty", {0, 0, r.w, r.h});
    ui::Caption(empty, "Caption", {10, r.h / 2 - 40, r.w - 20, 80}, Text{"Empty", "Vacío"}, 32, "semibold",
                ui::palette::kMuted);
    Object& leader = root.Add("Leader", {r.w / 2 - 48, 18, 96, 96});
    leader.AddComponent<engine::Image>("icon/ui/leader").keepAspect = true;
    leader.SetShown(false);
    return {root, frame, stage, empty, leader};
}

}  // namespace

MenuAlliesManager& BuildPartyMenu(const Context& context) {
    Object& menu = MenuFrame(context, "Party", kParty, Text{"Party", "Grupo"});

    // The party: four slots on a stage, and what can be done with the one selected.
    Object& stage = ui::Well(menu, "Slots", {100, 250, 860, 600});
    std::vector<Object*> places;
    std::vector<PartySlotView> slots;
    for (int k = 0; k < kSlots; ++k) {
        slots.push_back(MakeSlot(stage, k, {0, 0, 196, 480}));
        // The address of the object behind the reference, not of the vector's element, so it stays
        // good when slots grows and moves its elements.
        places.push_back(&slots.back().root);
    }
    engine::PlaceRow(places, {0, 14, 860, 480}, 16);
    auto& hint = ui::Caption(stage, "Hint", {30, 504, 800, 84},
                             Text{"Pick a slot, then tap a hero to see them and put them in it.",
                                  "Elige un hueco y toca un héroe para verlo y ponerlo en él."},
                             30, "text", ui::palette::kMuted);
    hint.minSize = 24;
    auto& unequip = ui::TextButton(menu, "Unequip", {100, 880, 410, 110}, Text{"Remove", "Quitar"}, ui::Tone::Red);
    auto& leader =
        ui::TextButton(menu, "MakeLeader", {550, 880, 410, 110}, Text{"Make leader", "Hacer líder"}, ui::Tone::Gold);

    // The inventory.
    Object& well = ui::Well(menu, "Heroes", {1000, 250, 820, 740});
    ui::Caption(well, "Heading", {30, 12, 560, 90}, Text{"Your heroes", "Tus héroes"}, 40, "semibold",
                ui::palette::kGold, engine::Align::Start);
    auto& openSort = ui::IconButton(well, "Sort", {700, 12, 100, 100}, "icon/ui/sort");
    auto& grid = ui::HeroGrid::Make(menu, "Grid", {1010, 370, 800, 610}, 5);
    auto& sort = ui::SortPanel::Make(menu, "Sort", {1040, 400, 740, 430});

    // The hero sheet, over all of the menu's panel.
    Object& sheet = ui::Panel(menu, "Sheet", {80, 230, 1760, 790});
    sheet.AddComponent<engine::Cover>();
    ui::HeroCard& card = ui::HeroCard::Make(sheet, "Card", {50, 40, 800, 720});
    ui::Caption(sheet, "SpellsHeading", {900, 40, 700, 80}, Text{"Spells", "Hechizos"}, 40, "semibold",
                ui::palette::kGold, engine::Align::Start);
    // The lines start at 130, 300 and 470, each 150 high; the last ends at 620, clear of the equip
    // button at 650.
    auto line = [&](int k) {
        return ui::MakeSpellLine(sheet, "Spell" + std::to_string(k + 1),
                                 {900, 130 + 170.f * static_cast<float>(k), 810, 150});
    };
    std::array<ui::SpellLine, 3> spells = {line(0), line(1), line(2)};
    auto& closeSheet = ui::IconButton(sheet, "Close", {1640, 20, 100, 100}, "icon/ui/close", {}, true);
    auto& equip = ui::TextButton(sheet, "Equip", {1250, 650, 460, 110}, Text{"Equip", "Equipar"}, ui::Tone::Green);
    sheet.SetShown(false);

    auto& m = menu.AddComponent<MenuAlliesManager>(context, PartyView{.menu = menu,
                                                                      .slots = {slots[0], slots[1], slots[2], slots[3]},
                                                                      .unequip = unequip.object(),
                                                                      .makeLeader = leader.object(),
                                                                      .grid = grid,
                                                                      .sort = sort.object(),
                                                                      .sheet = {sheet, card, spells}});
    // The bindings outlive this function: k is copied into each, while m refers to the component
    // added to the menu.
    for (int k = 0; k < kSlots; ++k)
        slots[static_cast<std::size_t>(k)].root.Get<engine::Button>()->Bind([&m, k] { m.ButtonSelecSlot(k); });
    unequip.Bind([&m] { m.ButtonUnequip(); });
    leader.Bind([&m] { m.ButtonMakeLeader(); });
    openSort.Bind([&m] { m.ButtonOpenSort(); });
    grid.onTap = [&m](int cell) { m.ButtonOpenInfo(cell); };
    sort.onSort = [&m](core::HeroSort s) {
        if (s.order == core::HeroOrder::Tier)
            m.ButtonClassifybyRating();
        else
            m.ButtonClassify(s.cls);
    };
    sort.onClose = [&m] { m.ButtonCloseSort(); };
    closeSheet.Bind([&m] { m.ButtonCloseInfo(); });
    equip.Bind([&m] { m.ButtonEquip(); });
    // The camp may be absent, and the menu works without it. It is looked up just once, so it must
    // already be in the tree.
    if (Object* camp = context.root.Find("Clearing/Party")) camp->AddComponent<CampParty>(context.state);
    return m;
}

}  // namespace lobby
