#include "platform/composite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include <SDL2/SDL.h>

namespace {

/// Pixels whose alpha is mostly wholly clear or wholly opaque, in runs, with any alpha between.
std::vector<std::uint32_t> Pixels(std::size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint32_t> out(n);
    std::uint32_t alpha = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (random() % 7 == 0) {
            const std::uint32_t kinds[] = {0, 255, static_cast<std::uint32_t>(random() % 256)};
            alpha = kinds[random() % 3];
        }
        out[i] = alpha << 24 | (random() & 0xffffffu);
    }
    return out;
}

/// What SDL's software drawing leaves of `source` drawn over `target`, both `w` pixels a row.
std::vector<std::uint32_t> DrawnBySdl(std::uint32_t from, const std::vector<std::uint32_t>& source, std::uint32_t onto,
                                      const std::vector<std::uint32_t>& target, int w, SDL_BlendMode blend) {
    const int h = static_cast<int>(source.size()) / w;
    std::vector<std::uint32_t> out = target;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), w, h, 32, w * 4, onto);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* texture = SDL_CreateTexture(sdl, from, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(texture, nullptr, source.data(), w * 4);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_RenderCopy(sdl, texture, nullptr, nullptr);
    SDL_RenderFlush(sdl);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    return out;
}

TEST(Composite, BlendsAndCopiesRowsAsSdlsSoftwareDrawingDoes) {
    // Rows of an odd length, so that the pixels left over after groups of four are met too.
    constexpr int kWidth = 1021;
    constexpr int kRows = 64;
    for (const std::uint32_t from : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
        for (const std::uint32_t onto : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
            ASSERT_TRUE(platform::CanBlend(from, onto));
            const std::vector<std::uint32_t> source = Pixels(kWidth * kRows, from);
            const std::vector<std::uint32_t> target = Pixels(kWidth * kRows, onto);
            // A picture without alpha has no fourth byte to compare.
            const std::uint32_t seen = onto == SDL_PIXELFORMAT_RGB888 ? 0xffffffu : 0xffffffffu;
            for (const SDL_BlendMode blend : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_NONE}) {
                const std::vector<std::uint32_t> want = DrawnBySdl(from, source, onto, target, kWidth, blend);
                // A pixel at a time, and on each width of register that the processor has.
                for (const int step : {4, 16, 32}) {
                    std::vector<std::uint32_t> got = target;
                    for (int y = 0; y < kRows; ++y) {
                        const std::size_t row = static_cast<std::size_t>(y) * kWidth;
                        if (blend == SDL_BLENDMODE_BLEND)
                            platform::BlendRow(from, source.data() + row, got.data() + row, kWidth, step);
                        else
                            platform::CopyRow(from, source.data() + row, got.data() + row, kWidth);
                    }
                    int differing = 0;
                    for (std::size_t i = 0; i < got.size(); ++i)
                        differing += (got[i] & seen) != (want[i] & seen) ? 1 : 0;
                    EXPECT_EQ(differing, 0) << SDL_GetPixelFormatName(from) << " onto " << SDL_GetPixelFormatName(onto)
                                            << (blend == SDL_BLENDMODE_BLEND ? ", blended " : ", copied ") << step;
                }
            }
        }
    }
    EXPECT_FALSE(platform::CanBlend(SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGB888));
    EXPECT_TRUE(platform::CanCopy(SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGB888));
    EXPECT_FALSE(platform::CanCopy(SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888));
}

TEST(Composite, ASparsePictureDrawsAsTheWholeOfItDraws) {
    // A scenery layer: clear sky over ground, with a tree crossing the line between.
    constexpr int kW = 300;
    constexpr int kH = 200;
    std::vector<std::uint32_t> picture = Pixels(kW * kH, 7);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (y < 120 && !(x > 100 && x < 133 && y > 50)) picture[static_cast<std::size_t>(y) * kW + x] = 0;
    const auto bytes = reinterpret_cast<const std::uint8_t*>(picture.data());
    for (const std::uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
        const auto sparse = platform::SparsePicture::Of(bytes, kW * 4, kW, kH, format);
        ASSERT_NE(sparse, nullptr);
        EXPECT_LT(sparse->bytes(), picture.size() * 4 * 3 / 4);
        std::vector<std::uint32_t> whole(picture.size(), 0xdeadbeef);
        sparse->Unpack(reinterpret_cast<std::uint8_t*>(whole.data()), kW * 4, 0, kH);
        EXPECT_EQ(whole, picture);
        // A few rows from within a band, as a picture is drawn into a canvas a strip at a time.
        std::vector<std::uint32_t> strip(static_cast<std::size_t>(kW) * 21, 0xdeadbeef);
        sparse->Unpack(reinterpret_cast<std::uint8_t*>(strip.data()), kW * 4, 110, 21);
        EXPECT_TRUE(std::equal(strip.begin(), strip.end(), picture.begin() + 110 * kW));
        // Parts cut anywhere, across bands and runs, and all of it.
        const SDL_Rect parts[] = {
            {0, 0, kW, kH}, {7, 3, 150, 140}, {101, 49, 1, 90}, {0, 119, kW, 2}, {290, 190, 10, 10}};
        for (const SDL_Rect& part : parts) {
            const std::vector<std::uint32_t> under = Pixels(static_cast<std::size_t>(part.w) * part.h, 11);
            std::vector<std::uint32_t> want = under;
            for (int y = 0; y < part.h; ++y)
                platform::BlendRow(format, picture.data() + static_cast<std::size_t>(part.y + y) * kW + part.x,
                                   want.data() + static_cast<std::size_t>(y) * part.w, part.w);
            std::vector<std::uint32_t> got = under;
            sparse->Blend(part.x, part.y, part.w, part.h, reinterpret_cast<std::uint8_t*>(got.data()), part.w * 4);
            EXPECT_EQ(got, want) << part.x << "," << part.y << " " << part.w << "x" << part.h;
        }
    }
    // Nothing is gained by a picture with little clear in it.
    const std::vector<std::uint32_t> solid(kW * kH, 0xff336699u);
    EXPECT_EQ(platform::SparsePicture::Of(reinterpret_cast<const std::uint8_t*>(solid.data()), kW * 4, kW, kH,
                                          SDL_PIXELFORMAT_ARGB8888),
              nullptr);
}

}  // namespace
