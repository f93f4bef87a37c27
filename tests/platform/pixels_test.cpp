#include "platform/pixels.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

std::uint32_t Channel(std::uint32_t px, int k) { return (px >> (8 * k)) & 0xff; }

std::uint32_t TintChannel(engine::Color c, int k) {
    const std::uint32_t by[4] = {c.b, c.g, c.r, c.a};
    return by[k];
}

/// A turned picture worked out one pixel and one channel at a time, every pixel of the square,
/// with places in 64 bits.
std::vector<std::uint32_t> Reference(const std::vector<std::uint32_t>& from, int sw, int sh, int w, int h, int size,
                                     double angle, int flip, engine::Color tint) {
    const double radians = angle * std::numbers::pi / 180;
    const double kx = static_cast<double>(sw) / w * ((flip & SDL_FLIP_HORIZONTAL) != 0 ? -1 : 1);
    const double ky = static_cast<double>(sh) / h * ((flip & SDL_FLIP_VERTICAL) != 0 ? -1 : 1);
    const double cx = (size - w) / 2 + w / 2.0;
    const double cy = (size - h) / 2 + h / 2.0;
    const std::int64_t ux = std::lround(std::cos(radians) * kx * 65536);
    const std::int64_t uy = std::lround(-std::sin(radians) * ky * 65536);
    const auto pixel = [&](std::int64_t x, std::int64_t y) {
        return x < 0 || y < 0 || x >= sw || y >= sh ? 0u : from[static_cast<std::size_t>(y * sw + x)];
    };
    std::vector<std::uint32_t> out;
    for (int y = 0; y < size; ++y) {
        const double dx = 0.5 - cx;
        const double dy = y + 0.5 - cy;
        const double qx = (std::cos(radians) * dx + std::sin(radians) * dy) * kx + sw / 2.0 - 0.5;
        const double qy = (-std::sin(radians) * dx + std::cos(radians) * dy) * ky + sh / 2.0 - 0.5;
        const auto rowX = static_cast<std::int32_t>(std::floor(qx * 65536));
        const auto rowY = static_cast<std::int32_t>(std::floor(qy * 65536));
        for (int x = 0; x < size; ++x) {
            const std::int64_t sx = rowX + x * ux;
            const std::int64_t sy = rowY + x * uy;
            const std::int64_t ix = sx >= 0 ? sx / 65536 : -((-sx + 65535) / 65536);
            const std::int64_t iy = sy >= 0 ? sy / 65536 : -((-sy + 65535) / 65536);
            const std::int64_t fx = (sx - ix * 65536) / 256;
            const std::int64_t fy = (sy - iy * 65536) / 256;
            std::uint32_t px = 0;
            for (int k = 0; k < 4; ++k) {
                const std::int64_t upper =
                    (Channel(pixel(ix, iy), k) * (256 - fx) + Channel(pixel(ix + 1, iy), k) * fx) / 256;
                const std::int64_t lower =
                    (Channel(pixel(ix, iy + 1), k) * (256 - fx) + Channel(pixel(ix + 1, iy + 1), k) * fx) / 256;
                const std::int64_t mixed = (upper * (256 - fy) + lower * fy) / 256;
                px |= static_cast<std::uint32_t>((mixed * TintChannel(tint, k) + 127) / 255) << (8 * k);
            }
            out.push_back(px);
        }
    }
    return out;
}

/// Random pixels inside a clear border, with some clear and some wholly see-through but coloured
/// pixels among them.
std::vector<std::uint32_t> Picture(int w, int h, int border, std::mt19937& random) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    for (int y = border; y < h - border; ++y)
        for (int x = border; x < w - border; ++x) {
            std::uint32_t& px = pixels[static_cast<std::size_t>(y * w + x)];
            px = static_cast<std::uint32_t>(random());
            if (random() % 8 == 0) px = 0;
            if (random() % 8 == 0) px &= 0x00ffffffu;
        }
    return pixels;
}

TEST(Pixels, TurnedPicturesMixTheFourPixelsRoundEachPlace) {
    struct Case {
        int sw, sh, w, h;
        int border;
        int size;  // 0: the square that holds it at any angle
    };
    const Case cases[] = {
        {125, 125, 128, 128, 6, 0},  // grown a little, as the lobby's portal
        {146, 134, 146, 134, 0, 0},  // as it stands, filled to its edges
        {40, 24, 97, 61, 3, 0},      // grown a lot, not square
        {90, 70, 31, 45, 2, 0},      // shrunk
        {33, 20, 33, 20, 0, 21},     // a square too small for it, cut off
        {1, 1, 5, 5, 0, 0},          // no place has all four of its pixels in the picture
        {7, 2, 7, 2, 0, 0},
    };
    const double angles[] = {0, 90, 180, 270, 1, 33.7, 45, -12.5, 359.9};
    const int flips[] = {0, SDL_FLIP_HORIZONTAL, SDL_FLIP_VERTICAL, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL};
    const engine::Color tints[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 100, 50, 255}, {9, 250, 128, 77}};
    std::mt19937 random(7);
    int n = 0;
    for (const Case& c : cases) {
        const std::vector<std::uint32_t> picture = Picture(c.sw, c.sh, c.border, random);
        const int size = c.size != 0 ? c.size : static_cast<int>(std::ceil(std::hypot(c.w, c.h))) + 2;
        for (const double angle : angles)
            for (const int flip : flips) {
                const engine::Color tint = tints[n++ % std::size(tints)];
                SCOPED_TRACE(testing::Message()
                             << c.sw << "x" << c.sh << " at " << c.w << "x" << c.h << " in " << size << ", " << angle
                             << " degrees, flip " << flip << ", tint " << int{tint.r} << " " << int{tint.g} << " "
                             << int{tint.b} << " " << int{tint.a});
                std::vector<std::uint32_t> turned;
                platform::SpinPixels(picture.data(), c.sw, c.sh, c.w, c.h, size, angle, flip, tint, turned);
                const std::vector<std::uint32_t> expected =
                    Reference(picture, c.sw, c.sh, c.w, c.h, size, angle, flip, tint);
                ASSERT_EQ(turned.size(), expected.size());
                for (std::size_t i = 0; i < turned.size(); ++i)
                    ASSERT_EQ(turned[i], expected[i]) << "at " << i % size << ", " << i / size;
            }
    }
}

TEST(Pixels, TintsGiveEachChannelTimesTheTintsOver255ForEveryValue) {
    // Each channel of the pixels takes every value once in the first 256; the rest are a tail
    // shorter than what is tinted at once.
    constexpr int kCount = 259;
    std::vector<std::uint32_t> pixels;
    for (std::uint32_t i = 0; i < kCount; ++i) {
        const std::uint32_t v = i % 256;
        pixels.push_back(v | (255 - v) << 8 | (v * 7 % 256) << 16 | (v ^ 0x33u) << 24);
    }
    for (int by = 0; by < 256; ++by) {
        const auto t = static_cast<std::uint8_t>(by);
        const engine::Color tint{static_cast<std::uint8_t>(255 - by), static_cast<std::uint8_t>(by ^ 0x5a), t, t};
        // Drawn as they stand, the pixels are tinted rounding down; turned, rounding to the nearest.
        std::vector<std::uint32_t> tinted = pixels;
        platform::TintPixels(tinted.data(), tinted.size(), tint);
        // Two rows, the second below the first, in the middle of a square of their width: its row
        // `kCount / 2 - 1` falls on the first row's pixels exactly.
        std::vector<std::uint32_t> rows = pixels;
        rows.insert(rows.end(), pixels.rbegin(), pixels.rend());
        std::vector<std::uint32_t> square;
        platform::SpinPixels(rows.data(), kCount, 2, kCount, 2, kCount, 0, 0, tint, square);
        const std::uint32_t* turned = square.data() + (kCount / 2 - 1) * kCount;
        for (int i = 0; i < kCount; ++i)
            for (int k = 0; k < 4; ++k) {
                const std::uint32_t product = Channel(pixels[i], k) * TintChannel(tint, k);
                ASSERT_EQ(Channel(tinted[i], k), product / 255) << "pixel " << i << ", channel " << k << ", by " << by;
                ASSERT_EQ(Channel(turned[i], k), (product + 127) / 255)
                    << "pixel " << i << ", channel " << k << ", by " << by;
            }
    }
}

}  // namespace
