/*
 * Draws two still pictures for the tutorial, one of a map and one of a combat. Each function
 * builds the regular view under the given root, then sets its icons, texts and markers directly,
 * with no run or fight behind them. Both use the first map and take their heroes from the game
 * state through Party, so the player sees their own team. The state is only read.
 */
#include "app/tutorial_pictures.h"

#include <algorithm>
#include <string>

#include "combat/look.h"
#include "combat/view.h"
#include "core/maps.h"
#include "core/spell_icons.h"
#include "map/board.h"
#include "map/encounters.h"
#include "map/map_view.h"
#include "map/scenery.h"
#include "ui/figures.h"
#include "ui/icons.h"
#include "ui/theme.h"

namespace app {

namespace {

// The first map of the first realm, at its first difficulty: where a new player sets out.
constexpr int kFirstMap = 1;
constexpr int kFirstHero = 1;

// What the boxes ahead hold in the picture: one of each kind the text names.
constexpr std::array<ui::BoxMark, 4> kShownFinds = {ui::BoxMark::Fight, ui::BoxMark::Item, ui::BoxMark::Trap,
                                                    ui::BoxMark::Mystery};

/// The party as it stands; a party with no hero yet shows the first one.
std::array<const core::Ally*, 4> Party(const core::GameState& state) {
    std::array<const core::Ally*, 4> party{state.allies[0], state.allies[1], state.allies[2], state.allies[3]};
    // The first hero steps in only when all four slots are empty. A party with gaps keeps them, so
    // callers test each slot for null.
    if (std::ranges::all_of(party, [](const core::Ally* a) { return a == nullptr; })) party[0] = state.Hero(kFirstHero);
    return party;
}

}  // namespace

void DrawMapPicture(engine::Object& root, const core::GameState& state) {
    const map::Graph* graph = map::GraphOf(kFirstMap);
    // Tested before anything is built, so without a graph the root stays as it was.
    if (graph == nullptr) return;
    map::BuildScenery(root, kFirstMap);
    map::MapView v = map::BuildMapView(root, state, *graph);
    if (engine::Object* title = root.Find("Hud/Title/Title")) {
        const base::Text level = core::DifficultyName(core::Difficulty::Easy);
        title->Get<engine::Label>()->SetText({"Map 1 · " + level.english, "Mapa 1 · " + level.spanish});
    }
    // The party's badge on the start, the way on open, the finds ahead shown, the boss at the end.
    auto look = [&v](int box, ui::BoxMark mark) {
        // A box number outside the board is passed over, so the fixed numbers used below need not
        // all exist on this map.
        if (box >= 0 && box < static_cast<int>(v.board.boxes.size()))
            v.board.boxes[static_cast<std::size_t>(box)].image->sprite = ui::BoxIcon(mark);
    };
    look(0, ui::BoxMark::Player);
    look(graph->boss, ui::BoxMark::Boss);
    for (int next : graph->Successors(0))
        if (next < static_cast<int>(v.board.boxes.size()))
            v.board.boxes[static_cast<std::size_t>(next)].glow->SetShown(true);
    // The finds go on boxes 2 to 5: k = 0 puts the fight on box 2, and k = 3 puts the mystery on
    // box 5.
    for (std::size_t k = 0; k < kShownFinds.size(); ++k) look(static_cast<int>(k) + 2, kShownFinds[k]);

    const auto party = Party(state);
    for (std::size_t slot = 0; slot < party.size(); ++slot) {
        const core::Ally* hero = party[slot];
        const map::PartySlotView& s = v.party[slot];
        s.portrait->sprite = hero != nullptr ? ui::Portrait(ui::Side::Hero, hero->Id) : "";
        s.portrait->object().SetShown(hero != nullptr);
        s.bar->sprite = hero != nullptr ? ui::ClassBar(hero->Class) : "ui/bar_back";
        // The same value stands on both sides, so a hero with 120 Hp reads 120 / 120, at full
        // health.
        s.hp->SetString(hero != nullptr ? std::to_string(hero->Hp) + " / " + std::to_string(hero->Hp) : "");
    }
}

void DrawCombatPicture(engine::Object& root, const core::GameState& state) {
    const auto party = Party(state);
    // Slots 0 to 3 hold the party and 4 to 7 the enemies; 0 marks an empty place, which is what
    // the initialisation leaves in slots not filled below.
    std::array<int, 8> figures{};
    for (std::size_t slot = 0; slot < party.size(); ++slot)
        figures[slot] = party[slot] != nullptr ? party[slot]->Id : 0;
    const map::Lineup& enemies = map::OrdinaryLineup(kFirstMap, 0);
    // The first 0 ends the lineup: one that begins 5, 7, 0 fills slots 4 and 5 and leaves the
    // others empty.
    for (std::size_t k = 0; k < enemies.size() && enemies[k] != 0; ++k) figures[4 + k] = enemies[k];
    combat::CombatView v = combat::BuildCombatView(root, figures, kFirstMap);

    // The first hero's turn, a spell armed, and the enemies it reaches marked.
    const auto first = std::ranges::find_if(party, [](const core::Ally* a) { return a != nullptr; });
    // With no hero at all, the figures stay as built, with no turn, bars or markers set.
    if (first == party.end()) return;
    // The position in the party doubles as the fighter's slot, since heroes take the first four.
    const int acting = static_cast<int>(first - party.begin());
    const core::Ally* hero = *first;
    for (int slot = 0; slot < 8; ++slot) {
        combat::FighterView& f = v.Fighter(slot);
        if (figures[static_cast<std::size_t>(slot)] == 0) continue;
        f.shadow->SetShown(true);
        f.bar->SetShown(true);
        if (slot >= 4) f.targetMarker->SetShown(true);
    }
    v.Fighter(acting).turnMarker->SetShown(true);
    combat::HudView& h = v.hud;
    h.turnText->SetText({"Your turn", "Tu turno"});
    h.turnText->object().parent()->SetShown(true);
    if (hero == nullptr) return;
    h.portrait->sprite = combat::look::Portrait(combat::look::Side::Hero, hero->Id);
    h.portrait->object().SetShown(true);
    h.portraitBack->color = ui::ClassColor(hero->Class);
    h.classIcon->sprite = combat::look::ClassIcon(hero->Class);
    h.classIcon->object().SetShown(true);
    for (std::size_t i = 0; i < h.stars.size(); ++i) {
        h.stars[i]->sprite = combat::look::StarIcon();
        // A hero of tier 3 shows stars 0, 1 and 2 and hides the rest.
        h.stars[i]->object().SetShown(static_cast<int>(i) < hero->Tier);
    }
    h.hpBarText->SetString(std::to_string(hero->Hp) + " / " + std::to_string(hero->Hp));
    const auto icons = core::SpellIcons(hero->Id);
    for (std::size_t k = 0; k < icons.size(); ++k) {
        h.spellButtons[k].icon->sprite = combat::look::SpellIcon(icons[k]);
        h.spellButtons[k].icon->object().SetShown(true);
    }
    // The first spell is armed: its button lit, its sheet in the information panel.
    h.spellButtons[0].cancelMark->SetShown(true);
    // If the spell is not found, its button stays marked as armed, but the information panel and
    // the reach are left as built.
    if (const core::Spell* spell = state.FindSpell(hero->IdSpell[0])) {
        h.spellName->SetText(spell->Name);
        h.spellState->SetText(spell->Description);
        h.ShowReach(*spell, acting);
        h.objInfoSpells->SetShown(true);
        h.infoHint->SetShown(false);
    }
}

}  // namespace app
