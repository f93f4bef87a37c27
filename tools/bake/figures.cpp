// The fighters' figures: each look's parts are drawn as SVG in a design frame of 256 x 256 units
// (feet at 128, 240, facing right), split into the layers the game moves, and baked as pictures
// centred on each layer's pivot. Enemies are mirrored to face left.
//
//   bake figure hero|enemy ID DIR   DIR/figure/SIDE/ID/LAYER.png and DIR/portrait/SIDE/ID.png, with @2x
//   bake figure extras DIR          the auras and the shadow
#include "figures.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "figure_parts.h"
#include "ui/figure_looks.h"
#include "ui/figures.h"

namespace fs = std::filesystem;
using namespace ui::looks;
using ui::Side;

namespace {

using figure_parts::Art;
using figure_parts::Compose;
using figure_parts::Fail;
using figure_parts::Paint;

// ---------------------------------------------------------------------------------------------
// Drawing to pictures.

struct Box {
    // A rectangle in design units; x1 and y1 are its far edges, so its width is x1 - x0.
    double x0, y0, x1, y1;
};

// Draws an SVG document on a new transparent surface of w by h pixels. The caller owns the surface
// and must destroy it. Fail does not return, so the error branches release nothing.
cairo_surface_t* Render(const std::string& svg, int w, int h) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (handle == nullptr) Fail(std::string("bad SVG: ") + (error ? error->message : "?") + "\n" + svg.substr(0, 2000));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
    if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) Fail("cannot draw a figure");
    cairo_destroy(cr);
    g_object_unref(handle);
    return surface;
}

// Writes beside the target and renames, so that a run that stops halfway leaves no half-written
// picture under the final name.
void Save(cairo_surface_t* surface, const fs::path& out) {
    fs::create_directories(out.parent_path());
    const fs::path tmp = out.string() + ".tmp";
    if (cairo_surface_write_to_png(surface, tmp.c_str()) != CAIRO_STATUS_SUCCESS) Fail("cannot write " + out.string());
    fs::rename(tmp, out);
}

// The viewBox (x, y, w, h) is in design units and pw by ph in pixels. Both need the same
// proportions, or SVG's default fitting would centre the drawing with empty margins.
std::string Document(double x, double y, double w, double h, int pw, int ph, const std::string& body) {
    std::ostringstream s;
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << pw << "\" height=\"" << ph << "\" viewBox=\"" << x
      << ' ' << y << ' ' << w << ' ' << h << "\">" << body << "</svg>";
    return s.str();
}

// The part of the design frame a layer covers, found by drawing it coarsely.
std::optional<Box> Extent(const std::string& body) {
    // One pixel per unit over x from -260 to 520 and y from -280 to 280. Art beyond this window
    // does not count towards the extent.
    constexpr double kX = -260, kY = -280, kW = 780, kH = 560;
    cairo_surface_t* s = Render(Document(kX, kY, kW, kH, static_cast<int>(kW), static_cast<int>(kH), body),
                                static_cast<int>(kW), static_cast<int>(kH));
    // Cairo must finish pending drawing before the pixels are read directly.
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Rows may be padded, so they are stepped by the stride in bytes and not by the width.
    const int stride = cairo_image_surface_get_stride(s);
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = -1, y1 = -1;
    for (int y = 0; y < static_cast<int>(kH); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < static_cast<int>(kW); ++x) {
            // ARGB32 keeps alpha in the top byte of each native-endian word; even the faintest
            // edge pixel counts as covered.
            if ((row[x] >> 24) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    cairo_surface_destroy(s);
    // No pixel was drawn, so x1 still has its starting value.
    if (x1 < 0) return std::nullopt;
    // The + 1 takes in the last pixel's far edge: a lone pixel at column 388, row 408 gives a box
    // from (128, 128) to (129, 129).
    return Box{kX + x0, kY + y0, kX + x1 + 1, kY + y1 + 1};
}

// The look's own frame: its size about the feet, and enemies turned to face left.
std::string Framed(const Look& look, Side side, const std::string& body) {
    std::ostringstream s;
    s << "<g transform=\"";
    // SVG applies the rightmost transform first: the body is scaled about the feet, and only then
    // mirrored, x becoming 256 - x. The group also supplies the outline that parts inherit unless
    // they set their own.
    if (side == ui::Side::Enemy) s << "translate(256 0) scale(-1 1) ";
    s << "translate(" << kFeet.x << ' ' << kFeet.y << ") scale(" << look.size << ") translate(" << -kFeet.x << ' '
      << -kFeet.y << ")\" stroke=\"#1d1424\" stroke-width=\"5\" stroke-linejoin=\"round\" stroke-linecap=\"round\">"
      << body << "</g>";
    return s.str();
}

// Does to a point what Framed does to the art, so the two must change together. With the feet at
// (128, 240) and size 1.5, (148, 200) moves to (158, 180), and for an enemy to (98, 180).
Joints::Point InFrame(const Look& look, Side side, Joints::Point p) {
    Joints::Point q{kFeet.x + (p.x - kFeet.x) * look.size, kFeet.y + (p.y - kFeet.y) * look.size};
    if (side == ui::Side::Enemy) q.x = 256 - q.x;
    return q;
}

void BakeLayer(const std::string& body, Joints::Point pivot, const fs::path& out) {
    // Pictures are centred on the pivot, so that the game turns each layer about its joint.
    double hx = 1.6, hy = 1.6;
    // A layer that draws nothing keeps the small half-sizes above and still gets a transparent
    // picture, so each layer has its file.
    if (auto box = Extent(body)) {
        // The farther side sets the half-width, which keeps the pivot in the middle: a pivot at
        // 100 with a box from 80 to 150 gives 50 + 3, a picture from 47 to 153. The 3 units are a
        // margin around the coarse measurement.
        hx = std::max(pivot.x - box->x0, box->x1 - pivot.x) + 3;
        hy = std::max(pivot.y - box->y0, box->y1 - pivot.y) + 3;
    }
    const int w = static_cast<int>(std::ceil(2 * hx * kPixelsPerUnit));
    const int h = static_cast<int>(std::ceil(2 * hy * kPixelsPerUnit));
    // The view is measured back from the rounded pixel size, so that its proportions match the
    // picture's.
    const double dw = w / kPixelsPerUnit;
    const double dh = h / kPixelsPerUnit;
    const std::string doc1 = Document(pivot.x - dw / 2, pivot.y - dh / 2, dw, dh, w, h, body);
    // The same view with twice the pixels: the @2x picture is drawn afresh from the SVG, not
    // enlarged.
    const std::string doc2 = Document(pivot.x - dw / 2, pivot.y - dh / 2, dw, dh, 2 * w, 2 * h, body);
    cairo_surface_t* s1 = Render(doc1, w, h);
    Save(s1, out.string() + ".png");
    cairo_surface_destroy(s1);
    cairo_surface_t* s2 = Render(doc2, 2 * w, 2 * h);
    Save(s2, out.string() + "@2x.png");
    cairo_surface_destroy(s2);
}

struct TileColours {
    const char* top;
    const char* bottom;
};
// Indexed by the look's tone, so the order must follow that enum and a tone must stay below 4.
constexpr std::array<TileColours, 4> kClassTiles{
    {{"#e0675b", "#a8322a"}, {"#62bd6e", "#2f7d3c"}, {"#f0b255", "#b86f17"}, {"#739ef0", "#3559b0"}}};

// Expects the figure already painted and framed, which is why the face point goes through InFrame
// and the crop is multiplied by the size.
void BakePortrait(const Look& look, Side side, const std::string& figure, const fs::path& out) {
    constexpr int kSide = 144;
    const Joints joints = JointsOf(look.rig);
    // The headless are known by the head they carry: look lower.
    const Joints::Point face = InFrame(look, side, look.head == Head::Headless ? Joints::Point{118, 150} : joints.face);
    // The width in design units that fills the 144 of the tile: a crop of 72 at size 1.5 is 108
    // units, drawn at 144 / 108, about 1.33. The face lands at (72, 76).
    const double crop = joints.crop * look.size;
    const TileColours& tile = kClassTiles[static_cast<int>(look.tone)];
    // Drawn back to front: gradient, soft light, clipped figure, then both borders over the
    // figure's cut edges. The ids "t" and "c" share a document with the figure's markup, so parts
    // must not reuse them.
    std::ostringstream s;
    s << "<defs><linearGradient id=\"t\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\""
      << tile.top << "\"/><stop offset=\"1\" stop-color=\"" << tile.bottom << "\"/></linearGradient>"
      << "<clipPath id=\"c\"><rect x=\"5\" y=\"5\" width=\"134\" height=\"134\" rx=\"22\"/></clipPath></defs>"
      << "<rect x=\"5\" y=\"5\" width=\"134\" height=\"134\" rx=\"22\" fill=\"url(#t)\"/>"
      << "<ellipse cx=\"72\" cy=\"60\" rx=\"56\" ry=\"46\" fill=\"#fff\" opacity=\".14\"/>"
      << "<g clip-path=\"url(#c)\"><g transform=\"translate(72 76) scale(" << kSide / crop << ") translate(" << -face.x
      << ' ' << -face.y << ")\">" << figure << "</g></g>"
      << "<rect x=\"5\" y=\"5\" width=\"134\" height=\"134\" rx=\"22\" fill=\"none\" stroke=\"#1d1424\" "
         "stroke-width=\"6\"/>"
      << "<rect x=\"10\" y=\"10\" width=\"124\" height=\"124\" rx=\"18\" fill=\"none\" stroke=\"#fff\" "
         "stroke-width=\"2\" opacity=\".3\"/>";
    for (int scale : {1, 2}) {
        cairo_surface_t* surface =
            Render(Document(0, 0, kSide, kSide, kSide * scale, kSide * scale, s.str()), kSide * scale, kSide * scale);
        Save(surface, out.string() + (scale == 1 ? ".png" : "@2x.png"));
        cairo_surface_destroy(surface);
    }
}

// Bakes each layer alone about its own pivot, and gathers the same framed bodies for the portrait.
void BakeOne(Side side, int id, const fs::path& dir) {
    const Look* look = Find(side, id);
    if (look == nullptr) Fail("no figure " + std::to_string(id));
    const std::string sideName = side == ui::Side::Hero ? "hero" : "enemy";
    const Art art = Compose(*look);
    const Joints joints = JointsOf(look->rig);
    std::string whole;
    for (int l = 0; l < 6; ++l) {
        const std::string body = Framed(*look, side, Paint(art.layer[l], look->colours));
        // Later layers paint over earlier ones, so the layer order is also the portrait's
        // back-to-front order.
        whole += body;
        BakeLayer(body, InFrame(*look, side, joints.pivots[l]),
                  dir / "figure" / sideName / std::to_string(id) / std::string(kLayerNames[l]));
    }
    BakePortrait(*look, side, whole, dir / "portrait" / sideName / std::to_string(id));
}

void BakeExtras(const fs::path& dir) {
    const std::string ascension = [] {
        std::string s =
            R"~(<defs><radialGradient id="g"><stop offset="0" stop-color="#fff6c0" stop-opacity=".9"/>)~"
            R"~(<stop offset=".5" stop-color="#ffd04a" stop-opacity=".45"/><stop offset="1" stop-color="#ffb020" stop-opacity="0"/></radialGradient></defs>)~"
            R"~(<ellipse cx="128" cy="128" rx="124" ry="124" fill="url(#g)"/>)~";
        // Twelve rays, 30 degrees apart, turned about the centre (128, 128).
        for (int a = 0; a < 360; a += 30)
            s += "<path transform=\"rotate(" + std::to_string(a) +
                 R"~( 128 128)" d="M122 30l6-26 6 26-6 40z" fill="#fff0a0" opacity=".75"/>)~";
        return s +
               R"~(<ellipse cx="128" cy="128" rx="70" ry="70" fill="none" stroke="#ffe680" stroke-width="4" opacity=".7"/>)~";
    }();
    const std::string summon = [] {
        std::string s =
            R"~(<defs><radialGradient id="g"><stop offset="0" stop-color="#e8d0ff" stop-opacity=".8"/>)~"
            R"~(<stop offset=".6" stop-color="#9a6af0" stop-opacity=".35"/><stop offset="1" stop-color="#5a3ad0" stop-opacity="0"/></radialGradient></defs>)~"
            R"~(<ellipse cx="128" cy="128" rx="124" ry="124" fill="url(#g)"/>)~"
            R"~(<ellipse cx="128" cy="128" rx="96" ry="96" fill="none" stroke="#d8c0ff" stroke-width="5" stroke-dasharray="18 10" opacity=".8"/>)~"
            R"~(<ellipse cx="128" cy="128" rx="78" ry="78" fill="none" stroke="#b890ff" stroke-width="3" opacity=".7"/>)~";
        // Eight diamonds, 45 degrees apart. Each spans y 22 to 46 before turning, so its middle
        // lies 94 from the centre, on the dashed ring of radius 96.
        for (int a = 0; a < 360; a += 45)
            s += "<path transform=\"rotate(" + std::to_string(a) +
                 R"~( 128 128)" d="M128 22l7 12-7 12-7-12z" fill="#f0e0ff" stroke="#1d1424" stroke-width="2"/>)~";
        return s;
    }();
    const std::string shadow = R"~(<ellipse cx="80" cy="16" rx="78" ry="14" fill="#140c1e" opacity=".4"/>)~";
    // Here w and h serve as both units and pixels, so the plain picture has one pixel per unit.
    // Each body becomes its own document, which lets both auras name their gradient "g".
    auto bake = [&](const std::string& body, int w, int h, const fs::path& out) {
        for (int scale : {1, 2}) {
            cairo_surface_t* s = Render(Document(0, 0, w, h, w * scale, h * scale, body), w * scale, h * scale);
            Save(s, out.string() + (scale == 1 ? ".png" : "@2x.png"));
            cairo_surface_destroy(s);
        }
    };
    bake(ascension, 256, 256, dir / "figure" / "aura" / "ascension");
    bake(summon, 256, 256, dir / "figure" / "aura" / "summon");
    bake(shadow, 160, 32, dir / "figure" / "shadow");
}

}  // namespace

// The subcommand's own name is args[0], so the side or "extras" is args[1]. Returns 2 when the
// arguments fit neither form.
int BakeFigures(const std::vector<std::string>& args) {
    if (args.size() == 4 && (args[1] == "hero" || args[1] == "enemy")) {
        BakeOne(args[1] == "hero" ? ui::Side::Hero : ui::Side::Enemy, std::stoi(args[2]), args[3]);
        // Written last: Fail never returns, so the stamp appears only after the layers and the
        // portrait are saved. It relies on BakeOne having made the folder.
        std::ofstream(fs::path(args[3]) / "figure" / args[1] / args[2] / ".stamp") << "baked\n";
        return 0;
    }
    if (args.size() == 3 && args[1] == "extras") {
        BakeExtras(args[2]);
        return 0;
    }
    std::cerr << "usage: bake figure hero|enemy ID DIR | figure extras DIR\n";
    return 2;
}
