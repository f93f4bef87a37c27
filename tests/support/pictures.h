#pragma once

#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/widgets.h"
#include "support/scripted_player.h"

namespace testing_support {

/// The pixels of a baked picture that are not clear, read once and kept: what a test measures
/// when it asks where a picture really reaches, rather than where its box lies.
class OpaquePixels {
public:
    struct Picture {
        int w = 0;
        int h = 0;
        std::vector<engine::Vec2> at;  // pixel centres, in pixels
    };

    const Picture& Of(const std::string& sprite) {
        auto [it, fresh] = kept_.try_emplace(sprite);
        if (fresh) it->second = Read(sprite);
        return it->second;
    }

    /// Calls `each` with the canvas point of every opaque pixel that `o` draws: its picture
    /// stretched over its canvas box and turned about its centre, as the renderer draws it.
    template <class F>
    void OnCanvas(const engine::Object& o, F&& each) {
        const auto* image = o.Get<engine::Image>();
        if (image == nullptr || image->sprite.empty()) return;
        const Picture& p = Of(image->sprite);
        const engine::Rect r = o.CanvasRect();
        const engine::Vec2 c = r.Center();
        const double turn = o.rotation * 3.14159265358979 / 180;
        const auto cos = static_cast<float>(std::cos(turn));
        const auto sin = static_cast<float>(std::sin(turn));
        for (const engine::Vec2& px : p.at) {
            const float dx = r.x + px.x * r.w / static_cast<float>(p.w) - c.x;
            const float dy = r.y + px.y * r.h / static_cast<float>(p.h) - c.y;
            each(engine::Vec2{c.x + dx * cos - dy * sin, c.y + dx * sin + dy * cos});
        }
    }

private:
    static Picture Read(const std::string& sprite) {
        const auto file = AssetRoot() / "img" / (sprite + ".png");
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded == nullptr) throw std::runtime_error("no picture " + file.string());
        SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        Picture p{.w = pixels->w, .h = pixels->h};
        for (int y = 0; y < pixels->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels->pixels) +
                                                                     y * pixels->pitch);
            // What is fainter than this is lost on any background.
            for (int x = 0; x < pixels->w; ++x)
                if ((row[x] >> 24) >= 40) p.at.push_back({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
        }
        SDL_FreeSurface(pixels);
        return p;
    }

    std::map<std::string, Picture> kept_;
};

}  // namespace testing_support
