#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/draw.h"
#include "platform/assets.h"
#include "platform/fonts.h"

namespace platform {

/// Draws the engine's lists with an SDL renderer, at the window's own pixel density:
/// text is rasterised at its final size, and pictures come in two sharpnesses.
class SdlRenderer : public engine::Renderer {
public:
    SdlRenderer(SDL_Renderer* renderer, Assets& assets, Fonts& fonts);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// The output's size in pixels; the canvas is fitted inside with its shape kept.
    void SetOutputSize(int width, int height);
    void Render(const engine::DrawList& list) override;
    /// Draws `next` over a picture of `shown` that the output still holds, redrawing only where
    /// the two differ: what stands still costs nothing. Draws all when they differ in shape.
    /// Returns whether it drew anything.
    bool RenderChanges(const engine::DrawList& shown, const engine::DrawList& next);
    /// Lets go of every picture.
    void ReleasePictures();

    /// From output pixels to canvas units.
    [[nodiscard]] engine::Vec2 ToCanvas(float px, float py) const;

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        float scale = 1;  // texture pixels per canvas unit
        bool opaque = false;
        int w = 0;
        int h = 0;
        // Copies at the sizes it is drawn at, made once a size is asked for twice; a nine-sliced
        // picture's with its border in place.
        struct Copy {
            int w = 0;
            int h = 0;
            SDL_Texture* texture = nullptr;  // null while asked for once only
            float slice = 0;
        };
        std::vector<Copy> copies;
        // Turned copies, made once per step of angle: turning a picture in software costs far more
        // than copying it.
        struct Turned {
            SDL_Texture* from = nullptr;  // the picture or one of its copies
            SDL_Rect source{};
            int w = 0;
            int h = 0;
            int flip = 0;
            int step = 0;
            int size = 0;  // the square that holds the picture at any angle
            SDL_Texture* texture = nullptr;
            std::uint64_t lastUsed = 0;
        };
        std::vector<Turned> turned;
        // Tinted copies: blending a picture whose colours or alpha are changed as it is drawn takes
        // a slow path in software, many times dearer than a plain blend.
        struct Tinted {
            SDL_Texture* from = nullptr;
            engine::Color color;
            SDL_Texture* texture = nullptr;  // null while asked for once only
            std::uint64_t lastUsed = 0;
        };
        std::vector<Tinted> tinted;
        std::uint64_t lastUsed = 0;  // the frame that last drew it
        void Destroy();
    };
    /// A run of whole-picture layers drawn at one place, kept flattened.
    struct Layers {
        std::vector<engine::DrawCommand> run;  // as drawn, with their tints
        SDL_Texture* texture = nullptr;        // null while met once only
        std::uint64_t lastUsed = 0;
    };
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        std::uint64_t lastUsed = 0;
    };
    Picture& Load(const std::string& sprite);
    TextTexture& Rasterise(const std::string& face, int pixels, int outline, const std::string& text);
    SDL_Texture* Resized(Picture& p, int w, int h, float slice = 0);
    /// Draws a picture in nine parts within `dst`: corners keep their size, edges and middle stretch.
    void DrawSlices(const Picture& p, float slice, const SDL_FRect& dst);
    /// Draws `from` turned through a kept copy, or returns false where none can be had.
    bool DrawTurned(Picture& p, SDL_Texture* from, const SDL_Rect& source, const SDL_FRect& at, float degrees, int flip,
                    engine::Color color);
    /// The pixels that `draw` leaves on a clear canvas of `w` by `h`; none where it cannot be had.
    std::vector<std::uint32_t> DrawnPixels(int w, int h, const std::function<void()>& draw);
    /// A texture holding `pixels`, blended; null where there are none.
    SDL_Texture* Texture(int w, int h, const std::vector<std::uint32_t>& pixels);
    /// A copy of `from` turned by `angle` within a square of `size`, `at` being its place unturned.
    SDL_Texture* Turn(SDL_Texture* from, const SDL_Rect& source, const SDL_Rect& at, int size, double angle, int flip);
    /// `from` with `color` applied to its pixels, once that tint is asked for twice; else null.
    SDL_Texture* Tinted(Picture& p, SDL_Texture* from, engine::Color color);
    /// Lets go of a picture's turned and tinted copies that are not used lately, or all of them
    /// that come from `from`.
    void ForgetKept(Picture& p, std::uint64_t unusedFor, const SDL_Texture* from = nullptr);
    /// Lets go of what has not been shown lately; `shown` is what the output shows now.
    void Sweep(const engine::DrawList& shown);
    void DrawSprite(const engine::DrawCommand& c);
    /// Draws the run of layers that starts at `i` as one picture; returns how many commands it drew,
    /// none where no such run starts there.
    std::size_t DrawLayers(const std::vector<engine::DrawCommand>& commands, std::size_t i);
    void ReleaseLayers();
    /// The first command of the list whose drawing can show within `area`: all when it is the size.
    [[nodiscard]] std::size_t FirstSeen(const engine::DrawList& list, const SDL_Rect& area);
    /// Draws the list within `area` of the output, or all of it when that is null.
    void RenderWithin(const engine::DrawList& list, const SDL_Rect* area);
    /// The output pixels that a command may touch.
    [[nodiscard]] SDL_Rect Bounds(const engine::DrawCommand& c) const;
    void DrawText(const engine::DrawCommand& c);
    [[nodiscard]] SDL_FRect ToPixels(const engine::Rect& r) const;
    /// The output pixels a clip keeps.
    [[nodiscard]] SDL_Rect ClipPixels(const engine::Rect& r) const;
    /// Where a command's area is drawn: in software, on whole pixels, as the software renderer
    /// would cut it anyway, so that a move of less than a pixel shows as none.
    [[nodiscard]] SDL_FRect Place(const engine::Rect& r) const;
    [[nodiscard]] bool SameOnScreen(const engine::DrawCommand& a, const engine::DrawCommand& b) const;

    SDL_Renderer* renderer_;
    Assets& assets_;
    Fonts& fonts_;
    std::map<std::string, Picture> pictures_;
    std::map<std::string, TextTexture> texts_;
    std::vector<Layers> layers_;
    std::vector<SDL_Rect> clips_;
    float scale_ = 1;
    float offsetX_ = 0;
    float offsetY_ = 0;
    bool wholePixels_ = false;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t frame_ = 0;
    std::size_t turnedBytes_ = 0;
};

}  // namespace platform
