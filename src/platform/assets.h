#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/draw.h"

namespace platform {

/// The baked assets beside the binary: pictures, sounds and fonts.
class Assets : public engine::PictureSizes {
public:
    /// Finds the asset folder from the running binary's own place.
    static std::filesystem::path FindRoot();
    explicit Assets(std::filesystem::path root) : root_(std::move(root)) {}

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }
    /// The file of an asset; a missing one ends the program with a message naming it.
    [[nodiscard]] std::filesystem::path Require(const std::string& relative) const;
    [[nodiscard]] bool Has(const std::string& relative) const;

    /// A picture's file, with its scale: "ui/panel" is img/ui/panel.png, or @2x when sharper is asked.
    [[nodiscard]] std::filesystem::path Picture(const std::string& sprite, bool sharp, float* scale) const;
    /// Read once from the file's head: labels and pictures ask for sizes every frame.
    engine::Vec2 Size(const std::string& sprite) override;

private:
    std::filesystem::path root_;
    std::unordered_map<std::string, engine::Vec2> sizes_;
};

/// A PNG picture read a row at a time and scaled on the way to the size it is drawn at, so that
/// neither a copy at its own size nor one in another pixel layout is ever held; an interlaced one,
/// which the bake never writes, is gathered whole first. `open()` is false for what is no PNG.
class PictureFile {
public:
    explicit PictureFile(const std::filesystem::path& file);
    ~PictureFile();
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    [[nodiscard]] bool open() const { return png_ != nullptr; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    /// With alpha a pixel's bytes are red, green, blue and alpha; without, blue, green, red and 255.
    [[nodiscard]] bool alpha() const { return alpha_; }
    /// Reads the picture at `w` by `h` into `pixels`, whose rows lie `pitch` bytes apart, by the same
    /// linear filtering as the software renderer's stretch; false where the file is damaged. Once.
    bool Read(int w, int h, std::uint8_t* pixels, std::ptrdiff_t pitch);

private:
    bool Head();
    void Close();

    std::FILE* file_ = nullptr;
    void* png_ = nullptr;  // the decoder's state, whose header stays in the source
    void* info_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int passes_ = 1;
    bool alpha_ = false;
};

/// Ends the program after one clear message; for what the game cannot go on without.
[[noreturn]] void Fatal(const std::string& message);

}  // namespace platform
