// Turns the sources in art/ and audio/ into the game's pictures and sounds.
//
//   bake svg SOURCE.svg OUT          OUT.png at the picture's own size, OUT@2x.png at twice it
//   bake icons GLYPHS.json LIST DIR  a glyph on a coloured tile for each line of LIST
//   bake music SOURCE.abc OUT.ogg SOUNDFONT
//   bake effect RECIPE.sox OUT.ogg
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
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "figures.h"

namespace fs = std::filesystem;

namespace {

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

void BakeSvg(const std::string& svg, const fs::path& outBase, const std::string& origin) {
    double w = 0;
    double h = 0;
    Size(svg, origin, &w, &h);
    WritePng(svg, w, h, 1, outBase.string() + ".png", origin);
    WritePng(svg, w, h, 2, outBase.string() + "@2x.png", origin);
}

// Icon tiles: the tile's colour names its kind, the glyph says what it is.
struct Tile {
    const char* top;
    const char* bottom;
};
const std::map<std::string, Tile> kTiles = {
    {"str", {"#e0675b", "#a8322a"}},    {"dex", {"#62bd6e", "#2f7d3c"}},  {"rng", {"#f0b255", "#b86f17"}},
    {"wis", {"#739ef0", "#3559b0"}},    {"gold", {"#f3cf6b", "#b8861f"}}, {"plum", {"#5a4679", "#2e2242"}},
    {"stone", {"#8fd6ef", "#3f86b8"}},  {"grey", {"#9a93a8", "#5b5468"}}, {"red", {"#e0675b", "#8e2820"}},
    {"green", {"#62bd6e", "#2a6b34"}},  {"blue", {"#739ef0", "#2f4d99"}}, {"purple", {"#a879e0", "#5b3596"}},
    {"orange", {"#f0a155", "#a8561a"}}, {"teal", {"#4fc2b4", "#1f7a70"}}, {"night", {"#3b2d52", "#1b1328"}},
};

std::string IconSvg(const std::string& body, const Tile& tile, const std::string& ink, int size) {
    std::ostringstream s;
    s << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width=")svg" << size << R"svg(" height=")svg" << size
      << R"svg(" viewBox="0 0 128 128"><defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color=")svg"
      << tile.top << R"svg("/><stop offset="1" stop-color=")svg" << tile.bottom
      << R"svg("/></linearGradient></defs>)svg"
      << R"svg(<rect x="4" y="4" width="120" height="120" rx="22" fill="url(#g)" stroke="#1d1424" stroke-width="6"/>)svg"
      << R"svg(<rect x="12" y="10" width="104" height="20" rx="10" fill="#ffffff" opacity="0.16"/>)svg"
      << R"svg(<g transform="translate(22 24) scale(0.164)" color="#1d1424" opacity="0.45">)svg" << body << "</g>"
      << R"svg(<g transform="translate(20 20) scale(0.164)" color=")svg" << ink << R"svg(">)svg" << body
      << "</g></svg>";
    return s.str();
}

// Lines of "sprite glyph tile [ink]"; # starts a comment.
void BakeIcons(const fs::path& glyphsFile, const fs::path& list, const fs::path& outDir) {
    const auto glyphs = nlohmann::json::parse(ReadFile(glyphsFile));
    std::istringstream lines(ReadFile(list));
    std::string line;
    int n = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string sprite;
        std::string glyph;
        std::string tile;
        std::string ink = "#f6ecd5";
        words >> sprite >> glyph >> tile >> ink;
        if (tile.empty()) Fail(list.string() + ": '" + line + "' needs a sprite, a glyph and a tile");
        std::string name = glyph;
        if (!glyphs["icons"].contains(name) && glyphs["aliases"].contains(name))
            name = glyphs["aliases"][name]["parent"].get<std::string>();
        if (!glyphs["icons"].contains(name)) Fail(list.string() + ": no glyph '" + glyph + "'");
        auto tileIt = kTiles.find(tile);
        if (tileIt == kTiles.end()) Fail(list.string() + ": no tile colour '" + tile + "'");
        const std::string body = glyphs["icons"][name]["body"].get<std::string>();
        BakeSvg(IconSvg(body, tileIt->second, ink, 128), outDir / sprite, sprite);
        ++n;
    }
    std::ofstream(outDir / ".stamp") << n << "\n";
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

void BakeMusic(const fs::path& abc, const fs::path& out, const std::string& soundfont) {
    const fs::path mid = out.string() + ".mid";
    const fs::path wav = out.string() + ".wav";
    fs::create_directories(out.parent_path());
    Run({"abc2midi", abc.string(), "-silent", "-o", mid.string()});
    Run({"fluidsynth", "-ni", "-q", "-g", "1.0", "-r", "44100", "-o", "synth.dynamic-sample-loading=1", "-F",
         wav.string(), soundfont, mid.string()});
    // The synthesiser peaks near 5 %: bring every loop to the same level.
    Run({"sox", "-q", wav.string(), "-C", "3", out.string(), "silence", "1", "0.01", "0.1%", "reverse", "silence", "1",
         "0.05", "0.1%", "reverse", "norm", "-3"});
    fs::remove(mid);
    fs::remove(wav);
}

void BakeEffect(const fs::path& recipe, const fs::path& out) {
    std::istringstream words(ReadFile(recipe));
    std::vector<std::string> argv{"sox", "-q", "-n", "-r", "44100", "-c", "1", out.string()};
    std::string w;
    while (words >> w) {
        if (w == "#") break;
        argv.push_back(w);
    }
    argv.insert(argv.end(), {"norm", "-4"});
    fs::create_directories(out.parent_path());
    Run(argv);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 3 && a[0] == "svg") {
        BakeSvg(ReadFile(a[1]), a[2], a[1]);
    } else if (a.size() == 4 && a[0] == "icons") {
        BakeIcons(a[1], a[2], a[3]);
    } else if (a.size() == 4 && a[0] == "music") {
        BakeMusic(a[1], a[2], a[3]);
    } else if (a.size() == 3 && a[0] == "effect") {
        BakeEffect(a[1], a[2]);
    } else if (!a.empty() && a[0] == "figure") {
        return BakeFigures(a);
    } else {
        std::cerr
            << "usage: bake svg SOURCE OUT | icons GLYPHS LIST DIR | music ABC OUT SOUNDFONT | effect RECIPE OUT\n";
        return 2;
    }
    return 0;
}
