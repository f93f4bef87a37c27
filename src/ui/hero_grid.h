#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/heroes.h"
#include "engine/object.h"
#include "engine/widgets.h"

namespace ui {

/// A hero as the grids show it: the portrait on its class colour, the level in a corner and the
/// stars of its tier along the foot. With no hero, an empty frame.
struct HeroTile {
    engine::Object& root;
    engine::Image& portrait;
    engine::Label& level;
    engine::Object& stars;
    void Set(const core::Ally* hero) const;
    /// Pales the hero, as one that cannot be chosen now.
    void Fade(bool faded) const;
};
HeroTile MakeHeroTile(engine::Object& parent, std::string name, engine::Rect r);

/// The hero inventory as a scrolled grid of tiles, one a cell. A tap on a tile reports its cell;
/// what the cell holds is the screen's to decide. The keeper, the party and the expeditions
/// each keep one.
class HeroGrid : public engine::Component {
public:
    /// The grid fills `r` under `parent` and scrolls down; `columns` tiles to a row.
    static HeroGrid& Make(engine::Object& parent, std::string name, engine::Rect r, int columns);

    /// Shows the heroes of `ids`, cell by cell; 0 leaves a cell empty.
    void Show(const core::GameState& state, const core::Inventory& ids);
    /// Draws the same heroes again in the same cells, as they stand now.
    void Refresh(const core::GameState& state) { Show(state, shown_); }
    /// The hero id the cell shows, 0 for none.
    [[nodiscard]] int At(int cell) const { return shown_[static_cast<std::size_t>(cell)]; }
    [[nodiscard]] const core::Inventory& Shown() const { return shown_; }
    [[nodiscard]] const HeroTile& Tile(int cell) const { return tiles_[static_cast<std::size_t>(cell)]; }
    [[nodiscard]] engine::ScrollView& scroll() const { return *scroll_; }

    /// Told the cell of every tap on a tile.
    std::function<void(int cell)> onTap;

private:
    std::vector<HeroTile> tiles_;
    core::Inventory shown_{};
    engine::ScrollView* scroll_ = nullptr;
};

/// The sort panel of a hero grid, built hidden: buttons "STR", "DEX", "RNG", "WIS" and "Tier" tell
/// `onSort` the order picked, and "Close" tells `onClose`.
class SortPanel : public engine::Component {
public:
    static SortPanel& Make(engine::Object& parent, std::string name, engine::Rect r);
    std::function<void(core::HeroSort)> onSort;
    std::function<void()> onClose;
};

}  // namespace ui
