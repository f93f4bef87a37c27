#include "platform/composite.h"

#include <algorithm>
#include <cstring>

#include <SDL2/SDL_pixels.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

constexpr std::uint32_t kAlpha = 0xff000000u;

/// Red and blue change places: ABGR to ARGB, as SDL stores them in 32-bit words.
std::uint32_t Swapped(std::uint32_t p) { return (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu); }

/// The two blends of SDL's software drawing, a byte at a time; they round apart, and SDL takes the
/// first for ARGB pictures and the second for ABGR ones. `s` is in ARGB order.
std::uint32_t BlendArgb(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // The alpha byte blends as if the picture's were wholly opaque.
        const std::uint32_t sc = shift == 24 ? 255 : (s >> shift) & 0xff;
        const std::uint32_t dc = (d >> shift) & 0xff;
        out |= (((sc * a) >> 8) + ((dc * (255 - a)) >> 8)) << shift;
    }
    return out;
}

std::uint32_t BlendAbgr(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t sc = (s >> shift) & 0xff;
        const std::uint32_t dc = (d >> shift) & 0xff;
        out |= ((sc * a + dc * (256 - a)) >> 8) << shift;
    }
    return out | (a + (((d >> 24) * (255 - a)) >> 8)) << 24;
}

#if defined(__SSE2__)

/// Four pixels: their alpha in every byte's 16-bit lane, for two pixels a register.
struct Spread {
    __m128i low;
    __m128i high;
};

Spread Lanes(__m128i pixels) {
    const __m128i zero = _mm_setzero_si128();
    return {_mm_unpacklo_epi8(pixels, zero), _mm_unpackhi_epi8(pixels, zero)};
}

__m128i AlphaLanes(__m128i lanes) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

__m128i SwappedX4(__m128i p) {
    const __m128i ag = _mm_and_si128(p, _mm_set1_epi32(static_cast<int>(0xff00ff00u)));
    const __m128i r = _mm_and_si128(_mm_srli_epi32(p, 16), _mm_set1_epi32(0xff));
    const __m128i b = _mm_slli_epi32(_mm_and_si128(p, _mm_set1_epi32(0xff)), 16);
    return _mm_or_si128(ag, _mm_or_si128(r, b));
}

/// Both blends on two pixels' lanes; `s` is in ARGB order.
__m128i MixArgb(__m128i s, __m128i d, __m128i a) {
    // s * a / 256 + d * (255 - a) / 256, each rounded down, the alpha lane's picture byte 255.
    const __m128i full = _mm_set1_epi16(255);
    const __m128i sa = _mm_srli_epi16(_mm_mullo_epi16(s, a), 8);
    const __m128i da = _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)), 8);
    return _mm_add_epi16(sa, da);
}

__m128i MixAbgr(__m128i s, __m128i d, __m128i a) {
    // (s * a + d * (256 - a)) / 256 in the colour lanes, (a * 256 + d * (255 - a)) / 256 in the
    // alpha lane, whose picture byte is a; no sum passes 16 bits.
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i one = _mm_and_si128(alphaLane, _mm_set1_epi16(1));
    const __m128i x = _mm_or_si128(_mm_andnot_si128(alphaLane, a), _mm_and_si128(alphaLane, _mm_set1_epi16(256)));
    const __m128i y = _mm_sub_epi16(_mm_sub_epi16(_mm_set1_epi16(256), a), one);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s, x), _mm_mullo_epi16(d, y)), 8);
}

template <bool Abgr>
void BlendX4(const std::uint32_t* source, std::uint32_t* target, int& i, int n) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaqueAlpha = _mm_set1_epi32(static_cast<int>(kAlpha));
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i alpha = _mm_and_si128(s, opaqueAlpha);
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
        const int clearMask = _mm_movemask_epi8(clear);
        if (clearMask == 0xffff) continue;
        if constexpr (Abgr) s = SwappedX4(s);
        const __m128i opaque = _mm_cmpeq_epi32(alpha, opaqueAlpha);
        auto* to = reinterpret_cast<__m128i*>(target + i);
        if (_mm_movemask_epi8(opaque) == 0xffff) {
            _mm_storeu_si128(to, s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(to);
        const Spread sl = Lanes(Abgr ? s : _mm_or_si128(s, opaqueAlpha));
        const Spread dl = Lanes(d);
        const Spread al = Lanes(s);
        const __m128i aLow = AlphaLanes(al.low);
        const __m128i aHigh = AlphaLanes(al.high);
        const __m128i mixed = Abgr ? _mm_packus_epi16(MixAbgr(sl.low, dl.low, aLow), MixAbgr(sl.high, dl.high, aHigh))
                                   : _mm_packus_epi16(MixArgb(sl.low, dl.low, aLow), MixArgb(sl.high, dl.high, aHigh));
        // The wholly opaque pixels are the picture's, the clear ones stay as they were.
        const __m128i picked = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, mixed));
        _mm_storeu_si128(to, _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, picked)));
    }
}

#endif

bool Ours(std::uint32_t format) { return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888; }
bool Onto(std::uint32_t format) { return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888; }

}  // namespace

bool CanBlend(std::uint32_t from, std::uint32_t onto) { return Ours(from) && Onto(onto); }

bool CanCopy(std::uint32_t from, std::uint32_t onto) { return Onto(onto) && (from == onto || Ours(from)); }

void BlendRow(std::uint32_t from, const std::uint32_t* source, std::uint32_t* target, int n) {
    int i = 0;
    const bool abgr = from == SDL_PIXELFORMAT_ABGR8888;
#if defined(__SSE2__)
    if (abgr)
        BlendX4<true>(source, target, i, n);
    else
        BlendX4<false>(source, target, i, n);
#endif
    for (; i < n; ++i) target[i] = abgr ? BlendAbgr(Swapped(source[i]), target[i]) : BlendArgb(source[i], target[i]);
}

void CopyRow(std::uint32_t from, const std::uint32_t* source, std::uint32_t* target, int n) {
    if (from != SDL_PIXELFORMAT_ABGR8888) {
        std::memcpy(target, source, static_cast<std::size_t>(n) * 4);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i),
                         SwappedX4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i))));
#endif
    for (; i < n; ++i) target[i] = Swapped(source[i]);
}

std::shared_ptr<const SparsePicture> SparsePicture::Of(const std::uint8_t* pixels, int pitch, int w, int h,
                                                       std::uint32_t format) {
    if (!Ours(format) || w <= 0 || h <= 0) return nullptr;
    // Squares of a band's height, in runs along the band, kept unless every pixel is zero: what is not
    // kept comes back as it was.
    const auto row = [&](int y) {
        return reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch);
    };
    auto sparse = std::make_shared<SparsePicture>();
    sparse->width_ = w;
    sparse->height_ = h;
    sparse->format_ = format;
    std::size_t kept = 0;
    for (int top = 0; top < h; top += kBand) {
        const int bottom = std::min(h, top + kBand);
        sparse->bands_.push_back(sparse->runs_.size());
        const auto shows = [&](int x0) {
            const int x1 = std::min(w, x0 + kBand);
            for (int y = top; y < bottom; ++y)
                if (std::any_of(row(y) + x0, row(y) + x1, [](std::uint32_t p) { return p != 0; })) return true;
            return false;
        };
        for (int x = 0; x < w; x += kBand) {
            if (!shows(x)) continue;
            const int x1 = std::min(w, x + kBand);
            if (!sparse->runs_.empty() && sparse->bands_.back() < sparse->runs_.size() && sparse->runs_.back().x1 == x)
                sparse->runs_.back().x1 = x1;
            else
                sparse->runs_.push_back({x, x1, 0});
        }
        for (std::size_t r = sparse->bands_.back(); r < sparse->runs_.size(); ++r) {
            sparse->runs_[r].at = kept;
            kept += static_cast<std::size_t>(sparse->runs_[r].x1 - sparse->runs_[r].x0) * (bottom - top);
        }
    }
    sparse->bands_.push_back(sparse->runs_.size());
    // Worth it where a quarter or more is not kept.
    if (kept * 4 > static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3) return nullptr;
    sparse->pixels_.resize(kept);
    for (std::size_t band = 0; band + 1 < sparse->bands_.size(); ++band) {
        const int top = static_cast<int>(band) * kBand;
        const int bottom = std::min(h, top + kBand);
        for (std::size_t r = sparse->bands_[band]; r < sparse->bands_[band + 1]; ++r) {
            const Run& run = sparse->runs_[r];
            for (int y = top; y < bottom; ++y)
                std::copy(
                    row(y) + run.x0, row(y) + run.x1,
                    sparse->pixels_.begin() + static_cast<std::ptrdiff_t>(run.at) + (y - top) * (run.x1 - run.x0));
        }
    }
    return sparse;
}

void SparsePicture::Blend(int x, int y, int w, int h, std::uint8_t* target, int pitch) const {
    const int right = x + w;
    for (int top = y / kBand * kBand; top < y + h; top += kBand) {
        const auto band = static_cast<std::size_t>(top / kBand);
        const int from = std::max(top, y);
        const int to = std::min({top + kBand, y + h, height_});
        for (std::size_t r = bands_[band]; r < bands_[band + 1]; ++r) {
            const Run& run = runs_[r];
            const int x0 = std::max(run.x0, x);
            const int x1 = std::min(run.x1, right);
            if (x0 >= x1) continue;
            const int span = run.x1 - run.x0;
            for (int row = from; row < to; ++row)
                BlendRow(
                    format_, pixels_.data() + run.at + static_cast<std::size_t>((row - top) * span + x0 - run.x0),
                    reinterpret_cast<std::uint32_t*>(target + static_cast<std::ptrdiff_t>(row - y) * pitch) + (x0 - x),
                    x1 - x0);
        }
    }
}

void SparsePicture::Unpack(std::uint8_t* pixels, int pitch, int top, int rows) const {
    const int end = std::min(height_, top + rows);
    for (int y = top; y < end; ++y)
        std::memset(pixels + static_cast<std::ptrdiff_t>(y - top) * pitch, 0, static_cast<std::size_t>(width_) * 4);
    for (int first = top / kBand * kBand; first < end; first += kBand) {
        const auto band = static_cast<std::size_t>(first / kBand);
        for (std::size_t r = bands_[band]; r < bands_[band + 1]; ++r) {
            const Run& run = runs_[r];
            const int span = run.x1 - run.x0;
            for (int y = std::max(first, top); y < std::min(first + kBand, end); ++y)
                std::memcpy(
                    reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y - top) * pitch) + run.x0,
                    pixels_.data() + run.at + static_cast<std::size_t>((y - first) * span),
                    static_cast<std::size_t>(span) * 4);
        }
    }
}

}  // namespace platform
