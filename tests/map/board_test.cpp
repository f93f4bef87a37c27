#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "core/maps.h"
#include "engine/services.h"
#include "map/board.h"
#include "map/board_layout.h"

namespace {

using map::Graph;

/// A layout version's words as the stepping knows them: which boxes fork, skip and end a branch,
/// and what each opens.
struct Words {
    const char* name;
    bool ruins;
    int boss;
    std::map<int, std::vector<int>> forks;
    std::map<int, int> skips;
    std::map<int, int> branchEnds;
};

const std::vector<Words>& Table() {
    static const std::vector<Words> kTable = {
        {"LevelS01", false, 14, {{2, {3, 10}}}, {{9, 14}}, {{13, 9}}},
        {"LevelS02", false, 24, {{2, {3, 14, 18}}}, {{13, 24}}, {{17, 13}, {23, 13}}},
        {"LevelS03", false, 18, {{2, {3, 19}}, {5, {6, 25}}}, {}, {{24, 5}, {26, 12}}},
        {"LevelS04", false, 14, {{9, {10, 15}}}, {}, {{17, 11}}},
        {"LevelS05", false, 15, {{2, {3, 16}}, {5, {6, 22}}}, {}, {{21, 5}, {23, 12}}},
        {"LevelM01", false, 24, {{8, {9, 17}}}, {{16, 24}}, {{23, 16}}},
        {"LevelM02", false, 25, {{5, {6, 26}}}, {}, {{36, 17}}},
        {"LevelM03", false, 29, {{5, {6, 30, 39}}, {22, {23, 45}}}, {}, {{38, 15}, {44, 34}, {47, 28}}},
        {"LevelM04", false, 29, {{3, {4, 30}}, {19, {20, 39}}}, {}, {{38, 9}, {41, 27}}},
        {"LevelM05",
         false,
         24,
         {{2, {3, 25}}, {9, {10, 28, 31}}, {19, {20, 38}}},
         {},
         {{27, 6}, {30, 17}, {37, 17}, {40, 23}}},
        {"LevelS01", true, 16, {{6, {7, 17}}}, {}, {{22, 15}}},
        {"LevelS04", true, 19, {{5, {6, 20}}, {13, {14, 26}}}, {}, {{25, 10}, {26, 15}}},
        {"LevelM01",
         true,
         24,
         {{3, {4, 25, 32}}, {19, {20, 44}}, {28, {29, 31}}},
         {},
         {{30, 8}, {31, 37}, {43, 16}, {46, 23}}},
        {"LevelM02", true, 34, {{5, {6, 35}}, {22, {23, 40}}}, {}, {{39, 11}, {42, 28}}},
    };
    return kTable;
}

int LayoutNumber(const std::string& name) {
    for (int l = 1; l <= 10; ++l)
        if (map::FindGraph(l, false)->Name() == name) return l;
    return 0;
}

TEST(Board, EveryGraphSaysWhatEachBoxOpensAsTheLevelLayoutsDo) {
    for (const Words& w : Table()) {
        const Graph* g = map::FindGraph(LayoutNumber(w.name), w.ruins);
        ASSERT_NE(g, nullptr) << w.name;
        const std::string what = std::string(w.name) + (w.ruins ? " ruins" : " mountain");
        EXPECT_EQ(g->boss, w.boss) << what;
        for (int b = 0; b < g->boxes; ++b) {
            std::vector<int> expected;
            if (auto f = w.forks.find(b); f != w.forks.end())
                expected = f->second;
            else if (auto s = w.skips.find(b); s != w.skips.end())
                expected = {s->second};
            else if (auto e = w.branchEnds.find(b); e != w.branchEnds.end())
                expected = {e->second};
            else if (b + 1 < g->boxes)
                expected = {b + 1};
            auto got = g->Successors(b);
            std::ranges::sort(got);
            std::ranges::sort(expected);
            EXPECT_EQ(got, expected) << what << " box " << b;
        }
    }
    // Six layouts are walked the same way in both versions.
    for (int l : {2, 3, 5, 8, 9, 10}) EXPECT_EQ(map::FindGraph(l, true), map::FindGraph(l, false));
    EXPECT_EQ(map::FindGraph(11, false), nullptr);
    EXPECT_EQ(map::GraphOf(30), map::FindGraph(6, true));
    EXPECT_EQ(map::GraphOf(1), map::FindGraph(4, false));
}

TEST(Board, EveryRouteOfEveryGraphReachesItsBoss) {
    for (const Graph* g : map::AllGraphs()) {
        // Every box is on some route, and every route goes on, without circling, to the boss box,
        // where the run's last fight begins.
        std::vector<int> state(static_cast<std::size_t>(g->boxes), 0);  // 0 unseen, 1 on the route, 2 done
        bool circles = false;
        std::function<void(int)> walk = [&](int b) {
            auto& mark = state[static_cast<std::size_t>(b)];
            if (mark == 1) circles = true;
            if (mark != 0) return;
            mark = 1;
            if (b != g->boss) {
                const auto next = g->Successors(b);
                EXPECT_FALSE(next.empty()) << g->Name() << " box " << b << " leads nowhere";
                for (int n : next) walk(n);
            }
            mark = 2;
        };
        walk(0);
        EXPECT_FALSE(circles) << g->Name();
        for (int b = 0; b < g->boxes; ++b)
            EXPECT_EQ(state[static_cast<std::size_t>(b)], 2) << g->Name() << " box " << b;
    }
}

TEST(Board, AStepClearsTheBoxItLeavesByTheLayoutsRules) {
    const Graph& s01 = *map::FindGraph(1, false);
    const Graph& m05 = *map::FindGraph(10, false);
    const Graph& m01r = *map::FindGraph(6, true);
    struct Case {
        const Graph& g;
        int from, to;
        std::vector<int> cleared;
    };
    const std::vector<Case> cases = {
        {s01, -1, 0, {}},                         // a new run's first stepping clears nothing
        {s01, 0, 1, {0}},                         // a plain step clears the box before
        {s01, 2, 10, {2}},                        // a side path's first box clears its fork, not box 9
        {s01, 9, 14, {9}},                        // the box a skip opens clears the skip box
        {s01, 13, 9, {13}},                       // rejoining from the branch end clears the branch end, not box 8
        {s01, 8, 9, {8}},     {s01, 13, 13, {}},  // back from a fight on a branch end: nothing
        {s01, 9, 9, {8}},                         // back on the box a branch end opened
        {s01, 10, 10, {2}},                       // back on a side path's first box: its fork again
        {m05, 30, 17, {30}},  {m05, 37, 17, {37}},
        {m05, 16, 17, {16}},  {m01r, 28, 31, {28}},  // a fork on a side path opens a one-box path of its own
        {m01r, 31, 37, {31}},
    };
    for (const Case& c : cases) EXPECT_EQ(map::ClearedBy(c.g, c.from, c.to), c.cleared) << c.from << "->" << c.to;
}

TEST(Board, PlacementPutsTheCountsOnDrawableBoxesAndEndsWhenNoneIsLeft) {
    engine::SeededRandom random(7);
    for (int id = 1; id <= core::kMapCount; ++id) {
        const core::MapInfo& m = *core::FindMap(id);
        const Graph& g = *map::GraphOf(id);
        for (core::Difficulty d : core::kDifficulties) {
            const core::BoxCounts& want = m.Counts(d);
            const auto codes = map::PlaceBoxes(g, want, random);
            ASSERT_EQ(static_cast<int>(codes.size()), g.boxes);
            std::array<int, 5> got{};
            for (auto c : codes) ++got[static_cast<std::size_t>(c)];
            EXPECT_EQ(got[1], want.fights) << id;
            EXPECT_EQ(got[2], want.items) << id;
            EXPECT_EQ(got[3], want.traps) << id;
            EXPECT_EQ(got[4], want.mysteries) << id;
            for (int never : {0, g.boxes - 2, g.boxes - 1, g.boss})
                EXPECT_EQ(codes[static_cast<std::size_t>(never)], core::BoxCode::Empty) << id << " box " << never;
        }
    }
    // Map 43 at "Difícil" needs 19 boxes; a board with fewer places what fits and stops.
    EXPECT_EQ(core::FindMap(43)->hard.Total(), 19);
    const Graph& small = *map::FindGraph(4, false);  // 14 drawable boxes
    const auto codes = map::PlaceBoxes(small, {10, 10, 10, 10}, random);
    EXPECT_EQ(std::ranges::count(codes, core::BoxCode::Fight), 10);
    EXPECT_EQ(std::ranges::count(codes, core::BoxCode::Item), 4);
    EXPECT_EQ(std::ranges::count(codes, core::BoxCode::Trap), 0);
}

// The board's look: no box over another, no trail over a box it does not lead to, no two trails
// crossing, short boards inside the view.
float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(BoardLayout, BoxesAndTrailsNeverLieOverOneAnother) {
    const engine::Vec2 view{1920, 760};
    for (const Graph* g : map::AllGraphs()) {
        const std::string what = std::string(g->Name()) + (g->ruins ? " ruins" : "");
        const map::BoardLayout l = map::LayOut(*g, view);
        ASSERT_EQ(static_cast<int>(l.boxes.size()), g->boxes);
        if (!g->Long()) {
            EXPECT_EQ(l.size.x, view.x) << what;
        }
        for (int a = 0; a < g->boxes; ++a) {
            const auto p = l.boxes[static_cast<std::size_t>(a)];
            EXPECT_GE(p.x, map::kBoxSize / 2) << what << " box " << a;
            EXPECT_LE(p.x, l.size.x - map::kBoxSize / 2) << what << " box " << a;
            EXPECT_GE(p.y, map::kBoxSize / 2) << what << " box " << a;
            EXPECT_LE(p.y, l.size.y - map::kBoxSize / 2) << what << " box " << a;
            for (int b = a + 1; b < g->boxes; ++b)
                EXPECT_GE(Distance(p, l.boxes[static_cast<std::size_t>(b)]), map::kBoxSize + 12)
                    << what << " boxes " << a << " and " << b;
        }
        for (const auto& t : l.trails) {
            EXPECT_FALSE(t.steps.empty()) << what << " trail " << t.from << "->" << t.to;
            for (const auto& s : t.steps)
                for (int b = 0; b < g->boxes; ++b)
                    if (b != t.from && b != t.to) {
                        EXPECT_GE(Distance(s.at, l.boxes[static_cast<std::size_t>(b)]), map::kBoxSize / 2 + 10)
                            << what << " trail " << t.from << "->" << t.to << " over box " << b;
                    }
        }
        for (std::size_t i = 0; i < l.trails.size(); ++i) {
            for (std::size_t j = i + 1; j < l.trails.size(); ++j) {
                const auto& t = l.trails[i];
                const auto& u = l.trails[j];
                // Trails from one box part there, and trails into one box meet there.
                std::vector<engine::Vec2> shared;
                for (int x : {t.from, t.to})
                    if (x == u.from || x == u.to) shared.push_back(l.boxes[static_cast<std::size_t>(x)]);
                auto nearShared = [&](engine::Vec2 p) {
                    return std::ranges::any_of(shared, [&](engine::Vec2 x) { return Distance(p, x) < 100; });
                };
                for (const auto& s : t.steps)
                    for (const auto& r : u.steps)
                        if (!nearShared(s.at) || !nearShared(r.at)) {
                            EXPECT_GE(Distance(s.at, r.at), 20)
                                << what << " trails " << t.from << "->" << t.to << " and " << u.from << "->" << u.to;
                        }
            }
        }
    }
}

}  // namespace
