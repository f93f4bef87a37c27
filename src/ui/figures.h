#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/object.h"
#include "ui/side.h"

/// The fighters' figures: every hero and enemy is put together from parts and a palette, baked as
/// a few layers, and moved by one set of motions. Heroes face right, enemies face left.
namespace ui {

/// The Halloween maps dress the goblins up: the small ones as pumpkin-heads, the giant ones as
/// witches. They have enemy-side ids of their own, past the enemy catalogue.
inline constexpr int kPumpkinFigure = 101;
inline constexpr int kWitchFigure = 102;

/// A fighter's figure under `parent`, feet at the bottom centre of `r`, facing the middle,
/// with an Animator whose booleans "attack", "spell" and "hurt" play those motions over idle.
/// `r` is as tall as a grown human: giants and bears stand taller and wider than it.
/// An id with no figure gives an empty object that draws nothing.
engine::Object& MakeFigure(engine::Object& parent, std::string name, engine::Rect r, Side side, int id);
/// About how wide a figure is drawn, in grown humans' heights: beasts are long, giants broad.
float FigureWidth(Side side, int id);
/// The room a figure takes up about its feet, in heights of the box that MakeFigure is given.
struct FigureRoom {
    static constexpr std::size_t kBands = 10;
    /// The bands are this tall, from the feet up.
    static constexpr float kBand = 1.f / 6;
    /// How far it reaches behind its feet in each band: wings, capes, tails and weapons held back
    /// reach further at some heights than at others.
    std::array<float, kBands> back{};
    /// How far it reaches in front of its feet at any height, and how high it stands.
    float front = 0;
    float top = 0;
    /// Its face: x toward the front from the feet, y up from them.
    engine::Rect face;
};
/// Nothing for an id with no figure.
std::optional<FigureRoom> RoomOf(Side side, int id);
/// Where a made figure's face lies on the canvas.
std::optional<engine::Rect> FaceOnCanvas(const engine::Object& figure);
/// Swaps in the death motion: the figure sinks and fades to invisible, and stays so.
void PlayDeath(engine::Object& figure);

enum class Aura { Ascension, Summon };
/// An aura behind a figure (or any object), looping until removed.
engine::Object& MakeAura(engine::Object& around, Aura aura);
/// Makes an aura smaller about its centre, where needed, so that its glow stays within `bounds`,
/// given in the space of the aura's parent, also as it breathes and turns.
void KeepAuraWithin(engine::Object& aura, engine::Rect bounds);

/// The portrait sprite name of a hero or enemy.
std::string Portrait(Side side, int id);

}  // namespace ui
