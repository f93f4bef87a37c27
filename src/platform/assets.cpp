/*
 * Locates the baked files and decodes PNG pictures with libpng. Assets turns names into paths
 * under its root and ends the program through Fatal when a required file is missing. A PictureFile
 * works in a fixed order: the constructor checks the signature, Head reads the header and sets the
 * conversions, and Read decodes the rows once and closes the file. Decoding errors come back as a
 * long jump, so the two functions that call setjmp keep no objects with destructors in their
 * frames.
 */
#include "platform/assets.h"

#include <png.h>
#include <unistd.h>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/codecs.h"

namespace platform {

void Fatal(const std::string& message) {
    std::fprintf(stderr, "grelvane: %s\n", message.c_str());
    // _Exit runs no destructors and need not write out buffered streams, so the message is flushed
    // first.
    std::fflush(stderr);
    std::_Exit(2);
}

std::filesystem::path Assets::FindRoot() {
    std::array<char, 4096> buffer{};
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) Fatal("cannot find the program's own folder");
    // readlink adds no closing zero, so the string is cut by the length it returned.
    const std::filesystem::path exe(std::string(buffer.data(), static_cast<std::size_t>(n)));
    return exe.parent_path() / "assets";
}

bool Assets::Has(const std::string& relative) const { return std::filesystem::exists(root_ / relative); }

std::filesystem::path Assets::Require(const std::string& relative) const {
    std::filesystem::path p = root_ / relative;
    if (!std::filesystem::exists(p)) Fatal("missing asset '" + relative + "' (looked in " + root_.string() + ")");
    return p;
}

std::filesystem::path Assets::Picture(const std::string& sprite, bool sharp, float* scale) const {
    // A missing sharp file is no error: the plain one serves at scale 1, and only its absence ends
    // the program. `scale` is written either way and must not be null.
    if (sharp) {
        std::filesystem::path p = root_ / "img" / (sprite + "@2x.png");
        if (std::filesystem::exists(p)) {
            *scale = 2;
            return p;
        }
    }
    *scale = 1;
    return Require("img/" + sprite + ".png");
}

engine::Vec2 Assets::Size(const std::string& sprite) {
    // The size comes from the plain file even where a sharp one exists. A file that is missing or
    // too short gives a default size, and that is cached too, so it is not tried again.
    if (const auto it = sizes_.find(sprite); it != sizes_.end()) return it->second;
    // The width and height stand at bytes 16 to 23 of a PNG, big-endian.
    std::ifstream in(root_ / "img" / (sprite + ".png"), std::ios::binary);
    std::array<unsigned char, 24> head{};
    engine::Vec2 size;
    if (in.read(reinterpret_cast<char*>(head.data()), head.size())) {
        auto word = [&](int at) {
            // The bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
            return static_cast<float>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]);
        };
        size = {word(16), word(20)};
    }
    return sizes_.emplace(sprite, size).first->second;
}

namespace {

// libpng does not allow an error handler to return, so this jumps to the setjmp set last.
[[noreturn]] void PngError(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
void PngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

/// Reads every row of the picture, `width` pixels of 4 bytes, through `scaler` where given, else
/// straight into `pixels`. An interlaced picture comes in several passes over all rows: to be
/// scaled it is gathered whole in `whole` first. The decoder jumps back here on a damaged file, and
/// nothing in this frame needs undoing.
bool ReadRows(png_structp png, int width, int height, int passes, engine::LinearRows* scaler, std::uint8_t* whole,
              std::uint8_t* pixels, std::ptrdiff_t pitch) {
    // The jump point that Head set died when Head returned, so a new one is needed before the
    // first row is read.
    if (setjmp(png_jmpbuf(png))) return false;
    const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(width) * 4;
    if (scaler == nullptr) {
        // Each pass adds pixels to the rows of the pass before, so `pixels` must stay untouched
        // between passes.
        for (int pass = 0; pass < passes; ++pass)
            for (int y = 0; y < height; ++y) png_read_row(png, pixels + pitch * y, nullptr);
        return true;
    }
    // Rows are final only in the last pass, which is therefore left to the loop below: of 7
    // passes, 6 run here.
    for (int pass = 0; pass < passes - 1; ++pass)
        for (int y = 0; y < height; ++y) png_read_row(png, whole + row * y, nullptr);
    for (int y = 0; y < height; ++y) {
        if (passes == 1) {
            png_read_row(png, scaler->Next(), nullptr);
        } else {
            png_read_row(png, whole + row * y, nullptr);
            std::memcpy(scaler->Next(), whole + row * y, static_cast<std::size_t>(row));
        }
        scaler->Take(pixels, pitch);
    }
    return true;
}

}  // namespace

PictureFile::PictureFile(const std::filesystem::path& file) {
    file_ = std::fopen(file.c_str(), "rb");
    if (file_ == nullptr) return;
    std::array<png_byte, 8> signature{};
    if (std::fread(signature.data(), 1, signature.size(), file_) != signature.size() ||
        png_sig_cmp(signature.data(), 0, signature.size()) != 0) {
        Close();
        return;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    png_ = png;
    info_ = info;
    // Close clears `png_`, so any failure here shows as `open()` being false. The null test comes
    // first because Head needs both structures.
    if (info == nullptr || !Head()) Close();
}

PictureFile::~PictureFile() { Close(); }

void PictureFile::Close() {
    if (png_ != nullptr) {
        auto png = static_cast<png_structp>(png_);
        auto info = static_cast<png_infop>(info_);
        png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    }
    // Cleared so that a second Close, such as the destructor's after Read, finds nothing to free.
    png_ = info_ = nullptr;
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

bool PictureFile::Head() {
    const auto png = static_cast<png_structp>(png_);
    const auto info = static_cast<png_infop>(info_);
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file_);
    // The constructor has already read these 8 bytes from the file, so the decoder must not expect
    // them again.
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    png_uint_32 w = 0;
    png_uint_32 h = 0;
    int depth = 0;
    int type = 0;
    int interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &type, &interlace, nullptr, nullptr);
    constexpr png_uint_32 kLargest = 16384;
    // At the limit a row takes 65536 bytes and a whole picture 2^30, so the size sums stay in
    // range.
    if (w == 0 || h == 0 || w > kLargest || h > kLargest) return false;
    // Every layout comes out as 8-bit RGBA, or RGB when nothing in it can be transparent.
    const bool clear = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    alpha_ = (type & PNG_COLOR_MASK_ALPHA) != 0 || clear;
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (clear) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_scale_16(png);
    // Catches grey with or without alpha. A palette type carries the colour bit and was turned
    // into RGB above.
    if ((type & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if (!alpha_) {
        // Straight into the 32-bit layout that the renderer keeps opaque pictures in.
        png_set_bgr(png);
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    }
    passes_ = interlace != PNG_INTERLACE_NONE ? png_set_interlace_handling(png) : 1;
    // Puts the conversions into effect, so they must all be set by now; the row size asked for
    // below is that of the converted rows.
    png_read_update_info(png, info);
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    // ReadRows steps by 4 bytes a pixel, so a picture that comes out in another layout is refused.
    return png_get_rowbytes(png, info) == static_cast<std::size_t>(w) * 4;
}

bool PictureFile::Read(int w, int h, std::uint8_t* pixels, std::ptrdiff_t pitch) {
    if (!open() || w <= 0 || h <= 0) return false;
    const auto png = static_cast<png_structp>(png_);
    bool read = false;
    if (w == width_ && h == height_) {
        read = ReadRows(png, width_, height_, passes_, nullptr, nullptr, pixels, pitch);
    } else {
        // The scaler and the buffer live in this frame and not in ReadRows, so that a jump there
        // cannot skip their destructors. The buffer stays empty unless the picture is interlaced.
        engine::LinearRows scaler(width_, height_, w, h);
        std::vector<std::uint8_t> whole(passes_ > 1 ? static_cast<std::size_t>(width_) * height_ * 4 : 0);
        read = ReadRows(png, width_, height_, passes_, &scaler, whole.data(), pixels, pitch);
    }
    Close();  // read once
    return read;
}

}  // namespace platform
