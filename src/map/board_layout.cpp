#include "map/board_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace map {

using engine::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Distances along the main path: between two of its boxes, and between two boxes of a side path.
constexpr float kShortGap = 120;
constexpr float kLongGap = 175;
constexpr float kSideGap = 140;
constexpr float kJunction = 1.25f;  // the main path's stretch next to a fork or a rejoin, in gaps
// Room from the view's edges to the outermost box centres, and the least room for a board that
// would only fit in one row with less.
constexpr float kMargin = 110;
constexpr float kTightMargin = 56;
// Across the main path: from one lane to the next, on the short and the long layouts.
constexpr float kShortLane = 178;
constexpr float kRowLane = 260;  // a short layout in one row has room to spare
constexpr float kLongLaneMost = 175;
// Two rows of a short layout are joined by a half circle of this radius.
constexpr float kBend = 135;
// Between two footprints of the trail, and the least room between two boxes for a few of them.
constexpr float kStride = 30;
constexpr float kRoom = 172;
// Boxes of the main path stand to either side of its line in turn, so that its trail winds: a
// little where they stand well apart, more where they would stand too close for their trail.
constexpr float kZigLeast = 34;
constexpr float kZigMost = 58;
// In one row the lanes lie far enough apart for the main path to wind more, which keeps its boxes
// clear of each other where many of them share the row.
constexpr float kRowRoom = 210;

float Length(Vec2 v) { return std::hypot(v.x, v.y); }

/// Where each box lies along the main path (s) and across it, in lanes.
struct Track {
    std::vector<float> s;
    std::vector<float> lane;
    std::vector<float> zig;  // across, in canvas units
    float length = 0;
    float closest = 0;  // the shortest stretch between two boxes of the main path
};

/// Spreads the main path's boxes `gap` apart, then each side path's boxes evenly between its fork
/// and the box it rejoins; where a side path has too little room, the stretch of main path that
/// carries it is lengthened until it has.
Track Solve(const Graph& g, float gap) {
    const std::vector<int> main = g.MainPath();
    std::vector<int> order(static_cast<std::size_t>(g.boxes), -1);
    for (std::size_t i = 0; i < main.size(); ++i) order[static_cast<std::size_t>(main[i])] = static_cast<int>(i);
    auto at = [](auto& v, int box) -> auto& { return v[static_cast<std::size_t>(box)]; };
    // The stretch of main path, by main-path index, that a box's side path hangs from.
    auto lowAnchor = [&](int box) {
        while (at(order, box) < 0) box = g.SideOf(box)->fork;
        return at(order, box);
    };
    auto highAnchor = [&](int box) {
        while (at(order, box) < 0) box = g.SideOf(box)->rejoin;
        return at(order, box);
    };

    // The main path has more room where side paths leave and come back, so that their trails part
    // from it clear of its boxes.
    std::vector<float> segment(main.size() - 1, gap);
    for (int i = 0; i < g.sideCount; ++i) {
        const SidePath& p = g.sides[static_cast<std::size_t>(i)];
        if (const int f = at(order, p.fork); f >= 0 && f + 1 < static_cast<int>(main.size()))
            segment[static_cast<std::size_t>(f)] = gap * kJunction;
        if (const int r = at(order, p.rejoin); r > 0) segment[static_cast<std::size_t>(r - 1)] = gap * kJunction;
    }
    Track t;
    t.s.assign(static_cast<std::size_t>(g.boxes), 0);
    t.lane.assign(static_cast<std::size_t>(g.boxes), 0);
    auto place = [&] {
        for (std::size_t i = 1; i < main.size(); ++i) at(t.s, main[i]) = at(t.s, main[i - 1]) + segment[i - 1];
        std::vector<char> placed(static_cast<std::size_t>(g.boxes), 0);
        for (int b : main) at(placed, b) = 1;
        // Side paths that hang from other side paths wait until those are placed, and the outer
        // of two lanes from one fork, or into one box, leaves sooner and comes back later, so
        // that its trail passes outside the inner one's.
        auto inner = [&](const SidePath& p, const SidePath& q) {
            return (q.lane > 0) == (p.lane > 0) && std::abs(q.lane) < std::abs(p.lane);
        };
        for (int pass = 0; pass < g.sideCount; ++pass) {
            for (int i = 0; i < g.sideCount; ++i) {
                const SidePath& p = g.sides[static_cast<std::size_t>(i)];
                if (at(placed, p.first) || !at(placed, p.fork) || !at(placed, p.rejoin)) continue;
                bool waits = false;
                for (int j = 0; j < g.sideCount; ++j) {
                    const SidePath& q = g.sides[static_cast<std::size_t>(j)];
                    if (inner(p, q) && (q.fork == p.fork || q.rejoin == p.rejoin) && !at(placed, q.first)) waits = true;
                }
                if (waits) continue;
                const int k = p.last - p.first + 1;
                const float from = at(t.s, p.fork);
                const float to = at(t.s, p.rejoin);
                float lead = (to - from) / static_cast<float>(k + 1);
                float trail = lead;
                for (int j = 0; j < g.sideCount; ++j) {
                    const SidePath& q = g.sides[static_cast<std::size_t>(j)];
                    if (!inner(p, q) || !at(placed, q.first)) continue;
                    if (q.fork == p.fork) lead = std::min(lead, 0.7f * (at(t.s, q.first) - from));
                    if (q.rejoin == p.rejoin) trail = std::min(trail, 0.7f * (to - at(t.s, q.last)));
                }
                // Into a box of another side path: between that box and the one before it.
                if (const SidePath* q = g.SideOf(p.rejoin); q != nullptr && p.rejoin > q->first)
                    trail = std::min(trail, 0.6f * (to - at(t.s, p.rejoin - 1)));
                for (int b = p.first; b <= p.last; ++b) {
                    const float u = k == 1 ? 0.5f : static_cast<float>(b - p.first) / static_cast<float>(k - 1);
                    at(t.s, b) = k == 1 ? (from + to) / 2 : from + lead + (to - trail - from - lead) * u;
                    at(t.lane, b) = static_cast<float>(p.lane);
                    at(placed, b) = 1;
                }
            }
        }
    };
    for (int round = 0; round < 32; ++round) {
        place();
        bool stretched = false;
        for (int i = 0; i < g.sideCount; ++i) {
            const SidePath& p = g.sides[static_cast<std::size_t>(i)];
            const float span = at(t.s, p.rejoin) - at(t.s, p.fork);
            const float need = static_cast<float>(p.last - p.first + 2) * kSideGap;
            if (span >= need - 0.5f) continue;
            const float f = span > 0 ? need / span : 2;
            for (int m = lowAnchor(p.fork); m < highAnchor(p.rejoin); ++m) segment[static_cast<std::size_t>(m)] *= f;
            stretched = true;
        }
        if (!stretched) break;
    }
    t.length = at(t.s, main.back());
    t.closest = *std::ranges::min_element(segment);
    // The main path's boxes lean to either side in turn; the box after a fork and the box before a
    // rejoin lean away from the side path's lane, so that its trail leaves and comes back clear of
    // them, and stand on the line when lanes on both sides pass them.
    std::vector<int> away(main.size(), 0);  // bit 1: a lane to the left passes, bit 2: to the right
    for (int i = 0; i < g.sideCount; ++i) {
        const SidePath& p = g.sides[static_cast<std::size_t>(i)];
        const int bit = p.lane > 0 ? 1 : 2;
        if (at(order, p.fork) >= 0 && at(order, p.fork) + 1 < static_cast<int>(main.size()))
            away[static_cast<std::size_t>(at(order, p.fork) + 1)] |= bit;
        if (at(order, p.rejoin) > 0) away[static_cast<std::size_t>(at(order, p.rejoin) - 1)] |= bit;
    }
    t.zig.assign(static_cast<std::size_t>(g.boxes), 0);
    float last = -1;
    for (std::size_t i = 0; i < main.size(); ++i) {
        float z = -last;
        if (away[i] == 1) z = -1;
        if (away[i] == 2) z = 1;
        if (away[i] == 3) z = 0;
        at(t.zig, main[i]) = z;
        last = z == 0 ? -last : z;
    }
    return t;
}

/// The middle line of the board: a point for each distance along the main path, and the
/// direction to the left of the way the party walks there.
class Centerline {
public:
    // One row from `start`.
    static Centerline Row(Vec2 start) {
        Centerline c;
        c.start_ = start;
        return c;
    }
    // Two rows, the second back below the first, joined by a half circle on the right.
    static Centerline TwoRows(Vec2 start, float width, float radius) {
        Centerline c;
        c.start_ = start;
        c.width_ = width;
        c.radius_ = radius;
        c.bend_ = true;
        return c;
    }

    [[nodiscard]] Vec2 At(float s) const {
        if (!bend_) return {start_.x + s, start_.y};
        if (s <= width_) return {start_.x + s, start_.y};
        const float arc = kPi * radius_;
        if (s <= width_ + arc) {
            const float a = -kPi / 2 + (s - width_) / radius_;
            return {start_.x + width_ + radius_ * std::cos(a), start_.y + radius_ + radius_ * std::sin(a)};
        }
        return {start_.x + width_ - (s - width_ - arc), start_.y + 2 * radius_};
    }
    [[nodiscard]] Vec2 Left(float s) const {
        if (!bend_ || s <= width_) return {0, -1};
        if (s <= width_ + kPi * radius_) {
            const float a = -kPi / 2 + (s - width_) / radius_;
            return {std::cos(a), std::sin(a)};
        }
        return {0, 1};
    }
    [[nodiscard]] float Length() const { return bend_ ? 2 * width_ + kPi * radius_ : 0; }

private:
    Vec2 start_;
    float width_ = 0;
    float radius_ = 0;
    bool bend_ = false;
};

}  // namespace

BoardLayout LayOut(const Graph& g, Vec2 view) {
    BoardLayout out;
    int lowLane = 0;
    int highLane = 0;
    for (int i = 0; i < g.sideCount; ++i) {
        lowLane = std::min(lowLane, g.sides[static_cast<std::size_t>(i)].lane);
        highLane = std::max(highLane, g.sides[static_cast<std::size_t>(i)].lane);
    }

    Track t = Solve(g, g.Long() ? kLongGap : kShortGap);
    float lane = kShortLane;
    float scale = 1;
    float room = kRoom;
    float zigMost = kZigMost;
    Centerline line;
    if (g.Long()) {
        lane =
            std::min(kLongLaneMost, (view.y - kBoxSize - 2 * kZigLeast - 20) / static_cast<float>(highLane - lowLane));
        const float width = std::max(view.x, t.length + 2 * kMargin);
        out.size = {width, view.y};
        const float y = view.y / 2 + static_cast<float>(highLane + lowLane) / 2 * lane;
        line = Centerline::Row({(width - t.length) / 2, y});
    } else if (t.length + 2 * kTightMargin <= view.x) {
        // One row across the view, its boxes spread to fill it.
        out.size = view;
        lane = kRowLane;
        room = kRowRoom;
        zigMost = (kRowLane - kBoxSize) / 2;
        const float margin = std::clamp((view.x - t.length) / 2, kTightMargin, kMargin);
        scale = (view.x - 2 * margin) / t.length;
        const float y = view.y / 2 + static_cast<float>(highLane + lowLane) / 2 * lane;
        line = Centerline::Row({margin, y});
    } else {
        // Two rows: out along the top, round the bend and back along the bottom. Side paths keep to
        // the outer lanes, above the first row, round the bend and below the second.
        out.size = view;
        const float reach = kBend + static_cast<float>(highLane) * lane + kBoxSize / 2;
        const float width = view.x - 2 * kMargin - reach + kBoxSize / 2;
        line = Centerline::TwoRows({kMargin, view.y / 2 - kBend}, width, kBend);
        scale = line.Length() / t.length;
    }

    // Boxes of the main path too close in a row for their trail step aside, in turn.
    const float spacing = t.closest * scale;
    const float zig =
        spacing >= room ? kZigLeast : std::clamp(std::sqrt(room * room - spacing * spacing) / 2, kZigLeast, zigMost);
    auto point = [&](float s, float l, float z) {
        const Vec2 c = line.At(s * scale);
        const Vec2 n = line.Left(s * scale);
        const float across = l * lane + z * zig;
        return Vec2{c.x + n.x * across, c.y + n.y * across};
    };
    auto at = [&](const std::vector<float>& v, int box) { return v[static_cast<std::size_t>(box)]; };
    out.boxes.resize(static_cast<std::size_t>(g.boxes));
    for (int b = 0; b < g.boxes; ++b)
        out.boxes[static_cast<std::size_t>(b)] = point(at(t.s, b), at(t.lane, b), at(t.zig, b));

    // The trail of every step the graph allows, each side path's leaving and rejoining eased in.
    const float reach = (g.Long() ? kLongGap : kShortGap) * 1.1f;
    auto trail = [&](int from, int to, bool side) {
        BoardLayout::Trail tr{.from = from, .to = to, .side = side};
        const float s0 = at(t.s, from);
        const float s1 = at(t.s, to);
        const float l0 = at(t.lane, from);
        const float l1 = at(t.lane, to);
        const float z0 = at(t.zig, from);
        const float z1 = at(t.zig, to);
        const Vec2 a = out.boxes[static_cast<std::size_t>(from)];
        const Vec2 b = out.boxes[static_cast<std::size_t>(to)];
        // A trail that changes lane does so near the box where its side path leaves or rejoins,
        // and runs along its lane for the rest.
        float rampFrom = 0;
        float rampTo = 1;
        if (l0 != l1 && s1 - s0 > reach) {
            const SidePath* into = g.SideOf(to);
            if (into != nullptr && into->first == to && into->fork == from)
                rampTo = reach / (s1 - s0);
            else
                rampFrom = 1 - reach / (s1 - s0);
        }
        constexpr int kSamples = 400;
        std::vector<Vec2> pts;
        for (int i = 0; i <= kSamples; ++i) {
            const float u = static_cast<float>(i) / kSamples;
            const float v = std::clamp((u - rampFrom) / (rampTo - rampFrom), 0.f, 1.f);
            const float ease = u * u * (3 - 2 * u);
            const float laneEase = v * v * (3 - 2 * v);
            pts.push_back(point(s0 + (s1 - s0) * u, l0 + (l1 - l0) * laneEase, z0 + (z1 - z0) * ease));
        }
        float walked = kStride / 2;
        float next = 0;
        for (std::size_t i = 1; i < pts.size(); ++i) {
            const Vec2 d = pts[i] - pts[i - 1];
            walked += Length(d);
            if (walked < next) continue;
            next = walked + kStride;
            const Vec2 p = pts[i];
            if (Length(p - a) < kBoxSize * 0.56f || Length(p - b) < kBoxSize * 0.56f) continue;
            tr.steps.push_back({p, std::atan2(d.y, d.x) * 180 / kPi});
        }
        out.trails.push_back(std::move(tr));
    };
    const std::vector<int> main = g.MainPath();
    for (std::size_t i = 1; i < main.size(); ++i) trail(main[i - 1], main[i], false);
    for (int i = 0; i < g.sideCount; ++i) {
        const SidePath& p = g.sides[static_cast<std::size_t>(i)];
        trail(p.fork, p.first, true);
        for (int b = p.first; b < p.last; ++b) trail(b, b + 1, true);
        trail(p.last, p.rejoin, true);
    }
    return out;
}

}  // namespace map
