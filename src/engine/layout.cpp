/*
 * Works out positions from the sizes the items already have and writes them straight into each
 * `rect`. Rows and columns total their items first, ask `Start` for the leading offset, then step
 * along by size and gap. Nothing is remembered between calls, so a layout must be run again after
 * a size, a text or the set of items changes.
 */
#include "engine/layout.h"

#include <algorithm>

namespace engine {

namespace {

// Items longer than the space give a negative offset: 140 used of 100, centred, starts at -20 and
// overhangs both ends equally.
float Start(Align align, float space, float used) {
    switch (align) {
    case Align::Start: return 0;
    case Align::Center: return (space - used) / 2;
    case Align::End: return space - used;
    }
    return 0;
}

}  // namespace

void PlaceRow(std::span<Object* const> items, const Rect& area, float gap, Align align) {
    float used = 0;
    for (const Object* o : items) used += o->rect.w;
    // The count is unsigned, so the `max` keeps an empty list from wrapping round to a huge number
    // of gaps. Hidden items are counted here, unlike in `FlowRow`.
    used += gap * static_cast<float>(std::max<std::size_t>(items.size(), 1) - 1);
    float x = area.x + Start(align, area.w, used);
    for (Object* o : items) {
        o->rect.x = x;
        o->rect.y = area.y + (area.h - o->rect.h) / 2;
        x += o->rect.w + gap;
    }
}

void FlowRow(std::span<Object* const> items, float x, float gap) {
    for (Object* o : items) {
        // A hidden item keeps its old x. Vertical positions are left to the caller for all items.
        if (!o->Shown()) continue;
        o->rect.x = x;
        const Label* label = o->Get<Label>();
        x += (label != nullptr ? label->Width() : o->rect.w) + gap;
    }
}

void PlaceColumn(std::span<Object* const> items, const Rect& area, float gap, Align align) {
    float used = 0;
    for (const Object* o : items) used += o->rect.h;
    used += gap * static_cast<float>(std::max<std::size_t>(items.size(), 1) - 1);
    float y = area.y + Start(align, area.h, used);
    for (Object* o : items) {
        o->rect.y = y;
        o->rect.x = area.x + (area.w - o->rect.w) / 2;
        y += o->rect.h + gap;
    }
}

void PlaceGrid(std::span<Object* const> items, const Rect& area, int columns, Vec2 cell, Vec2 gap) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // `columns` must be at least 1. With 3 columns, item 7 falls in column 1 of row 2, both
        // counted from 0.
        const auto col = static_cast<float>(static_cast<int>(i) % columns);
        const auto row = static_cast<float>(static_cast<int>(i) / columns);
        Object* o = items[i];
        o->rect.x = area.x + col * (cell.x + gap.x) + (cell.x - o->rect.w) / 2;
        o->rect.y = area.y + row * (cell.y + gap.y) + (cell.y - o->rect.h) / 2;
    }
}

Rect CenteredIn(const Rect& area, float w, float h) {
    return {area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h};
}

Vec2 GridSize(int count, int columns, Vec2 cell, Vec2 gap) {
    // Rounds up, so 7 cells in 3 columns need 3 rows. Fewer cells than columns take only their own
    // width, and a count of 0 gives a size of zero.
    const int rows = (count + columns - 1) / columns;
    const int cols = std::min(count, columns);
    return {static_cast<float>(cols) * cell.x + static_cast<float>(std::max(cols - 1, 0)) * gap.x,
            static_cast<float>(rows) * cell.y + static_cast<float>(std::max(rows - 1, 0)) * gap.y};
}

}  // namespace engine
