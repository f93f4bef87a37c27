// The scenery: layered backgrounds that pale with distance, drawn from a few shapes (ridges, peaks,
// pines, ruins, dead trees, arches, lava) placed by a seeded random walk, one row of colours a region.
// Also the lobby's clearing and its things, the title, realm, map, event and banner pictures.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "bake.h"

namespace bake {

namespace {

// Composes SVG text for scenes and props and hands it to BakeSvg, one named group for a call of
// BakePlaces. Shape functions append markup to an Svg, which joins its gradients and body when
// Text is called. Region builds a scene as four such pictures; the combat group bakes them apart,
// while Flat joins them into one for maps, realms, events and the title. An Rng with a fixed seed
// is passed along by reference, so its sequence is shared state, and a draw added early moves the
// shapes placed after it. Later markup covers earlier markup, so the order of calls is the order
// of depth.
constexpr double kW = 1920;
constexpr double kH = 1080;
constexpr const char* kInk = "#1d1424";

// A small random walk of our own, so that every bake draws the same scenery.
class Rng {
public:
    // The multiplication wraps at 32 bits and spreads small neighbouring seeds far apart. Adding 1
    // turns seed 0 into state 1; a state of zero would stay zero through the shifts below.
    explicit Rng(std::uint32_t seed) : s_(seed * 2654435761u + 1) {}
    double Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        // Yields steps of 0.00001 from 0 up to 0.99999, so In can return its lower bound but stops
        // just short of its upper one.
        return (s_ % 100000) / 100000.0;
    }
    double In(double a, double b) { return a + (b - a) * Next(); }

private:
    std::uint32_t s_;
};

struct Rgb {
    double r, g, b;
};
// Takes "#rrggbb" only: the first character is dropped and the rest read as one hexadecimal
// number, so "#f0a878" gives 240, 168, 120. Mix and Shade go through here, so their colours can be
// neither "none" nor a url reference.
Rgb Parse(const std::string& hex) {
    const auto v = std::stoul(hex.substr(1), nullptr, 16);
    return {static_cast<double>((v >> 16) & 255), static_cast<double>((v >> 8) & 255), static_cast<double>(v & 255)};
}
std::string Hex(Rgb c) {
    // Seven characters and the closing zero fill the buffer exactly. Clamping holds a channel to 0
    // to 255 and so to two digits; the cast drops the fraction.
    char b[8];
    std::snprintf(b, sizeof b, "#%02x%02x%02x", static_cast<int>(std::clamp(c.r, 0.0, 255.0)),
                  static_cast<int>(std::clamp(c.g, 0.0, 255.0)), static_cast<int>(std::clamp(c.b, 0.0, 255.0)));
    return b;
}
// A colour taken part of the way towards another: how far layers pale into the haze.
std::string Mix(const std::string& a, const std::string& b, double t) {
    // With t at 0 the result is a, at 1 it is b. Mixing "#6c5a9a" by 0.45 towards "#f0a878" gives
    // red 108 + 132 * 0.45 = 167.4, green 125.1 and blue 138.7, which Hex writes as "#a77d8a".
    const Rgb x = Parse(a);
    const Rgb y = Parse(b);
    return Hex({x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t});
}
// Darkens by a share: 0.12 leaves 88 percent of each channel.
std::string Shade(const std::string& c, double t) { return Mix(c, "#000000", t); }

// An SVG picture drawn in canvas units and baked at any size.
class Svg {
public:
    Svg(double w = kW, double h = kH) : w_(w), h_(h) {}
    std::ostringstream& out() { return body_; }
    void Rect(double x, double y, double w, double h, const std::string& fill, double rx = 0,
              const std::string& extra = "") {
        body_ << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << w << "\" height=\"" << h << "\" rx=\"" << rx
              << "\" fill=\"" << fill << "\" " << extra << "/>";
    }
    void Circle(double x, double y, double r, const std::string& fill, const std::string& extra = "") {
        body_ << "<circle cx=\"" << x << "\" cy=\"" << y << "\" r=\"" << r << "\" fill=\"" << fill << "\" " << extra
              << "/>";
    }
    void Ellipse(double x, double y, double rx, double ry, const std::string& fill, const std::string& extra = "") {
        body_ << "<ellipse cx=\"" << x << "\" cy=\"" << y << "\" rx=\"" << rx << "\" ry=\"" << ry << "\" fill=\""
              << fill << "\" " << extra << "/>";
    }
    void Path(const std::string& d, const std::string& fill, const std::string& extra = "") {
        body_ << "<path d=\"" << d << "\" fill=\"" << fill << "\" " << extra << "/>";
    }
    void Poly(const std::vector<std::pair<double, double>>& pts, const std::string& fill,
              const std::string& extra = "") {
        std::ostringstream d;
        d << "M";
        for (const auto& [x, y] : pts) d << x << ' ' << y << ' ';
        d << "Z";
        // The points become one closed path, so the first need not be repeated at the end.
        Path(d.str(), fill, extra);
    }
    void Defs(const std::string& d) { defs_ << d; }
    std::string Text() const {
        std::ostringstream s;
        // Puts the gradients gathered by Defs ahead of the body, whatever order the calls came in.
        // Flat and TitleBack cut this text apart by its first tag, its closing defs tag and its
        // last six characters, so a change to the wrapper must be carried over to them.
        s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w_ << "\" height=\"" << h_ << "\" viewBox=\"0 0 "
          << w_ << ' ' << h_ << "\"><defs>" << defs_.str() << "</defs>" << body_.str() << "</svg>";
        return s.str();
    }
    // The same picture at another size, for thumbnails of a scene.
    std::string Text(double outW, double outH, double vx, double vy, double vw, double vh) const {
        std::ostringstream s;
        s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << outW << "\" height=\"" << outH << "\" viewBox=\""
          << vx << ' ' << vy << ' ' << vw << ' ' << vh << "\" preserveAspectRatio=\"xMidYMid slice\"><defs>"
          << defs_.str() << "</defs>" << body_.str() << "</svg>";
        return s.str();
    }

private:
    double w_, h_;
    // String streams can be moved but not copied, and so can an Svg. That is why shapes take it by
    // reference and builders such as Thing and Part return it by value.
    std::ostringstream defs_;
    std::ostringstream body_;
};

std::string Outline(double w = 4) {
    // Yields attributes for the extra argument of the shape calls. The stroke is centred on the
    // edge, so half its width falls outside the shape.
    return "stroke=\"" + std::string(kInk) + "\" stroke-width=\"" + std::to_string(w) + "\" stroke-linejoin=\"round\"";
}

// ---- Shapes of the scenery ----

void Sky(Svg& s, const std::string& top, const std::string& bottom, const std::string& id = "sky") {
    s.Defs("<linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
           top + "\"/><stop offset=\"1\" stop-color=\"" + bottom + "\"/></linearGradient>");
    // Covers the full 1920 by 1080 canvas. The id must differ from the other gradients that end up
    // in the same picture, because the fill finds its gradient by that name.
    s.Rect(0, 0, kW, kH, "url(#" + id + ")");
}

void Stars(Svg& s, Rng& r, int n, double maxY) {
    for (int i = 0; i < n; ++i)
        s.Circle(r.In(0, kW), r.In(0, maxY), r.In(1.2, 3.2), "#fff8e0",
                 "opacity=\"" + std::to_string(r.In(0.4, 0.9)) + "\"");
}

void Moon(Svg& s, double x, double y, double radius, const std::string& c) {
    // The halos go first and the disc last, so the disc stays crisp. For a radius of 120 the halos
    // reach 228 and 162.
    s.Circle(x, y, radius * 1.9, c, "opacity=\"0.12\"");
    s.Circle(x, y, radius * 1.35, c, "opacity=\"0.18\"");
    s.Circle(x, y, radius, c);
}

// Flat clouds as in the reference: rounded bars, one over another.
void FlatClouds(Svg& s, Rng& r, int n, double y0, double y1, const std::string& c, double alpha) {
    for (int i = 0; i < n; ++i) {
        const double x = r.In(-100, kW);
        const double y = r.In(y0, y1);
        const double w = r.In(220, 480);
        const std::string op = "opacity=\"" + std::to_string(alpha) + "\"";
        s.Rect(x, y, w, 34, c, 17, op);
        // The upper bar is raised by 26 while both are 34 high, so they overlap by 8 and read as
        // one cloud. The corner radius of 17 is half the height, which makes the ends fully round.
        s.Rect(x + w * 0.15, y - 26, w * 0.45, 34, c, 17, op);
    }
}

// A row of peaks with a lit face and a shaded face, and snow on the tallest.
void Peaks(Svg& s, Rng& r, int n, double base, double minH, double maxH, const std::string& c, const std::string& snow,
           double snowAbove) {
    // Spreads n peaks from edge to edge, so n must be at least 2. Seven peaks stand 320 apart,
    // each shifted by up to 96 to either side.
    const double step = kW / (n - 1);
    for (int i = 0; i < n; ++i) {
        const double x = i * step + r.In(-step * 0.3, step * 0.3);
        const double h = r.In(minH, maxH);
        const double w = h * r.In(1.2, 1.7);
        const double top = base - h;
        s.Poly({{x - w / 2, base + 2}, {x, top}, {x + w / 2, base + 2}}, c);
        // The shaded face shares the summit and the right foot with the peak. Its inner edge meets
        // the ground a little right of the middle, which makes the light seem to come from the
        // left.
        s.Poly({{x, top}, {x + w / 2, base + 2}, {x + w * 0.12, base + 2}}, Shade(c, 0.12));
        // An empty snow colour turns the caps off whatever the height.
        if (!snow.empty() && h > snowAbove) {
            // The cap reaches 28 percent of the way down, and its outer corners use the same share
            // of the half width, so they lie on the slopes. A peak 400 high and 560 wide gets a
            // cap 112 deep and 78.4 to either side. The factors 0.8 and 1.05 make its lower edge
            // jagged.
            const double k = 0.28;
            s.Poly({{x - w / 2 * k, top + h * k},
                    {x, top},
                    {x + w / 2 * k, top + h * k},
                    {x + w * 0.06, top + h * k * 0.8},
                    {x - w * 0.04, top + h * k * 1.05}},
                   snow);
        }
    }
}

// A rolling ridge from one side to the other, filled down to the bottom.
void Ridge(Svg& s, Rng& r, double y, double amp, const std::string& c, int bumps = 7) {
    std::ostringstream d;
    // Starts at the bottom left corner, so the fill closes below the ridge and hides whatever was
    // drawn there before.
    d << "M0 " << kH << " L0 " << y;
    const double step = kW / bumps;
    double py = y;
    for (int i = 1; i <= bumps; ++i) {
        // The new height is measured from y and not from the previous point, so the ridge wavers
        // about its level and never drifts away. The control point is lifted by 0.8 of amp above
        // the mean of the two ends, which makes the bumps bulge upwards.
        const double ny = y + r.In(-amp, amp);
        d << " Q" << (i - 0.5) * step << ' ' << (py + ny) / 2 - amp * 0.8 << ' ' << i * step << ' ' << ny;
        py = ny;
    }
    d << " L" << kW << ' ' << kH << " Z";
    s.Path(d.str(), c);
}

void Pine(Svg& s, double x, double base, double h, const std::string& c, const std::string& snow = "",
          bool outline = false) {
    const double w = h * 0.46;
    // The trunk ends slightly below base, so the tree looks planted when ground is painted behind
    // it.
    s.Rect(x - w * 0.07, base - h * 0.12, w * 0.14, h * 0.14, Shade(c, 0.3));
    for (int k = 0; k < 3; ++k) {
        // Three tiers from the tip down, each wider than the last and starting above the foot of
        // the one before, so no gap shows. For a height of 100 they span 100 to 42, 78 to 26 and
        // 56 to 10 above the base, with half widths of 14.7, 23 and 31.3.
        const double top = base - h + k * h * 0.22;
        const double bot = base - h * 0.1 - (2 - k) * h * 0.16;
        const double half = w * (0.32 + k * 0.18);
        s.Poly({{x, top}, {x + half, bot}, {x - half, bot}}, c, outline ? Outline(3) : "");
        // The snow takes the upper 45 percent of a tier. Using the same factor for width and
        // height keeps its corners on the tier's edges.
        if (!snow.empty())
            s.Poly({{x, top}, {x + half * 0.45, top + (bot - top) * 0.45}, {x - half * 0.45, top + (bot - top) * 0.45}},
                   snow);
    }
}

void Pines(Svg& s, Rng& r, int n, double base, double minH, double maxH, const std::string& c,
           const std::string& snow = "") {
    // The range runs 40 past both sides, so that trees are cut by the picture's edges and the row
    // does not end short of them.
    for (int i = 0; i < n; ++i) Pine(s, r.In(-40, kW + 40), base + r.In(-10, 14), r.In(minH, maxH), c, snow);
}

void Tufts(Svg& s, Rng& r, int n, double y0, double y1, const std::string& c) {
    for (int i = 0; i < n; ++i) {
        const double x = r.In(0, kW);
        const double y = r.In(y0, y1);
        const double h = r.In(14, 30);
        std::ostringstream d;
        // Three blades in one path, with tips at 0.7, 1 and 0.6 of the height; y is the ground
        // line on which they stand.
        d << "M" << x - 10 << ' ' << y << " L" << x - 6 << ' ' << y - h * 0.7 << " L" << x - 2 << ' ' << y << " L" << x
          << ' ' << y - h << " L" << x + 3 << ' ' << y << " L" << x + 8 << ' ' << y - h * 0.6 << " L" << x + 11 << ' '
          << y << " Z";
        s.Path(d.str(), c);
    }
}

void Column(Svg& s, double x, double base, double w, double h, const std::string& c, const std::string& snow,
            bool broken) {
    // The foot is 18 high, and the shaft below is shortened by the same 18 so that it stands on
    // the foot. The height h therefore runs from the ground to the top of the shaft, and the
    // capital or broken edge comes on top of that.
    s.Rect(x - w * 0.65, base - 18, w * 1.3, 18, Shade(c, 0.1), 3);
    s.Rect(x - w / 2, base - h, w, h - 18, c);
    // Three thin grooves at the quarter points of the width, kept clear of both ends of the shaft.
    for (int k = 1; k < 4; ++k) s.Rect(x - w / 2 + k * w / 4 - 2, base - h + 10, 4, h - 36, Shade(c, 0.12));
    if (broken) {
        // An uneven crest that rises up to 22 above the shaft stands in for the capital.
        s.Poly({{x - w / 2, base - h},
                {x - w * 0.1, base - h - 22},
                {x + w * 0.2, base - h - 6},
                {x + w / 2, base - h - 16},
                {x + w / 2, base - h}},
               c);
        if (!snow.empty()) s.Rect(x - w / 2 - 3, base - h - 8, w + 6, 12, snow, 6);
    } else {
        s.Rect(x - w * 0.7, base - h - 16, w * 1.4, 18, Shade(c, 0.06), 3);
        if (!snow.empty()) s.Rect(x - w * 0.72, base - h - 26, w * 1.44, 14, snow, 7);
    }
}

void Arch(Svg& s, double x, double base, double w, double h, const std::string& c, const std::string& inside) {
    std::ostringstream d;
    // The ring is 0.18 of the width thick. The round part begins half a width below the top, so h
    // should be at least w / 2 for the legs to run downwards. With w 200, h 300 and base 700 the
    // curve starts at y 500 and peaks at 400, with radii of 100 outside and 64 inside.
    const double t = w * 0.18;
    d << "M" << x - w / 2 << ' ' << base << " L" << x - w / 2 << ' ' << base - h + w / 2 << " A" << w / 2 << ' '
      << w / 2 << " 0 0 1 " << x + w / 2 << ' ' << base - h + w / 2 << " L" << x + w / 2 << ' ' << base << " L"
      << x + w / 2 - t << ' ' << base << " L" << x + w / 2 - t << ' ' << base - h + w / 2 << " A" << w / 2 - t << ' '
      << w / 2 - t << " 0 0 0 " << x - w / 2 + t << ' ' << base - h + w / 2 << " L" << x - w / 2 + t << ' ' << base
      << " Z";
    // The filling is drawn before the ring, so the stone covers its edge. An empty colour leaves
    // the opening clear and the scenery behind shows through.
    if (!inside.empty()) {
        std::ostringstream in;
        in << "M" << x - w / 2 + t << ' ' << base << " L" << x - w / 2 + t << ' ' << base - h + w / 2 << " A"
           << w / 2 - t << ' ' << w / 2 - t << " 0 0 1 " << x + w / 2 - t << ' ' << base - h + w / 2 << " L"
           << x + w / 2 - t << ' ' << base << " Z";
        s.Path(in.str(), inside);
    }
    s.Path(d.str(), c);
}

void DeadTree(Svg& s, Rng& r, double x, double base, double h, const std::string& c) {
    std::ostringstream d;
    const double w = h * 0.06;
    // The trunk narrows from w on either side at the foot to 0.3 w at the top; both sides are
    // curves bent inwards.
    d << "M" << x - w << ' ' << base << " Q" << x - w * 0.6 << ' ' << base - h * 0.5 << ' ' << x - w * 0.3 << ' '
      << base - h << " L" << x + w * 0.3 << ' ' << base - h << " Q" << x + w * 0.6 << ' ' << base - h * 0.5 << ' '
      << x + w << ' ' << base << " Z";
    s.Path(d.str(), c);
    for (int k = 0; k < 5; ++k) {
        const double y = base - h * r.In(0.4, 0.95);
        // Branches alternate from side to side beginning on the left, so five of them give three
        // left and two right. They leave the trunk between 40 and 95 percent of its height and end
        // higher than they began.
        const double dir = k % 2 == 0 ? -1 : 1;
        const double len = h * r.In(0.18, 0.35);
        std::ostringstream b;
        b << "M" << x << ' ' << y << " Q" << x + dir * len * 0.5 << ' ' << y - len * 0.1 << ' ' << x + dir * len << ' '
          << y - len * 0.45;
        s.Path(b.str(), "none",
               "stroke=\"" + c + "\" stroke-width=\"" + std::to_string(w * 0.55) + "\" stroke-linecap=\"round\"");
    }
}

void Tomb(Svg& s, double x, double base, double w, const std::string& c) {
    std::ostringstream d;
    // Straight sides of 0.9 w carry a half circle of radius w / 2, so the stone is 1.4 w high: 84
    // for a width of 60.
    d << "M" << x - w / 2 << ' ' << base << " L" << x - w / 2 << ' ' << base - w * 0.9 << " A" << w / 2 << ' ' << w / 2
      << " 0 0 1 " << x + w / 2 << ' ' << base - w * 0.9 << " L" << x + w / 2 << ' ' << base << " Z";
    s.Path(d.str(), c, Outline(3));
    s.Rect(x - w * 0.06, base - w * 1.05, w * 0.12, w * 0.5, Shade(c, 0.25));
    s.Rect(x - w * 0.2, base - w * 0.9, w * 0.4, w * 0.1, Shade(c, 0.25));
}

void Pumpkin(Svg& s, double x, double base, double r) {
    // The body spans 2.5 r by 1.7 r and dips just under base. A narrower, lighter ellipse over its
    // middle suggests the ribs, and the eyes and mouth come later so that it does not hide them.
    s.Ellipse(x, base - r * 0.8, r * 1.25, r * 0.85, "#e8782a", Outline(3));
    s.Ellipse(x, base - r * 0.8, r * 0.45, r * 0.82, "#f39a3e", Outline(2));
    s.Rect(x - r * 0.1, base - r * 1.85, r * 0.2, r * 0.35, "#4a6b2a", 3);
    s.Poly({{x - r * 0.6, base - r * 0.95}, {x - r * 0.3, base - r * 1.2}, {x - r * 0.15, base - r * 0.9}}, "#ffd75e");
    s.Poly({{x + r * 0.6, base - r * 0.95}, {x + r * 0.3, base - r * 1.2}, {x + r * 0.15, base - r * 0.9}}, "#ffd75e");
    s.Path("M" + std::to_string(x - r * 0.6) + ' ' + std::to_string(base - r * 0.6) + " Q" + std::to_string(x) + ' ' +
               std::to_string(base - r * 0.2) + ' ' + std::to_string(x + r * 0.6) + ' ' +
               std::to_string(base - r * 0.6) + " Z",
           "#ffd75e");
}

void Skull(Svg& s, double x, double y, double r, const std::string& c) {
    // Here y is the middle of the cranium, unlike the shapes that take the ground line. The jaw
    // reaches down to about y + 1.05 r.
    s.Ellipse(x, y, r, r * 0.9, c, Outline(2));
    s.Rect(x - r * 0.55, y + r * 0.55, r * 1.1, r * 0.5, c, 3, Outline(2));
    s.Circle(x - r * 0.38, y + r * 0.05, r * 0.25, kInk);
    s.Circle(x + r * 0.38, y + r * 0.05, r * 0.25, kInk);
}

void Bricks(Svg& s, double y0, double y1, const std::string& c) {
    for (double y = y0; y < y1; y += 46) {
        // Odd rows start 60 further left, half the pitch of 120, which gives the staggered joints.
        // Bricks of 114 by 40 in cells of 120 by 46 leave joints of 6. The last row may run past
        // y1: with 0 to 700 it begins at 690 and ends at 733.
        const double off = static_cast<int>((y - y0) / 46) % 2 == 0 ? 0 : 60;
        for (double x = -off; x < kW; x += 120) s.Rect(x + 3, y + 3, 114, 40, c, 6);
    }
}

void Cabin(Svg& s, double x, double base, double w) {
    const double h = w * 0.55;
    s.Rect(x - w / 2, base - h, w, h, "#6b4a36", 0, Outline(4));
    // Thin dark lines every 18 units mark the logs. They begin 4 inside the wall so as not to
    // cross its outline.
    for (double yy = base - h + 14; yy < base; yy += 18) s.Rect(x - w / 2 + 4, yy, w - 8, 3, "#553a2a");
    s.Poly({{x - w * 0.62, base - h}, {x, base - h - w * 0.42}, {x + w * 0.62, base - h}}, "#3a2a3a", Outline(4));
    // The snow is a bent strip along the roof: its outer edge peaks at 0.46 w and its inner one at
    // 0.36 w, on either side of the roof's own peak at 0.42 w. It must follow the roof to lie on
    // it.
    s.Poly({{x - w * 0.66, base - h + 2},
            {x, base - h - w * 0.46},
            {x + w * 0.66, base - h + 2},
            {x + w * 0.5, base - h - 6},
            {x, base - h - w * 0.36},
            {x - w * 0.5, base - h - 6}},
           "#f2f6ff");
    s.Rect(x - w * 0.3, base - h * 0.7, w * 0.2, h * 0.3, "#ffd75e", 3, Outline(3));
    s.Rect(x + w * 0.1, base - h * 0.7, w * 0.2, h * 0.3, "#ffd75e", 3, Outline(3));
    s.Rect(x - w * 0.06, base - h * 0.5, w * 0.12, h * 0.5, "#4a3326", 2, Outline(3));
}

void Present(Svg& s, double x, double base, double w, const std::string& c) {
    // The ribbon is painted over the box and the bow last, so the bow rises above the lid. The box
    // is 0.8 w high.
    s.Rect(x - w / 2, base - w * 0.8, w, w * 0.8, c, 4, Outline(3));
    s.Rect(x - w * 0.08, base - w * 0.8, w * 0.16, w * 0.8, "#ffd75e");
    s.Rect(x - w / 2, base - w * 0.5, w, w * 0.14, "#ffd75e");
    s.Ellipse(x - w * 0.14, base - w * 0.86, w * 0.16, w * 0.1, "#ffd75e", Outline(2));
    s.Ellipse(x + w * 0.14, base - w * 0.86, w * 0.16, w * 0.1, "#ffd75e", Outline(2));
}

void Volcano(Svg& s, double x, double base, double w, double h, const std::string& c) {
    s.Poly({{x - w / 2, base}, {x - w * 0.1, base - h}, {x + w * 0.1, base - h}, {x + w / 2, base}}, c);
    // The lava shares the flat rim, a fifth of the base width, and ends in two uneven points part
    // way down the slope. The glow is centred 20 above the rim.
    s.Poly({{x - w * 0.1, base - h},
            {x + w * 0.1, base - h},
            {x + w * 0.04, base - h * 0.7},
            {x - w * 0.02, base - h * 0.8}},
           "#ff8a2a");
    s.Circle(x, base - h - 20, 60, "#ff6a2a", "opacity=\"0.25\"");
}

void Rocks(Svg& s, Rng& r, int n, double y0, double y1, const std::string& c) {
    for (int i = 0; i < n; ++i) {
        const double x = r.In(0, kW);
        const double y = r.In(y0, y1);
        const double w = r.In(40, 120);
        s.Poly({{x - w / 2, y},
                {x - w * 0.35, y - w * 0.4},
                {x, y - w * 0.55},
                {x + w * 0.4, y - w * 0.3},
                {x + w / 2, y}},
               c, Outline(3));
        // The shaded face reuses the right side of the rock's own corners, so both must change
        // together. It has no outline and so covers the inner half of the rock's outline on that
        // side.
        s.Poly({{x, y - w * 0.55}, {x + w * 0.4, y - w * 0.3}, {x + w / 2, y}, {x + w * 0.1, y}}, Shade(c, 0.2));
    }
}

// The edge trees of the nearest layer, framing the scene as in the reference picture.
void SideTrees(Svg& s, const std::string& c, const std::string& snow = "") {
    // Two pines on each side, the tall one outermost. A pine of height 780 standing at 800 reaches
    // y 20, and its lowest tier is about 244 wide to each side, so these trees take up roughly the
    // outer 280 units of the picture.
    Pine(s, 40, 780, 760, c, snow);
    Pine(s, 150, 640, 420, c, snow);
    Pine(s, kW - 40, 800, 780, c, snow);
    Pine(s, kW - 170, 660, 430, c, snow);
}

// The plane where the fighters stand: a band of ground, lighter at its top edge.
void Ground(Svg& s, Rng& r, double y, const std::string& top, const std::string& bottom, const std::string& id) {
    s.Defs("<linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
           top + "\"/><stop offset=\"1\" stop-color=\"" + bottom + "\"/></linearGradient>");
    std::ostringstream d;
    // Two curves meet at the middle of the canvas. The control points, 30 above and 30 below y,
    // lie on one line through that point, so the join has no kink. For y = 690 the edge starts at
    // 710 on the left, passes 690 and ends at 680.
    d << "M0 " << kH << " L0 " << y + 20 << " Q" << kW * 0.25 << ' ' << y - 30 << ' ' << kW * 0.5 << ' ' << y << " Q"
      << kW * 0.75 << ' ' << y + 30 << ' ' << kW << ' ' << y - 10 << " L" << kW << ' ' << kH << " Z";
    s.Path(d.str(), "url(#" + id + ")");
    (void)r;
}

// ---- Regions ----

struct Layers {
    // The sky varies only from top to bottom, so a strip four units wide is enough. The other
    // layers take the default canvas of 1920 by 1080 and stay transparent where nothing is drawn.
    Svg sky{4, 1080};
    Svg far;
    Svg mid;
    Svg near;
};

// Every region is four pictures: a sky strip that stretches across the screen, and three layers
// whose colours are mixed further into the haze the farther back they stand.
Layers Region(int region, int variant = 0) {
    Layers l;
    // One generator serves all the layers of a scene, so a call that draws from it shifts what
    // follows, even in another layer. A variant changes only the seed: region 3 uses 304, and 309
    // as variant 1.
    Rng r(static_cast<std::uint32_t>(region * 97 + 13 + variant * 5));
    auto skyStrip = [&](const std::string& top, const std::string& bottom) {
        // The id needs to be unique only within the strip's own picture. Flat leaves the strip out
        // and paints its own sky.
        l.sky.Defs("<linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
                   top + "\"/><stop offset=\"1\" stop-color=\"" + bottom + "\"/></linearGradient>");
        l.sky.Rect(0, 0, 4, 1080, "url(#g)");
    };
    switch (region) {
    case 0: {  // mountains at dusk
        // The haze is also the lower sky colour, here and in the other regions except the
        // catacombs, so the far layers fade into the horizon.
        const std::string haze = "#f0a878";
        skyStrip("#3b2d6b", haze);
        Moon(l.far, 1180, 330, 120, "#fff1c8");
        FlatClouds(l.far, r, 6, 120, 300, "#c6a2c8", 0.55);
        // The share of haze falls from 0.45 here to 0.22 on the middle peaks and 0.12 on the
        // pines, and the near layer takes none. Heights run from 260 to 440 and snow begins above
        // 350, so about half of these peaks can be expected to carry it.
        Peaks(l.far, r, 7, 640, 260, 440, Mix("#6c5a9a", haze, 0.45), Mix("#e8dff0", haze, 0.3), 350);
        Peaks(l.mid, r, 6, 700, 200, 340, Mix("#4a3f78", haze, 0.22), Mix("#d8d0ea", haze, 0.2), 280);
        Pines(l.mid, r, 60, 720, 80, 150, Mix("#2a2a52", haze, 0.12));
        Ground(l.near, r, 690, "#6aa046", "#2f5a2a", "gr");
        Tufts(l.near, r, 70, 740, 1070, "#3f7a32");
        SideTrees(l.near, "#1f2340");
        break;
    }
    case 1: {  // snowy ruins by day
        const std::string haze = "#e4ecf8";
        skyStrip("#5b7fc0", haze);
        FlatClouds(l.far, r, 7, 100, 320, "#ffffff", 0.7);
        Peaks(l.far, r, 8, 600, 200, 380, Mix("#8ea4cc", haze, 0.45), "#ffffff", 200);
        for (int i = 0; i < 7; ++i) {
            const double x = 120 + i * 280 + r.In(-40, 40);
            // Of the seven ruins, 1 and 4 are arches. The rest are columns, broken where the index
            // is even: 0, 2 and 6 are broken, 3 and 5 whole.
            if (i % 3 == 1)
                Arch(l.mid, x, 700, 200, 300, Mix("#7a86a8", haze, 0.2), Mix("#4a5478", haze, 0.3));
            else
                Column(l.mid, x, 700, 56, r.In(200, 320), Mix("#8a94b4", haze, 0.18), "#ffffff", i % 2 == 0);
        }
        Ground(l.near, r, 700, "#f4f8ff", "#a9b8d8", "gr");
        Rocks(l.near, r, 10, 760, 1060, "#c8d2e8");
        SideTrees(l.near, "#34405e", "#f4f8ff");
        break;
    }
    case 2: {  // Halloween night
        const std::string haze = "#e0733a";
        skyStrip("#1e0c33", haze);
        Stars(l.far, r, 60, 360);
        Moon(l.far, 960, 320, 150, "#ffb54a");
        Ridge(l.far, r, 600, 40, Mix("#3a1f52", haze, 0.35), 6);
        for (int i = 0; i < 6; ++i)
            DeadTree(l.mid, r, 100 + i * 340 + r.In(-60, 60), 720, r.In(260, 420), Mix("#1e1030", haze, 0.12));
        // Drawn after the trees to bury their feet: the crest stays at or above y 715, while the
        // trunks end at 720. The tombs come later and so stand in front of the ridge.
        Ridge(l.mid, r, 690, 25, Mix("#2a1a3a", haze, 0.1), 5);
        for (int i = 0; i < 7; ++i)
            Tomb(l.mid, 80 + i * 290 + r.In(-30, 30), 710 + r.In(-8, 8), r.In(50, 80), Mix("#6a6080", haze, 0.15));
        Ground(l.near, r, 700, "#3e3454", "#1c1428", "gr");
        // The places across are fixed and only depth and size vary, so the pumpkins stay clear of
        // one another.
        for (double x : {230.0, 620.0, 1340.0, 1720.0}) Pumpkin(l.near, x, 930 + r.In(-60, 60), r.In(28, 44));
        SideTrees(l.near, "#140b20");
        break;
    }
    case 3: {  // catacombs under the earth
        const std::string haze = "#5a4e6a";
        skyStrip("#151019", "#2e2638");
        // The wall runs down to 733, past the ground line near 705, so no strip of sky shows
        // between wall and floor.
        Bricks(l.far, 0, 700, Mix("#2e2638", haze, 0.25));
        for (int i = 0; i < 6; ++i) {
            // Arches 230 wide at a pitch of 320 leave gaps of 90, and the torch holder at x + 150
            // falls in such a gap.
            const double x = 160 + i * 320;
            Arch(l.mid, x, 720, 230, 420, Mix("#4a4058", haze, 0.1), "#0c0910");
            // Three skulls in the opening of the arch, the middle one 20 lower than its
            // neighbours.
            for (int k = 0; k < 3; ++k) Skull(l.mid, x - 40 + k * 40, 560 + (k % 2) * 20, 14, "#d8ccb8");
            l.mid.Rect(x + 150, 420, 14, 60, "#3a2a22", 3, Outline(2));  // torch holder
        }
        Ground(l.near, r, 705, "#4a4256", "#1e1828", "gr");
        for (int i = 0; i < 14; ++i) l.near.Rect(r.In(0, kW), r.In(760, 1060), r.In(60, 140), 10, "#2e2838", 5);
        for (int i = 0; i < 5; ++i) Skull(l.near, r.In(100, kW - 100), r.In(880, 1040), 16, "#cfc3ae");
        // Dark walls at both edges frame this scene in place of the trees that the open regions
        // use.
        l.near.Rect(0, 0, 120, kH, "#120e18");
        l.near.Rect(kW - 120, 0, 120, kH, "#120e18");
        break;
    }
    case 4: {  // Christmas night
        const std::string haze = "#5a78b8";
        skyStrip("#0c1638", haze);
        Stars(l.far, r, 90, 420);
        Moon(l.far, 1500, 220, 80, "#f4f8ff");
        Ridge(l.far, r, 590, 50, Mix("#dce6f8", haze, 0.45), 6);
        Pines(l.mid, r, 24, 700, 160, 300, Mix("#1e4a40", haze, 0.2), "#f4f8ff");
        Cabin(l.mid, 1380, 705, 240);
        Ground(l.near, r, 700, "#f4f8ff", "#b4c4e4", "gr");
        // The comparison with 340 makes the first present red and the other two green.
        for (double x : {300.0, 360.0, 1560.0})
            Present(l.near, x, 980 + r.In(-30, 30), r.In(50, 70), x < 340 ? "#d2483c" : "#4aa657");
        SideTrees(l.near, "#183a34", "#f4f8ff");
        break;
    }
    // Region 5, and also any number without a case of its own. Flat indexes its sky table with the
    // same number, so callers there must stay within 0 to 5.
    default: {  // the burning river
        const std::string haze = "#e2562a";
        skyStrip("#2e0b10", haze);
        Volcano(l.far, 520, 620, 700, 320, Mix("#3a1a1a", haze, 0.35));
        Volcano(l.far, 1460, 620, 620, 260, Mix("#3a1a1a", haze, 0.4));
        Ridge(l.far, r, 620, 30, Mix("#2a1414", haze, 0.3), 6);
        Rocks(l.mid, r, 18, 700, 740, Mix("#2a1a1a", haze, 0.15));
        Ground(l.near, r, 700, "#3a2a2a", "#160c0c", "gr");
        // The river of fire crossing the field below the fighters.
        l.near.Defs(
            "<linearGradient id=\"lava\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
            "stop-color=\"#ffd75e\"/>"
            "<stop offset=\"1\" stop-color=\"#e2402a\"/></linearGradient>");
        // The upper bank runs left to right and the lower one back again, each as a curve whose
        // second half mirrors the control point of the first. The river is painted over the
        // ground, so it must come after it.
        l.near.Path("M0 930 Q480 880 960 940 T1920 910 L1920 1010 Q1440 1050 960 1000 T0 1020 Z", "url(#lava)",
                    Outline(5));
        // These rocks stand no lower than 880, above the river's upper bank, which rises to about
        // 907 at its highest.
        Rocks(l.near, r, 8, 780, 880, "#2e2222");
        l.near.Rect(0, 0, 1, 1, "none");
        Pine(l.near, 40, 800, 700, "#1a0e0e");
        Pine(l.near, kW - 40, 820, 720, "#1a0e0e");
        break;
    }
    }
    return l;
}

// ---- Lobby ----

void Tree(Svg& s, double x, double base, double h) {
    // The sacred tree: a thick trunk with roots and a wide canopy that glows at its heart.
    const std::string bark = "#6a4a3a";
    std::ostringstream d;
    // The trunk is 340 wide at the roots, narrows to about 160 half way up and flares again
    // beneath the canopy, which hides its flat top.
    d << "M" << x - 170 << ' ' << base << " Q" << x - 90 << ' ' << base - 60 << ' ' << x - 80 << ' ' << base - h * 0.5
      << " Q" << x - 70 << ' ' << base - h * 0.75 << ' ' << x - 140 << ' ' << base - h * 0.85 << " L" << x + 140 << ' '
      << base - h * 0.85 << " Q" << x + 70 << ' ' << base - h * 0.75 << ' ' << x + 80 << ' ' << base - h * 0.5 << " Q"
      << x + 90 << ' ' << base - 60 << ' ' << x + 170 << ' ' << base << " Z";
    s.Path(d.str(), bark, Outline(6));
    s.Path("M" + std::to_string(x + 20) + ' ' + std::to_string(base) + " Q" + std::to_string(x + 50) + ' ' +
               std::to_string(base - h * 0.4) + ' ' + std::to_string(x + 40) + ' ' + std::to_string(base - h * 0.8) +
               " L" + std::to_string(x + 75) + ' ' + std::to_string(base - h * 0.8) + " Q" + std::to_string(x + 80) +
               ' ' + std::to_string(base - h * 0.4) + ' ' + std::to_string(x + 150) + ' ' + std::to_string(base) + " Z",
           Shade(bark, 0.25));
    // Offset across, height as a share of h, and radius. Only the heights follow h, so a taller
    // tree does not get a wider canopy. With base 650 and h 520 the top blob is centred near y 36,
    // and the picture's edge cuts it.
    const std::vector<std::tuple<double, double, double>> blobs = {
        {-330, -0.92, 190}, {330, -0.92, 190}, {-190, -1.08, 220}, {190, -1.08, 220},
        {0, -1.18, 250},    {-420, -0.8, 140}, {420, -0.8, 140},   {0, -0.95, 230}};
    // Two passes on purpose: first the outlined dark blobs, then the lighter hearts, moved up and
    // to the left. In a single pass a later dark blob would cover the hearts of its neighbours.
    for (const auto& [dx, dy, rr] : blobs) s.Circle(x + dx, base + h * dy, rr, "#2f7a4a", Outline(6));
    for (const auto& [dx, dy, rr] : blobs) s.Circle(x + dx - rr * 0.15, base + h * dy - rr * 0.15, rr * 0.7, "#3f9a5a");
    s.Circle(x, base - h * 1.0, 120, "#f6ecd5", "opacity=\"0.18\"");
}

// The clearing in two layers, so that the drifting clouds pass behind the sacred tree: the sky
// and the ground, then the trees over them.
std::string LobbyBack(bool front) {
    // Both layers are built on every call and one is returned. The front's tufts draw from the
    // generator after the back has used it, so skipping the back would move them.
    Svg back;
    Svg near;
    Rng r(7);
    Sky(back, "#2d3f7a", "#f0b27a");
    FlatClouds(back, r, 6, 100, 280, "#e8c8d8", 0.5);
    // The empty snow colour keeps these peaks bare.
    Peaks(back, r, 7, 560, 180, 320, Mix("#6c5a9a", "#f0b27a", 0.5), "", 9999);
    Pines(back, r, 70, 600, 120, 220, Mix("#2a4a52", "#f0b27a", 0.3));
    Pines(back, r, 40, 640, 160, 260, Mix("#1e3a40", "#f0b27a", 0.15));
    Ground(back, r, 620, "#6aa046", "#2f5a2a", "gr");
    // A flat, lighter oval on the grass marks the open middle of the clearing.
    back.Ellipse(960, 820, 760, 200, "#7ab450", "opacity=\"0.6\"");
    Tree(near, 960, 650, 520);
    Tufts(near, r, 60, 700, 1070, "#3f7a32");
    SideTrees(near, "#1f2a3a");
    return front ? near.Text() : back.Text();
}

// A standing person of the clearing, in the style of the heroes: big head, small body.
void Person(Svg& s, double x, double base, const std::string& robe, const std::string& hood, const std::string& beard,
            bool staff) {
    // Measures go up from the feet at base: shoulders at 120, head centred at 160, top of the hood
    // at 210. With a staff the glow reaches 270 up and 95 to the right of x, and the canvas must
    // leave room for that.
    s.Ellipse(x, base, 60, 12, kInk, "opacity=\"0.25\"");
    s.Path("M" + std::to_string(x - 48) + ' ' + std::to_string(base - 4) + " L" + std::to_string(x - 30) + ' ' +
               std::to_string(base - 120) + " L" + std::to_string(x + 30) + ' ' + std::to_string(base - 120) + " L" +
               std::to_string(x + 48) + ' ' + std::to_string(base - 4) + " Z",
           robe, Outline(5));
    s.Rect(x - 34, base - 70, 68, 12, Shade(robe, 0.3), 4, Outline(3));
    s.Circle(x, base - 160, 50, hood, Outline(5));
    // The face is a smaller circle over the hood, set 8 lower, so more of the hood shows above
    // than below.
    s.Circle(x, base - 152, 34, "#f2c49a", Outline(4));
    s.Circle(x - 12, base - 158, 5, kInk);
    s.Circle(x + 12, base - 158, 5, kInk);
    if (!beard.empty())
        s.Path("M" + std::to_string(x - 28) + ' ' + std::to_string(base - 146) + " Q" + std::to_string(x) + ' ' +
                   std::to_string(base - 70) + ' ' + std::to_string(x + 28) + ' ' + std::to_string(base - 146) + " Z",
               beard, Outline(4));
    if (staff) {
        s.Rect(x + 56, base - 230, 10, 230, "#7a5232", 4, Outline(3));
        s.Circle(x + 61, base - 236, 16, "#8fd6ef", Outline(4));
        s.Circle(x + 61, base - 236, 34, "#8fd6ef", "opacity=\"0.25\"");
    }
}

// Coordinates are fixed for the canvas that Thing picks for the same name, so a changed size there
// needs changed numbers here. A name that matches no branch draws nothing and leaves the picture
// blank.
void LobbyThing(const std::string& name, Svg& s) {
    if (name == "keeper") {  // the Tree Guardian: a druid woman in leaves with a crystal staff
        Person(s, 120, 290, "#3f7a4a", "#2f5a3a", "", true);
        s.Path("M108 148 Q120 158 132 148", "none", Outline(4) + " stroke-linecap=\"round\"");
        for (double dx : {-30.0, 0.0, 30.0}) s.Ellipse(120 + dx, 90, 16, 8, "#6ab45a", Outline(2));
    } else if (name == "vendor" || name == "vendor_rest") {  // a merchant under an awning
        s.Rect(20, 150, 320, 150, "#8a5a3a", 6, Outline(5));
        for (int k = 0; k < 6; ++k) s.Rect(20 + k * 54, 40, 54, 40, k % 2 == 0 ? "#d2483c" : "#f6ecd5", 0, Outline(3));
        s.Path(
            "M20 80 L340 80 L340 96 Q313 118 286 96 Q259 118 232 96 Q205 118 178 96 Q151 118 124 96 Q97 118 70 96 Q43 "
            "118 20 96 Z",
            "#d2483c", Outline(4));
        s.Rect(30, 80, 12, 220, "#5a3a2a", 3, Outline(3));
        s.Rect(318, 80, 12, 220, "#5a3a2a", 3, Outline(3));
        // Placed between the stall's back wall and the counter: the counter starts at y 200 and
        // hides the figure, whose feet are at 240, from there down.
        Person(s, 180, 240, "#5484e0", "#e39a2d", name == "vendor" ? "#6a4a3a" : "", false);
        s.Rect(60, 200, 240, 100, "#a86a42", 6, Outline(5));
        for (int k = 0; k < 3; ++k) s.Circle(100 + k * 80, 196, 18, k == 1 ? "#62bd6e" : "#e0675b", Outline(3));
        if (name == "vendor_rest") s.Path("M150 80 Q180 60 210 80", "none", "stroke=\"#f6ecd5\" stroke-width=\"4\"");
    } else if (name == "altar") {  // the summoning altar with its crystal
        s.Ellipse(150, 280, 130, 22, kInk, "opacity=\"0.25\"");
        s.Poly({{40, 280}, {60, 200}, {240, 200}, {260, 280}}, "#8a86a0", Outline(5));
        s.Rect(50, 180, 200, 28, "#a8a4c0", 6, Outline(5));
        s.Poly({{150, 20}, {190, 110}, {150, 176}, {110, 110}}, "#8fd6ef", Outline(5));
        // The left half of the crystal again in a lighter colour, sharing its top and bottom
        // points, to make two facets.
        s.Poly({{150, 20}, {150, 176}, {110, 110}}, "#c8f0ff");
        s.Circle(150, 100, 90, "#8fd6ef", "opacity=\"0.2\"");
        for (int k = 0; k < 3; ++k) s.Rect(80 + k * 55, 226, 30, 10, "#5a5670", 4);
    } else if (name == "board") {  // the quest board
        s.Rect(40, 60, 16, 240, "#5a3a2a", 4, Outline(4));
        s.Rect(264, 60, 16, 240, "#5a3a2a", 4, Outline(4));
        s.Rect(20, 50, 280, 190, "#8a5a3a", 10, Outline(5));
        s.Rect(34, 64, 252, 162, "#a86a42", 6);
        // Each note is turned by a few degrees about a point near its own middle. The pins come
        // after the notes, so that they lie on top.
        s.Rect(56, 80, 90, 66, "#f6ecd5", 2, Outline(3) + " transform=\"rotate(-4 100 110)\"");
        s.Rect(170, 86, 90, 60, "#f6ecd5", 2, Outline(3) + " transform=\"rotate(5 215 116)\"");
        s.Rect(100, 156, 110, 58, "#f3cf6b", 2, Outline(3) + " transform=\"rotate(-2 155 185)\"");
        for (const auto& [x, y] : std::vector<std::pair<double, double>>{{100, 84}, {215, 90}, {155, 160}})
            s.Circle(x, y, 7, "#d2483c", Outline(2));
        s.Poly({{10, 58}, {160, 8}, {310, 58}}, "#6a4a3a", Outline(5));
    } else if (name == "door") {  // a stone arch with the portal to the maps
        s.Ellipse(160, 330, 150, 20, kInk, "opacity=\"0.25\"");
        s.Rect(20, 60, 280, 270, "#6a6680", 120, Outline(6));
        s.Rect(56, 100, 208, 230, "#2a2040", 100, Outline(5));
        for (int k = 0; k < 7; ++k) {
            const double a = 3.1416 * (k / 6.0);
            // Seven stones follow a half oval from left to right. The first is centred at 32, 200,
            // the fourth at the top near 160, 80 and the last at 288, 200; subtracting 18 and 14
            // turns a centre into a corner.
            s.Rect(160 - std::cos(a) * 128 - 18, 200 - std::sin(a) * 120 - 14, 36, 28, "#8a86a0", 6, Outline(3));
        }
        s.Rect(30, 300, 260, 34, "#8a86a0", 6, Outline(5));
    } else if (name == "portal") {  // the swirl inside the door, turned by the scene
        s.Defs(
            "<radialGradient id=\"p\"><stop offset=\"0\" stop-color=\"#f6ecd5\"/><stop offset=\"0.5\" "
            "stop-color=\"#a879e0\"/>"
            "<stop offset=\"1\" stop-color=\"#3b2d52\" stop-opacity=\"0\"/></radialGradient>");
        // The glow is centred on the 200 by 200 canvas and fades to nothing at its rim, so turning
        // the picture about its middle shows no edge.
        s.Circle(100, 100, 100, "url(#p)");
        s.Path(
            "M100 100 m0 -8 a8 8 0 1 1 -8 8 a20 20 0 0 1 20 -20 a34 34 0 0 1 34 34 a50 50 0 0 1 -50 50 a68 68 0 0 1 "
            "-68 -68",
            "none", "stroke=\"#f6ecd5\" stroke-width=\"8\" stroke-linecap=\"round\" opacity=\"0.8\"");
    } else if (name == "party") {  // the party's camp: a fire, a banner and bedrolls
        s.Ellipse(170, 270, 150, 20, kInk, "opacity=\"0.25\"");
        s.Rect(40, 40, 10, 240, "#5a3a2a", 3, Outline(3));
        s.Path("M50 48 L170 48 L150 90 L170 132 L50 132 Z", "#d2483c", Outline(4));
        s.Circle(104, 90, 20, "#e9b949", Outline(3));
        s.Ellipse(120, 250, 70, 20, "#5484e0", Outline(4));
        s.Ellipse(260, 254, 60, 18, "#4aa657", Outline(4));
        // Five logs fanned from -30 to 30 degrees in steps of 15 about one point at the foot of
        // the fire. The flames follow, so that they rise in front.
        for (int k = 0; k < 5; ++k)
            s.Rect(150 + k * 14, 226, 14, 40, "#6a4a3a", 4,
                   Outline(2) + " transform=\"rotate(" + std::to_string(-30 + k * 15) + " 185 250)\"");
        s.Path("M185 230 C170 200 200 190 185 150 C215 180 225 200 205 232 Z", "#ffb040", Outline(4));
        s.Path("M188 228 C182 210 196 205 190 184 C206 205 208 215 200 230 Z", "#ffd75e");
    } else if (name.starts_with("chest")) {  // the daily chest: plain, silver-bound or golden, shut or opened
        // Reads the digit after "chest_", so "chest_1_open" gives 1. It indexes the two colour
        // tables below and must be 0, 1 or 2.
        const int rarity = name[6] - '0';
        const bool open = name.ends_with("open");
        const char* wood[] = {"#9a6a42", "#7a5aa8", "#c8962a"};
        const char* band[] = {"#5a3a2a", "#d9dde6", "#ffe07a"};
        s.Ellipse(110, 196, 100, 14, kInk, "opacity=\"0.25\"");
        s.Rect(20, 100, 180, 96, wood[rarity], 8, Outline(5));
        if (open) {
            s.Rect(26, 60, 168, 44, Shade(wood[rarity], 0.35), 8, Outline(5));
            s.Rect(36, 96, 148, 16, "#1d1424", 4);
        } else {
            s.Path("M20 104 Q20 40 110 40 Q200 40 200 104 Z", wood[rarity], Outline(5));
            s.Rect(94, 84, 32, 40, band[rarity], 5, Outline(4));
        }
        s.Rect(56, 100, 16, 96, band[rarity], 2, Outline(3));
        s.Rect(148, 100, 16, 96, band[rarity], 2, Outline(3));
        // Only a shut chest above the plain kind has a glow.
        if (rarity > 0 && !open) s.Circle(110, 70, 80, band[rarity], "opacity=\"0.18\"");
    }
}

Svg Thing(const std::string& name) {
    static const std::map<std::string, std::pair<double, double>> kSizes = {
        {"keeper", {260, 300}}, {"vendor", {360, 310}}, {"vendor_rest", {360, 310}}, {"altar", {300, 300}},
        {"board", {320, 310}},  {"door", {320, 350}},   {"portal", {200, 200}},      {"party", {340, 290}}};
    auto it = kSizes.find(name);
    // The chests are not in the table and get the fallback of 220 by 220. A new thing of another
    // size needs an entry, or its drawing is cut off at that square.
    const auto [w, h] = it != kSizes.end() ? it->second : std::pair{220.0, 220.0};
    Svg s(w, h);
    LobbyThing(name, s);
    return s;
}

// ---- Moving parts ----

Svg Part(const std::string& name) {
    if (name == "cloud") {
        Svg s(420, 120);
        s.Rect(0, 56, 420, 56, "#ffffff", 28);
        s.Rect(70, 14, 200, 60, "#ffffff", 30);
        return s;
    }
    if (name == "flake") {
        Svg s(24, 24);
        s.Circle(12, 12, 8, "#ffffff");
        return s;
    }
    if (name == "ember") {
        Svg s(24, 24);
        // A faint wide disc under a small bright one gives a soft glow without a gradient; the
        // mote and the bulb are built the same way.
        s.Circle(12, 12, 11, "#ffb040", "opacity=\"0.35\"");
        s.Circle(12, 12, 5, "#ffe07a");
        return s;
    }
    if (name == "mote") {
        Svg s(32, 32);
        s.Circle(16, 16, 15, "#fff6b0", "opacity=\"0.3\"");
        s.Circle(16, 16, 6, "#fffbe0");
        return s;
    }
    if (name == "bat") {
        Svg s(90, 48);
        // The wings mirror each other about x = 45, from 4 to 86, and the eyes sit 4 to either
        // side of that line.
        s.Path(
            "M45 18 Q30 0 4 10 Q16 18 12 30 Q26 22 36 34 Q40 26 45 30 Q50 26 54 34 Q64 22 78 30 Q74 18 86 10 Q60 0 45 "
            "18 Z",
            "#1a1024", Outline(2));
        s.Circle(41, 20, 2, "#ffd75e");
        s.Circle(49, 20, 2, "#ffd75e");
        return s;
    }
    if (name == "bulb") {
        Svg s(40, 40);
        s.Circle(20, 20, 19, "#ffffff", "opacity=\"0.3\"");
        s.Circle(20, 20, 8, "#ffffff", Outline(2));
        return s;
    }
    if (name == "glow") {
        Svg s(256, 128);
        s.Defs(
            "<radialGradient id=\"g\"><stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"0.8\"/>"
            "<stop offset=\"1\" stop-color=\"#ffffff\" stop-opacity=\"0\"/></radialGradient>");
        // A gradient's default units follow the box of the shape it fills, so the round fade
        // stretches to the ellipse and is fully clear at its rim.
        s.Ellipse(128, 64, 128, 64, "url(#g)");
        return s;
    }
    Fail("no moving part '" + name + "'");
}

// ---- Pictures of realms, maps, events, banners and the title ----

// A whole region flattened into one picture.
std::string Flat(int region, double w, double h, const std::string& overlay = "", int variant = 0,
                 const std::string& wash = "") {
    Layers l = Region(region, variant);
    Svg all;
    // The sky strip again, as a gradient across the full picture.
    static const char* kSky[][2] = {{"#3b2d6b", "#f0a878"}, {"#5b7fc0", "#e4ecf8"}, {"#1e0c33", "#e0733a"},
                                    {"#151019", "#2e2638"}, {"#0c1638", "#5a78b8"}, {"#2e0b10", "#e2562a"}};
    // The table repeats the sky colours that Region gives its strip, in the same order. A colour
    // changed in one place must be changed in the other, or the flattened picture will not match
    // the layered one.
    Sky(all, kSky[region][0], kSky[region][1]);
    std::ostringstream s;
    // The drawing space stays 1920 by 1080 whatever the output size. With slice, a different shape
    // of output would be filled and cropped; the sizes asked for in BakePlaces are all 16 to 9, so
    // nothing is cut.
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
      << "\" viewBox=\"0 0 1920 1080\" preserveAspectRatio=\"xMidYMid slice\">";
    auto inner = [](const Svg& layer) {
        std::string t = layer.Text();
        const auto a = t.find('>');
        // Drops the opening svg tag, up to the first '>', and the six characters of the closing
        // one. The definitions stay in, so gradient ids must differ between the sky and the three
        // layers once they share one document.
        return t.substr(a + 1, t.size() - a - 1 - 6);
    };
    s << inner(all) << inner(l.far) << inner(l.mid) << inner(l.near);
    // The wash tints the finished scene by 22 percent. The overlay follows it and keeps its own
    // colours.
    if (!wash.empty()) s << "<rect width=\"1920\" height=\"1080\" fill=\"" << wash << "\" opacity=\"0.22\"/>";
    s << overlay << "</svg>";
    return s.str();
}

std::string GlyphBody(const nlohmann::json& glyphs, const std::string& name) {
    // Looks among the icons only. Aliases are not followed here, unlike in BakeIcons, so the
    // tables below must use an icon's own name.
    if (!glyphs["icons"].contains(name)) Fail("no glyph '" + name + "'");
    return glyphs["icons"][name]["body"].get<std::string>();
}

// A big outlined glyph with a glow behind it, as the subject of an event picture.
std::string Staged(const std::string& body, const std::string& ink) {
    std::ostringstream s;
    s << "<circle cx=\"960\" cy=\"560\" r=\"520\" fill=\"" << ink << "\" opacity=\"0.2\"/>";
    s << "<circle cx=\"960\" cy=\"560\" r=\"400\" fill=\"#1d1424\" opacity=\"0.4\"/>";
    // A 512 unit glyph scaled by 1.33 is about 681 across, so starting at 620, 220 centres it near
    // 960, 560, where the discs are. The first copy carries a stroke about 40 wide after scaling,
    // and the second covers its inner half.
    s << "<g transform=\"translate(620 220) scale(1.33)\" stroke=\"#1d1424\" stroke-width=\"30\" "
         "stroke-linejoin=\"round\" color=\"#1d1424\">"
      << body << "</g>";
    s << "<g transform=\"translate(620 220) scale(1.33)\" color=\"" << ink << "\">" << body << "</g>";
    return s.str();
}

// One event picture: the output name, the region behind it, and the subject with its colour. The
// region goes to Flat and must be within 0 to 5.
struct Event {
    const char* file;
    int region;
    const char* glyph;
    const char* ink;
};
// Realm events by picture 0 to 17, then seasonal events s0 to s10.
const Event kEvents[] = {
    {"0", 0, "black-knight-helm", "#d9dde6"},
    {"1", 0, "hooded-assassin", "#e0675b"},
    {"2", 0, "wizard-face", "#a879e0"},
    {"3", 0, "thorny-vine", "#62bd6e"},
    {"4", 1, "cave-entrance", "#8fd6ef"},
    {"5", 1, "open-treasure-chest", "#a879e0"},
    {"6", 1, "wolf-howl", "#d9dde6"},
    {"7", 1, "greek-temple", "#f3cf6b"},
    {"8", 3, "dungeon-gate", "#f0b255"},
    {"9", 3, "crowned-skull", "#f3cf6b"},
    {"10", 3, "worm-mouth", "#e0675b"},
    {"11", 3, "black-knight-helm", "#d9dde6"},
    {"12", 3, "ghost", "#8fd6ef"},
    {"13", 5, "dungeon-gate", "#ffb040"},
    {"14", 5, "cave-entrance", "#ffb040"},
    {"15", 5, "greek-temple", "#f3cf6b"},
    {"16", 5, "thorny-vine", "#ff8a2a"},
    {"17", 5, "hooded-assassin", "#e0675b"},
    {"s0", 2, "black-knight-helm", "#ffb54a"},
    {"s1", 2, "hooded-assassin", "#ffb54a"},
    {"s2", 2, "witch-face", "#a879e0"},
    {"s3", 2, "thorny-vine", "#ffb54a"},
    {"s4", 2, "fizzing-flask", "#62bd6e"},
    {"s5", 2, "stone-bust", "#c8c0d8"},
    {"s6", 2, "pentagram-rose", "#e0675b"},
    {"s7", 4, "cave-entrance", "#8fd6ef"},
    {"s8", 4, "old-lantern", "#ffd75e"},
    {"s9", 4, "black-knight-helm", "#d9dde6"},
    {"s10", 4, "greek-temple", "#f3cf6b"},
};

// The cloth's gradient runs from top to bottom in these two colours, and glyph names the sigil.
struct Banner {
    const char* top;
    const char* bottom;
    const char* glyph;
};
// The altar's banners by number: a cloth of their own colour with a sigil; their heroes stand on it.
const Banner kBanners[13] = {
    {"#4a6fb8", "#1e2c5a", "tree-face"},     {"#c8962a", "#5a3a10", "crowned-heart"},
    {"#a8322a", "#3a0c0c", "katana"},        {"#5b3596", "#1e0c33", "bat-mask"},
    {"#2f7d3c", "#0c2a14", "laurel-crown"},  {"#3f86b8", "#0c2438", "snowflake-2"},
    {"#d2483c", "#3a0c0c", "mailed-fist"},   {"#4aa657", "#0c2a14", "running-ninja"},
    {"#e39a2d", "#4a2a08", "bow-arrow"},     {"#5484e0", "#0c1a48", "wizard-staff"},
    {"#8a5ce0", "#241a35", "swords-emblem"}, {"#6a6080", "#1d1424", "crowned-skull"},
    {"#e9b949", "#6a4a10", "sun"},
};

std::string BannerSvg(const Banner& b, const std::string& sigil) {
    std::ostringstream s;
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"800\" viewBox=\"0 0 600 800\"><defs>"
      << "<linearGradient id=\"c\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" << b.top
      << "\"/><stop offset=\"1\" stop-color=\"" << b.bottom << "\"/></linearGradient>"
      << "<radialGradient id=\"l\"><stop offset=\"0\" stop-color=\"#fff6d8\" stop-opacity=\"0.55\"/>"
      << "<stop offset=\"1\" stop-color=\"#fff6d8\" stop-opacity=\"0\"/></radialGradient></defs>";
    s << "<rect x=\"10\" y=\"20\" width=\"580\" height=\"24\" rx=\"12\" fill=\"#8a5a3a\" stroke=\"#1d1424\" "
         "stroke-width=\"5\"/>";
    // The cloth hangs from just inside the pole's ends to a point at y 790. The gold seam that
    // follows repeats its outline about 20 units further in, so the two shapes must change
    // together.
    s << "<path d=\"M40 40 L560 40 L560 720 L300 790 L40 720 Z\" fill=\"url(#c)\" stroke=\"#1d1424\" "
         "stroke-width=\"8\" "
         "stroke-linejoin=\"round\"/>";
    s << "<path d=\"M62 60 L538 60 L538 704 L300 766 L62 704 Z\" fill=\"none\" stroke=\"#e9b949\" stroke-width=\"6\"/>";
    s << "<ellipse cx=\"300\" cy=\"470\" rx=\"250\" ry=\"260\" fill=\"url(#l)\"/>";
    // At a scale of 0.273 the 512 unit sigil is about 140 across, so x runs from 230 to 370,
    // centred on the 600 wide banner. The pale light below it is centred at y 470.
    s << "<g transform=\"translate(230 84) scale(0.273)\" stroke=\"#1d1424\" stroke-width=\"40\" "
         "stroke-linejoin=\"round\" "
         "color=\"#1d1424\">"
      << sigil << "</g>";
    s << "<g transform=\"translate(230 84) scale(0.273)\" color=\"#f6ecd5\">" << sigil << "</g>";
    // The two clasps go last, so that they wrap over both the pole and the upper edge of the
    // cloth.
    s << "<rect x=\"40\" y=\"20\" width=\"20\" height=\"30\" fill=\"#e9b949\" stroke=\"#1d1424\" stroke-width=\"4\"/>";
    s << "<rect x=\"540\" y=\"20\" width=\"20\" height=\"30\" fill=\"#e9b949\" stroke=\"#1d1424\" stroke-width=\"4\"/>";
    s << "</svg>";
    return s.str();
}

std::string TitleLogo() {
    std::ostringstream s;
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1100\" height=\"260\" viewBox=\"0 0 1100 260\">"
      << "<text x=\"550\" y=\"200\" text-anchor=\"middle\" font-family=\"Vollkorn\" font-weight=\"bold\" "
         "font-size=\"220\" "
         "fill=\"#1d1424\" stroke=\"#1d1424\" stroke-width=\"28\" stroke-linejoin=\"round\">Grelvane</text>"
      << "<text x=\"550\" y=\"200\" text-anchor=\"middle\" font-family=\"Vollkorn\" font-weight=\"bold\" "
         "font-size=\"220\" "
         "fill=\"#e9b949\">Grelvane</text>"
      << "<text x=\"550\" y=\"188\" text-anchor=\"middle\" font-family=\"Vollkorn\" font-weight=\"bold\" "
         "font-size=\"220\" "
         "fill=\"#ffe7a0\" opacity=\"0.35\">Grelvane</text>"
      << "</svg>";
    return s.str();
}

// The map board's drifting layers: fog that sways, a cloud band that crosses the sky.
std::string Fog() {
    Svg s(1920, 420);
    s.Defs(
        "<radialGradient id=\"f\"><stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"0.5\"/>"
        "<stop offset=\"1\" stop-color=\"#ffffff\" stop-opacity=\"0\"/></radialGradient>");
    Rng r(5);
    // Centres between 140 and 280 with a half height of at most 140 keep the puffs within the 420
    // high picture, so the top and bottom edges do not cut them. At the sides they may run over.
    for (int i = 0; i < 9; ++i) s.Ellipse(r.In(100, 1820), r.In(140, 280), r.In(260, 420), r.In(80, 140), "url(#f)");
    return s.Text();
}

std::string SkyBand() {
    // The bars lie between x 20 and 610 on a canvas 635 wide, so neither side edge cuts through a
    // cloud.
    Svg s(635, 200);
    for (const auto& [x, y, w] :
         std::vector<std::tuple<double, double, double>>{{20, 90, 300}, {240, 40, 260}, {380, 120, 230}}) {
        s.Rect(x, y, w, 40, "#ffffff", 20, "opacity=\"0.7\"");
        s.Rect(x + w * 0.2, y - 26, w * 0.45, 40, "#ffffff", 20, "opacity=\"0.7\"");
    }
    return s.Text();
}

// The title: the mountains at dusk, and the sacred tree on its hill in front of them.
std::string TitleBack() {
    Svg tree;
    Rng r(11);
    tree.Ellipse(960, 1010, 900, 240, "#3f7a32");
    Tree(tree, 960, 880, 560);
    Tufts(tree, r, 50, 860, 1070, "#2f5a2a");
    std::string inner = tree.Text();
    // Keeps only what lies between the closing defs tag and the closing svg tag. That loses
    // nothing because the hill, tree and tufts define no gradients; one added here would be
    // dropped and its fill would find nothing.
    inner = inner.substr(inner.find("</defs>") + 7);
    inner = inner.substr(0, inner.size() - 6);
    // The tree goes in as the overlay, so it is painted over all layers of region 0, the near
    // ground and its side trees included.
    return Flat(0, 1920, 1080, inner);
}

// A decoration laid over a map's board: pines for the mountain version, broken columns for the ruins.
std::string Decoration(bool ruins) {
    Svg s;
    Rng r(ruins ? 3 : 2);
    if (ruins) {
        // The pieces stand on the bottom edge, two near each side, which leaves the middle of the
        // board open. Only their heights are random.
        for (double x : {60.0, 220.0, 1700.0, 1860.0}) Column(s, x, 1080, 70, r.In(260, 420), "#8a94b4", "", true);
    } else {
        for (double x : {40.0, 160.0, 1760.0, 1890.0}) Pine(s, x, 1080, r.In(380, 520), "#1f3a30", "", true);
    }
    return s.Text();
}

}  // namespace

void BakePlaces(const std::string& group, const fs::path& glyphsFile, const fs::path& outDir) {
    const fs::path dir = outDir / "place";
    // The relative name serves both as the path under the place folder and as the name given to
    // BakeSvg.
    auto out = [&](const std::string& rel, const std::string& svg) { BakeSvg(svg, dir / rel, rel, true); };
    if (group == "combat") {
        // One round for each region that Region knows; the last, 5, is its default case.
        for (int b = 0; b < 6; ++b) {
            const Layers l = Region(b);
            const std::string base = "combat/" + std::to_string(b) + "/";
            out(base + "sky", l.sky.Text());
            out(base + "far", l.far.Text());
            out(base + "mid", l.mid.Text());
            out(base + "near", l.near.Text());
        }
        for (const char* p : {"cloud", "flake", "ember", "mote", "bat", "bulb", "glow"})
            out(std::string("part/") + p, Part(p).Text());
    } else if (group == "lobby") {
        out("lobby/back", LobbyBack(false));
        out("lobby/front", LobbyBack(true));
        for (const char* t : {"keeper", "vendor", "vendor_rest", "altar", "board", "door", "portal", "party", "chest_0",
                              "chest_1", "chest_2", "chest_0_open", "chest_1_open", "chest_2_open"})
            out(std::string("lobby/") + t, Thing(t).Text());
        out("title", TitleBack());
        out("title_logo", TitleLogo());
    } else if (group == "maps") {
        // The realm maps' backdrops, then the two seasonal ones.
        // Boards that share a region differ in their layout and a wash of colour.
        struct Board {
            // Region and variant go to Region by way of Flat, and an empty wash leaves the colours
            // as they are. The boards that share a region, 2 with 3 and 4 with 5, are told apart
            // by variant 1 and a wash.
            int region, variant;
            const char* wash;
        };
        static constexpr Board kBoards[] = {{0, 0, ""}, {1, 0, ""},        {3, 0, ""}, {3, 1, "#2a6a4a"},
                                            {5, 0, ""}, {5, 1, "#6a1a40"}, {2, 0, ""}, {4, 0, ""}};
        for (int m = 0; m < 8; ++m)
            out("map/" + std::to_string(m),
                Flat(kBoards[m].region, 1920, 1080, "", kBoards[m].variant, kBoards[m].wash));
        out("map/fog", Fog());
        out("map/sky", SkyBand());
        out("map/deco_mountain", Decoration(false));
        out("map/deco_ruins", Decoration(true));
        // Maps a realm to its scene, passing over the seasonal regions 2 and 4: realm 2 shows the
        // catacombs and realm 3 the burning river.
        static constexpr int kRealmRegions[] = {0, 1, 3, 5};
        for (int r = 0; r < 4; ++r) out("realm/" + std::to_string(r), Flat(kRealmRegions[r], 800, 450));
    } else if (group == "events") {
        const auto glyphs = nlohmann::json::parse(ReadFile(glyphsFile));
        // The subject is laid out in scene units and shrinks with the scene, here to a third: 1920
        // by 1080 becomes 640 by 360.
        for (const Event& e : kEvents)
            out(std::string("event/") + e.file, Flat(e.region, 640, 360, Staged(GlyphBody(glyphs, e.glyph), e.ink)));
    } else if (group == "banners") {
        const auto glyphs = nlohmann::json::parse(ReadFile(glyphsFile));
        // The count matches the size of kBanners, so a new banner means changing both numbers. The
        // number is also the file name, so reordering the table renames the pictures.
        for (int b = 0; b < 13; ++b)
            out("banner/" + std::to_string(b), BannerSvg(kBanners[b], GlyphBody(glyphs, kBanners[b].glyph)));
    } else {
        Fail("no group of places '" + group + "'");
    }
    // Comes after the group's pictures, and each group has a stamp of its own, so baking one
    // leaves the others' stamps untouched. Opening a file does not create folders, so dir must
    // exist by this point.
    std::ofstream(dir / (group + ".stamp")) << "done\n";
}

}  // namespace bake
