#include "platform/assets.h"

#include <png.h>
#include <unistd.h>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/codecs.h"

namespace platform {

void Fatal(const std::string& message) {
    std::fprintf(stderr, "grelvane: %s\n", message.c_str());
    std::fflush(stderr);
    std::_Exit(2);
}

std::filesystem::path Assets::FindRoot() {
    std::array<char, 4096> buffer{};
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) Fatal("cannot find the program's own folder");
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
    if (const auto it = sizes_.find(sprite); it != sizes_.end()) return it->second;
    // The width and height stand at bytes 16 to 23 of a PNG, big-endian.
    std::ifstream in(root_ / "img" / (sprite + ".png"), std::ios::binary);
    std::array<unsigned char, 24> head{};
    engine::Vec2 size;
    if (in.read(reinterpret_cast<char*>(head.data()), head.size())) {
        auto word = [&](int at) {
            return static_cast<float>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]);
        };
        size = {word(16), word(20)};
    }
    return sizes_.emplace(sprite, size).first->second;
}

namespace {

[[noreturn]] void PngError(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
void PngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

/// Reads every row of the picture, through `scaler` where given, else straight into `pixels`.
/// The decoder jumps back here on a damaged file: nothing in this frame needs undoing.
bool ReadRows(png_structp png, int height, engine::LinearRows* scaler, std::uint8_t* pixels, std::ptrdiff_t pitch) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (int y = 0; y < height; ++y) {
        if (scaler == nullptr) {
            png_read_row(png, pixels + pitch * y, nullptr);
        } else {
            png_read_row(png, scaler->Next(), nullptr);
            scaler->Take(pixels, pitch);
        }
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
    if (info == nullptr || !Head()) Close();
}

PictureFile::~PictureFile() { Close(); }

void PictureFile::Close() {
    if (png_ != nullptr) {
        auto png = static_cast<png_structp>(png_);
        auto info = static_cast<png_infop>(info_);
        png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    }
    png_ = info_ = nullptr;
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

bool PictureFile::Head() {
    const auto png = static_cast<png_structp>(png_);
    const auto info = static_cast<png_infop>(info_);
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file_);
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    png_uint_32 w = 0;
    png_uint_32 h = 0;
    int depth = 0;
    int type = 0;
    int interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &type, &interlace, nullptr, nullptr);
    // A transparent colour in an RGB picture, or any other layout, is left to the general reader.
    if (depth != 8 || interlace != PNG_INTERLACE_NONE || png_get_valid(png, info, PNG_INFO_tRNS) != 0 ||
        (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGB_ALPHA))
        return false;
    constexpr png_uint_32 kLargest = 16384;
    if (w < 2 || h < 2 || w > kLargest || h > kLargest) return false;
    alpha_ = type == PNG_COLOR_TYPE_RGB_ALPHA;
    if (!alpha_) {
        // Straight into the 32-bit layout that the renderer keeps opaque pictures in.
        png_set_bgr(png);
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    }
    png_read_update_info(png, info);
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    return true;
}

bool PictureFile::Read(int w, int h, std::uint8_t* pixels, std::ptrdiff_t pitch) {
    if (!open() || w <= 0 || h <= 0) return false;
    const auto png = static_cast<png_structp>(png_);
    bool read = false;
    if (w == width_ && h == height_) {
        read = ReadRows(png, height_, nullptr, pixels, pitch);
    } else {
        engine::LinearRows scaler(width_, height_, w, h);
        read = ReadRows(png, height_, &scaler, pixels, pitch);
    }
    Close();  // read once
    return read;
}

}  // namespace platform
