// Turns the sources in art/ and audio/ into the game's pictures and sounds.
//
//   bake svg SOURCE.svg OUT          OUT.png at the picture's own size, OUT@2x.png at twice it
//   bake svg1 SOURCE.svg OUT         OUT.png only, for pictures as large as the screen
//   bake icons GLYPHS.json LIST DIR  a glyph on a coloured tile for each line of LIST
//   bake places GROUP GLYPHS.json DIR  the scenery of a group, under DIR/place
//   bake music SOURCE.abc OUT.ogg SOUNDFONT
//   bake effect RECIPE.sox OUT.ogg [CENTS]   the recipe raised or lowered by CENTS
//   bake lining SOURCE.ttf OUT.ttf   the face with lining figures for its digits
//
// Sizes in the sources are canvas units of the 1920 x 1080 screen.
#include <cairo.h>
#include <librsvg/rsvg.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bake.h"
#include "figures.h"

namespace bake {

[[noreturn]] void Fail(const std::string& why) {
    std::cerr << "bake: " << why << "\n";
    std::exit(1);
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) Fail("cannot read " + p.string());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

namespace {

void WritePng(const std::string& svg, double width, double height, double scale, const fs::path& out,
              const std::string& origin) {
    GError* error = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (h == nullptr) Fail(origin + ": " + (error != nullptr ? error->message : "not an SVG picture"));
    const int w = static_cast<int>(width * scale + 0.5);
    const int hh = static_cast<int>(height * scale + 0.5);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, hh);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(hh)};
    if (!rsvg_handle_render_document(h, cr, &viewport, &error))
        Fail(origin + ": " + (error != nullptr ? error->message : "cannot draw"));
    fs::create_directories(out.parent_path());
    const fs::path tmp = out.string() + ".tmp";
    if (cairo_surface_write_to_png(surface, tmp.c_str()) != CAIRO_STATUS_SUCCESS) Fail("cannot write " + out.string());
    fs::rename(tmp, out);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(h);
}

void Size(const std::string& svg, const std::string& origin, double* w, double* h) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (handle == nullptr) Fail(origin + ": " + (error != nullptr ? error->message : "not an SVG picture"));
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, w, h)) Fail(origin + ": give the picture a width and height");
    g_object_unref(handle);
}

}  // namespace

void BakeSvg(const std::string& svg, const fs::path& outBase, const std::string& origin, bool single) {
    double w = 0;
    double h = 0;
    Size(svg, origin, &w, &h);
    WritePng(svg, w, h, 1, outBase.string() + ".png", origin);
    if (!single) WritePng(svg, w, h, 2, outBase.string() + "@2x.png", origin);
}

void Run(const std::vector<std::string>& argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Fail("'" + argv[0] + "' failed for " + argv.back());
}

}  // namespace bake

int main(int argc, char** argv) {
    using namespace bake;
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 3 && (a[0] == "svg" || a[0] == "svg1")) {
        BakeSvg(ReadFile(a[1]), a[2], a[1], a[0] == "svg1");
    } else if (a.size() == 4 && a[0] == "icons") {
        BakeIcons(a[1], a[2], a[3]);
    } else if (a.size() == 4 && a[0] == "places") {
        BakePlaces(a[1], a[2], a[3]);
    } else if (a.size() == 4 && a[0] == "music") {
        BakeMusic(a[1], a[2], a[3]);
    } else if ((a.size() == 3 || a.size() == 4) && a[0] == "effect") {
        BakeEffect(a[1], a[2], a.size() == 4 ? std::stoi(a[3]) : 0);
    } else if (a.size() == 3 && a[0] == "lining") {
        BakeLiningFigures(a[1], a[2]);
    } else if (!a.empty() && a[0] == "figure") {
        return BakeFigures(a);
    } else {
        std::cerr << "usage: bake svg SOURCE OUT | svg1 SOURCE OUT | icons GLYPHS LIST DIR | places GROUP GLYPHS DIR | "
                     "music ABC OUT SOUNDFONT | "
                     "effect RECIPE OUT [CENTS] | lining SOURCE OUT\n";
        return 2;
    }
    return 0;
}
