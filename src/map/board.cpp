/*
 * Holds the box graphs that map runs are walked on, and answers where a box leads, what opens it
 * and what a move clears. Boxes are numbered from 0; a side path is a run of consecutive numbers
 * that leaves the main path at its fork and comes back at its rejoin box. Numbers on the main path
 * can therefore jump, and the methods work such jumps out from the table on each call. PlaceBoxes
 * separately scatters fights, items, traps and mysteries over a graph.
 */
#include "map/board.h"

#include <algorithm>

#include "engine/services.h"

namespace map {

namespace {

constexpr std::array<std::string_view, 10> kNames = {"LevelS01", "LevelS02", "LevelS03", "LevelS04", "LevelS05",
                                                     "LevelM01", "LevelM02", "LevelM03", "LevelM04", "LevelM05"};

// The fourteen graphs: layout, ruins version, boxes, boss box, side paths {fork, first, last,
// rejoin, lane}. Layouts 1, 4, 6 and 7 have a ruins version of their own; the other six are
// walked the same way in both versions.
constexpr auto kGraphs = std::to_array<Graph>({
    {1, false, 15, 14, {{{2, 10, 13, 9, 1}}}, 1},
    {2, false, 25, 24, {{{2, 14, 17, 13, 1}, {2, 18, 23, 13, -1}}}, 2},
    {3, false, 27, 18, {{{2, 19, 24, 5, 1}, {5, 25, 26, 12, 1}}}, 2},
    {4, false, 18, 14, {{{9, 15, 17, 11, 1}}}, 1},
    {5, false, 24, 15, {{{2, 16, 21, 5, 1}, {5, 22, 23, 12, 1}}}, 2},
    {6, false, 25, 24, {{{8, 17, 23, 16, 1}}}, 1},
    {7, false, 37, 25, {{{5, 26, 36, 17, 1}}}, 1},
    {8, false, 48, 29, {{{5, 30, 38, 15, 1}, {5, 39, 44, 34, 2}, {22, 45, 47, 28, -1}}}, 3},
    {9, false, 42, 29, {{{3, 30, 38, 9, 1}, {19, 39, 41, 27, -1}}}, 2},
    {10, false, 41, 24, {{{2, 25, 27, 6, -1}, {9, 28, 30, 17, 1}, {9, 31, 37, 17, -1}, {19, 38, 40, 23, 1}}}, 4},
    {1, true, 23, 16, {{{6, 17, 22, 15, 1}}}, 1},
    {4, true, 27, 19, {{{5, 20, 25, 10, 1}, {13, 26, 26, 15, 1}}}, 2},
    {6, true, 47, 24, {{{3, 25, 30, 8, 1}, {28, 31, 31, 37, 2}, {3, 32, 43, 16, 3}, {19, 44, 46, 23, 1}}}, 4},
    {7, true, 43, 34, {{{5, 35, 39, 11, 1}, {22, 40, 42, 28, -1}}}, 2},
});

// Must agree with the ruins rows of kGraphs: a layout listed here without such a row is not found
// in ruins, and a row whose layout is not listed is never reached.
constexpr bool OwnRuins(int layout) { return layout == 1 || layout == 4 || layout == 6 || layout == 7; }

}  // namespace

// Layouts count from 1 and the names from 0, so layout 6 gives LevelM01; a layout outside 1 to 10
// gives an empty name.
std::string_view Graph::Name() const { return layout >= 1 && layout <= 10 ? kNames[layout - 1] : ""; }

const SidePath* Graph::SideOf(int box) const {
    for (int i = 0; i < sideCount; ++i)
        if (sides[i].Holds(box)) return &sides[i];
    return nullptr;
}

std::vector<int> Graph::MainPath() const {
    std::vector<int> path;
    for (int b = 0; b < boxes; ++b)
        if (SideOf(b) == nullptr) path.push_back(b);
    return path;
}

// Finds where the main path jumps over side path numbers. In the plain layout 1, boxes 10 to 13
// are a side path, so Skip(9) is 14, while Skip(8) is empty because 9 simply follows.
std::optional<int> Graph::Skip(int box) const {
    if (SideOf(box) != nullptr) return std::nullopt;
    const std::vector<int> path = MainPath();
    const auto it = std::ranges::find(path, box);
    if (it == path.end() || it + 1 == path.end() || *(it + 1) == box + 1) return std::nullopt;
    return *(it + 1);
}

const SidePath* Graph::BranchEnd(int box) const {
    for (int i = 0; i < sideCount; ++i)
        if (sides[i].last == box) return &sides[i];
    return nullptr;
}

std::vector<int> Graph::Successors(int box) const {
    // The end of a side path is tested first, as the next number may belong to another path: in
    // layout 2, box 17 goes to 13 and not to 18.
    if (const SidePath* end = BranchEnd(box)) return {end->rejoin};
    if (const auto skip = Skip(box)) return {*skip};
    // An ordinary box leads to the next number, and a fork also to the start of each of its side
    // paths. In the plain layout 1, box 2 leads to 3 and 10.
    std::vector<int> next;
    if (box + 1 < boxes) next.push_back(box + 1);
    for (int i = 0; i < sideCount; ++i)
        if (sides[i].fork == box) next.push_back(sides[i].first);
    return next;
}

// Gives the box before this one when that is not simply the number below. In the plain layout 1,
// Opener(10) is the fork 2, Opener(14) is 9, and Opener(5) is empty.
std::optional<int> Graph::Opener(int box) const {
    for (int i = 0; i < sideCount; ++i)
        if (sides[i].first == box) return sides[i].fork;
    for (int b = 0; b < boxes; ++b)
        if (Skip(b) == box) return b;
    return std::nullopt;
}

const Graph* FindGraph(int layout, bool ruins) {
    // A layout without its own ruins falls back to its plain row, so layout 2 gives the same graph
    // either way.
    const bool version = ruins && OwnRuins(layout);
    for (const Graph& g : kGraphs)
        if (g.layout == layout && g.ruins == version) return &g;
    return nullptr;
}

const Graph* GraphOf(int map) {
    const core::MapInfo* m = core::FindMap(map);
    return m != nullptr ? FindGraph(m->layout, m->ruins) : nullptr;
}

// The pointers lead into the constant table, so they stay valid for the whole program and are not
// to be freed.
std::vector<const Graph*> AllGraphs() {
    std::vector<const Graph*> all;
    all.reserve(kGraphs.size());
    for (const Graph& g : kGraphs) all.push_back(&g);
    return all;
}

// Lists the boxes a move leaves cleared; -1 as `from` means no box was left. In the plain layout
// 1, 4 to 5 clears 4, 2 to 10 clears the fork 2, and 13 to 9 clears 13.
std::vector<int> ClearedBy(const Graph& g, int from, int to) {
    std::vector<int> cleared;
    if (const auto opener = g.Opener(to)) {
        // Someone coming back from a side path did not walk over to - 1, so that box is left out
        // here and the end of the path is added below.
        cleared.push_back(*opener);
    } else if (to != 0 && from != -1 && g.BranchEnd(from) == nullptr) {
        cleared.push_back(to - 1);
    }
    if (const SidePath* end = g.BranchEnd(from); end != nullptr && end->rejoin == to && from != to)
        cleared.push_back(from);
    return cleared;
}

std::vector<core::BoxCode> PlaceBoxes(const Graph& g, const core::BoxCounts& counts, base::Random& random) {
    using core::BoxCode;
    std::vector<BoxCode> codes(static_cast<std::size_t>(g.boxes), BoxCode::Empty);
    // Draws run from 1 to boxes - 3. With 15 boxes that is 1 to 12, so box 0 and the last two stay
    // Empty.
    const int top = g.boxes - 2;  // the draw's exclusive bound
    // The boss box can lie inside the drawn range, as box 18 of 27 does in layout 3, so it is
    // ruled out by number.
    auto free = [&](int a) { return codes[static_cast<std::size_t>(a)] == BoxCode::Empty && a != g.boss; };
    auto anyFree = [&] {
        for (int a = 1; a < top; ++a)
            if (free(a)) return true;
        return false;
    };
    // The order decides who loses when room runs out: with 12 free boxes, 8 fights, 3 items and 2
    // traps leave the second trap and all mysteries unplaced.
    const std::array<std::pair<BoxCode, int>, 4> order = {{{BoxCode::Fight, counts.fights},
                                                           {BoxCode::Item, counts.items},
                                                           {BoxCode::Trap, counts.traps},
                                                           {BoxCode::Mystery, counts.mysteries}}};
    for (const auto& [code, count] : order) {
        for (int n = 0; n < count; ++n) {
            // Without this check, the redraw below would never end once the range is full.
            if (!anyFree()) return codes;
            int a = random.Range(1, top);
            while (!free(a)) a = random.Range(1, top);
            codes[static_cast<std::size_t>(a)] = code;
        }
    }
    return codes;
}

}  // namespace map
