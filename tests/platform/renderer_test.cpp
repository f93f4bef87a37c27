#include "platform/renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "support/combat.h"
#include "support/map_run.h"
#include "support/scripted_player.h"

namespace {

using testing_support::ScriptedPlayer;

/// SDL's software renderer on a picture in memory, as a window without a graphics card has: in
/// ARGB, or without alpha, as a window's picture on an X display comes.
struct Output {
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    Output(platform::Assets& assets, platform::Fonts& fonts, std::uint32_t format = SDL_PIXELFORMAT_ARGB8888)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format)),
          sdl(SDL_CreateSoftwareRenderer(surface)),
          renderer(std::make_unique<platform::SdlRenderer>(sdl, assets, fonts, surface)) {}
    ~Output() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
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

/// The first pixel where two outputs differ at all, or none.
std::optional<std::pair<int, int>> FirstDifference(const Output& a, const Output& b) {
    for (int y = 0; y < Output::kHeight; ++y)
        for (int x = 0; x < Output::kWidth; ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return std::pair{x, y};
    return std::nullopt;
}

TEST(Renderer, DrawingOnlyWhatChangedGivesThePictureOfDrawingAllPixelForPixel) {
    // Every scene whose scenery moves, from its load on: things appear, move, turn, fade and
    // vanish, and copies of pictures are made as they are asked for.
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
            Output changes(assets, fonts, format);
            Output whole(assets, fonts, format);
            engine::DrawList shown;
            p.engine().Draw(shown);
            changes.renderer->Render(shown);
            whole.renderer->Render(shown);
            int partial = 0;
            for (int frame = 0; frame < kFrames; ++frame) {
                p.Frames(1);
                engine::DrawList next;
                p.engine().Draw(next);
                changes.renderer->RenderChanges(shown, next);
                const auto& drawn = changes.renderer->Drawn();
                partial += drawn.size() == 1 && drawn[0].w == Output::kWidth && drawn[0].h == Output::kHeight ? 0 : 1;
                whole.renderer->Render(next);
                shown = std::move(next);
                const auto at = FirstDifference(changes, whole);
                ASSERT_FALSE(at.has_value())
                    << c.name << ", frame " << frame << ": first at " << at->first << ", " << at->second;
            }
            EXPECT_GT(partial, kFrames / 2) << c.name << ": most frames draw only what changed";
        }
}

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
