#pragma once

#include <functional>
#include <string>

#include "base/text.h"
#include "core/records.h"
#include "engine/object.h"
#include "engine/widgets.h"

/// The look that every screen shares: plum panels with gold trim, cream text, class colours,
/// and the widgets built from them.
namespace ui {

using engine::Color;
using engine::Rect;

namespace palette {
inline constexpr Color kInk = Color::Hex(0x1d1424);
inline constexpr Color kPlum = Color::Hex(0x3b2d52);
inline constexpr Color kPlumDeep = Color::Hex(0x241a35);
inline constexpr Color kGold = Color::Hex(0xe9b949);
inline constexpr Color kCream = Color::Hex(0xf6ecd5);
inline constexpr Color kMuted = Color::Hex(0xb9aecb);
inline constexpr Color kStr = Color::Hex(0xd2483c);
inline constexpr Color kDex = Color::Hex(0x4aa657);
inline constexpr Color kRng = Color::Hex(0xe39a2d);
inline constexpr Color kWis = Color::Hex(0x5484e0);
inline constexpr Color kDim = Color::Hex(0x0d0812, 170);
}  // namespace palette

enum class Tone { Green, Gold, Red, Blue, Plum, Grey };

/// The word before a level, as every screen writes it.
inline const base::Text kLevelWord{"LvL", "Nvl"};
/// A level with its word before it: "LvL 12", "Nvl 12".
base::Text LevelCaption(int level);

/// A plum panel with a gold frame; children go inside it.
engine::Object& Panel(engine::Object& parent, std::string name, Rect r);
/// A darker well inside a panel, for grids and lists.
engine::Object& Well(engine::Object& parent, std::string name, Rect r);
/// A heading on a framed plate, as on top of a menu.
engine::Label& TitlePlate(engine::Object& parent, std::string name, Rect r, base::Text title);

/// Text in a box, cream unless told otherwise.
engine::Label& Caption(engine::Object& parent, std::string name, Rect r, base::Text text, float size = 32,
                       std::string face = "text", Color color = palette::kCream,
                       engine::Align align = engine::Align::Center);

/// A wide button with a caption.
engine::Button& TextButton(engine::Object& parent, std::string name, Rect r, base::Text caption, Tone tone,
                           std::function<void()> onClick = {});
/// A square framed button with a picture on it, like home and close.
engine::Button& IconButton(engine::Object& parent, std::string name, Rect r, std::string sprite,
                           std::function<void()> onClick = {}, bool red = false);

/// A picture on a coloured tile, framed.
engine::Image& IconTile(engine::Object& parent, std::string name, Rect r, std::string sprite);

/// A rounded bar that fills from the left, with its numbers written over it.
struct Bar {
    engine::Object& root;
    engine::Image& fill;
    engine::Label& label;
    void Set(float amount, const std::string& text) const;
};
Bar MakeBar(engine::Object& parent, std::string name, Rect r, std::string fillSprite = "ui/bar_green");

/// An amount beside its icon on a pill, like the gold in the header.
struct Counter {
    engine::Object& root;
    engine::Image& icon;
    engine::Label& value;
    void Set(long long amount) const;
};
Counter MakeCounter(engine::Object& parent, std::string name, Rect r, std::string icon);

/// Darkens everything below it and takes the presses meant for it.
engine::Cover& Dimmer(engine::Object& parent, std::string name);

/// The colour of a hero class, and the bar that its heroes' hit points fill.
Color ClassColor(core::HeroClass c);
std::string ClassBar(core::HeroClass c);

/// A row of five stars, each `size` across; ShowStars lights the first `tier`, `gap` apart.
engine::Object& StarRow(engine::Object& parent, std::string name, Rect r, float size);
void ShowStars(engine::Object& stars, int tier, float gap);

}  // namespace ui
