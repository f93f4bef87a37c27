/*
 * Small value types for canvas geometry and colour, copied freely and compared field by field.
 * Boxes are stored as a top-left corner and a size, so right and bottom edges are worked out when
 * needed. Colour arithmetic stays in 8-bit channels and rounds to nearest.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// The canvas every scene is laid out on; the platform scales it to the window.
inline constexpr float kCanvasWidth = 1920;
inline constexpr float kCanvasHeight = 1080;

struct Vec2 {
    float x = 0;
    float y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    [[nodiscard]] Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    // Left and top edges count as inside, right and bottom do not: of two boxes that share an edge
    // only one claims a point on it, and a box of zero size contains nothing.
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    [[nodiscard]] Rect Intersect(const Rect& o) const {
        const float l = std::max(x, o.x);
        const float t = std::max(y, o.y);
        const float r = std::min(x + w, o.x + o.w);
        const float b = std::min(y + h, o.y + o.h);
        // Boxes that do not meet give size 0, not a negative one: spans 0 to 10 and 20 to 30 make
        // l = 20, r = 10 and width 0.
        return {l, t, std::max(0.f, r - l), std::max(0.f, b - t)};
    }
    [[nodiscard]] Rect Inset(float d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// From 0xRRGGBB, as the palette is written.
    static constexpr Color Hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), alpha};
    }
    [[nodiscard]] constexpr Color WithAlpha(float f) const {
        // Scales the present alpha instead of replacing it; the 0.5 rounds, so 255 at 0.5 becomes
        // 128.
        return {r, g, b, static_cast<std::uint8_t>(std::clamp(f, 0.f, 1.f) * static_cast<float>(a) + 0.5f)};
    }
    [[nodiscard]] constexpr Color Times(Color o) const {
        // Adding 127 rounds the quotient: 100 times 130 gives 51, where plain division would give
        // 50. A channel of 255 leaves the other unchanged.
        auto mul = [](std::uint8_t p, std::uint8_t q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
        return {mul(r, o.r), mul(g, o.g), mul(b, o.b), mul(a, o.a)};
    }
    friend bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{};

}  // namespace engine
