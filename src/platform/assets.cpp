#include "platform/assets.h"

#include <unistd.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>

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

}  // namespace platform
