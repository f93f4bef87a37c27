// Icons: a glyph of the icon package on a tile whose colour names its kind, with the ornaments that
// tell a tier, a rise or a fall, and bare outlined glyphs for counters and statuses.
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "bake.h"

namespace bake {

namespace {

// Turns a text list into icon pictures, one for each line that describes an icon. BakeIcons loads
// the glyph file, hands a line to Parse, looks up the bodies of the glyph and the mark, lets
// IconSvg assemble the SVG text and passes that to BakeSvg. Parse checks the tile name, and
// IconSvg relies on that check when it fetches the colours. Drawing happens in a fixed 128 by 128
// space, and the size option changes only the output width and height. SVG paints in document
// order, so the order in which pieces are streamed decides what covers what.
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

// Rim metal by tier: bronze for the lowest, silver, then gold.
const char* RimOf(int tier) {
    static constexpr const char* kRims[] = {"#e9b949", "#c98a4b", "#c98a4b", "#d9dde6", "#e9b949", "#ffd75e"};
    // Clamping keeps the index inside the table, so a tier above 5 gets the last rim and a
    // negative one the first.
    return kRims[std::clamp(tier, 0, 5)];
}

struct Line {
    std::string sprite;
    std::string glyph;
    std::string tile;
    std::string ink = "#f6ecd5";
    int tier = 0;
    bool gems = true;   // tier shown by gems as well as the rim
    double pad = 10;    // room around a bare glyph
    std::string badge;  // "up" or "down"
    std::string mark;   // a small glyph in the corner
    bool top = false;   // the badge or mark in the upper corner, clear of a counter on the lower
    bool dim = false;
    int size = 128;
};

// Scales a glyph drawn in a 512 unit box to the wanted size, with its upper left corner at x, y.
// The ink is set as the color property, so it reaches the parts of the body that paint with
// currentColor.
std::string Glyph(const std::string& body, double x, double y, double size, const std::string& ink) {
    std::ostringstream s;
    s << R"svg(<g transform="translate()svg" << x << ' ' << y << ") scale(" << size / 512 << R"svg()" color=")svg"
      << ink << R"svg(">)svg" << body << "</g>";
    return s.str();
}

// A glyph with a dark outline and a soft shadow, as stickers on the scene.
std::string Outlined(const std::string& body, double x, double y, double size, const std::string& ink,
                     double outline = 44) {
    std::ostringstream s;
    s << R"svg(<g opacity="0.35">)svg" << Glyph(body, x + size * 0.03, y + size * 0.05, size, "#1d1424") << "</g>";
    // The stroke is inherited by the scaled group inside, so its width counts in glyph units. At
    // size 108 the scale is about 0.21 and a stroke of 44 comes out about 9 wide, half of it
    // outside the shape. The plain glyph must follow, to cover the inner half.
    s << R"svg(<g stroke="#1d1424" stroke-width=")svg" << outline << R"svg(" stroke-linejoin="round">)svg"
      << Glyph(body, x, y, size, "#1d1424") << "</g>";
    s << Glyph(body, x, y, size, ink);
    return s.str();
}

std::string Gems(int tier) {
    // A row of small cut gems on a dark band at the foot of the tile, one per tier.
    std::ostringstream s;
    const double w = 15;
    // Centres the row on x = 64. For tier 3 the row is 45 wide and start is 64 - 22.5 + 7.5 = 49,
    // so the gems sit at 49, 64 and 79 on a band from 34.5 to 93.5.
    const double start = 64 - (tier * w) / 2 + w / 2;
    s << R"svg(<rect x=")svg" << 64 - tier * w / 2 - 7 << R"svg(" y="99" width=")svg" << tier * w + 14
      << R"svg(" height="22" rx="11" fill="#1d1424" opacity="0.85"/>)svg";
    for (int i = 0; i < tier; ++i) {
        const double cx = start + i * w;
        s << R"svg(<path d="M)svg" << cx << " 102 L" << cx + 6 << " 110 L" << cx << " 118 L" << cx - 6
          << R"svg( 110 Z" fill=")svg" << RimOf(tier) << R"svg(" stroke="#1d1424" stroke-width="1.5"/>)svg";
        s << R"svg(<path d="M)svg" << cx << " 104 L" << cx + 2.5 << " 108 L" << cx
          << R"svg( 110 Z" fill="#ffffff" opacity="0.7"/>)svg";
    }
    return s.str();
}

std::string Badge(const std::string& kind, bool top) {
    // Anything other than "up" is drawn as the red downward arrow; Parse does not check the word.
    const bool up = kind == "up";
    std::ostringstream s;
    // Drawn about the lower corner, and moved up whole.
    if (top) s << R"svg(<g transform="translate(0 -72)">)svg";
    s << R"svg(<circle cx="100" cy="100" r="24" fill=")svg" << (up ? "#4aa657" : "#d2483c")
      << R"svg(" stroke="#1d1424" stroke-width="6"/>)svg";
    s << (up ? R"svg(<path d="M100 84 L114 101 L105 101 L105 114 L95 114 L95 101 L86 101 Z")svg"
             : R"svg(<path d="M100 116 L114 99 L105 99 L105 86 L95 86 L95 99 L86 99 Z")svg")
      << R"svg( fill="#f6ecd5" stroke="#1d1424" stroke-width="2.5" stroke-linejoin="round"/>)svg";
    if (top) s << "</g>";
    return s.str();
}

std::string IconSvg(const Line& l, const std::string& body, const std::string& markBody) {
    std::ostringstream s;
    s << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width=")svg" << l.size << R"svg(" height=")svg" << l.size
      << R"svg(" viewBox="0 0 128 128">)svg";
    // A bare icon skips the whole tile branch, so tier, rim and gems have no effect on it.
    const bool bare = l.tile == "none";
    if (bare) {
        if (!body.empty()) s << Outlined(body, l.pad, l.pad - 2, 128 - 2 * l.pad, l.ink);
    } else {
        const Tile& t = kTiles.at(l.tile);
        s << R"svg(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color=")svg" << t.top
          << R"svg("/><stop offset="1" stop-color=")svg" << t.bottom << R"svg("/></linearGradient></defs>)svg";
        s << R"svg(<rect x="4" y="4" width="120" height="120" rx="22" fill="url(#g)" stroke="#1d1424" stroke-width="6"/>)svg";
        if (l.tier > 0)
            s << R"svg(<rect x="9.5" y="9.5" width="109" height="109" rx="17" fill="none" stroke=")svg" << RimOf(l.tier)
              << R"svg(" stroke-width=")svg" << (l.tier >= 4 ? 5 : 3.5) << R"svg("/>)svg";
        s << R"svg(<rect x="14" y="12" width="100" height="18" rx="9" fill="#ffffff" opacity="0.16"/>)svg";
        if (!body.empty()) {
            // Room at the foot for the gems of a tier.
            const bool gems = l.tier > 0 && l.gems;
            // The smaller glyph runs from y 18 to 94 and so ends above the gem band, which starts
            // at 99. Without gems the glyph takes 88 units, from 20 to 108.
            const double size = gems ? 76 : 88;
            const double x = 64 - size / 2;
            const double y = gems ? 18 : 20;
            s << R"svg(<g opacity="0.45">)svg" << Glyph(body, x + 2, y + 4, size, "#1d1424") << "</g>";
            s << Glyph(body, x, y, size, l.ink);
        }
        if (l.tier > 0 && l.gems) s << Gems(l.tier);
    }
    if (!markBody.empty()) {
        // The upper position, 28, equals the badge's centre of 100 moved up by 72. Mark and badge
        // share this spot, so when both are given the badge, drawn later, lies on top.
        const double cy = l.top ? 28 : 100;
        s << R"svg(<circle cx="100" cy=")svg" << cy
          << R"svg(" r="24" fill="#e9b949" stroke="#1d1424" stroke-width="5"/>)svg";
        s << Glyph(markBody, 84, cy - 16, 32, "#1d1424");
    }
    if (!l.badge.empty()) s << Badge(l.badge, l.top);
    // Drawn last, so that the veil darkens the rim, gems, mark and badge along with the tile.
    if (l.dim) s << R"svg(<rect x="4" y="4" width="120" height="120" rx="22" fill="#1d1424" opacity="0.45"/>)svg";
    s << "</svg>";
    return s.str();
}

Line Parse(const std::string& text, const fs::path& list) {
    std::istringstream words(text);
    Line l;
    words >> l.sprite >> l.glyph >> l.tile;
    // Extraction stops at the first missing word, so testing the third one catches a line that
    // lacks any of the three.
    if (l.tile.empty()) Fail(list.string() + ": '" + text + "' needs a sprite, a glyph and a tile");
    std::string w;
    while (words >> w) {
        if (w[0] == '#') {
            l.ink = w;
        } else if (w.starts_with("tier=")) {
            l.tier = std::stoi(w.substr(5));
        } else if (w.starts_with("rim=")) {
            l.tier = std::stoi(w.substr(4));
            // Options apply from left to right and tier= does not switch the gems back on: "rim=4
            // tier=2" gives a rim of tier 2 without gems.
            l.gems = false;
        } else if (w.starts_with("pad=")) {
            l.pad = std::stod(w.substr(4));
        } else if (w.starts_with("badge=")) {
            l.badge = w.substr(6);
        } else if (w.starts_with("mark=")) {
            l.mark = w.substr(5);
        } else if (w.starts_with("size=")) {
            l.size = std::stoi(w.substr(5));
        } else if (w == "corner=top") {
            l.top = true;
        } else if (w == "dim") {
            l.dim = true;
        } else {
            Fail(list.string() + ": unknown option '" + w + "' in '" + text + "'");
        }
    }
    // Guards the kTiles.at call in IconSvg, which would throw on an unknown name. A bare icon has
    // no tile to look up.
    if (l.tile != "none" && !kTiles.contains(l.tile)) Fail(list.string() + ": no tile colour '" + l.tile + "'");
    return l;
}

}  // namespace

void BakeIcons(const fs::path& glyphsFile, const fs::path& list, const fs::path& outDir) {
    const auto glyphs = nlohmann::json::parse(ReadFile(glyphsFile));
    auto bodyOf = [&](const std::string& glyph) -> std::string {
        if (glyph == "-") return {};
        std::string name = glyph;
        // An icon's own name wins over an alias of the same name. An alias is followed one step,
        // and the parent it names must itself be an icon.
        if (!glyphs["icons"].contains(name) && glyphs["aliases"].contains(name))
            name = glyphs["aliases"][name]["parent"].get<std::string>();
        if (!glyphs["icons"].contains(name)) Fail(list.string() + ": no glyph '" + glyph + "'");
        return glyphs["icons"][name]["body"].get<std::string>();
    };
    std::istringstream lines(ReadFile(list));
    std::string text;
    int n = 0;
    while (std::getline(lines, text)) {
        // Skips empty lines and those with # in the very first column. Further along a line, a
        // word that starts with # is the ink.
        if (text.empty() || text[0] == '#') continue;
        const Line l = Parse(text, list);
        const std::string mark = l.mark.empty() ? std::string() : bodyOf(l.mark);
        BakeSvg(IconSvg(l, bodyOf(l.glyph), mark), outDir / l.sprite, l.sprite);
        ++n;
    }
    // Written after the loop, so the stamp holds the number of icons handed to BakeSvg in this
    // run.
    std::ofstream(outDir / ".stamp") << n << "\n";
}

}  // namespace bake
