#pragma once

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

/// Ends the program after one clear message; for what the game cannot go on without.
[[noreturn]] void Fatal(const std::string& message);

}  // namespace platform
