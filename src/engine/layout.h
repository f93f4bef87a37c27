#pragma once

#include <span>

#include "engine/object.h"
#include "engine/widgets.h"

namespace engine {

/// Placement of objects in rows, columns and grids, so screens need few raw coordinates.
/// Each keeps the items' sizes and sets their positions within `area`.

/// Side by side, `gap` apart, the row as a whole aligned in the area; centred across.
void PlaceRow(std::span<Object* const> items, const Rect& area, float gap, Align align = Align::Center);
/// Side by side from `x`, each text as wide as it is written and each other item as its box,
/// `gap` apart: words of one line kept in separate labels, such as a caption and its number.
/// Hidden items take no room.
void FlowRow(std::span<Object* const> items, float x, float gap);
/// One above another, `gap` apart; centred across.
void PlaceColumn(std::span<Object* const> items, const Rect& area, float gap, Align align = Align::Center);
/// Row by row, `columns` to a row, each item in a cell of `cell` size, from the area's top-left.
void PlaceGrid(std::span<Object* const> items, const Rect& area, int columns, Vec2 cell, Vec2 gap);
/// A rectangle of the given size centred in another.
Rect CenteredIn(const Rect& area, float w, float h);
/// The size a grid of `count` cells needs.
Vec2 GridSize(int count, int columns, Vec2 cell, Vec2 gap);

}  // namespace engine
