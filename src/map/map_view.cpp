/*
 * Builds the objects of the map scene once and hands back a view of pointers to the parts that
 * change later: boxes, portraits, bars, panels and buttons. Separate builders hang their part of
 * the screen under the root and note its pointers in the view, and BuildMapView sets their order,
 * where a later sibling lies above an earlier one. Panels are built hidden and are shown by the
 * controllers. The inventory is laid out again after each filling by PlaceInventory, and the
 * one-shot motions come from a shared set made on first use.
 */
#include "map/map_view.h"

#include <string>

#include "core/maps.h"
#include "core/wallet.h"
#include "engine/layout.h"
#include "map/board_layout.h"
#include "ui/icons.h"
#include "ui/theme.h"

namespace map {

using base::Text;
using engine::Channel;
using engine::Object;
using engine::Rect;

namespace {

// Where the parts of the screen lie on the canvas.
constexpr Rect kBoard{0, 130, 1920, 760};
// The board ends at 130 + 760 = 890. The party's strip starts 10 above this value, at 886, and so
// covers the board's last 4 units, while the cards, 14 further down, start at 900, clear of it.
constexpr float kPartyTop = 896;

std::shared_ptr<const engine::AnimatorController> Once(std::string name, float length,
                                                       std::vector<engine::Track> tracks) {
    auto c = std::make_shared<engine::AnimatorController>();
    // A copy, because the name is moved into the state below and cannot be relied on after that.
    c->name = name;
    c->states.push_back(
        {.name = std::move(name), .clip = {.length = length, .loop = false, .tracks = std::move(tracks)}});
    return c;
}

// An empty target drives the object that holds the animator; a name picks a child of it, as the
// tracks for "Sprung" do.
engine::Track Keys(Channel channel, std::vector<engine::Key> keys, std::string target = "") {
    return {.target = std::move(target), .channel = channel, .keys = std::move(keys)};
}

Object& Picture(Object& parent, std::string name, Rect r, std::string sprite, engine::Color c = engine::kWhite) {
    Object& o = parent.Add(std::move(name), r);
    o.AddComponent<engine::Image>(std::move(sprite), c);
    return o;
}

/// A full-screen dimmer that takes the presses meant for what lies below it.
Object& Shade(Object& parent, std::string name) {
    Object& o = parent.Add(std::move(name), {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    o.AddComponent<engine::Image>("", ui::palette::kDim);
    o.AddComponent<engine::Cover>();
    return o;
}

/// A button whose caption wraps over two lines, for the events' long options.
Object& OptionButton(Object& parent, std::string name, Rect r) {
    Object& o = parent.Add(std::move(name), r);
    o.AddComponent<engine::Image>("ui/button_plum").slice = 34;
    // Below the button's top highlight, so that a second line does not run over it.
    Object& text = o.Add("Caption", {96, 22, r.w - 192, r.h - 34});
    auto& l = text.AddComponent<engine::Label>(Text{}, 32, "semibold");
    l.minSize = 26;
    l.color = ui::palette::kCream;
    o.AddComponent<engine::Button>();
    // Over a greyed option: it takes the press, so that the option cannot be chosen.
    Object& grey = o.Add("Grey", {0, 0, r.w, r.h});
    grey.AddComponent<engine::Cover>();
    // The lock stays clear of the caption: on an option 1340 wide the caption ends at 1340 - 96 =
    // 1244 and the lock starts at 1340 - 84 = 1256.
    Picture(grey, "Lock", {r.w - 84, r.h / 2 - 34, 68, 68}, "icon/ui/lock").Get<engine::Image>()->keepAspect = true;
    grey.SetShown(false);
    return o;
}

// Trails and boxes go into one parent and use the layout's coordinates as they are. On a board
// that fits, the parent is the window itself; a long one gets a content object as large as the
// layout, which scrolls sideways, and only then is the scroll pointer set.
void BuildBoard(MapView& v, Object& root, const Graph& g) {
    const BoardLayout layout = LayOut(g, {kBoard.w, kBoard.h});
    Object& window = root.Add("Board", kBoard);
    window.clipChildren = true;
    v.board.root = &window;
    Object* content = &window;
    if (g.Long()) {
        Object& c = window.Add("Content", {0, 0, layout.size.x, layout.size.y});
        auto& scroll = window.AddComponent<engine::ScrollView>(true, false);
        scroll.content = &c;
        v.board.scroll = &scroll;
        content = &c;
    }
    Object& trails = content->Add("Trails", {0, 0, layout.size.x, layout.size.y});
    for (const BoardLayout::Trail& t : layout.trails) {
        Object& trail = trails.Add("Trail" + std::to_string(t.from) + "-" + std::to_string(t.to),
                                   {0, 0, layout.size.x, layout.size.y});
        for (const BoardLayout::Step& s : t.steps) {
            // The layout gives a step's middle, and the rectangle wants its corner, half of 26 by
            // 13 away: a step at (100, 50) gets its corner at (87, 43.5).
            Object& step = Picture(trail, "Step", {s.at.x - 13, s.at.y - 6.5f, 26, 13}, "ui/step",
                                   t.side ? engine::Color::Hex(0xf0c66e) : ui::palette::kCream);
            step.rotation = s.degrees;
        }
    }
    // The glow under an open box breathes.
    auto breathe = std::make_shared<engine::AnimatorController>();
    // The first and last keys are equal, so the loop closes without a jump. The glows share this
    // one controller, and each has an animator of its own.
    breathe->states.push_back({.name = "open",
                               .clip = {.length = 1.6f,
                                        .loop = true,
                                        .tracks = {Keys(Channel::Scale, {{0, 0.86f}, {0.8f, 1.06f}, {1.6f, 0.86f}}),
                                                   Keys(Channel::Alpha, {{0, 0.55f}, {0.8f, 0.95f}, {1.6f, 0.55f}})}}});
    Object& boxes = content->Add("Boxes", {0, 0, layout.size.x, layout.size.y});
    for (int b = 0; b < g.boxes; ++b) {
        const engine::Vec2 at = layout.boxes[static_cast<std::size_t>(b)];
        const float size = kBoxSize;
        Object& box = boxes.Add("Box" + std::to_string(b), {at.x - size / 2, at.y - size / 2, size, size});
        BoxView bv;
        bv.object = &box;
        Object& glow = Picture(box, "Glow", {-34, -34, size + 68, size + 68}, "ui/glow", ui::palette::kGold);
        glow.AddComponent<engine::Animator>(breathe);
        glow.SetShown(false);
        bv.glow = &glow;
        Object& face = Picture(box, "Face", {0, 0, size, size}, ui::BoxIcon(ui::BoxMark::Closed));
        bv.image = face.Get<engine::Image>();
        // The trap that springs from the box: unseen until the sprung animation shows it.
        Object& sprung = Picture(face, "Sprung", {-size * 0.25f, -size * 0.25f, size * 1.5f, size * 1.5f},
                                 ui::BoxIcon(ui::BoxMark::Trap));
        sprung.tint.a = 0;
        bv.button = &box.AddComponent<engine::Button>();
        // The button dims the box while it is closed and presses it in; the box's own motions
        // play on its face, so that neither undoes the other.
        bv.animator = &face.AddComponent<engine::Animator>();
        bv.sound = &box.AddComponent<engine::AudioSource>();
        // Boxes are pushed in the order of their numbers, so the index in the view is the box
        // number of the graph.
        v.board.boxes.push_back(bv);
    }
}

void BuildParty(MapView& v, Object& root) {
    Object& party =
        root.Add("Party", {0, kPartyTop - 10, engine::kCanvasWidth, engine::kCanvasHeight - kPartyTop + 10});
    party.AddComponent<engine::Image>("", ui::palette::kPlumDeep.WithAlpha(0.86f));
    std::vector<Object*> cards;
    for (int slot = 0; slot < 4; ++slot) {
        Object& card = ui::Panel(party, "Slot" + std::to_string(slot), {0, 14, 440, 160});
        cards.push_back(&card);
        PartySlotView s;
        s.card = &card;
        Object& frame = Picture(card, "Frame", {16, 10, 140, 140}, "ui/slot");
        Object& portrait = Picture(frame, "Portrait", {6, 6, 128, 128}, "");
        portrait.Get<engine::Image>()->keepAspect = true;
        s.portrait = portrait.Get<engine::Image>();
        // On the frame and not on the card, so that a shake carries the portrait along and leaves
        // the bar and its number still.
        s.animator = &frame.AddComponent<engine::Animator>();
        ui::Bar bar = ui::MakeBar(card, "Hp", {176, 52, 240, 56}, "ui/bar_back");
        s.bar = &bar.fill;
        s.hp = &bar.label;
        // What a trap or an event took or gave, rising over the portrait as it flashes; unseen until
        // then. It stays within the card, clear of the board's boxes above and of the new number.
        Object& change = card.Add("Change", {16, 44, 140, 80});
        s.change = &ui::Caption(change, "Text", {0, 0, 140, 80}, {}, 60, "bold", ui::palette::kStr);
        s.change->outline = 5;
        s.change->wrap = false;
        change.tint.a = 0;
        s.changeAnimator = &change.AddComponent<engine::Animator>();
        v.party[static_cast<std::size_t>(slot)] = s;
    }
    engine::PlaceRow(cards, {0, 14, engine::kCanvasWidth, 160}, 24);
}

void BuildHud(MapView& v, Object& root, const core::GameState& state) {
    Object& hud = root.Add("Hud", {0, 0, engine::kCanvasWidth, 130});
    v.runAwayButton = &ui::TextButton(hud, "RunAway", {30, 18, 300, 104}, {"Run away", "Huir"}, ui::Tone::Red).object();
    v.inventoryButton =
        &ui::TextButton(hud, "Inventory", {1590, 18, 300, 104}, {"Inventory", "Inventario"}, ui::Tone::Plum).object();
    const std::string map = std::to_string(state.dataBase.mapID);
    Text title{"Map " + map, "Mapa " + map};
    // A difficulty that does not parse leaves the title at the map's number alone, such as Map 3.
    if (const auto d = core::ParseDifficulty(state.dataBase.difficulty)) {
        const Text name = core::DifficultyName(*d);
        title = {title.english + " · " + name.english, title.spanish + " · " + name.spanish};
    }
    ui::TitlePlate(hud, "Title", {660, 18, 600, 104}, title);
}

void BuildFight(MapView& v, Object& root) {
    v.fight = &Shade(root, "Fight");
    v.fight->SetShown(false);
    Object& banner = root.Add("FightBanner", {610, 400, 700, 220});
    ui::Panel(banner, "Plate", {0, 0, 700, 220});
    Picture(banner, "Swords", {50, 46, 128, 128}, ui::BoxIcon(ui::BoxMark::Fight));
    ui::Caption(banner, "Caption", {210, 40, 450, 140}, {"To battle!", "¡A la batalla!"}, 64, "title",
                ui::palette::kGold);
    banner.SetShown(false);
    v.fightBanner = &banner;
}

void BuildEvent(MapView& v, Object& root) {
    EventView& e = v.event;
    Object& panel = root.Add("Event", {240, 120, 1440, 860});
    panel.AddComponent<engine::Image>("ui/panel").slice = 44;
    e.panel = &panel;
    e.animator = &panel.AddComponent<engine::Animator>();
    Object& heading = panel.Add("Heading", {370, -40, 700, 110});
    e.title = &ui::TitlePlate(heading, "Plate", {0, 0, 700, 110}, {});
    Object& picture = Picture(panel, "Picture", {50, 100, 560, 315}, "");
    e.picture = picture.Get<engine::Image>();
    e.picture->keepAspect = true;
    Object& text = panel.Add("Text", {650, 96, 740, 330});
    e.text = &text.AddComponent<engine::Label>(Text{}, 32);
    e.text->minSize = 26;
    e.text->color = ui::palette::kCream;
    e.text->horizontal = engine::Align::Start;
    // The contents are listed apart from the panel so that they can stay hidden while the empty
    // panel fades in. Whatever is added to the panel must join the list, or it shows with the
    // panel at once; the options join in the loop below.
    e.contents = {&heading, &picture, &text};
    for (int k = 0; k < 3; ++k) {
        Object& o =
            OptionButton(panel, "Option" + std::to_string(k), {50, 446 + 130.f * static_cast<float>(k), 1340, 122});
        const auto i = static_cast<std::size_t>(k);
        e.options[i] = &o;
        e.buttons[i] = o.Get<engine::Button>();
        e.buttonImages[i] = o.Get<engine::Image>();
        // These lookups rely on the child names given in OptionButton; a name changed there must
        // change here.
        e.labels[i] = o.Find("Caption")->Get<engine::Label>();
        e.greyed[i] = o.Find("Grey");
        e.contents.push_back(&o);
    }
    for (Object* c : e.contents) c->SetShown(false);
    panel.SetShown(false);
}

void BuildFound(MapView& v, Object& root) {
    FoundView& f = v.found;
    Object& panel = root.Add("Found", {560, 200, 800, 660});
    panel.AddComponent<engine::Image>("ui/panel").slice = 44;
    // Besides being hidden, the panel starts transparent: showing it is not enough, its alpha must
    // be raised too, as the fade-in clip does from 0 to 1.
    panel.tint.a = 0;
    f.panel = &panel;
    f.animator = &panel.AddComponent<engine::Animator>();
    Object& heading = panel.Add("Heading", {150, -40, 500, 110});
    ui::TitlePlate(heading, "Plate", {0, 0, 500, 110}, {"You found", "Has encontrado"});
    Object& frame = Picture(panel, "Frame", {300, 100, 200, 200}, "ui/slot");
    Object& picture = Picture(frame, "Picture", {20, 20, 160, 160}, "");
    picture.Get<engine::Image>()->keepAspect = true;
    f.picture = picture.Get<engine::Image>();
    f.name = &ui::Caption(panel, "Name", {60, 318, 680, 70}, {}, 44, "title", ui::palette::kGold);
    f.description = &ui::Caption(panel, "Description", {60, 396, 680, 110}, {}, 32);
    f.close = &ui::TextButton(panel, "Continue", {240, 530, 320, 100}, {"Continue", "Continuar"}, ui::Tone::Green);
    f.contents = {&heading, &frame, &f.name->object(), &f.description->object(), &f.close->object()};
    for (Object* c : f.contents) c->SetShown(false);
    panel.SetShown(false);
}

void BuildRunAway(MapView& v, Object& root) {
    Object& o = root.Add("RunAwayPanel", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    Shade(o, "Dim");
    Object& panel = ui::Panel(o, "Box", {510, 300, 900, 480});
    ui::TitlePlate(o, "Heading", {760, 250, 400, 110}, {"Run away?", "¿Huir?"});
    ui::Caption(panel, "Text", {70, 90, 760, 200},
                {"You leave the map. The gold and the experience of this run are lost; what you found stays.",
                 "Abandonas el mapa. Se pierden el oro y la experiencia de esta partida; lo encontrado se queda."},
                34);
    v.runAwayYes = &ui::TextButton(panel, "Yes", {70, 330, 360, 110}, {"Run away", "Huir"}, ui::Tone::Red);
    v.runAwayNo = &ui::TextButton(panel, "No", {470, 330, 360, 110}, {"Stay", "Quedarse"}, ui::Tone::Green);
    o.SetShown(false);
    v.runAway = &o;
}

void BuildInventory(MapView& v, Object& root) {
    InventoryView& inv = v.inventory;
    Object& o = root.Add("InventoryPanel", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    Shade(o, "Dim");
    Object& panel = ui::Panel(o, "Box", {160, 140, 1600, 860});
    ui::TitlePlate(o, "Heading", {660, 90, 600, 110}, {"Inventory", "Inventario"});
    // MapSelector looks this button up by the name Close from the inventory's panel object, so the
    // name must stay.
    ui::IconButton(o, "Close", {1660, 100, 120, 120}, "icon/ui/close", {}, true);
    Object& purse = panel.Add("Purse", {60, 80, 600, 100});
    inv.currency = Picture(purse, "Icon", {0, 0, 100, 100}, ui::CurrencyGlyph(core::kGold)).Get<engine::Image>();
    inv.currency->keepAspect = true;
    inv.purse = &ui::Caption(purse, "Amount", {120, 0, 480, 100}, Text::Same("0"), 48, "bold", ui::palette::kGold,
                             engine::Align::Start);
    // Three lists in a dragged well: treasures, training items, medals.
    Object& well = ui::Well(panel, "Lists", {60, 200, 1480, 600});
    well.clipChildren = true;
    // The height of 1100 is provisional; PlaceInventory sets the real one from the slots that are
    // shown.
    Object& lists = well.Add("Content", {0, 0, 1480, 1100});
    auto& scroll = well.AddComponent<engine::ScrollView>(false, true);
    scroll.content = &lists;
    // Builds one list with its heading. The slots parameter is generic, so the lists may differ in
    // length; heights are left at 0 for PlaceInventory to set.
    auto section = [&](std::size_t k, const char* name, Text heading, auto& slots) {
        inv.headings[k] = &ui::Caption(lists, std::string(name) + "Heading", {30, 0, 1400, 50}, std::move(heading), 34,
                                       "semibold", ui::palette::kMuted, engine::Align::Start)
                               .object();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            Object& cell = lists.Add(std::string(name) + std::to_string(i), {0, 0, 160, 160});
            Object& frame = Picture(cell, "Frame", {24, 0, 112, 112}, "ui/slot");
            Object& pic = Picture(frame, "Picture", {8, 8, 96, 96}, "");
            pic.Get<engine::Image>()->keepAspect = true;
            auto& count = ui::Caption(cell, "Count", {0, 112, 160, 44}, Text::Same(""), 32, "bold");
            auto& press = cell.AddComponent<engine::Button>();
            cell.SetShown(false);
            slots[i] = {&cell, pic.Get<engine::Image>(), &count, &press};
        }
    };
    // The section number is the heading's index and must pair with the same list in
    // PlaceInventory.
    section(0, "Treasure", {"Treasures", "Tesoros"}, inv.trash);
    section(1, "Training", {"Training items", "Objetos de entrenamiento"}, inv.exp);
    section(2, "Medal", {"Medals", "Medallas"}, inv.medals);
    inv.lists = &lists;
    inv.empty = &ui::Caption(well, "Empty", {0, 240, 1480, 100}, {"Nothing found yet.", "Aún no has encontrado nada."},
                             36, "text", ui::palette::kMuted);
    // Made last, so that it lies over the lists. MapSelector dereferences it when a slot is
    // filled, so it must exist before the inventory first opens.
    inv.card.emplace(ui::MakeItemCard(o, "Card"));
    o.SetShown(false);
    inv.panel = &o;
}

}  // namespace

// Stacks the lists that have something to show, with y running down as the next free place. Nine
// treasures fill two rows of 8 columns: heading at 20, grid at 80, two rows of 160 with a gap of
// 10 make 330, so the next heading lands at 80 + 330 + 24 = 434. It must run after the slots have
// been shown, since hidden ones get no place.
void PlaceInventory(const InventoryView& v) {
    float y = 20;
    auto place = [&](engine::Object* heading, auto& slots) {
        std::vector<Object*> shown;
        for (const InventoryView::Slot& slot : slots)
            if (slot.object->Shown()) shown.push_back(slot.object);
        heading->SetShown(!shown.empty());
        // Leaves y alone, so the next list takes the place of an empty one without a gap.
        if (shown.empty()) return;
        heading->rect.y = y;
        y += 60;
        constexpr engine::Vec2 kCell{160, 160};
        constexpr engine::Vec2 kGap{16, 10};
        engine::PlaceGrid(shown, {30, y, 1420, 0}, 8, kCell, kGap);
        y += engine::GridSize(static_cast<int>(shown.size()), 8, kCell, kGap).y + 24;
    };
    place(v.headings[0], v.trash);
    place(v.headings[1], v.exp);
    place(v.headings[2], v.medals);
    v.lists->rect.h = y;
    // Back to the top, or a shorter list could open scrolled past its end.
    v.lists->rect.y = 0;
}

// The set is built at the first call and lives until the program ends. Animators share its
// controllers through pointers to const, so playing one cannot change it for another.
const MapAnimations& Animations() {
    static const MapAnimations kAnimations = [] {
        MapAnimations a;
        // The box shakes and reddens while the trap leaps out of it, hangs, and fades.
        a.sprung = Once(
            "sprung", 1.6f,
            {Keys(Channel::OffsetX,
                  {{0, 0}, {0.08f, -12}, {0.16f, 12}, {0.24f, -10}, {0.32f, 10}, {0.4f, -6}, {0.48f, 6}, {0.56f, 0}}),
             Keys(Channel::Green, {{0, 1}, {0.1f, 0.35f}, {0.9f, 0.35f}, {1.4f, 1}}),
             Keys(Channel::Blue, {{0, 1}, {0.1f, 0.35f}, {0.9f, 0.35f}, {1.4f, 1}}),
             Keys(Channel::Alpha, {{0, 0}, {0.08f, 1}, {1.1f, 1}, {1.6f, 0}}, "Sprung"),
             Keys(Channel::Scale, {{0, 0.4f}, {0.18f, 1.3f}, {0.4f, 1}}, "Sprung"),
             Keys(Channel::OffsetY, {{0, 0}, {0.18f, -40}, {0.4f, -28}, {1.6f, -36}}, "Sprung")});
        // Leaving the opening scale aside, the number stays on its card: built at 44 and 80 high,
        // it starts 24 lower, ending at 148 of the card's 160, and finishes 30 higher, at 14.
        a.change = Once(
            "change", 1.8f,
            {Keys(Channel::Alpha, {{0, 0}, {0.1f, 1}, {1.3f, 1}, {1.8f, 0}}),
             Keys(Channel::OffsetY, {{0, 24}, {0.2f, 0}, {1.8f, -30}}), Keys(Channel::Scale, {{0, 1.4f}, {0.2f, 1}})});
        a.opened = Once("opened", 0.4f, {Keys(Channel::Scale, {{0, 1}, {0.12f, 1.22f}, {0.4f, 1}})});
        // Green and blue drop, which leaves red; the healed clip lowers red and blue instead,
        // which leaves green. Both clips end back at 1, so the usual colours return.
        a.hurt = Once("hurt", 0.5f,
                      {Keys(Channel::OffsetX, {{0, 0}, {0.08f, -10}, {0.16f, 10}, {0.24f, -6}, {0.32f, 0}}),
                       Keys(Channel::Green, {{0, 1}, {0.08f, 0.3f}, {0.5f, 1}}),
                       Keys(Channel::Blue, {{0, 1}, {0.08f, 0.3f}, {0.5f, 1}})});
        a.healed = Once("healed", 0.6f,
                        {Keys(Channel::Scale, {{0, 1}, {0.2f, 1.08f}, {0.6f, 1}}),
                         Keys(Channel::Red, {{0, 1}, {0.15f, 0.45f}, {0.6f, 1}}),
                         Keys(Channel::Blue, {{0, 1}, {0.15f, 0.55f}, {0.6f, 1}})});
        a.fadeIn = Once("fade in", 0.3f, {Keys(Channel::Alpha, {{0, 0}, {0.3f, 1}})});
        return a;
    }();
    return kAnimations;
}

MapView BuildMapView(Object& root, const core::GameState& state, const Graph& graph) {
    MapView v;
    BuildBoard(v, root, graph);
    BuildParty(v, root);
    BuildHud(v, root, state);
    BuildFight(v, root);
    // Shared by the event and the found panel, so it is built before them; built later it would
    // lie over them and take their presses. The run-away and inventory panels bring their own
    // dimmer.
    v.shade = &Shade(root, "PanelShade");
    v.shadeAnimator = &v.shade->AddComponent<engine::Animator>();
    v.shade->SetShown(false);
    BuildEvent(v, root);
    BuildFound(v, root);
    BuildRunAway(v, root);
    BuildInventory(v, root);
    // The pointers refer to objects in the tree under root, so the view must not be used after its
    // scene is gone.
    return v;
}

}  // namespace map
