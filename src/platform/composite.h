#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

/// Rows of 32-bit pixels blended or copied onto a picture in memory, giving the very pixels that
/// SDL's software drawing gives, only faster: a run of wholly clear or wholly opaque pixels, which
/// most of a picture is, costs next to nothing.
///
/// Pictures come as SDL_PIXELFORMAT_ARGB8888 or SDL_PIXELFORMAT_ABGR8888, or for a plain copy in
/// the layout of what they are drawn on; that is ARGB8888 or RGB888, whose fourth byte is then
/// left as the blending leaves it, and read by nothing.
[[nodiscard]] bool CanBlend(std::uint32_t from, std::uint32_t onto);
[[nodiscard]] bool CanCopy(std::uint32_t from, std::uint32_t onto);

/// Blends `n` pixels of `source`, in layout `from`, over `target`. `step` is the most bytes taken
/// at once: 4 for a pixel at a time, 16 or 32 for the processor's vector registers where it has
/// them; all give the same pixels.
void BlendRow(std::uint32_t from, const std::uint32_t* source, std::uint32_t* target, int n, int step = 32);

/// Copies `n` pixels of `source`, in layout `from`, onto `target`.
void CopyRow(std::uint32_t from, const std::uint32_t* source, std::uint32_t* target, int n);

/// A large picture kept without its wholly clear parts, in bands of rows: most of a scenery layer
/// is sky, and what is not kept is neither held nor read when it is drawn.
class SparsePicture {
public:
    /// From `h` rows of `w` pixels, ARGB8888 or ABGR8888; none where too little of it is clear for
    /// this to be worth it.
    static std::shared_ptr<const SparsePicture> Of(const std::uint8_t* pixels, int pitch, int w, int h,
                                                   std::uint32_t format);
    /// Blends its `w` by `h` pixels from (x, y) over `target`, rows `pitch` bytes apart, as
    /// `BlendRow` would blend all of them.
    void Blend(int x, int y, int w, int h, std::uint8_t* target, int pitch) const;
    /// Its rows from `top` on, `rows` of them, as they came; the first at `pixels`.
    void Unpack(std::uint8_t* pixels, int pitch, int top, int rows) const;
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] std::uint32_t format() const { return format_; }
    [[nodiscard]] std::size_t bytes() const { return pixels_.size() * 4; }

private:
    static constexpr int kBand = 16;
    /// Columns x0 .. x1 of a band's rows, kept from `at` on, a row of x1 - x0 pixels after another.
    struct Run {
        int x0 = 0;
        int x1 = 0;
        std::size_t at = 0;
    };
    int width_ = 0;
    int height_ = 0;
    std::uint32_t format_ = 0;
    std::vector<std::size_t> bands_;  // each band's first run, and one past the last band's
    std::vector<Run> runs_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace platform
