#include "platform/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>

#include "core/maps.h"
#include "map/board.h"
#include "support/combat.h"
#include "support/map_run.h"
#include "support/monkey.h"
#include "support/saves.h"
#include "support/scripted_player.h"

namespace {

using testing_support::ScriptedPlayer;

/// SDL's software renderer on a picture in memory, as a window without a graphics card has: in
/// ARGB, or without alpha, as a window's picture on an X display comes.
struct Output {
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    Output(platform::Assets& assets, platform::Fonts& fonts, std::uint32_t format = SDL_PIXELFORMAT_ARGB8888,
           int width = kWidth, int height = kHeight)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)),
          sdl(SDL_CreateSoftwareRenderer(surface)),
          renderer(std::make_unique<platform::SdlRenderer>(sdl, assets, fonts, surface)) {}
    ~Output() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    [[nodiscard]] std::uint32_t Pixel(int x, int y) const {
        const std::uint32_t p = static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
        return surface->format->Amask != 0 ? p : p | 0xff000000u;
    }
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    std::unique_ptr<platform::SdlRenderer> renderer;
};

/// Pixels whose colour differs by more than rounding.
int Differing(const Output& a, const Output& b) {
    int n = 0;
    for (int y = 0; y < Output::kHeight; ++y) {
        for (int x = 0; x < Output::kWidth; ++x) {
            const std::uint32_t p = a.Pixel(x, y);
            const std::uint32_t q = b.Pixel(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                if (std::abs(static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff)) > 24) {
                    ++n;
                    break;
                }
            }
        }
    }
    return n;
}

/// Where two pictures of the same size differ: how many pixels, by how many levels at most, and
/// the box that holds them. A window's picture without alpha leaves its fourth byte unset.
struct Apart {
    long pixels = 0;
    int most = 0;
    SDL_Rect box{};
};

Apart Compare(const Output& a, const Output& b) {
    const std::uint32_t mask = a.surface->format->Amask != 0 ? 0xffffffffu : 0x00ffffffu;
    Apart apart;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < a.surface->h; ++y) {
        const auto* p = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(a.surface->pixels) +
                                                               static_cast<std::ptrdiff_t>(y) * a.surface->pitch);
        const auto* q = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(b.surface->pixels) +
                                                               static_cast<std::ptrdiff_t>(y) * b.surface->pitch);
        for (int x = 0; x < a.surface->w; ++x) {
            if (((p[x] ^ q[x]) & mask) == 0) continue;
            if (apart.pixels++ == 0) apart.box = {x, y, 0, 0};
            for (int shift = 0; shift < 32; shift += 8)
                if ((mask >> shift & 0xff) != 0)
                    apart.most = std::max(apart.most, std::abs(static_cast<int>(p[x] >> shift & 0xff) -
                                                               static_cast<int>(q[x] >> shift & 0xff)));
            apart.box.x = std::min(apart.box.x, x);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    if (apart.pixels > 0) apart.box = {apart.box.x, apart.box.y, right - apart.box.x + 1, bottom - apart.box.y + 1};
    return apart;
}

/// A frame drawn in part that is not the frame drawn whole.
struct DrawnApart : std::runtime_error {
    using std::runtime_error::runtime_error;
};
/// The frames asked for are drawn: the play stops wherever it stands.
struct Enough {};

/// Draws each frame of the game as a window does, only what changed, and beside it whole, by a
/// renderer given the same lists, which so holds the same copies; throws at the first pixel apart,
/// and once `enough` frames are drawn.
class TwoDrawings {
public:
    TwoDrawings(platform::Assets& assets, platform::Fonts& fonts, std::uint32_t format, int width, int height,
                int enough = std::numeric_limits<int>::max())
        : part_(assets, fonts, format, width, height), whole_(assets, fonts, format, width, height), enough_(enough) {}

    void Draw(ScriptedPlayer& player) {
        const engine::Engine& engine = player.engine();
        engine.Draw(next_);
        const bool newScene = engine.SceneLoads() != scene_;
        if (!newScene && next_ == shown_) return;
        ++frames_;
        if (newScene) {
            // As the window does: the pictures of the scene left go, and the first frame is whole.
            scene_ = engine.SceneLoads();
            part_.renderer->LetGoOfAllBut(next_);
            whole_.renderer->LetGoOfAllBut(next_);
            part_.renderer->Render(next_);
        } else {
            part_.renderer->RenderChanges(shown_, next_);
            const auto& drawn = part_.renderer->Drawn();
            if (drawn.size() != 1 || drawn[0].w != part_.surface->w || drawn[0].h != part_.surface->h) ++partial_;
        }
        whole_.renderer->Render(next_);
        std::swap(shown_, next_);
        if (const Apart apart = Compare(part_, whole_); apart.pixels > 0)
            throw DrawnApart("frame " + std::to_string(frames_) + " in " + player.SceneName() + ": " +
                             std::to_string(apart.pixels) + " pixels apart, by up to " + std::to_string(apart.most) +
                             " levels, within " + std::to_string(apart.box.x) + "," + std::to_string(apart.box.y) +
                             " " + std::to_string(apart.box.w) + "x" + std::to_string(apart.box.h));
        if (frames_ >= enough_) throw Enough{};
    }
    /// The frames that drew anything, and of them those drawn in part.
    [[nodiscard]] int frames() const { return frames_; }
    [[nodiscard]] int partial() const { return partial_; }

private:
    Output part_;
    Output whole_;
    engine::DrawList shown_;
    engine::DrawList next_;
    int enough_;
    std::uint64_t scene_ = 0;
    int frames_ = 0;
    int partial_ = 0;
};

TEST(Renderer, DrawingOnlyWhatChangedGivesThePictureOfDrawingAllPixelForPixel) {
    // Every scene whose scenery moves, from its load on, untouched: things appear, move, turn,
    // fade and vanish, and copies of pictures are made as they are asked for.
    struct Case {
        const char* name;
        std::function<void(ScriptedPlayer&)> reach;
    };
    const std::vector<Case> cases = {
        {"lobby", [](ScriptedPlayer& p) { p.engine().LoadScene("Lobby"); }},
        {"map",
         [](ScriptedPlayer& p) {
             testing_support::EnterMap(p, 1, "Normal", {1, 2, 3, 4});
         }},
        {"combat",
         [](ScriptedPlayer& p) {
             testing_support::StartCombat(p, {.heroes = {1, 2, 3, 4}, .enemies = {1, 2, 3, 4}});
         }},
    };
    platform::Assets assets(testing_support::AssetRoot());
    platform::Fonts fonts(assets);
    constexpr int kFrames = 180;
    for (const std::uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
        for (const Case& c : cases) {
            SCOPED_TRACE(SDL_GetPixelFormatName(format));
            ScriptedPlayer p;
            p.WaitForScene("Lobby", 10);
            c.reach(p);
            TwoDrawings drawings(assets, fonts, format, Output::kWidth, Output::kHeight);
            p.afterFrame = [&] { drawings.Draw(p); };
            try {
                p.Frames(kFrames);
            } catch (const DrawnApart& apart) {
                ADD_FAILURE() << c.name << ", " << apart.what();
            }
            p.afterFrame = nullptr;
            EXPECT_GT(drawings.partial() * 2, drawings.frames()) << c.name << ": most frames draw only what changed";
        }
}

/// How many frames each pass draws: fewer under the sanitizers, which slow drawing many times
/// over; more by hand.
int FramesOfEachPass() {
    if (const char* n = std::getenv("GRELVANE_DRAWN_FRAMES"); n != nullptr) return std::atoi(n);
#if defined(__SANITIZE_ADDRESS__)
    return 150;
#else
    return 750;
#endif
}

/// Random taps, from wherever the player stands.
void TapAtRandom(ScriptedPlayer& p, std::uint64_t seed) {
    testing_support::Monkey monkey(p, {.seed = seed});
    for (;;) monkey.Run(1);
}

/// The tutorial, step by step with pauses of a player's length between, then random taps.
void NewPlayer(ScriptedPlayer& p) {
    engine::SeededRandom pauses(5);
    for (int step = 0; p.Shown("Tutorial") && step < 200; ++step) {
        if (p.Shown("ErrorPanel")) p.Tap("ErrorPanel/Box/Close");
        if (p.Shown("SummonScene")) {
            p.Tap("SummonScene/Reveal");
            p.WaitFor([&] { return p.Shown("SummonScene/Close"); }, 10, "the reveal");
            p.Tap("SummonScene/Close");
        }
        if (p.Shown("Tutorial/Step")) p.Tap("Tutorial/Step");
        p.Frames(pauses.Range(0, 40));
    }
    TapAtRandom(p, 11);
}

/// Map runs along the main path, each fight played by its first spell, one map after another.
void MapRuns(ScriptedPlayer& p) {
    core::GameState& s = p.game().state();
    for (int map = 1;; map = map % core::kMapCount + 1) {
        testing_support::EnterMap(p, map, "Normal", {1, 5, 9, 13});
        const map::Graph& g = *map::GraphOf(map);
        for (int steps = 0; steps < 80; ++steps) {
            const int next = testing_support::NextOnMain(g, s.mapRun.btnMap);
            if (next < 0) break;
            testing_support::StepOn(p, next);
            testing_support::Settle(p);
            p.Frames(20);
            if (!testing_support::Board(p).FightDue()) continue;
            testing_support::PlayFight(p);
            if (p.Shown("Results/ContinueBtnLS")) break;
            p.Tap("Results/ContinueBtn");
            p.WaitForScene("Map", 5);
        }
        // Back to the lobby, from a boss's results or a board.
        if (p.Shown("Results/ContinueBtnLS")) {
            p.Tap("Results/ContinueBtnLS");
            p.WaitFor([&] { return p.Shown("Results/BGLastScreen/Panel/BacktolobbyBtn"); }, 20, "the end of the run");
            p.Tap("Results/BGLastScreen/Panel/BacktolobbyBtn");
        } else {
            p.engine().LoadScene("Lobby");
        }
        p.WaitForScene("Lobby", 5);
    }
}

/// Fights of several lineups, each played to its results.
void Fights(ScriptedPlayer& p) {
    const std::vector<testing_support::Lineup> lineups = {
        {.heroes = {1, 5, 9, 13}, .enemies = {1, 2, 3, 4}},
        {.heroes = {20, 33, 47, 61}, .enemies = {5, 6, 7, 8}, .map = 12},
        {.heroes = {70, 75, 80, 84}, .enemies = {30, 0, 31, 32}, .map = 40, .boss = true},
    };
    for (std::size_t k = 0;; ++k) {
        testing_support::StartCombat(p, lineups[k % lineups.size()]);
        testing_support::PlayFight(p);
        p.Frames(30);
    }
}

struct Journey {
    const char* name;
    void (*prepare)(core::GameState&);  // none for a new player, who meets the tutorial
    void (*play)(ScriptedPlayer&);      // until it is stopped
};
struct Screen {
    const char* name;
    std::uint32_t format;
    int width;
    int height;
};

void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }
void PrintTo(const Journey& j, std::ostream* out) { *out << j.name; }

class DrawnInPart : public ::testing::TestWithParam<std::tuple<Screen, Journey>> {};

// The window draws only the boxes that changed since the frame before, from copies chosen over
// the whole frame; what it shows is, pixel for pixel, the frame drawn whole.
TEST_P(DrawnInPart, IsTheFrameDrawnWhole) {
    const auto& [screen, journey] = GetParam();
    platform::Assets assets(testing_support::AssetRoot());
    platform::Fonts fonts(assets);
    ScriptedPlayer p({.seed = 7, .tutorial = journey.prepare == nullptr});
    p.WaitForScene("Lobby", 10);
    if (journey.prepare != nullptr) {
        journey.prepare(p.game().state());
        testing_support::SaveAndRelaunch(p);
    }
    const int frames = FramesOfEachPass();
    TwoDrawings drawings(assets, fonts, screen.format, screen.width, screen.height, frames);
    p.afterFrame = [&] { drawings.Draw(p); };
    try {
        journey.play(p);
    } catch (const Enough&) {
    } catch (const DrawnApart& apart) {
        ADD_FAILURE() << apart.what();
    }
    p.afterFrame = nullptr;
    RecordProperty("frames", drawings.frames());
    RecordProperty("drawn_in_part", drawings.partial());
    // Most frames change little, and are drawn in part: else the test holds little.
    EXPECT_GT(drawings.partial() * 2, drawings.frames());
}

INSTANTIATE_TEST_SUITE_P(
    Renderer, DrawnInPart,
    ::testing::Combine(
        ::testing::Values(Screen{"Argb1280x720", SDL_PIXELFORMAT_ARGB8888, 1280, 720},
                          Screen{"Rgb1280x720", SDL_PIXELFORMAT_RGB888, 1280, 720},
                          Screen{"Rgb1024x768", SDL_PIXELFORMAT_RGB888, 1024, 768}),
        ::testing::Values(Journey{"NewPlayer", nullptr, NewPlayer},
                          Journey{"Middling", testing_support::Middling, [](ScriptedPlayer& p) { TapAtRandom(p, 12); }},
                          Journey{"Finished", testing_support::Finished, [](ScriptedPlayer& p) { TapAtRandom(p, 13); }},
                          Journey{"MapRuns", testing_support::Middling, MapRuns},
                          Journey{"Fights", testing_support::Finished, Fights})),
    [](const auto& test) { return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param).name; });

}  // namespace

TEST(Renderer, KeptCopiesDrawWhatDrawingAfreshDraws) {
    // Each frame is drawn by a renderer that has drawn the frames before, and so holds its flattened
    // layers and turned pictures, and by a new one that holds none.
    const auto layers = [](engine::Color farTint, float farX) {
        engine::DrawList list;
        list.Add({.area = {0, 0, engine::kCanvasWidth, engine::kCanvasHeight}, .sprite = "place/combat/0/sky"});
        list.Add({.area = {farX, 0, engine::kCanvasWidth, engine::kCanvasHeight},
                  .color = farTint,
                  .sprite = "place/combat/0/far"});
        list.Add({.area = {0, 0, engine::kCanvasWidth, engine::kCanvasHeight}, .sprite = "place/combat/0/mid"});
        return list;
    };
    platform::Assets assets(testing_support::AssetRoot());
    platform::Fonts fonts(assets);
    // At its own size: a picture drawn at another size is copied at that size, and then turned.
    const engine::Vec2 size = assets.Size("figure/hero/3/weapon");
    const auto turned = [size](float degrees, engine::Color tint) {
        engine::DrawList list;
        list.Add({.kind = engine::DrawCommand::Kind::Fill, .area = {0, 0, 1920, 1080}, .color = {40, 90, 60, 255}});
        list.Add(
            {.area = {700, 300, size.x, size.y}, .color = tint, .sprite = "figure/hero/3/weapon", .rotation = degrees});
        list.Add({.area = {1200, 500, size.x, size.y},
                  .sprite = "figure/hero/3/weapon",
                  .rotation = degrees,
                  .flipX = true});
        return list;
    };
    // Without an opaque picture under them, as the nearer layers of a fight lie over moving clouds.
    const auto blended = [](engine::Color nearTint) {
        engine::DrawList list;
        list.Add({.kind = engine::DrawCommand::Kind::Fill, .area = {0, 0, 1920, 1080}, .color = {40, 90, 160, 255}});
        list.Add({.area = {0, 0, engine::kCanvasWidth, engine::kCanvasHeight}, .sprite = "place/combat/0/mid"});
        list.Add({.area = {0, 0, engine::kCanvasWidth, engine::kCanvasHeight},
                  .color = nearTint,
                  .sprite = "place/combat/0/near"});
        return list;
    };
    const auto tinted = [](engine::Color tint) {
        engine::DrawList list;
        list.Add({.kind = engine::DrawCommand::Kind::Fill, .area = {0, 0, 1920, 1080}, .color = {40, 90, 60, 255}});
        list.Add({.area = {0, 700, 1920, 420}, .color = tint, .sprite = "place/map/fog"});
        list.Add({.area = {300, 200, 420, 120}, .color = tint, .sprite = "place/part/cloud"});
        list.Add({.area = {900, 150, 700, 260}, .color = tint, .sprite = "ui/panel", .slice = 40});
        list.Add({.area = {1000, 500, 333.3f, 181.7f}, .sprite = "ui/panel", .slice = 40});
        return list;
    };
    // Large turned copies, held together up to a bound: past it, those not used for a while go as
    // a new one is made, and the picture's list of copies closes up around the one being made.
    const engine::Vec2 banner = assets.Size("place/banner/0");
    const auto spun = [banner](std::vector<float> angles) {
        engine::DrawList list;
        list.Add({.kind = engine::DrawCommand::Kind::Fill, .area = {0, 0, 1920, 1080}, .color = {40, 90, 60, 255}});
        for (const float degrees : angles)
            list.Add({.area = {700, 150, banner.x, banner.y}, .sprite = "place/banner/0", .rotation = degrees});
        return list;
    };
    const std::vector<float> filling = {10, 15, 20, 25, 30, 35};
    std::vector<engine::DrawList> forgetting = {spun(filling), spun(filling)};
    forgetting.resize(68, spun({}));
    for (const auto& angles : {std::vector<float>{40, 41, 42, 43, 44, 45, 46}, {40}, {46}})
        forgetting.push_back(spun(angles));
    const engine::Color white{255, 255, 255, 255};
    const engine::Color red{255, 60, 60, 160};
    struct Case {
        const char* name;
        std::vector<engine::DrawList> frames;
    };
    const std::vector<Case> cases = {
        {"a layer's tint changes",
         {layers(white, 0), layers(white, 0), layers(white, 0), layers(red, 0), layers(red, 0), layers(red, 0)}},
        {"a layer moves", {layers(white, 0), layers(white, 0), layers(white, 0), layers(white, 90), layers(white, 90)}},
        {"a blended layer's tint changes",
         {blended(white), blended(white), blended(white), blended(red), blended(red), blended(red)}},
        {"a tint changes",
         {tinted({255, 255, 255, 140}), tinted({255, 255, 255, 140}), tinted({255, 255, 255, 140}),
          tinted({200, 120, 255, 230}), tinted({200, 120, 255, 230}), tinted({200, 120, 255, 230})}},
        {"a picture turns",
         {turned(3, white), turned(3, white), turned(3, white), turned(3, red), turned(-4.5f, white),
          turned(-4.5f, white), turned(-4.5f, white), turned(357.f, white)}},
        {"turned copies are forgotten as one is made", forgetting},
    };
    for (const std::uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        for (const Case& c : cases) {
            Output kept(assets, fonts, format);
            for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
                kept.renderer->Render(c.frames[frame]);
                Output fresh(assets, fonts, format);
                fresh.renderer->Render(c.frames[frame]);
                EXPECT_EQ(Differing(kept, fresh), 0)
                    << c.name << ", frame " << frame << ", " << SDL_GetPixelFormatName(format);
            }
        }
    }
}

TEST(Renderer, AnOpaquePictureHidesOnlyWhatItsClipsLetItCover) {
    // Red under an opaque picture that a clip keeps to the canvas's left half: the right half stays
    // red, in a whole drawing and in one of a box across the clip's edge.
    const auto frame = [](engine::Color under) {
        engine::DrawList list;
        list.Add({.kind = engine::DrawCommand::Kind::Fill, .area = {0, 0, 1920, 1080}, .color = under});
        list.Add({.kind = engine::DrawCommand::Kind::PushClip, .area = {0, 0, 960, 1080}});
        list.Add({.area = {0, 0, engine::kCanvasWidth, engine::kCanvasHeight}, .sprite = "place/combat/0/sky"});
        list.Add({.kind = engine::DrawCommand::Kind::PopClip});
        return list;
    };
    const engine::Color red{255, 0, 0, 255};
    platform::Assets assets(testing_support::AssetRoot());
    platform::Fonts fonts(assets);
    Output out(assets, fonts);
    out.renderer->Render(frame(red));
    EXPECT_EQ(out.Pixel(1000, 300), 0xffff0000u);
    EXPECT_NE(out.Pixel(300, 300), 0xffff0000u);
    // A small fill at the clip's edge changes: only a box around it is drawn again.
    engine::DrawList shown = frame(red);
    engine::DrawList next = frame(red);
    next.Add({.kind = engine::DrawCommand::Kind::Fill, .area = {940, 500, 40, 40}, .color = {0, 0, 0, 0}});
    shown.Add({.kind = engine::DrawCommand::Kind::Fill, .area = {940, 500, 40, 30}, .color = {0, 0, 0, 0}});
    EXPECT_TRUE(out.renderer->RenderChanges(shown, next));
    EXPECT_EQ(out.Pixel(650, 345), 0xffff0000u);
}
