#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/draw.h"
#include "platform/assets.h"
#include "platform/composite.h"
#include "platform/fonts.h"

namespace platform {

/// Draws the engine's lists with an SDL renderer, at the window's own pixel density:
/// text is rasterised at its final size, and pictures come in two sharpnesses.
class SdlRenderer : public engine::Renderer {
public:
    /// `output` is the picture drawn on in software, where it is known (a window's own picture is
    /// asked of the window as it comes): pictures that hide what lies under them are kept in its
    /// format when it has 32 bits a pixel, and plain copies are blended straight onto it.
    SdlRenderer(SDL_Renderer* renderer, Assets& assets, Fonts& fonts, SDL_Surface* output = nullptr);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// The output's size in pixels; the canvas is fitted inside with its shape kept.
    void SetOutputSize(int width, int height);
    void Render(const engine::DrawList& list) override;
    /// Draws `next` over a picture of `shown` that the output still holds, redrawing only the boxes
    /// that things which moved, appeared or vanished cover now or covered then: what stands still,
    /// or moved by less than a pixel, costs nothing. Draws all when a clip came or went. Returns
    /// whether it drew anything.
    bool RenderChanges(const engine::DrawList& shown, const engine::DrawList& next);
    /// The output pixels that the last drawing changed, in a few boxes that do not overlap.
    [[nodiscard]] const std::vector<SDL_Rect>& Drawn() const { return drawn_; }
    /// Lets go of every picture.
    void ReleasePictures();
    /// Lets go of every picture that `list` does not show, and of kept layers, as when a new scene
    /// is about to be drawn. The next drawing is whole.
    void LetGoOfAllBut(const engine::DrawList& list);

    /// From output pixels to canvas units.
    [[nodiscard]] engine::Vec2 ToCanvas(float px, float py) const;

private:
    /// What a texture made for one frame's drawing holds: a picture's texture within `source`, at
    /// `w` by `h`, turned by `angle`, flipped and tinted. Its pixels change with these.
    struct Made {
        SDL_Texture* from = nullptr;
        SDL_Rect source{};
        int w = 0;
        int h = 0;
        double angle = 0;
        int flip = 0;
        engine::Color tint;
        friend bool operator==(const Made& a, const Made& b) {
            return a.from == b.from && SDL_RectEquals(&a.source, &b.source) && a.w == b.w && a.h == b.h &&
                   a.angle == b.angle && a.flip == b.flip && a.tint == b.tint;
        }
    };
    struct Picture {
        SDL_Texture* texture = nullptr;  // null while only copies of it are drawn, or it is sparse
        // In software a large picture mostly clear, while it is only copied pixel for pixel.
        std::shared_ptr<const SparsePicture> sparse;
        float scale = 1;  // texture pixels per canvas unit
        bool opaque = false;
        float reach = 1.5f;  // how far from its centre it shows (see Reach); past the corners when unknown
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
        // Copies turned by an angle, or tinted by a tint, met once: made anew in each frame that
        // needs them, in textures that later frames reuse.
        struct Spun {
            SDL_Texture* texture = nullptr;
            int w = 0;
            int h = 0;
            std::uint64_t lastUsed = 0;
            Made made;  // what it holds now
        };
        std::vector<Spun> spun;
        // The pixels that those are made from, read from one of its textures once needed.
        struct Unturned {
            SDL_Texture* from = nullptr;
            SDL_Rect source{};
            std::vector<std::uint32_t> pixels;
            std::uint64_t lastUsed = 0;
        };
        std::vector<Unturned> unturned;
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
        void Destroy(SdlRenderer& r);
    };
    /// A run of whole-picture layers drawn at one place, kept flattened.
    struct Layers {
        std::vector<engine::DrawCommand> run;  // as drawn, with their tints
        SDL_Texture* texture = nullptr;        // null while met once only
        bool opaque = false;
        std::uint64_t lastUsed = 0;
    };
    /// One copy of a texture onto the output.
    struct Blit {
        SDL_Texture* texture = nullptr;
        const SparsePicture* sparse = nullptr;  // drawn from instead of a texture
        SDL_Rect source{};                      // all of the texture when empty
        SDL_FRect at{};
        engine::Color color;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        double angle = 0;
        int flip = 0;
        bool turned = false;  // turned or flipped as it is copied
        Made made;            // what a texture made anew for this copy alone holds
        friend bool operator==(const Blit& a, const Blit& b) {
            return a.texture == b.texture && a.sparse == b.sparse && SDL_RectEquals(&a.source, &b.source) &&
                   a.at.x == b.at.x && a.at.y == b.at.y && a.at.w == b.at.w && a.at.h == b.at.h && a.color == b.color &&
                   a.blend == b.blend && a.angle == b.angle && a.flip == b.flip && a.turned == b.turned &&
                   a.made == b.made;
        }
    };
    /// How each command of a frame is drawn. Which copies a picture is drawn from depends on what
    /// was drawn before, and each draws it a shade apart: the choice is made once for the frame.
    struct Step {
        bool planned = false;   // else never seen: hidden, or clipped away
        bool whole = false;     // stretched or turned as drawn, so that a cut would shift its pixels
        std::uint32_t run = 0;  // layers drawn as one, from this command on
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        SDL_Rect text{};  // the pixels a text's raster covers, which a tiny size may take past its area
    };
    struct Plan {
        std::vector<Step> steps;
        std::vector<Blit> blits;
    };
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        std::uint64_t lastUsed = 0;
    };
    /// A picture, read on first use; `pixels` false when only its size and opacity are asked.
    Picture& Load(const std::string& sprite, bool pixels = true);
    /// Reads a picture row by row at the size it is drawn at.
    void LoadPixels(const std::string& sprite, Picture& p);
    /// A sparse picture as a texture after all, for a use other than a plain copy.
    void Unsparse(Picture& p);
    /// A texture of a picture's 32-bit pixels, which it may change.
    SDL_Texture* Upload(SDL_Surface* pixels, bool opaque);
    TextTexture& Rasterise(const std::string& face, int pixels, int outline, const std::string& text);
    SDL_Texture* Resized(Picture& p, int w, int h, float slice = 0);
    /// A picture in nine parts within `dst`: corners keep their size, edges and middle stretch.
    void Slices(const Picture& p, float slice, const SDL_FRect& dst, engine::Color color, SDL_BlendMode blend,
                std::vector<Blit>& out) const;
    /// `from` turned, through a kept copy where one can be had; false where it cannot be turned so.
    bool Turned(Picture& p, SDL_Texture* from, const SDL_Rect& source, const SDL_FRect& at, float degrees, int flip,
                engine::Color color, std::vector<Blit>& out);
    /// A texture holding what `draw` leaves on a clear canvas of `w` by `h`, its pixels also read
    /// into `pixels` when given; null where it cannot be had.
    SDL_Texture* Drawn(int w, int h, const std::function<void()>& draw, std::vector<std::uint32_t>* pixels = nullptr,
                       std::uint32_t format = SDL_PIXELFORMAT_ARGB8888);
    /// `canvas`, drawn on, as a texture whose pixels can be had, where that is worth it; else itself.
    SDL_Texture* Streamed(SDL_Texture* canvas);
    /// A texture holding what `draw` leaves on a clear canvas of `w` by `h`, its colours no longer
    /// multiplied by their alpha; null where it cannot be had.
    SDL_Texture* DrawnUnmultiplied(int w, int h, const std::function<void()>& draw);
    /// The pixels that `draw` leaves on a clear canvas of `w` by `h`; none where it cannot be had.
    std::vector<std::uint32_t> DrawnPixels(int w, int h, const std::function<void()>& draw);
    /// A texture holding `pixels`, blended; null where there are none.
    SDL_Texture* Texture(int w, int h, const std::vector<std::uint32_t>& pixels);
    /// The pixels of `from` within `source`, read once and kept with the picture.
    const std::vector<std::uint32_t>& Unturned(Picture& p, SDL_Texture* from, const SDL_Rect& source);
    /// Fills `into`, a texture of `size` by `size`, with `from` within `source` drawn at `w` by `h`
    /// in its middle, turned there by `angle` and tinted by `tint`.
    bool Spin(Picture& p, SDL_Texture* from, const SDL_Rect& source, int w, int h, int size, double angle, int flip,
              engine::Color tint, SDL_Texture* into);
    /// `from` with `color` applied to its pixels, once that tint is asked for twice; else null.
    SDL_Texture* Tinted(Picture& p, SDL_Texture* from, engine::Color color);
    /// `from` within `source` with `color` applied to its pixels, for this frame alone; null for a
    /// picture too large to be worth it.
    SDL_Texture* Faded(Picture& p, SDL_Texture* from, const SDL_Rect& source, engine::Color color);
    /// A texture of the picture's, `w` by `h`, for what `made` describes: one that holds it already,
    /// as when a picture turns by less than a step from one frame to the next; else one that this
    /// frame does not use yet, to be filled.
    Picture::Spun* Scratch(Picture& p, int w, int h, const Made& made);
    /// Lets go of a picture's turned and tinted copies that are not used lately, or all of them
    /// that come from `from`.
    void ForgetKept(Picture& p, std::uint64_t unusedFor, const SDL_Texture* from = nullptr);
    /// Lets go of what has not been shown lately; `shown` is what the output shows now.
    void Sweep(const engine::DrawList& shown);
    /// How a picture is drawn, with the copies it is drawn from made or kept as they are asked for.
    void Resolve(const engine::DrawCommand& c, std::vector<Blit>& out);
    void Execute(const Blit& b);
    /// The picture in memory that the output is, while drawing on it in software.
    [[nodiscard]] SDL_Surface* Output() const;
    /// Draws a blit that copies a picture in memory pixel for pixel on the output, as SDL would but
    /// faster; false where it does not.
    bool Composite(const Blit& b);
    void DrawSprite(const engine::DrawCommand& c);
    /// Plans the run of layers that starts at `i` as one picture; returns how many commands it
    /// holds, none where no such run starts there or it is not yet kept.
    std::size_t PlanLayers(const std::vector<engine::DrawCommand>& commands, std::size_t i, std::vector<Blit>& out);
    void ReleaseLayers();
    /// Lets go of a texture once no plan can name it.
    void Discard(SDL_Texture* t);
    void DestroyDiscarded(bool all);
    /// The first command of the list whose drawing can show within `area`: all when it is the size.
    [[nodiscard]] std::size_t FirstSeen(const engine::DrawList& list, const SDL_Rect& area);
    /// Chooses how each command of the list is drawn, into plan_; `shown`, where given, is the list
    /// that shownPlan_ drew, whose texts measured where they stand need no measuring again.
    void MakePlan(const engine::DrawList& list, const engine::DrawList* shown = nullptr);
    /// What a box of the output showed of the commands drawn under the first that moved within it:
    /// while those stand still, the box is drawn again from there.
    struct Under {
        struct Place {
            SDL_Rect area{};
            std::size_t first = 0;  // the commands drawn, from `first` to `moved`
            std::size_t moved = 0;
            bool cleared = false;  // over the background: no opaque picture covers the box
            friend bool operator==(const Place& a, const Place& b) {
                return SDL_RectEquals(&a.area, &b.area) && a.first == b.first && a.moved == b.moved &&
                       a.cleared == b.cleared;
            }
        };
        Place place;
        std::vector<engine::DrawCommand> commands;  // those of them drawn within the box
        std::vector<Blit> blits;
        std::vector<std::uint32_t> pixels;  // none until drawn
        std::uint64_t lastUsed = 0;
    };
    /// The kept picture of what lies under the first command that moved within `area`, drawn from
    /// `first` on; null where there is none to draw from or to fill.
    Under* KeptUnder(const engine::DrawList& list, const SDL_Rect& area, std::size_t first, bool cleared);
    /// Lets go of them all, as when a texture goes whose place a new one may take.
    void ForgetUnders();
    /// Draws the list as planned within `area` of the output, or all of it when that is null.
    void Paint(const engine::DrawList& list, const SDL_Rect* area);
    /// Draws all of the planned frame, and makes it the one shown.
    void PaintAll(const engine::DrawList& list);
    /// Whether command `i` of one plan and `j` of another are drawn alike.
    [[nodiscard]] static bool SameBlits(const Plan& a, std::size_t i, const Plan& b, std::size_t j);
    /// The output pixels that a command may touch.
    [[nodiscard]] SDL_Rect Bounds(const engine::DrawCommand& c) const;
    /// The same for command `i` of a list drawn as `plan` has it, with its text as rasterised.
    [[nodiscard]] static SDL_Rect Bounds(const Plan& plan, std::size_t i, SDL_Rect bounds);
    /// The pixels that a text's rasters cover where it is drawn; none when it is too small to draw.
    SDL_Rect TextPixels(const engine::DrawCommand& c);
    void DrawText(const engine::DrawCommand& c);
    /// Fills `r` of the output with `color`, blended.
    void Fill(engine::Color color, const SDL_FRect& r);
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
    SDL_Surface* output_;
    std::uint32_t outputFormat_;
    std::map<std::string, Picture> pictures_;
    std::map<std::string, TextTexture> texts_;
    std::vector<Layers> layers_;
    /// Rows of a colour as wide as the output, that see-through fills are drawn from.
    struct FillStrip {
        engine::Color color;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    std::vector<FillStrip> fills_;
    std::vector<SDL_Rect> clips_;
    std::vector<bool> moved_;  // the commands of the frame being drawn that moved, came or changed
    std::vector<Under> unders_;
    std::vector<std::pair<Under::Place, std::uint64_t>> boxesSeen_;  // in this frame and the last
    std::size_t underPixels_ = 0;
    Plan plan_;       // the frame being drawn
    Plan shownPlan_;  // the frame the output shows
    std::vector<SDL_Rect> drawn_;
    std::vector<std::uint32_t> spun_;  // a turned picture's pixels, on their way to a texture
    std::vector<std::pair<SDL_Texture*, std::uint64_t>> discarded_;  // with the frame let go in
    std::vector<std::pair<std::shared_ptr<const SparsePicture>, std::uint64_t>> discardedSparse_;
    float scale_ = 1;
    float offsetX_ = 0;
    float offsetY_ = 0;
    bool wholePixels_ = false;
    int width_ = 0;
    int height_ = 0;
    bool flattening_ = false;  // drawing layers into the one picture that will stand for them
    std::uint64_t frame_ = 0;
    std::size_t turnedBytes_ = 0;
};

}  // namespace platform
