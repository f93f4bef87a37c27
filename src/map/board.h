#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/map_run.h"
#include "core/maps.h"

namespace base {
class Random;
}

namespace map {

/// A side path: boxes `first` to `last` leave the main path at box `fork` and rejoin the board
/// at box `rejoin`, on the main path or on another side path. `lane` says where the board draws
/// them: 1 is the first lane to the left of the way the party walks, -1 the first to its right.
struct SidePath {
    int fork = 0;
    int first = 0;
    int last = 0;
    int rejoin = 0;
    int lane = 1;
    [[nodiscard]] constexpr bool Holds(int box) const { return box >= first && box <= last; }
};

/// A level layout in one version: numbered boxes from the start box 0, a boss box, and side
/// paths. The main path is every box on no side path, in order, and ends at the boss box.
struct Graph {
    int layout = 0;  // 1 to 10, "LevelS01" to "LevelM05"
    bool ruins = false;
    int boxes = 0;
    int boss = 0;
    std::array<SidePath, 4> sides{};
    int sideCount = 0;

    [[nodiscard]] std::string_view Name() const;
    [[nodiscard]] bool Long() const { return layout >= 6; }
    [[nodiscard]] int Last() const { return boxes - 1; }
    /// The side path a box is on, or none for a box of the main path.
    [[nodiscard]] const SidePath* SideOf(int box) const;
    [[nodiscard]] std::vector<int> MainPath() const;

    // The stepping's words for the boxes that open others.
    /// A main-path box whose next main-path box lies past a side path; opens only that box.
    [[nodiscard]] std::optional<int> Skip(int box) const;
    /// The last box of a side path; opens only the box where it rejoins.
    [[nodiscard]] const SidePath* BranchEnd(int box) const;
    /// The boxes that open once the party stands on `box`.
    [[nodiscard]] std::vector<int> Successors(int box) const;
    /// The fork or skip box that opens `box` besides its own next box, if one does.
    [[nodiscard]] std::optional<int> Opener(int box) const;
};

/// The graph of a layout 1 to 10 in the mountain or ruins version; six layouts have one graph
/// for both. None for a layout the scene does not have.
const Graph* FindGraph(int layout, bool ruins);
/// The graph a map is walked on.
const Graph* GraphOf(int map);
/// Every graph, each version once.
std::vector<const Graph*> AllGraphs();

/// The box that the party's step from `from` onto `to` leaves looking walked, if any. `from` is
/// -1 before the first step and `to` itself on the step that a scene start repeats.
std::vector<int> ClearedBy(const Graph& g, int from, int to);

/// A new board's contents: the map's counts of fights, items, traps and mystery boxes, placed in
/// that order, each on a box drawn from 1 to the box count minus 3 until it finds an empty one
/// that is not the boss box. A board with no such box left places nothing more.
std::vector<core::BoxCode> PlaceBoxes(const Graph& g, const core::BoxCounts& counts, base::Random& random);

}  // namespace map
