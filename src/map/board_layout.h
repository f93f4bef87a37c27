#pragma once

#include <vector>

#include "engine/geometry.h"
#include "map/board.h"

namespace map {

/// Where a board's boxes and the trail between them lie, worked out from its graph, so that the
/// board reads as a journey: the main path winds from the start to the boss, and every side path
/// leaves it at its fork along a lane beside it and comes back where it rejoins. Short layouts fit
/// the view, in one row or in two joined by a bend; long ones run on to the right.
struct BoardLayout {
    /// The board's content, as large as the view or wider.
    engine::Vec2 size;
    /// The centre of each box, by number.
    std::vector<engine::Vec2> boxes;
    /// One footprint of the trail, turned along it.
    struct Step {
        engine::Vec2 at;
        float degrees = 0;
    };
    /// The trail between two boxes that a step joins.
    struct Trail {
        int from = 0;
        int to = 0;
        bool side = false;  // part of a side path
        std::vector<Step> steps;
    };
    std::vector<Trail> trails;
};

/// Boxes are drawn this large, which is also their touch target.
inline constexpr float kBoxSize = 104;

BoardLayout LayOut(const Graph& g, engine::Vec2 view);

}  // namespace map
