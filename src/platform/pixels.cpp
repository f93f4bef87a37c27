#include "platform/pixels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <SDL2/SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

constexpr engine::Color kWhite{255, 255, 255, 255};

/// The pixels round each of four places: `top` points at the two side by side on the place's
/// row, `bottom` at the two below them.
struct Quads {
    const std::uint32_t* top[4];
    const std::uint32_t* bottom[4];
};

#if defined(__SSE2__)

// Pixels widened to 16 bits a channel, two pixels to a register: a channel times a weight of at
// most 256, or times a tint's channel, still fits.

/// A tint on widened channels: each times the tint's over 255, rounded down or to the nearest.
class Tinter {
public:
    Tinter(engine::Color c, bool rounded)
        : by_(_mm_setr_epi16(c.b, c.g, c.r, c.a, c.b, c.g, c.r, c.a)),
          add_(_mm_set1_epi16(rounded ? 127 : 0)),
          white_(c == kWhite) {}
    /// Four widened pixels, tinted and narrowed back to bytes.
    [[nodiscard]] __m128i Pack(__m128i low, __m128i high) const {
        // White changes nothing, rounded or not.
        if (white_) return _mm_packus_epi16(low, high);
        return _mm_packus_epi16(Apply(low), Apply(high));
    }

private:
    [[nodiscard]] __m128i Apply(__m128i v) const {
        // x / 255 is x * 0x8081 >> 23 for every x below 65536, which v * by + 127 stays.
        const __m128i x = _mm_add_epi16(_mm_mullo_epi16(v, by_), add_);
        return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
    }
    __m128i by_;
    __m128i add_;
    bool white_;
};

void TintFour(std::uint32_t* pixels, const Tinter& tint) {
    const __m128i zero = _mm_setzero_si128();
    auto* at = reinterpret_cast<__m128i*>(pixels);
    const __m128i v = _mm_loadu_si128(at);
    _mm_storeu_si128(at, tint.Pack(_mm_unpacklo_epi8(v, zero), _mm_unpackhi_epi8(v, zero)));
}

/// Mixes the pixels round four places, the first at `sx`, `sy` in 16.16 fixed point and each next
/// one step of `ux`, `uy` on, into `out`, which is clear and stays so where all are clear.
[[gnu::always_inline]] inline void MixFour(const Quads& q, std::int32_t sx, std::int32_t sy, std::int32_t ux,
                                           std::int32_t uy, const Tinter& tint, std::uint32_t* out) {
    // Places 0 and 2 share a register, as do 1 and 3: that is how their weights fall below.
    const auto pair = [](const std::uint32_t* a, const std::uint32_t* b) {
        // Place a's left pixel, then b's; then their right pixels.
        return _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)));
    };
    const __m128i top02 = pair(q.top[0], q.top[2]);
    const __m128i top13 = pair(q.top[1], q.top[3]);
    const __m128i bottom02 = pair(q.bottom[0], q.bottom[2]);
    const __m128i bottom13 = pair(q.bottom[1], q.bottom[3]);
    const __m128i zero = _mm_setzero_si128();
    const __m128i any = _mm_or_si128(_mm_or_si128(top02, top13), _mm_or_si128(bottom02, bottom13));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(any, zero)) == 0xffff) return;
    // How far past its pixel each place lies, in 256ths, in every lane of its channels: bits 8 to
    // 15 of its place, which the low half of each 32-bit lane holds after a shift.
    const auto weights = [](std::int32_t s, std::int32_t u) {
        const __m128i f = _mm_srli_epi16(_mm_add_epi32(_mm_set1_epi32(s), _mm_setr_epi32(0, u, 2 * u, 3 * u)), 8);
        return std::pair{_mm_shufflehi_epi16(_mm_shufflelo_epi16(f, 0x00), 0x00),
                         _mm_shufflehi_epi16(_mm_shufflelo_epi16(f, 0xaa), 0xaa)};
    };
    // (a * (256 - f) + b * f) >> 8, a channel to a lane.
    const auto mix = [](__m128i a, __m128i b, __m128i f) {
        const __m128i g = _mm_sub_epi16(_mm_set1_epi16(256), f);
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, g), _mm_mullo_epi16(b, f)), 8);
    };
    const auto place = [&](__m128i top, __m128i bottom, __m128i fx, __m128i fy) {
        const __m128i upper = mix(_mm_unpacklo_epi8(top, zero), _mm_unpackhi_epi8(top, zero), fx);
        const __m128i lower = mix(_mm_unpacklo_epi8(bottom, zero), _mm_unpackhi_epi8(bottom, zero), fx);
        return mix(upper, lower, fy);
    };
    const auto [fx02, fx13] = weights(sx, ux);
    const auto [fy02, fy13] = weights(sy, uy);
    const __m128i mixed = tint.Pack(place(top02, bottom02, fx02, fy02), place(top13, bottom13, fx13, fy13));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi32(mixed, _MM_SHUFFLE(3, 1, 2, 0)));
}

#else

/// What a tint makes of each value of each channel of an ARGB pixel, from blue up to alpha.
class Tinter {
public:
    Tinter(engine::Color color, bool rounded) {
        const std::uint32_t by[4] = {color.b, color.g, color.r, color.a};
        for (std::uint32_t k = 0; k < 4; ++k)
            for (std::uint32_t v = 0; v < 256; ++v)
                values_[k][v] = static_cast<std::uint8_t>((v * by[k] + (rounded ? 127 : 0)) / 255);
    }
    [[nodiscard]] std::uint32_t operator()(std::uint32_t px) const {
        return values_[0][px & 0xff] | values_[1][(px >> 8) & 0xff] << 8 | values_[2][(px >> 16) & 0xff] << 16 |
               static_cast<std::uint32_t>(values_[3][px >> 24]) << 24;
    }

private:
    std::uint8_t values_[4][256];
};

void TintFour(std::uint32_t* pixels, const Tinter& tint) {
    for (int k = 0; k < 4; ++k) pixels[k] = tint(pixels[k]);
}

void MixFour(const Quads& q, std::int32_t sx, std::int32_t sy, std::int32_t ux, std::int32_t uy, const Tinter& tint,
             std::uint32_t* out) {
    // Two channels at once, each in its own 16 bits, weighed by `f` of 256.
    const auto mix = [](std::uint32_t a, std::uint32_t b, std::uint32_t f) {
        const std::uint32_t g = 256 - f;
        const std::uint32_t rb = (((a & 0xff00ffu) * g + (b & 0xff00ffu) * f) >> 8) & 0xff00ffu;
        const std::uint32_t ag = (((a >> 8) & 0xff00ffu) * g + ((b >> 8) & 0xff00ffu) * f) & 0xff00ff00u;
        return rb | ag;
    };
    for (int k = 0; k < 4; ++k, sx += ux, sy += uy) {
        const auto ex = static_cast<std::uint32_t>(sx & 0xffff) >> 8;
        const auto ey = static_cast<std::uint32_t>(sy & 0xffff) >> 8;
        const std::uint32_t* t = q.top[k];
        const std::uint32_t* b = q.bottom[k];
        if ((t[0] | t[1] | b[0] | b[1]) != 0) out[k] = tint(mix(mix(t[0], t[1], ex), mix(b[0], b[1], ex), ey));
    }
}

#endif

}  // namespace

void SpinPixels(const std::uint32_t* from, int sw, int sh, int w, int h, int size, double angle, int flip,
                engine::Color tint, std::vector<std::uint32_t>& into) {
    const double radians = angle * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    const double kx = static_cast<double>(sw) / w * ((flip & SDL_FLIP_HORIZONTAL) != 0 ? -1 : 1);
    const double ky = static_cast<double>(sh) / h * ((flip & SDL_FLIP_VERTICAL) != 0 ? -1 : 1);
    const double cx = (size - w) / 2 + w / 2.0;
    const double cy = (size - h) / 2 + h / 2.0;
    constexpr double kOne = 65536;
    // The step through the picture, in 16.16 fixed point, for a step right along the square.
    const auto ux = static_cast<std::int32_t>(std::lround(cos * kx * kOne));
    const auto uy = static_cast<std::int32_t>(std::lround(-sin * ky * kOne));
    // Narrows a row's steps, first .. last, to those whose place, moving from `start` by `by`,
    // lies within -1 .. `limit` - 1 whole pixels.
    const auto within = [size](std::int64_t start, std::int64_t by, std::int64_t limit, int& first, int& last) {
        const auto low = static_cast<double>(-65536 - start);
        const auto high = static_cast<double>(limit * 65536 - 1 - start);
        if (by == 0) {
            if (low > 0 || high < 0) last = first;
            return;
        }
        const double a = std::ceil((by > 0 ? low : high) / static_cast<double>(by));
        const double b = std::floor((by > 0 ? high : low) / static_cast<double>(by)) + 1;
        first = std::max(first, static_cast<int>(std::clamp(a, 0.0, static_cast<double>(size))));
        last = std::min(last, static_cast<int>(std::clamp(b, 0.0, static_cast<double>(size))));
    };
    // The picture within a clear border a pixel wide: every place the square reads then has its
    // four pixels in it, and none is read with a test for the edge.
    const int pw = sw + 2;
    const int ph = sh + 2;
    std::vector<std::uint32_t> framed(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph), 0);
    for (int y = 0; y < sh; ++y) std::copy_n(from + static_cast<std::ptrdiff_t>(y) * sw, sw, &framed[(y + 1) * pw + 1]);
    const std::int32_t stepX[4] = {0, ux, 2 * ux, 3 * ux};
    const std::int32_t stepY[4] = {0, uy, 2 * uy, 3 * uy};
    const Tinter tinter(tint, true);
    into.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
    for (int y = 0; y < size; ++y) {
        // The place in the picture, less half a pixel, of the middle of the row's first pixel.
        const double dx = 0.5 - cx;
        const double dy = y + 0.5 - cy;
        const double qx = (cos * dx + sin * dy) * kx + sw / 2.0 - 0.5;
        const double qy = (-sin * dx + cos * dy) * ky + sh / 2.0 - 0.5;
        const auto sx0 = static_cast<std::int32_t>(std::floor(qx * kOne));
        const auto sy0 = static_cast<std::int32_t>(std::floor(qy * kOne));
        int first = 0;
        int last = size;
        within(sx0, ux, sw, first, last);
        within(sy0, uy, sh, first, last);
        // The same places in the framed picture, their ends checked so that no rounding above reads
        // outside it; places move along a line, so the ends hold for all between.
        const auto place = [&](int x) { return std::pair{sx0 + 65536 + x * ux, sy0 + 65536 + x * uy}; };
        const auto inside = [&](int x) {
            const auto [sx, sy] = place(x);
            return sx >= 0 && sy >= 0 && (sx >> 16) < pw - 1 && (sy >> 16) < ph - 1;
        };
        while (first < last && !inside(first)) ++first;
        while (last > first && !inside(last - 1)) --last;
        std::uint32_t* row = into.data() + static_cast<std::ptrdiff_t>(y) * size;
        for (int x = first; x < last; x += 4) {
            // Four places at a time; past the row's end, the last one again.
            const int n = std::min(4, last - x);
            const auto [sx, sy] = place(x);
            Quads q;
            for (int k = 0; k < 4; ++k) {
                const int j = std::min(k, n - 1);
                q.top[k] = framed.data() + ((sy + stepY[j]) >> 16) * pw + ((sx + stepX[j]) >> 16);
                q.bottom[k] = q.top[k] + pw;
            }
            if (n == 4) {
                MixFour(q, sx, sy, ux, uy, tinter, row + x);
            } else {
                std::uint32_t mixed[4] = {};
                MixFour(q, sx, sy, ux, uy, tinter, mixed);
                std::copy_n(mixed, n, row + x);
            }
        }
    }
}

void TintPixels(std::uint32_t* pixels, std::size_t count, engine::Color tint) {
    const Tinter tinter(tint, false);
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) TintFour(pixels + i, tinter);
    if (i == count) return;
    std::uint32_t rest[4] = {};
    std::copy_n(pixels + i, count - i, rest);
    TintFour(rest, tinter);
    std::copy_n(rest, count - i, pixels + i);
}

}  // namespace platform
