#include "platform/fonts.h"

#include <cmath>

namespace platform {

namespace {

// Names that scenes use, and the files they stand for.
std::string FileOf(std::string_view face) {
    if (face == "title") return "fonts/Vollkorn-Bold.ttf";
    if (face == "bold") return "fonts/Lato-Black.ttf";
    if (face == "semibold") return "fonts/Lato-Bold.ttf";
    return "fonts/Lato-Regular.ttf";
}

}  // namespace

Fonts::Fonts(const Assets& assets) : assets_(assets) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) Fatal(std::string("cannot start the font renderer: ") + TTF_GetError());
}

Fonts::~Fonts() {
    for (auto& [file, open] : open_) TTF_CloseFont(open.font);
}

TTF_Font* Fonts::Open(std::string_view face, int pixels, int outline) {
    pixels = std::max(pixels, 4);
    // One font a file, set to the size and outline asked for: a font opened anew at each size would
    // hold its own copy of the file's tables and shaping data.
    const std::string file = FileOf(face);
    auto it = open_.find(file);
    if (it == open_.end()) {
        TTF_Font* font = TTF_OpenFont(assets_.Require(file).c_str(), pixels);
        if (font == nullptr) Fatal("cannot open the font '" + file + "': " + TTF_GetError());
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        it = open_.emplace(file, Opened{font, pixels, 0}).first;
    }
    Opened& open = it->second;
    if (open.pixels != pixels && TTF_SetFontSize(open.font, pixels) == 0) open.pixels = pixels;
    if (open.outline != outline) {
        TTF_SetFontOutline(open.font, outline);
        open.outline = outline;
    }
    return open.font;
}

float Fonts::Width(std::string_view face, float size, std::string_view text) {
    if (text.empty()) return 0;
    const int pixels = static_cast<int>(std::lround(size));
    auto key = std::make_tuple(std::string(face), pixels, std::string(text));
    auto it = widths_.find(key);
    if (it == widths_.end()) {
        // Counters write new texts all the time; the cache starts afresh rather than grow.
        constexpr std::size_t kWidthsKept = 4096;
        if (widths_.size() >= kWidthsKept) widths_.clear();
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(Open(face, pixels), std::get<2>(key).c_str(), &w, &h);
        it = widths_.emplace(std::move(key), w).first;
    }
    return static_cast<float>(it->second) * size / static_cast<float>(std::max(pixels, 4));
}

float Fonts::LineHeight(std::string_view face, float size) {
    const int pixels = static_cast<int>(std::lround(size));
    return static_cast<float>(TTF_FontLineSkip(Open(face, pixels))) * size / static_cast<float>(std::max(pixels, 4));
}

}  // namespace platform
