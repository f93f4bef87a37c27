/*
 * Shows heroes as tiles in a scrolling grid, and offers a panel for choosing how to sort them.
 * HeroGrid::Make creates the cells once, each an empty tile with a button, and Show refills them
 * by position from an inventory. Taps and sort choices leave through the callbacks onTap, onSort
 * and onClose, which are looked up at the moment of the press and so may be set after Make.
 * Neither the grid nor the panel changes the game state itself.
 */
#include "ui/hero_grid.h"

#include "engine/layout.h"
#include "ui/figures.h"
#include "ui/icons.h"
#include "ui/theme.h"

namespace ui {

using base::Text;
using engine::Object;
using engine::Rect;

// A null hero or an Id of 0 or less empties the tile down to its frame. The tint is not touched,
// so a faded tile stays faded when its hero changes, until Fade(false).
void HeroTile::Set(const core::Ally* hero) const {
    const bool some = hero != nullptr && hero->Id > 0;
    portrait.sprite = some ? Portrait(Side::Hero, hero->Id) : "";
    portrait.object().SetShown(some);
    level.SetString(some ? std::to_string(hero->Level) : "");
    level.object().SetShown(some);
    stars.SetShown(some);
    if (!some) return;
    const auto& children = stars.children();
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetShown(static_cast<int>(i) < hero->Tier);
    // The stars that show stay centred along the foot.
    std::vector<Object*> lit;
    for (const auto& c : children)
        if (c->Shown()) lit.push_back(c.get());
    // The negative gap makes the stars overlap a little. On a tile 200 wide a star is 42, and five
    // would need 210; four overlaps of about 5 bring the row to about 190.
    engine::PlaceRow(lit, {0, 0, stars.rect.w, stars.rect.h}, -stars.rect.h * 0.12f);
}

void HeroTile::Fade(bool faded) const {
    // A quarter of the alpha; the tile's frame keeps its own, so the cell still reads as a cell.
    const std::uint8_t alpha = faded ? 64 : 255;
    for (engine::Object* o : {&portrait.object(), &level.object(), &stars}) o->tint.a = alpha;
}

HeroTile MakeHeroTile(Object& parent, std::string name, Rect r) {
    Object& root = parent.Add(std::move(name), r);
    root.AddComponent<engine::Image>("ui/slot").slice = 18;
    Object& face = root.Add("Portrait", {0, 0, r.w, r.h});
    engine::Image& portrait = face.AddComponent<engine::Image>();
    Object& lv = root.Add("Level", {r.w * 0.06f, r.h * 0.02f, r.w * 0.4f, r.h * 0.26f});
    engine::Label& level = lv.AddComponent<engine::Label>(Text{}, r.h * 0.2f, "bold");
    level.horizontal = engine::Align::Start;
    level.outline = 3;
    level.wrap = false;
    level.minSize = 16;
    const float star = r.w * 0.21f;  // five fit across
    // Only 0.72 of a star's height lies inside the tile, so the row hangs over the lower edge of
    // the frame.
    Object& stars = root.Add("Stars", {0, r.h - star * 0.72f, r.w, star});
    for (int i = 0; i < 5; ++i)
        stars.Add("Star" + std::to_string(i), {0, 0, star, star}).AddComponent<engine::Image>(StarIcon());
    HeroTile tile{root, portrait, level, stars};
    tile.Set(nullptr);
    return tile;
}

HeroGrid& HeroGrid::Make(Object& parent, std::string name, Rect r, int columns) {
    Object& view = parent.Add(std::move(name), r);
    view.clipChildren = true;
    auto& grid = view.AddComponent<HeroGrid>();
    auto& scroll = view.AddComponent<engine::ScrollView>(false, true);
    grid.scroll_ = &scroll;
    const float gap = 18;
    // One gap before each column and one after the last. A width of 618 with 5 columns leaves 618
    // - 108 = 510, so cells of 102; columns must be at least 1.
    const float cell = (r.w - gap * static_cast<float>(columns + 1)) / static_cast<float>(columns);
    const engine::Vec2 size = engine::GridSize(core::kInventoryCells, columns, {cell, cell}, {gap, gap});
    Object& content = view.Add("Cells", {0, 0, r.w, size.y + 2 * gap});
    scroll.content = &content;
    std::vector<Object*> cells;
    for (int k = 0; k < core::kInventoryCells; ++k) {
        HeroTile tile = MakeHeroTile(content, "Cell" + std::to_string(k), {0, 0, cell, cell});
        // Reports the cell's index, not a hero, so empty cells can be tapped too, and the owner
        // has to look up what lies there.
        tile.root.AddComponent<engine::Button>([&grid, k] {
            if (grid.onTap) grid.onTap(k);
        });
        cells.push_back(&tile.root);
        // The tile refers to its objects rather than owning them, so the stored copy still acts on
        // the same cell.
        grid.tiles_.push_back(tile);
    }
    engine::PlaceGrid(cells, {gap, gap, r.w - 2 * gap, size.y}, columns, {cell, cell}, {gap, gap});
    return grid;
}

void HeroGrid::Show(const core::GameState& state, const core::Inventory& ids) {
    shown_ = ids;
    // An id of 0 is an empty cell, and a null result from the lookup shows as one too, through
    // Set. The inventory needs an entry for every tile.
    for (std::size_t k = 0; k < tiles_.size(); ++k) tiles_[k].Set(ids[k] == 0 ? nullptr : state.Hero(ids[k]));
}

SortPanel& SortPanel::Make(Object& parent, std::string name, Rect r) {
    Object& root = Panel(parent, std::move(name), r);
    root.AddComponent<engine::Cover>();
    auto& panel = root.AddComponent<SortPanel>();
    Caption(root, "Heading", {40, 24, r.w - 80, 60}, Text{"Sort heroes", "Ordenar héroes"}, 36, "semibold",
            palette::kGold);
    // Makes one press handler per button: the sort order is copied into it, while the panel is
    // referred to, so that the current onSort is called.
    auto sortBy = [&panel](core::HeroSort s) {
        return [&panel, s] {
            if (panel.onSort) panel.onSort(s);
        };
    };
    const float size = 120;
    std::vector<Object*> buttons;
    for (core::HeroClass c : core::kClasses) {
        const std::string code(core::ClassCode(c));
        auto& b = IconButton(root, code, {0, 0, size, size}, ClassIcon(code),
                             sortBy({.order = core::HeroOrder::Class, .cls = c}));
        buttons.push_back(&b.object());
    }
    buttons.push_back(
        &IconButton(root, "Tier", {0, 0, size, size}, StarIcon(), sortBy({.order = core::HeroOrder::Tier})).object());
    // Has to come before the captions, which take their places from the buttons' rects.
    engine::PlaceRow(buttons, {0, 96, r.w, size}, 22);
    // What each button sorts by, under it.
    const std::array<Text, 5> captions = {Text::Same("STR"), Text::Same("DEX"), Text::Same("RNG"), Text::Same("WIS"),
                                          Text{"Stars", "Estrellas"}};
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        const Rect& b = buttons[k]->rect;
        // Captions match buttons by position, so kClasses must keep the order STR, DEX, RNG, WIS,
        // with Tier last.
        auto& c = Caption(root, buttons[k]->name() + "Caption", {b.x - 20, b.y + b.h + 2, b.w + 40, 40}, captions[k],
                          28, "semibold", palette::kMuted);
        c.wrap = false;
    }
    TextButton(root, "Close", {(r.w - 280) / 2, r.h - 130, 280, 100}, Text{"Close", "Cerrar"}, Tone::Plum, [&panel] {
        if (panel.onClose) panel.onClose();
    });
    // Starts hidden. The buttons only report and do not hide the panel, so showing and hiding it
    // is up to the owner.
    root.SetShown(false);
    return panel;
}

}  // namespace ui
