#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/records.h"
#include "engine/object.h"
#include "engine/widgets.h"

/// How the screens show a hero's spells: the icon on its class frame, a row of three, and the
/// reach of a spell as its range picture and four markers.
namespace ui {

/// The enemy places 0 to 3 that a spell's `RangeIndicators` marks: 0 to 3 one place, 4 to 6 two
/// neighbours from 0, 1 or 2, 7 and 8 three, 9 all four. Value 10 marks a spell that acts on
/// its caster: inside a combat the caster's own marker, 3 - `casterSide`, and outside one none.
/// Any other value marks nothing it knows of: none, so that a view leaves its markers.
std::optional<std::array<bool, 4>> RangeMarks(int indicators, std::optional<int> casterSide = std::nullopt);
/// The spell acts on its caster, and shows a sign in place of its markers.
bool ActsOnCaster(const core::Spell& spell);

/// A spell's reach: its range picture, the marker row under it, or the caster's sign.
struct RangeMarkers {
    engine::Object& root;
    engine::Image& picture;
    engine::Object& row;
    std::array<engine::Object*, 4> lit;
    engine::Object& self;
    /// `casterSide` only inside a combat.
    void Set(const core::Spell& spell, std::optional<int> casterSide = std::nullopt) const;
};
RangeMarkers MakeRangeMarkers(engine::Object& parent, std::string name, engine::Rect r);

/// The icon of one of a hero's spells on the frame of the hero's class.
struct SpellIconView {
    engine::Object& root;
    engine::Image& frame;
    engine::Image& icon;
    /// `slot` 0 to 2. A hero id outside the icon table leaves the icon as it was.
    void Set(const core::Character& hero, int slot) const;
};
SpellIconView MakeSpellIcon(engine::Object& parent, std::string name, engine::Rect r);

/// One spell as the hero sheet lists it: icon, level, name, description and reach.
struct SpellLine {
    engine::Object& root;
    SpellIconView icon;
    engine::Image& level;
    engine::Label& name;
    engine::Label& description;
    RangeMarkers range;
    void Set(const core::Character& hero, int slot, const core::Spell& spell) const;
};
SpellLine MakeSpellLine(engine::Object& parent, std::string name, engine::Rect r);

}  // namespace ui
