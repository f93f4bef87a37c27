#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/game_state.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/widgets.h"
#include "map/board.h"
#include "ui/item_card.h"

namespace map {

/// The objects of the "Map" scene that its components write to, made by `BuildMapView`.

/// A box of the board: its look, its button, the glow that marks it open, the animator of its
/// face's sprung or opened look and the voice of its sounds.
struct BoxView {
    engine::Object* object = nullptr;
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
    engine::Object* glow = nullptr;
    engine::Animator* animator = nullptr;
    engine::AudioSource* sound = nullptr;
};

/// The board in its window; a long one scrolls sideways.
struct BoardView {
    engine::Object* root = nullptr;
    engine::ScrollView* scroll = nullptr;  // long layouts only
    std::vector<BoxView> boxes;
};

/// A party slot of the panel along the bottom.
struct PartySlotView {
    engine::Object* card = nullptr;  // paled while the slot holds no hero
    engine::Image* portrait = nullptr;
    engine::Image* bar = nullptr;  // fills with the hit points; its colour tells the class
    engine::Label* hp = nullptr;
    engine::Animator* animator = nullptr;  // the portrait's hurt and healed flashes
    /// The hit points lost or won, risen over the bar and gone.
    engine::Label* change = nullptr;
    engine::Animator* changeAnimator = nullptr;
};

/// The event panel: picture, title, text and three options, each with the overlay that greys it.
struct EventView {
    engine::Object* panel = nullptr;  // its fade-in's end shows the contents
    engine::Animator* animator = nullptr;
    std::vector<engine::Object*> contents;
    engine::Image* picture = nullptr;
    engine::Label* title = nullptr;
    engine::Label* text = nullptr;
    std::array<engine::Object*, 3> options{};
    std::array<engine::Button*, 3> buttons{};
    std::array<engine::Image*, 3> buttonImages{};
    std::array<engine::Label*, 3> labels{};
    std::array<engine::Object*, 3> greyed{};
};

/// The panel that shows what an item box gave.
struct FoundView {
    engine::Object* panel = nullptr;
    engine::Animator* animator = nullptr;
    std::vector<engine::Object*> contents;
    engine::Image* picture = nullptr;
    engine::Label* name = nullptr;
    engine::Label* description = nullptr;
    engine::Button* close = nullptr;
};

/// The run inventory: the purse and the lists of what the run has found.
struct InventoryView {
    engine::Object* panel = nullptr;
    engine::Image* currency = nullptr;
    engine::Label* purse = nullptr;
    struct Slot {
        engine::Object* object = nullptr;
        engine::Image* picture = nullptr;
        engine::Label* count = nullptr;
        engine::Button* button = nullptr;  // opens the item's card
    };
    std::array<Slot, 16> trash{};
    std::array<Slot, 24> exp{};
    std::array<Slot, 21> medals{};
    std::array<engine::Object*, 3> headings{};
    engine::Object* lists = nullptr;  // the dragged content under the three lists
    engine::Label* empty = nullptr;   // shown when the run has found nothing yet
    /// The card of a pressed item: its name and description.
    std::optional<ui::ItemCard> card;
};
/// Lays the inventory's lists out for the slots shown, each list under its heading.
void PlaceInventory(const InventoryView& v);

struct MapView {
    BoardView board;
    std::array<PartySlotView, 4> party{};
    EventView event;
    FoundView found;
    /// The dimmer behind either panel, and its animator.
    engine::Object* shade = nullptr;
    engine::Animator* shadeAnimator = nullptr;
    /// The overlay shown while a fight is due, in two parts.
    engine::Object* fight = nullptr;
    engine::Object* fightBanner = nullptr;
    engine::Object* runAwayButton = nullptr;
    engine::Object* inventoryButton = nullptr;
    engine::Object* runAway = nullptr;
    engine::Button* runAwayYes = nullptr;
    engine::Button* runAwayNo = nullptr;
    InventoryView inventory;
};

/// The animations that the board controller gives its animators.
struct MapAnimations {
    std::shared_ptr<const engine::AnimatorController> sprung;  // a trap springs on its box
    std::shared_ptr<const engine::AnimatorController> opened;  // an item or mystery box opens
    std::shared_ptr<const engine::AnimatorController> hurt;    // a portrait flashes red
    std::shared_ptr<const engine::AnimatorController> healed;  // a portrait flashes green
    std::shared_ptr<const engine::AnimatorController> fadeIn;  // a panel or its shade appears
    std::shared_ptr<const engine::AnimatorController> change;  // a party slot's hit points change
};
const MapAnimations& Animations();

/// Lays out the map scene for one board: backdrop, the board from its graph, the party along the
/// bottom, the run-away and inventory buttons, the fight overlay and the panels.
MapView BuildMapView(engine::Object& root, const core::GameState& state, const Graph& graph);

}  // namespace map
