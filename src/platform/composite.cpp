/*
 * Blends or copies rows of 32-bit pixels, and keeps large pictures without their blank squares.
 * BlendRow and CopyRow let the vector code take whole registers first, then finish from the index
 * it leaves a pixel at a time, so both paths must round alike. SparsePicture::Of packs what is not
 * blank into runs, band by band; Blend hands those runs to BlendRow, and Unpack lays them back
 * among zeros. The row functions do not check layouts themselves: CanBlend and CanCopy tell which
 * pairs they handle.
 */
#include "platform/composite.h"

#include <algorithm>
#include <cstring>

#include <SDL2/SDL_pixels.h>

#include "platform/composite_lanes.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

/// Red and blue change places: ABGR to ARGB, as SDL stores them in 32-bit words.
std::uint32_t Swapped(std::uint32_t p) { return (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu); }

/// The two blends of SDL's software drawing, a byte at a time; they round apart, and SDL takes the
/// first for ARGB pictures and the second for ABGR ones. `s` is in ARGB order.
std::uint32_t BlendArgb(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    // Clear and opaque pixels must skip the formula, which would darken them: at alpha 255 a byte
    // of 200 would become 200 * 255 >> 8 = 199.
    if (a == 0) return d;
    if (a == 255) return s;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // The alpha byte blends as if the picture's were wholly opaque.
        const std::uint32_t sc = shift == 24 ? 255 : (s >> shift) & 0xff;
        const std::uint32_t dc = (d >> shift) & 0xff;
        // Each product is rounded down on its own: 200 over 100 at alpha 128 gives 100 + 49 = 149.
        // The sum never passes 255, so no byte carries into the next.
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
        // Here the sum is rounded once and the target weighs 256 - a: 200 over 100 at alpha 128
        // gives (25600 + 12800) >> 8 = 150, where BlendArgb gives 149.
        out |= ((sc * a + dc * (256 - a)) >> 8) << shift;
    }
    // Alpha adds up by a rule of its own, with 255 - a: 128 over 255 gives 128 + 126 = 254.
    return out | (a + (((d >> 24) * (255 - a)) >> 8)) << 24;
}

#if defined(__SSE2__)

// The operations `Lanes` is written over, for 16-byte registers of four pixels.
struct Sse2 {
    using V = __m128i;
    static constexpr int kPixels = 4;
    // Loads and stores are the unaligned kind, as a row may start at any pixel.
    static V Load(const std::uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const V*>(p)); }
    static void Store(std::uint32_t* p, V v) { _mm_storeu_si128(reinterpret_cast<V*>(p), v); }
    static V Zero() { return _mm_setzero_si128(); }
    static V Set16(int v) { return _mm_set1_epi16(static_cast<short>(v)); }
    static V Set32(std::uint32_t v) { return _mm_set1_epi32(static_cast<int>(v)); }
    static V Set64(std::uint64_t v) { return _mm_set1_epi64x(static_cast<long long>(v)); }
    static V And(V a, V b) { return _mm_and_si128(a, b); }
    // It is `a` that is inverted: the result is `b` where the mask `a` is clear.
    static V AndNot(V a, V b) { return _mm_andnot_si128(a, b); }
    static V Or(V a, V b) { return _mm_or_si128(a, b); }
    static V CmpEq32(V a, V b) { return _mm_cmpeq_epi32(a, b); }
    static bool All(V mask) { return _mm_movemask_epi8(mask) == 0xffff; }
    static V Srli32(V v, int n) { return _mm_srli_epi32(v, n); }
    static V Slli32(V v, int n) { return _mm_slli_epi32(v, n); }
    static V Srli16(V v, int n) { return _mm_srli_epi16(v, n); }
    static V Add16(V a, V b) { return _mm_add_epi16(a, b); }
    static V Sub16(V a, V b) { return _mm_sub_epi16(a, b); }
    static V Mullo16(V a, V b) { return _mm_mullo_epi16(a, b); }
    static V UnpackLo8(V a, V b) { return _mm_unpacklo_epi8(a, b); }
    static V UnpackHi8(V a, V b) { return _mm_unpackhi_epi8(a, b); }
    // Saturates to 0 .. 255; blended lanes are already within that, so nothing is clipped.
    static V PackUs16(V a, V b) { return _mm_packus_epi16(a, b); }
    // Once unpacked, a pixel is four 16-bit lanes, b g r a from the lowest; lane 3 of each half is
    // spread over its four, giving a a a a.
    static V ShuffleAlpha(V v) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    }
};

#endif

bool Ours(std::uint32_t format) { return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888; }
// RGB888 differs from ARGB8888 only in its unused top byte, so the same code can write both.
bool Onto(std::uint32_t format) { return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888; }

}  // namespace

bool CanBlend(std::uint32_t from, std::uint32_t onto) { return Ours(from) && Onto(onto); }

// An RGB888 picture goes only onto RGB888: on ARGB8888 its unused byte would count as alpha.
bool CanCopy(std::uint32_t from, std::uint32_t onto) { return Onto(onto) && (from == onto || Ours(from)); }

void BlendRow(std::uint32_t from, const std::uint32_t* source, std::uint32_t* target, int n, int step) {
    int i = 0;
    const bool abgr = from == SDL_PIXELFORMAT_ABGR8888;
#if defined(GRELVANE_AVX2)
    // Static, so the processor is asked once and not for every row.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    // Each stage moves `i` on and the next takes what is left: with AVX2 in use, 15 pixels go as
    // 8, then 4, then 3 singly.
    if (step >= 32 && avx2) avx2::Blend(abgr, source, target, i, n);
#endif
#if defined(__SSE2__)
    if (step >= 16) {
        if (abgr)
            Lanes<Sse2>::Blend<true>(source, target, i, n);
        else
            Lanes<Sse2>::Blend<false>(source, target, i, n);
    }
#endif
    // The target is in ARGB order either way, so only an ABGR source is swapped.
    for (; i < n; ++i) target[i] = abgr ? BlendAbgr(Swapped(source[i]), target[i]) : BlendArgb(source[i], target[i]);
}

void CopyRow(std::uint32_t from, const std::uint32_t* source, std::uint32_t* target, int n) {
    if (from != SDL_PIXELFORMAT_ABGR8888) {
        std::memcpy(target, source, static_cast<std::size_t>(n) * 4);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    Lanes<Sse2>::Swap(source, target, i, n);
#endif
    for (; i < n; ++i) target[i] = Swapped(source[i]);
}

// Works in two passes: the first finds the runs and counts their pixels, so that a picture not
// worth keeping is turned down before any pixel is copied; the second copies them.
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
        // A blank band adds no runs, so its entry equals the next one and loops over it do
        // nothing.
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
            // Only a run begun in this band may grow. Without the test against `bands_.back()`, a
            // run of the band above that ends at this column would be stretched instead.
            if (!sparse->runs_.empty() && sparse->bands_.back() < sparse->runs_.size() && sparse->runs_.back().x1 == x)
                sparse->runs_.back().x1 = x1;
            else
                sparse->runs_.push_back({x, x1, 0});
        }
        // Places are given only now that the runs have their final widths: 32 columns in a full
        // band of 16 rows take 512 pixels.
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
            // Rows are packed end to end, without the padding that `pitch` may hold.
            for (int y = top; y < bottom; ++y)
                std::copy(
                    row(y) + run.x0, row(y) + run.x1,
                    sparse->pixels_.begin() + static_cast<std::ptrdiff_t>(run.at) + (y - top) * (run.x1 - run.x0));
        }
    }
    return sparse;
}

// The rectangle must lie within the picture's rows, as bands are looked up unchecked; columns are
// cut to each run.
void SparsePicture::Blend(int x, int y, int w, int h, std::uint8_t* target, int pitch) const {
    const int right = x + w;
    // Rounds down to the band that holds `y`: 20 gives 16, band 1.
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
            // The source steps by the run's full width even when the run is cut: for columns 16 ..
            // 48 drawn from x = 20, the band's row 5 starts at 5 * 32 + 4 = 164 pixels past
            // `run.at`.
            for (int row = from; row < to; ++row)
                BlendRow(
                    format_, pixels_.data() + run.at + static_cast<std::size_t>((row - top) * span + x0 - run.x0),
                    reinterpret_cast<std::uint32_t*>(target + static_cast<std::ptrdiff_t>(row - y) * pitch) + (x0 - x),
                    x1 - x0);
        }
    }
}

// Rows past the picture's height are not written.
void SparsePicture::Unpack(std::uint8_t* pixels, int pitch, int top, int rows) const {
    const int end = std::min(height_, top + rows);
    // Zeros go first, since the runs copied below say nothing of the gaps between them.
    for (int y = top; y < end; ++y)
        std::memset(pixels + static_cast<std::ptrdiff_t>(y - top) * pitch, 0, static_cast<std::size_t>(width_) * 4);
    for (int first = top / kBand * kBand; first < end; first += kBand) {
        const auto band = static_cast<std::size_t>(first / kBand);
        for (std::size_t r = bands_[band]; r < bands_[band + 1]; ++r) {
            const Run& run = runs_[r];
            const int span = run.x1 - run.x0;
            // Takes only the rows asked for: with `top` 20 and 4 rows, the band starts at 16 and
            // its rows 4 to 7 are copied.
            for (int y = std::max(first, top); y < std::min(first + kBand, end); ++y)
                std::memcpy(
                    reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y - top) * pitch) + run.x0,
                    pixels_.data() + run.at + static_cast<std::size_t>((y - first) * span),
                    static_cast<std::size_t>(span) * 4);
        }
    }
}

}  // namespace platform
