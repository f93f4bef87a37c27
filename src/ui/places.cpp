/*
 * Builds the moving scenery of combat, lobby and banners, and names the pictures of places.
 * Backgrounds are stacked by adding children from back to front, so the order of the calls decides
 * what covers what. Wrap and Swing make keyed tracks, and Loop puts them on an object as one
 * endless clip. Sizes, speeds and phases come from Spread, which depends only on a part's index
 * and a salt, so a scene is laid out the same way each time it is built.
 */
#include "ui/places.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/widgets.h"
#include "ui/theme.h"

#if __has_include("ui/figures.h")
#include "ui/figures.h"
// Without the figures header the code still builds, and MakeBanner then shows the banner's art
// with no heroes on it.
#define GRELVANE_HAS_FIGURES 1
#endif

namespace ui {

using engine::Channel;
using engine::Clip;
using engine::Object;
using engine::Rect;

namespace {

// Callers add a layer name where a place has several: Numbered("combat", 3) + "/sky" gives
// "place/combat/3/sky".
std::string Numbered(std::string_view folder, int n) {
    return "place/" + std::string(folder) + "/" + std::to_string(n);
}

// A looped motion: the value travels from `from` to `to` in `period` seconds and jumps back,
// starting `phase` (0 to 1) of the way along, so that many parts sharing a clip stay out of step.
engine::Track Wrap(Channel channel, float from, float to, float period, float phase, std::string target = "") {
    // `cut` is the moment the value reaches `to`. From 0 to 100 in 10 seconds with phase 0.25, it
    // starts at 25, reaches 100 at 7.5, drops to 0 and is back at 25 at 10.
    const float cut = period * (1 - phase);
    const float at = from + (to - from) * phase;
    // First and last keys hold the same value, so the clip's own restart does not show. The gap of
    // 0.001 seconds makes the drop to `from` look instant.
    return {.target = std::move(target),
            .channel = channel,
            .keys = {{0, at}, {cut, to}, {cut + 0.001f, from}, {period, at}}};
}

// A value that swings between two ends and back `cycles` times in `period` seconds, `phase` of a
// swing ahead, so that parts sharing a motion stay out of step.
engine::Track Swing(Channel channel, float a, float b, float period, float phase = 0, int cycles = 1) {
    const float swing = period / static_cast<float>(cycles);
    // A triangle wave: `u` is the position within one swing, giving `a` at 0, `b` at one half and
    // `a` again towards 1. From -30 to 30, a `u` of 0.25 gives 0.
    auto at = [&](float t) {
        float u = t / swing + phase;
        u -= std::floor(u);
        return a + (b - a) * (1 - std::abs(2 * u - 1));
    };
    engine::Track track{.channel = channel};
    track.keys.push_back({0, at(0)});
    for (int c = 0; c < cycles; ++c) {
        // The turning points of each swing, where u is 0 and one half.
        for (float u : {0.f, 0.5f}) {
            // The time at which this turning point comes, moved on by a swing if the phase puts it
            // before the start. With a swing of 4 seconds and phase 0.25, `u` 0 falls at -1 and so
            // at 3, and `u` one half falls at 1.
            float t = (u - phase) * swing;
            while (t < 0) t += swing;
            t += static_cast<float>(c) * swing;
            // Turning points on either end are left out, because the keys at 0 and `period`
            // already cover them.
            if (t > 0 && t < period) track.keys.push_back({t, at(t)});
        }
    }
    track.keys.push_back({period, at(period)});
    // With a phase, the loop above can add keys out of time order, such as 3 before 1, so they are
    // sorted before use. A whole number of swings fits the period, which makes the ends meet.
    std::ranges::sort(track.keys, {}, &engine::Key::time);
    return track;
}

// `length` must equal the period the tracks were made with, since their last keys lie there. All
// tracks of one object therefore share a period and differ in their number of cycles.
void Loop(Object& o, std::vector<engine::Track> tracks, float length) {
    auto c = std::make_shared<engine::AnimatorController>();
    Clip clip{.length = length, .loop = true, .tracks = std::move(tracks)};
    c->states.push_back({.name = "loop", .parameter = "", .clip = std::move(clip)});
    o.AddComponent<engine::Animator>(std::move(c));
}

Object& Picture(Object& parent, std::string name, Rect r, std::string sprite, engine::Color c = engine::kWhite) {
    Object& o = parent.Add(std::move(name), r);
    o.AddComponent<engine::Image>(std::move(sprite), c);
    return o;
}

// A deterministic spread of numbers for placing moving parts.
float Spread(int i, int salt) { return static_cast<float>((i * 7919 + salt * 104729) % 1000) / 1000.f; }

void Clouds(Object& bg, int n, engine::Color c, float y0, float y1) {
    for (int i = 0; i < n; ++i) {
        // Each property uses its own salt, so width, height and speed do not rise together. For
        // cloud 0, Spread(0, 1) is 0.729, which gives a width of 445.8.
        const float w = 300 + 200 * Spread(i, 1);
        Object& o = Picture(bg, "Cloud" + std::to_string(i), {-w, y0 + (y1 - y0) * Spread(i, 2), w, w * 0.28f},
                            "place/part/cloud", c);
        const float period = 70 + 50 * Spread(i, 3);
        // The cloud starts one width left of the canvas and travels the canvas plus that width, so
        // it jumps back only when wholly out of sight.
        Loop(o, {Wrap(Channel::OffsetX, 0, engine::kCanvasWidth + w, period, Spread(i, 4))}, period);
    }
}

void Falling(Object& bg, const std::string& name, const std::string& sprite, int n, float size, float period,
             engine::Color c, bool up = false) {
    for (int i = 0; i < n; ++i) {
        // The size runs from 0.6 to just under 1.4 times `size`. A flake of 22 stays below 30.8,
        // so the start at y -40 hides it fully above the top edge.
        const float s = size * (0.6f + 0.8f * Spread(i, 5));
        const float x = engine::kCanvasWidth * Spread(i, 6);
        Object& o = Picture(bg, name + std::to_string(i), {x, up ? 1080.f : -40.f, s, s}, sprite, c);
        const float p = period * (0.7f + 0.6f * Spread(i, 7));
        const float phase = Spread(i, 8);
        std::vector<engine::Track> tracks = {Wrap(Channel::OffsetY, 0, up ? -900.f : 1140.f, p, phase)};
        tracks.push_back(Swing(Channel::OffsetX, -30, 30, p, Spread(i, 9), 3));
        // The fade shares period and phase with the rise, so a rising part is fully transparent at
        // the moment it jumps back down.
        if (up) tracks.push_back(Wrap(Channel::Alpha, 1, 0, p, phase));
        Loop(o, std::move(tracks), p);
    }
}

void Bats(Object& bg) {
    for (int i = 0; i < 4; ++i) {
        Object& o = Picture(bg, "Bat" + std::to_string(i), {-100, 140 + 260 * Spread(i, 10), 90, 48}, "place/part/bat");
        const float p = 16 + 8 * Spread(i, 11);
        // Cut to a whole number so that the wing beat joins up when the clip restarts: a flight of
        // 20 seconds gets 57 beats.
        const int flaps = static_cast<int>(p / 0.35f);
        Loop(o,
             {Wrap(Channel::OffsetX, 0, 2100, p, Spread(i, 12)), Swing(Channel::OffsetY, -40, 40, p, Spread(i, 13), 7),
              Swing(Channel::ScaleY, 1, 0.55f, p, 0.f, flaps)},
             p);
    }
}

// Torch flames on the holders of the catacombs' arches.
void Torches(Object& bg) {
    for (int i = 0; i < 6; ++i) {
        // Torches stand 320 apart, from x 317 to 1917. Glow and flame are both centred on `x`, so
        // moving it keeps them together.
        const float x = 160 + static_cast<float>(i) * 320 + 157;
        Object& glow = Picture(bg, "TorchGlow" + std::to_string(i), {x - 110, 300, 220, 160}, "place/part/glow",
                               Color::Hex(0xffa040));
        // The period is written twice, for the swing and for the clip, and both must stay equal.
        Loop(glow, {Swing(Channel::Alpha, 0.55f, 0.9f, 0.9f + 0.3f * Spread(i, 14))}, 0.9f + 0.3f * Spread(i, 14));
        Object& flame =
            Picture(bg, "Torch" + std::to_string(i), {x - 22, 362, 44, 60}, "fx/flame", Color::Hex(0xffa040));
        // Four swings in height against three in width keep the flame from looking like a plain
        // pulse, yet both fit the 1.8 seconds.
        Loop(flame,
             {Swing(Channel::ScaleY, 0.85f, 1.12f, 1.8f, Spread(i, 15), 4),
              Swing(Channel::ScaleX, 1.05f, 0.9f, 1.8f, 0, 3)},
             1.8f);
    }
}

void Lights(Object& bg) {
    static constexpr Color kBulbs[] = {Color::Hex(0xff5a4a), Color::Hex(0xffd75e), Color::Hex(0x62bd6e),
                                       Color::Hex(0x739ef0)};
    for (int i = 0; i < 14; ++i) {
        // Seven bulbs a row, spread evenly from x 1262 to 1498.
        const float x = 1262 + 236 * static_cast<float>(i % 7) / 6;
        // The first row hangs like a string, at y 516 at its ends and 576 in the middle; the
        // second is level at 712.
        const float y = i < 7 ? 576 - 60 * std::abs(static_cast<float>(i % 7) - 3) / 3 : 712;
        Object& o = Picture(bg, "Bulb" + std::to_string(i), {x - 14, y - 14, 28, 28}, "place/part/bulb", kBulbs[i % 4]);
        Loop(o, {Swing(Channel::Alpha, 1, 0.25f, 1.6f, Spread(i, 16))}, 1.6f);
    }
}

void Lava(Object& bg) {
    for (int i = 0; i < 4; ++i) {
        // Each glow is 640 wide but they stand 520 apart, so neighbours overlap by 120 and leave
        // no dark gap. Their periods, 2.2 to 3.7 seconds, differ so that they do not pulse
        // together.
        Object& o = Picture(bg, "LavaGlow" + std::to_string(i), {static_cast<float>(i) * 520 - 100, 880, 640, 180},
                            "place/part/glow", Color::Hex(0xffc040));
        Loop(o, {Swing(Channel::Alpha, 0.2f, 0.7f, 2.2f + 0.5f * static_cast<float>(i), Spread(i, 17))},
             2.2f + 0.5f * static_cast<float>(i));
    }
}

// Fireflies drifting over the clearing.
void Motes(Object& bg, int n, float y0, float y1) {
    for (int i = 0; i < n; ++i) {
        Object& o =
            Picture(bg, "Mote" + std::to_string(i),
                    {engine::kCanvasWidth * Spread(i, 18), y0 + (y1 - y0) * Spread(i, 19), 26, 26}, "place/part/mote");
        const float p = 5 + 4 * Spread(i, 20);
        // One swing sideways, two up and down and three in brightness share the period, so the
        // path bends instead of running along a line. The alpha stops at 0.2, so a mote never goes
        // out entirely.
        Loop(o,
             {Swing(Channel::OffsetX, -50, 50, p, Spread(i, 21)), Swing(Channel::OffsetY, -30, 30, p, 0, 2),
              Swing(Channel::Alpha, 1, 0.2f, p, Spread(i, 22), 3)},
             p);
    }
}

// `name` becomes the child's name, by which MakeLobbyClearing finds it again, and `rect` is in the
// clearing's coordinates.
struct Thing {
    const char* name;
    const char* sprite;
    Rect rect;
};
// The things of the clearing, from the portal on the left to the vendor's stall on the right.
constexpr Thing kThings[] = {
    {"Door", "place/lobby/door", {40, 340, 320, 350}},       {"QuestBoard", "place/lobby/board", {380, 420, 320, 310}},
    {"Keeper", "place/lobby/keeper", {1150, 380, 260, 300}}, {"Altar", "place/lobby/altar", {810, 560, 300, 300}},
    {"Party", "place/lobby/party", {400, 760, 340, 290}},    {"Vendor", "place/lobby/vendor", {1520, 390, 360, 310}},
    {"Chest", "place/lobby/chest_0", {1270, 790, 220, 220}},
};

}  // namespace

Object& MakeCombatBackground(Object& parent, int background) {
    // A number outside the range takes the nearest region, so -1 builds 0 and 9 builds 5, and the
    // layer names below are always formed from 0 to 5.
    const int b = std::clamp(background, 0, 5);
    Object& bg = parent.Add("Background", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    // Clouds, bats and flakes begin or end beyond the edges, and clipping keeps those stretches
    // hidden.
    bg.clipChildren = true;
    Picture(bg, "Sky", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight}, Numbered("combat", b) + "/sky");
    Object& far =
        Picture(bg, "Far", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight}, Numbered("combat", b) + "/far");
    (void)far;
    // Open skies only: the two night regions share their clouds, and no cloud drifts under the
    // catacombs' vault or over the burning river.
    if (b == 0) Clouds(bg, 4, Color::Hex(0xe8c8e0, 150), 90, 300);
    if (b == 1) Clouds(bg, 5, Color::Hex(0xffffff, 190), 80, 320);
    if (b == 2 || b == 4) Clouds(bg, 4, Color::Hex(0x8a7aa8, 120), 70, 280);
    if (b == 2) Bats(bg);
    // Added after the clouds and bats, so the middle layer passes in front of them; torches and
    // lights follow it but stay behind the near layer.
    Picture(bg, "Mid", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight}, Numbered("combat", b) + "/mid");
    if (b == 3) Torches(bg);
    if (b == 4) Lights(bg);
    Picture(bg, "Near", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight}, Numbered("combat", b) + "/near");
    // Flakes come after the near layer and so fall in front of the whole scenery.
    if (b == 1 || b == 4) Falling(bg, "Flake", "place/part/flake", b == 4 ? 46 : 34, 22, 12, Color::Hex(0xffffff, 220));
    if (b == 5) {
        Lava(bg);
        Falling(bg, "Ember", "place/part/ember", 30, 20, 7, engine::kWhite, true);
    }
    if (b == 2 || b == 0) Motes(bg, b == 2 ? 10 : 6, 520, 900);
    return bg;
}

Object& MakeLobbyClearing(Object& parent) {
    Object& clearing = parent.Add("Clearing", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    clearing.clipChildren = true;
    Picture(clearing, "Back", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight}, "place/lobby/back");
    Clouds(clearing, 4, Color::Hex(0xf0d0e0, 140), 90, 260);
    Picture(clearing, "Front", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight}, "place/lobby/front");
    for (const Thing& t : kThings) {
        Object& o = clearing.Add(t.name, t.rect);
        o.AddComponent<engine::Image>(t.sprite).keepAspect = true;
        o.AddComponent<engine::Button>();
        // The text keeps clear of the pill's rounded ends, which the longer Spanish names reached.
        Object& pill = o.Add("Pill", {t.rect.w / 2 - 160, t.rect.h - 34, 320, 64});
        // The slice is half the pill's height of 64.
        pill.AddComponent<engine::Image>("ui/pill").slice = 32;
        Object& cap = o.Add("Caption", {t.rect.w / 2 - 136, t.rect.h - 34, 272, 64});
        auto& label = cap.AddComponent<engine::Label>(base::Text{}, 30, "bold");
        label.color = palette::kCream;
        label.wrap = false;
        label.minSize = 20;
    }
    // The people breathe, the portal turns, the altar's crystal glows.
    for (const char* who : {"Keeper", "Vendor"})
        if (Object* o = clearing.Find(who)) Loop(*o, {Swing(Channel::ScaleY, 1, 1.025f, 2.6f)}, 2.6f);
    if (Object* door = clearing.Find("Door")) {
        Object& swirl = Picture(*door, "Portal", {66, 116, 188, 188}, "place/lobby/portal");
        // A full turn ends where it began, so the jump from 360 back to 0 cannot be seen.
        Loop(swirl, {Wrap(Channel::Rotation, 0, 360, 6, 0), Swing(Channel::Alpha, 1, 0.7f, 6, 0, 3)}, 6);
        swirl.BringToFront();
        // The portal was added after the pill and caption and would cover them. They are raised
        // again, the caption last so that its text lies over the pill.
        door->Find("Pill")->BringToFront();
        door->Find("Caption")->BringToFront();
    }
    if (Object* altar = clearing.Find("Altar")) {
        Object& glow = Picture(*altar, "Glow", {40, 0, 220, 200}, "place/part/glow", Color::Hex(0x8fd6ef));
        Loop(glow, {Swing(Channel::Alpha, 0.3f, 0.9f, 2.4f)}, 2.4f);
        altar->Find("Pill")->BringToFront();
        altar->Find("Caption")->BringToFront();
    }
    Motes(clearing, 12, 360, 980);
    return clearing;
}

// Rarity 1 when opened gives "place/lobby/chest_1_open". The clearing itself starts with the shut
// chest of rarity 0.
std::string LobbyChest(int rarity, bool opened) {
    if (rarity < 0 || rarity > 2) return "";
    return "place/lobby/chest_" + std::to_string(rarity) + (opened ? "_open" : "");
}

std::string LobbyVendor(bool chestWaiting) { return chestWaiting ? "place/lobby/vendor" : "place/lobby/vendor_rest"; }

std::string TitleArt() { return "place/title"; }
std::string TitleLogo() { return "place/title_logo"; }

std::string RealmPicture(int realm) { return realm >= 0 && realm <= 3 ? Numbered("realm", realm) : ""; }

std::string MapBackground(int board) { return board >= 0 && board <= 7 ? Numbered("map", board) : ""; }
std::string MapFog() { return "place/map/fog"; }
std::string MapSky() { return "place/map/sky"; }
std::string MapDecoration(int version) {
    return version == 0 ? "place/map/deco_mountain" : version == 1 ? "place/map/deco_ruins" : "";
}

// Seasonal pictures count from 0 again behind an "s": event 17 gives "place/event/17", 18 gives
// "place/event/s0" and 28 gives "place/event/s10".
std::string EventPicture(int event) {
    if (event < 0 || event > 28) return "";
    return event < kSeasonalEventPictures ? Numbered("event", event)
                                          : "place/event/s" + std::to_string(event - kSeasonalEventPictures);
}

std::string BannerArt(int banner) { return banner >= 0 && banner <= 12 ? Numbered("banner", banner) : ""; }

std::array<int, 3> BannerHeroes(int banner) {
    // The rarest heroes each banner can give, as its picture promises them.
    static constexpr std::array<std::array<int, 3>, 13> kHeroes = {{{13, 15, 16},
                                                                    {33, 30, 31},
                                                                    {50, 51, 53},
                                                                    {59, 55, 57},
                                                                    {64, 62, 61},
                                                                    {69, 66, 68},
                                                                    {70, 30, 60},
                                                                    {71, 29, 61},
                                                                    {72, 32, 62},
                                                                    {73, 31, 63},
                                                                    {78, 75, 76},
                                                                    {83, 80, 81},
                                                                    {84, 50, 15}}};
    // A banner outside the range gives three zeros, which MakeBanner takes as no hero.
    return banner >= 0 && banner <= 12 ? kHeroes[static_cast<std::size_t>(banner)] : std::array<int, 3>{};
}

Object& MakeBanner(Object& parent, int banner, Rect r) {
    Object& o = parent.Add("Banner", r);
    o.AddComponent<engine::Image>(BannerArt(banner)).keepAspect = true;
#ifdef GRELVANE_HAS_FIGURES
    // The rarest hero in the middle and larger, the other two behind it at the sides.
    const auto heroes = BannerHeroes(banner);
    const float w = r.w * 0.36f;
    const float h = r.h * 0.42f;
    // The places follow the order of BannerHeroes: middle, left, right. For an `r` 1000 wide the
    // side figures span 80 to 440 and 560 to 920, and the middle one 284 to 716, overlapping each
    // by 156.
    const Rect places[3] = {{r.w * 0.5f - w * 0.6f, r.h * 0.44f, w * 1.2f, h * 1.2f},
                            {r.w * 0.08f, r.h * 0.4f, w, h},
                            {r.w * 0.92f - w, r.h * 0.4f, w, h}};
    // The middle hero is made last so that it stands in front of the other two.
    for (int i : {1, 2, 0})
        if (heroes[static_cast<std::size_t>(i)] > 0)
            MakeFigure(o, "Hero" + std::to_string(i), places[i], Side::Hero, heroes[static_cast<std::size_t>(i)]);
#endif
    return o;
}

}  // namespace ui
