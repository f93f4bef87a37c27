#pragma once

#include <map>
#include <string>
#include <tuple>

#include <SDL2/SDL_ttf.h>

#include "engine/services.h"
#include "platform/assets.h"

namespace platform {

/// The game's typefaces, one font a file set to each size as it is used, and their measures in
/// canvas units.
class Fonts : public engine::TextMetrics {
public:
    explicit Fonts(const Assets& assets);
    ~Fonts() override;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// A face at a pixel size, with an outline of so many pixels, until the next call.
    TTF_Font* Open(std::string_view face, int pixels, int outline = 0);

    float Width(std::string_view face, float size, std::string_view text) override;
    float LineHeight(std::string_view face, float size) override;

private:
    const Assets& assets_;
    struct Opened {
        TTF_Font* font = nullptr;
        int pixels = 0;
        int outline = 0;
    };
    std::map<std::string, Opened> open_;  // by file
    // Widths in pixels by face, size and text: shaping a line costs more than drawing it.
    std::map<std::tuple<std::string, int, std::string>, int, std::less<>> widths_;
};

}  // namespace platform
