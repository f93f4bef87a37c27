#include "platform/renderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <string_view>
#include <thread>

#include "platform/composite.h"
#include "platform/pixels.h"

namespace platform {

namespace {

constexpr engine::Color kWhite{255, 255, 255, 255};
// What the turned copies of all pictures may hold together; past it, turned pictures are drawn as
// they come.
constexpr std::size_t kTurnedBytes = std::size_t{6} << 20;

void Tint(SDL_Texture* t, engine::Color c) {
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
}

/// Whether every pixel of a 32-bit surface is fully opaque.
bool Opaque(const SDL_Surface* s) {
    const std::uint32_t alpha = s->format->Amask;
    if (alpha == 0) return true;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & alpha) != alpha) return false;
    }
    return true;
}

/// Whether every pixel of 4-byte pixels whose last byte is alpha is fully opaque.
bool OpaqueRows(const std::uint8_t* pixels, int w, int h, int pitch) {
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < w; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

/// How far from its centre a 32-bit surface has pixels that are not wholly clear: the most of
/// hypot(dx / (w / 2), dy / (h / 2)) over their far corners, so that turned at any size it stays
/// within a circle of that times half its longer side. The row's first and last such pixels are
/// its farthest.
float Reach(const SDL_Surface* s) {
    const std::uint32_t alpha = s->format->Amask;
    if (alpha == 0) return std::numbers::sqrt2_v<float>;
    const float hw = static_cast<float>(s->w) / 2;
    const float hh = static_cast<float>(s->h) / 2;
    const auto far = [](int i, float half) { return (std::abs(static_cast<float>(i) + 0.5f - half) + 0.5f) / half; };
    float most = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * s->pitch);
        int first = 0;
        while (first < s->w && (row[first] & alpha) == 0) ++first;
        if (first == s->w) continue;
        int last = s->w - 1;
        while ((row[last] & alpha) == 0) --last;
        const float u = std::max(far(first, hw), far(last, hw));
        const float v = far(y, hh);
        most = std::max(most, u * u + v * v);
    }
    return std::sqrt(most);
}

/// Blending over nothing leaves colours multiplied by their alpha; this undoes it.
void Unmultiply(std::vector<std::uint32_t>& pixels) {
    for (std::uint32_t& px : pixels) {
        const std::uint32_t a = px >> 24;
        if (a == 0 || a == 255) continue;
        std::uint32_t out = a << 24;
        for (int shift = 0; shift < 24; shift += 8)
            out |= std::min<std::uint32_t>(255, (((px >> shift) & 0xff) * 255 + a / 2) / a) << shift;
        px = out;
    }
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Assets& assets, Fonts& fonts, SDL_Surface* output)
    : renderer_(renderer),
      assets_(assets),
      fonts_(fonts),
      output_(output),
      outputFormat_(output != nullptr && output->format->BytesPerPixel == 4 ? output->format->format
                                                                            : std::uint32_t{SDL_PIXELFORMAT_ARGB8888}) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    wholePixels_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SetOutputSize(w, h);
}

SdlRenderer::~SdlRenderer() {
    ReleasePictures();
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
}

void SdlRenderer::Picture::Destroy(SdlRenderer& r) {
    r.Discard(texture);
    if (sparse != nullptr) r.discardedSparse_.emplace_back(std::move(sparse), r.frame_);
    for (const auto& copy : copies) r.Discard(copy.texture);
    for (const auto& t : turned) r.Discard(t.texture);
    for (const auto& t : tinted) r.Discard(t.texture);
    for (const auto& t : spun) r.Discard(t.texture);
}

void SdlRenderer::Discard(SDL_Texture* t) {
    if (t != nullptr) discarded_.emplace_back(t, frame_);
}

void SdlRenderer::DestroyDiscarded(bool all) {
    // A texture let go of is kept for a frame more: the plans of this frame and the last may name
    // it, and a new texture in its place would pass for it.
    const auto destroyed = std::erase_if(discarded_, [&](const std::pair<SDL_Texture*, std::uint64_t>& d) {
        if (!all && d.second + 1 >= frame_) return false;
        SDL_DestroyTexture(d.first);
        return true;
    });
    const auto freed = std::erase_if(discardedSparse_, [&](const auto& d) { return all || d.second + 1 < frame_; });
    // A kept picture of a box names its textures by where they lie, which new ones may take.
    if (all || destroyed + freed > 0) ForgetUnders();
}

void SdlRenderer::ReleaseLayers() {
    for (const Layers& l : layers_) Discard(l.texture);
    layers_.clear();
}

void SdlRenderer::ReleasePictures() {
    ReleaseLayers();
    for (const FillStrip& f : fills_) Discard(f.texture);
    fills_.clear();
    for (auto& [k, p] : pictures_) p.Destroy(*this);
    pictures_.clear();
    turnedBytes_ = 0;
    plan_ = {};
    shownPlan_ = {};  // the next drawing is whole
    DestroyDiscarded(true);
}

void SdlRenderer::LetGoOfAllBut(const engine::DrawList& list) {
    std::set<std::string_view> shown;
    for (const auto& c : list.commands())
        if (c.kind == engine::DrawCommand::Kind::Sprite) shown.insert(c.sprite);
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (shown.contains(it->first)) {
            ++it;
            continue;
        }
        ForgetKept(it->second, 0);
        it->second.Destroy(*this);
        it = pictures_.erase(it);
    }
    ReleaseLayers();
    // At once, before the new scene's come: the next drawing is whole, and names none of them.
    plan_ = {};
    shownPlan_ = {};
    DestroyDiscarded(true);
}

void SdlRenderer::ForgetKept(Picture& p, std::uint64_t unusedFor, const SDL_Texture* from) {
    const auto forget = [&](const auto& kept) {
        return from != nullptr ? kept.from == from : frame_ - kept.lastUsed >= unusedFor;
    };
    std::erase_if(p.tinted, [&](const Picture::Tinted& t) {
        if (!forget(t)) return false;
        Discard(t.texture);
        return true;
    });
    std::erase_if(p.turned, [&](const Picture::Turned& t) {
        if (!forget(t)) return false;
        Discard(t.texture);
        turnedBytes_ -= static_cast<std::size_t>(t.size) * static_cast<std::size_t>(t.size) * 4;
        return true;
    });
    std::erase_if(p.unturned, [&](const Picture::Unturned& u) { return forget(u); });
    std::erase_if(p.spun, [&](const Picture::Spun& t) {
        if (from != nullptr ? t.made.from != from : frame_ - t.lastUsed < unusedFor) return false;
        Discard(t.texture);
        return true;
    });
}

void SdlRenderer::SetOutputSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    scale_ =
        std::min(static_cast<float>(width) / engine::kCanvasWidth, static_cast<float>(height) / engine::kCanvasHeight);
    offsetX_ = (static_cast<float>(width) - engine::kCanvasWidth * scale_) / 2;
    offsetY_ = (static_cast<float>(height) - engine::kCanvasHeight * scale_) / 2;
    // Text is rasterised for one scale, and pictures chosen for it: a new scale needs new textures.
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
    texts_.clear();
    ReleasePictures();
}

engine::Vec2 SdlRenderer::ToCanvas(float px, float py) const {
    return {(px - offsetX_) / scale_, (py - offsetY_) / scale_};
}

SDL_FRect SdlRenderer::ToPixels(const engine::Rect& r) const {
    return {offsetX_ + r.x * scale_, offsetY_ + r.y * scale_, r.w * scale_, r.h * scale_};
}

SDL_Rect SdlRenderer::ClipPixels(const engine::Rect& r) const {
    const SDL_FRect f = ToPixels(r);
    return {static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)), static_cast<int>(std::ceil(f.w)),
            static_cast<int>(std::ceil(f.h))};
}

SDL_FRect SdlRenderer::Place(const engine::Rect& r) const {
    const SDL_FRect f = ToPixels(r);
    if (!wholePixels_) return f;
    const float x = std::round(f.x);
    const float y = std::round(f.y);
    return {x, y, std::round(f.x + f.w) - x, std::round(f.y + f.h) - y};
}

bool SdlRenderer::SameOnScreen(const engine::DrawCommand& a, const engine::DrawCommand& b) const {
    if (!wholePixels_) return false;
    const SDL_FRect pa = Place(a.area);
    const SDL_FRect pb = Place(b.area);
    if (pa.x != pb.x || pa.y != pb.y || pa.w != pb.w || pa.h != pb.h) return false;
    engine::DrawCommand moved = a;
    moved.area = b.area;
    return moved == b;
}

SdlRenderer::Picture& SdlRenderer::Load(const std::string& sprite, bool pixels) {
    auto it = pictures_.find(sprite);
    if (it != pictures_.end()) {
        it->second.lastUsed = frame_;
        if (it->second.texture != nullptr || it->second.sparse != nullptr || !pixels) return it->second;
        // Let go of while only a copy of it was drawn; wanted again.
        LoadPixels(sprite, it->second);
        return it->second;
    }
    it = pictures_.emplace(sprite, Picture{.lastUsed = frame_}).first;
    LoadPixels(sprite, it->second);
    return it->second;
}

void SdlRenderer::LoadPixels(const std::string& sprite, Picture& p) {
    const auto file = assets_.Picture(sprite, scale_ > 1.05f, &p.scale);
    PictureFile picture(file);
    if (!picture.open()) Fatal("cannot read the picture '" + file.string() + "'");
    // Scaled as it is read to the window's own size, so that drawing it is a plain copy.
    const float k = scale_ / p.scale;
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.width()) * k)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.height()) * k)));
    if (w != picture.width() || h != picture.height()) p.scale = scale_;
    // The layouts the general reader gives such pictures, so that they are drawn as before.
    const Uint32 format = picture.alpha() ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_BGRA32;
    const auto damaged = [&] { Fatal("cannot read the picture '" + file.string() + "'"); };
    if (wholePixels_) {
        // A software texture is a plain picture in memory: the rows go straight into it, and a
        // picture with nothing to blend straight into the output's own format.
        const Uint32 kept = picture.alpha() ? format : outputFormat_;
        p.texture = SDL_CreateTexture(renderer_, kept, SDL_TEXTUREACCESS_STREAMING, w, h);
        void* pixels = nullptr;
        int pitch = 0;
        if (p.texture == nullptr || SDL_LockTexture(p.texture, nullptr, &pixels, &pitch) != 0)
            Fatal("cannot use the picture '" + file.string() + "': " + SDL_GetError());
        const bool read = picture.Read(w, h, static_cast<std::uint8_t*>(pixels), pitch);
        if (kept != format) SDL_ConvertPixels(w, h, format, pixels, pitch, kept, pixels, pitch);
        SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, kept);
        p.opaque = !picture.alpha() || OpaqueRows(static_cast<const std::uint8_t*>(pixels), w, h, pitch);
        p.reach = view != nullptr ? Reach(view) : std::numbers::sqrt2_v<float>;
        SDL_FreeSurface(view);
        // A layer as large as much of the screen, and mostly clear, is kept without its clear parts.
        constexpr int kSparseLeast = 512 * 384;
        if (read && picture.alpha() && w * h >= kSparseLeast)
            p.sparse = SparsePicture::Of(static_cast<const std::uint8_t*>(pixels), pitch, w, h, kept);
        SDL_UnlockTexture(p.texture);
        if (!read) damaged();
        if (p.sparse != nullptr) {
            SDL_DestroyTexture(p.texture);
            p.texture = nullptr;
            p.w = w;
            p.h = h;
            return;
        }
    } else {
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
        if (pixels == nullptr) Fatal("cannot use the picture '" + file.string() + "': " + SDL_GetError());
        if (!picture.Read(w, h, static_cast<std::uint8_t*>(pixels->pixels), pixels->pitch)) damaged();
        p.opaque = Opaque(pixels);
        p.reach = Reach(pixels);
        p.texture = Upload(pixels, p.opaque);
        SDL_FreeSurface(pixels);
        if (p.texture == nullptr) Fatal("cannot use the picture '" + file.string() + "': " + SDL_GetError());
    }
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    p.w = w;
    p.h = h;
}

SDL_Texture* SdlRenderer::Upload(SDL_Surface* pixels, bool opaque) {
    // In software a picture that hides what lies under it is copied fastest in the output's own
    // format: a plain copy of memory.
    if (!wholePixels_ || !opaque || pixels->format->BytesPerPixel != 4)
        return SDL_CreateTextureFromSurface(renderer_, pixels);
    SDL_Texture* t = SDL_CreateTexture(renderer_, outputFormat_, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
    if (t == nullptr) return nullptr;
    // In place, as both are 32-bit and the pixels are let go of next.
    if (pixels->format->format != outputFormat_)
        SDL_ConvertPixels(pixels->w, pixels->h, pixels->format->format, pixels->pixels, pixels->pitch, outputFormat_,
                          pixels->pixels, pixels->pitch);
    SDL_UpdateTexture(t, nullptr, pixels->pixels, pixels->pitch);
    return t;
}

SdlRenderer::TextTexture& SdlRenderer::Rasterise(const std::string& face, int pixels, int outline,
                                                 const std::string& text) {
    const std::string key = face + '\x1f' + std::to_string(pixels) + '\x1f' + std::to_string(outline) + '\x1f' + text;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TextTexture t;
        SDL_Surface* s =
            TTF_RenderUTF8_Blended(fonts_.Open(face, pixels, outline), text.c_str(), SDL_Color{255, 255, 255, 255});
        if (s != nullptr) {
            t.texture = SDL_CreateTextureFromSurface(renderer_, s);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
        }
        it = texts_.emplace(key, t).first;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

SDL_Texture* SdlRenderer::Resized(Picture& p, int w, int h, float slice) {
    // In software a picture a pixel off its size is stretched as it is drawn, a slow blend that
    // also makes its box take it whole; a graphics card stretches it for nothing.
    const int near = wholePixels_ ? 0 : 1;
    if (w <= 0 || h <= 0 || (slice <= 0 && std::abs(w - p.w) <= near && std::abs(h - p.h) <= near)) return nullptr;
    // A size asked for twice is likely to stay: a fighter's, a cloud's. A picture whose size moves
    // from frame to frame is stretched as it is drawn, and its sizes are soon forgotten.
    constexpr std::size_t kSizesKept = 8;
    auto it = std::ranges::find_if(p.copies,
                                   [&](const Picture::Copy& c) { return c.w == w && c.h == h && c.slice == slice; });
    if (it == p.copies.end()) {
        if (p.copies.size() == kSizesKept) {
            if (p.copies.front().texture != nullptr) {
                ForgetKept(p, 0, p.copies.front().texture);
                Discard(p.copies.front().texture);
            }
            p.copies.erase(p.copies.begin());
        }
        p.copies.push_back({w, h, nullptr, slice});
        return nullptr;
    }
    if (it->texture != nullptr || flattening_) return it->texture;
    if (slice > 0) {
        // In software the stretched parts take a slow path; one copy of the whole costs a plain blend.
        // The parts are copied, not blended, so the drawing is the copy: no second one is read out.
        it->texture = Drawn(w, h, [&] {
            std::vector<Blit> parts;
            Slices(p, slice, {0, 0, static_cast<float>(w), static_cast<float>(h)}, kWhite, SDL_BLENDMODE_NONE, parts);
            for (const Blit& b : parts) Execute(b);
        });
        return it->texture;
    }
    std::uint32_t format = SDL_PIXELFORMAT_ARGB8888;
    SDL_QueryTexture(p.texture, &format, nullptr, nullptr, nullptr);
    SDL_Texture* sized = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (sized == nullptr) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, sized);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    Tint(p.texture, kWhite);
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, p.texture, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, target);
    it->texture = Streamed(sized);
    return it->texture;
}

void SdlRenderer::DrawSprite(const engine::DrawCommand& c) {
    std::vector<Blit> blits;
    Resolve(c, blits);
    for (const Blit& b : blits) Execute(b);
}

SDL_Surface* SdlRenderer::Output() const {
    if (!wholePixels_ || SDL_GetRenderTarget(renderer_) != nullptr) return nullptr;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_Surface* output = window != nullptr ? SDL_GetWindowSurface(window) : output_;
    return output != nullptr && !SDL_MUSTLOCK(output) && output->format->BytesPerPixel == 4 ? output : nullptr;
}

bool SdlRenderer::Composite(const Blit& b) {
    if (b.turned || b.color != kWhite || (b.blend != SDL_BLENDMODE_BLEND && b.blend != SDL_BLENDMODE_NONE))
        return false;
    SDL_Surface* output = Output();
    if (output == nullptr) return false;
    std::uint32_t format = 0;
    int access = 0;
    int w = 0;
    int h = 0;
    if (b.sparse != nullptr) {
        format = b.sparse->format();
        w = b.sparse->width();
        h = b.sparse->height();
    } else if (SDL_QueryTexture(b.texture, &format, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_STREAMING) {
        return false;
    }
    const SDL_Rect source = b.source.w > 0 ? b.source : SDL_Rect{0, 0, w, h};
    // Only a picture copied pixel for pixel, to whole pixels.
    if (b.at.w != static_cast<float>(source.w) || b.at.h != static_cast<float>(source.h) ||
        b.at.x != std::floor(b.at.x) || b.at.y != std::floor(b.at.y))
        return false;
    const bool blend = b.blend == SDL_BLENDMODE_BLEND;
    const std::uint32_t onto = output->format->format;
    if (blend ? !CanBlend(format, onto) : !CanCopy(format, onto)) return false;
    // In software a texture is a picture in memory, and locking it hands that out as it is.
    void* pixels = nullptr;
    int pitch = 0;
    if (b.sparse == nullptr) {
        if (SDL_LockTexture(b.texture, nullptr, &pixels, &pitch) != 0) return false;
        SDL_UnlockTexture(b.texture);
    }
    // What SDL has yet to draw lies under this.
    SDL_RenderFlush(renderer_);
    SDL_Rect clip{0, 0, output->w, output->h};
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect set;
        SDL_RenderGetClipRect(renderer_, &set);
        if (!SDL_IntersectRect(&set, &clip, &clip)) return true;
    }
    const SDL_Rect to{static_cast<int>(b.at.x), static_cast<int>(b.at.y), source.w, source.h};
    SDL_Rect drawn;
    if (!SDL_IntersectRect(&to, &clip, &drawn)) return true;
    const int sx = source.x + drawn.x - to.x;
    const int sy = source.y + drawn.y - to.y;
    auto* target = static_cast<std::uint8_t*>(output->pixels) + static_cast<std::ptrdiff_t>(drawn.y) * output->pitch +
                   static_cast<std::ptrdiff_t>(drawn.x) * 4;
    if (b.sparse != nullptr) {
        b.sparse->Blend(sx, sy, drawn.w, drawn.h, target, output->pitch);
        return true;
    }
    for (int y = 0; y < drawn.h; ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels) +
                                                                  static_cast<std::ptrdiff_t>(sy + y) * pitch) +
                           sx;
        auto* row = reinterpret_cast<std::uint32_t*>(target + static_cast<std::ptrdiff_t>(y) * output->pitch);
        if (blend)
            BlendRow(format, from, row, drawn.w);
        else
            CopyRow(format, from, row, drawn.w);
    }
    return true;
}

void SdlRenderer::Execute(const Blit& b) {
    if (Composite(b)) return;
    if (b.sparse != nullptr) {
        // Into a canvas, as when layers are flattened: a strip at a time, so that no whole picture
        // of it is made.
        constexpr int kStrip = 64;
        const SparsePicture& sparse = *b.sparse;
        SDL_Texture* strip =
            SDL_CreateTexture(renderer_, sparse.format(), SDL_TEXTUREACCESS_STREAMING, sparse.width(), kStrip);
        if (strip == nullptr) return;
        SDL_SetTextureBlendMode(strip, SDL_BLENDMODE_BLEND);
        for (int top = 0; top < sparse.height(); top += kStrip) {
            const int rows = std::min(kStrip, sparse.height() - top);
            void* pixels = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(strip, nullptr, &pixels, &pitch) != 0) break;
            sparse.Unpack(static_cast<std::uint8_t*>(pixels), pitch, top, rows);
            SDL_UnlockTexture(strip);
            const SDL_Rect part{0, 0, sparse.width(), rows};
            const SDL_FRect at{b.at.x, b.at.y + static_cast<float>(top), b.at.w, static_cast<float>(rows)};
            SDL_RenderCopyF(renderer_, strip, &part, &at);
            SDL_RenderFlush(renderer_);
        }
        SDL_DestroyTexture(strip);
        return;
    }
    Tint(b.texture, b.color);
    SDL_SetTextureBlendMode(b.texture, b.blend);
    const SDL_Rect* source = b.source.w > 0 ? &b.source : nullptr;
    if (b.turned)
        SDL_RenderCopyExF(renderer_, b.texture, source, &b.at, b.angle, nullptr, static_cast<SDL_RendererFlip>(b.flip));
    else
        SDL_RenderCopyF(renderer_, b.texture, source, &b.at);
}

void SdlRenderer::Unsparse(Picture& p) {
    const SparsePicture& sparse = *p.sparse;
    p.texture = SDL_CreateTexture(renderer_, sparse.format(), SDL_TEXTUREACCESS_STREAMING, p.w, p.h);
    void* pixels = nullptr;
    int pitch = 0;
    if (p.texture == nullptr || SDL_LockTexture(p.texture, nullptr, &pixels, &pitch) != 0)
        Fatal(std::string("cannot hold a picture: ") + SDL_GetError());
    sparse.Unpack(static_cast<std::uint8_t*>(pixels), pitch, 0, p.h);
    SDL_UnlockTexture(p.texture);
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    // The plans of this frame and the last may name it.
    discardedSparse_.emplace_back(std::move(p.sparse), frame_);
}

void SdlRenderer::Resolve(const engine::DrawCommand& c, std::vector<Blit>& out) {
    Picture& p = Load(c.sprite);
    const SDL_FRect dst = Place(c.area);
    if (p.sparse != nullptr) {
        if (c.slice <= 0 && c.rotation == 0 && !c.flipX && !c.flipY && c.color == kWhite &&
            c.source == engine::Rect{0, 0, 1, 1} && std::lround(dst.w) == p.w && std::lround(dst.h) == p.h) {
            const SDL_FRect at{std::round(dst.x), std::round(dst.y), static_cast<float>(p.w), static_cast<float>(p.h)};
            out.push_back({.sparse = p.sparse.get(), .source = {0, 0, p.w, p.h}, .at = at});
            return;
        }
        Unsparse(p);
    }
    const auto fw = static_cast<float>(p.w);
    const auto fh = static_cast<float>(p.h);
    SDL_Rect src{static_cast<int>(std::lround(c.source.x * fw)), static_cast<int>(std::lround(c.source.y * fh)),
                 std::max(1, static_cast<int>(std::lround(c.source.w * fw))),
                 std::max(1, static_cast<int>(std::lround(c.source.h * fh)))};
    SDL_Texture* texture = p.texture;
    if (c.slice <= 0 && src.x == 0 && src.y == 0 && src.w == p.w && src.h == p.h) {
        if (SDL_Texture* sized =
                Resized(p, static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h)))) {
            texture = sized;
            SDL_QueryTexture(sized, nullptr, nullptr, &src.w, &src.h);
        }
    }
    const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    engine::Color color = c.color;
    Made made;
    if (c.slice <= 0 && c.rotation == 0 && flip == 0 && color != kWhite) {
        if (SDL_Texture* tinted = Tinted(p, texture, color)) {
            texture = tinted;
            color = kWhite;
        } else if (SDL_Texture* faded = Faded(p, texture, src, color)) {
            made = {.from = texture, .source = src, .w = src.w, .h = src.h, .tint = color};  // as Faded has it
            texture = faded;
            src = {0, 0, src.w, src.h};
            color = kWhite;
        }
    }
    // Blending an opaque picture changes nothing, and costs much, most of all when it is stretched.
    const SDL_BlendMode blend = p.opaque && c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (c.slice <= 0) {
        // A picture at its own size, give or take rounding, is copied pixel for pixel: far quicker.
        SDL_FRect at = dst;
        if (std::abs(at.w - static_cast<float>(src.w)) < 1 && std::abs(at.h - static_cast<float>(src.h)) < 1) {
            at = {std::round(at.x), std::round(at.y), static_cast<float>(src.w), static_cast<float>(src.h)};
        }
        if (c.rotation == 0 && flip == 0)
            out.push_back({.texture = texture, .source = src, .at = at, .color = color, .blend = blend, .made = made});
        else if (!Turned(p, texture, src, at, c.rotation, flip, c.color, out))
            out.push_back({.texture = texture,
                           .source = src,
                           .at = at,
                           .color = color,
                           .blend = blend,
                           .angle = c.rotation,
                           .flip = flip,
                           .turned = true});
        return;
    }
    if (wholePixels_) {
        const int w = static_cast<int>(std::lround(dst.w));
        const int h = static_cast<int>(std::lround(dst.h));
        if (SDL_Texture* whole = Resized(p, w, h, c.slice)) {
            SDL_Texture* tinted = c.color != kWhite ? Tinted(p, whole, c.color) : nullptr;
            out.push_back({.texture = tinted != nullptr ? tinted : whole,
                           .at = {std::round(dst.x), std::round(dst.y), static_cast<float>(w), static_cast<float>(h)},
                           .color = tinted != nullptr ? kWhite : c.color});
            return;
        }
    }
    Slices(p, c.slice, dst, c.color, blend, out);
}

void SdlRenderer::Slices(const Picture& p, float slice, const SDL_FRect& dst, engine::Color color, SDL_BlendMode blend,
                         std::vector<Blit>& out) const {
    const int sb = std::min({static_cast<int>(std::lround(slice * p.scale)), p.w / 2, p.h / 2});
    const float db = std::min({slice * scale_, dst.w / 2, dst.h / 2});
    const int sx[4] = {0, sb, p.w - sb, p.w};
    const int sy[4] = {0, sb, p.h - sb, p.h};
    // Whole pixels, so that the nine parts meet without seams.
    auto px = [](float v) { return std::round(v); };
    const float dx[4] = {px(dst.x), px(dst.x + db), px(dst.x + dst.w - db), px(dst.x + dst.w)};
    const float dy[4] = {px(dst.y), px(dst.y + db), px(dst.y + dst.h - db), px(dst.y + dst.h)};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const SDL_FRect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (s.w > 0 && s.h > 0 && d.w > 0 && d.h > 0)
                out.push_back({.texture = p.texture, .source = s, .at = d, .color = color, .blend = blend});
        }
    }
}

SDL_Texture* SdlRenderer::Tinted(Picture& p, SDL_Texture* from, engine::Color color) {
    // A graphics card tints as it draws.
    if (!wholePixels_) return nullptr;
    auto it =
        std::ranges::find_if(p.tinted, [&](const Picture::Tinted& t) { return t.from == from && t.color == color; });
    // A tint that moves from frame to frame, as a fading picture's, is drawn as it comes.
    if (it == p.tinted.end()) {
        constexpr std::size_t kTintsKept = 12;
        if (p.tinted.size() == kTintsKept) {
            auto oldest = std::ranges::min_element(p.tinted, {}, &Picture::Tinted::lastUsed);
            Discard(oldest->texture);
            p.tinted.erase(oldest);
        }
        p.tinted.push_back({from, color, nullptr, frame_});
        return nullptr;
    }
    it->lastUsed = frame_;
    if (it->texture != nullptr) return it->texture;
    int w = 0;
    int h = 0;
    SDL_QueryTexture(from, nullptr, nullptr, &w, &h);
    std::vector<std::uint32_t> pixels = DrawnPixels(w, h, [&] {
        Tint(from, kWhite);
        SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, from, nullptr, nullptr);
    });
    TintPixels(pixels.data(), pixels.size(), color);
    SDL_Texture* tinted = Texture(w, h, pixels);
    if (tinted == nullptr) return nullptr;
    it->texture = tinted;
    return tinted;
}

SDL_Texture* SdlRenderer::Drawn(int w, int h, const std::function<void()>& draw, std::vector<std::uint32_t>* pixels,
                                std::uint32_t format) {
    SDL_Texture* canvas = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (canvas == nullptr) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, canvas);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    draw();
    if (pixels != nullptr) {
        pixels->resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->data(), w * 4) != 0)
            pixels->clear();
    }
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_BLEND);
    return pixels == nullptr ? Streamed(canvas) : canvas;
}

SDL_Texture* SdlRenderer::Streamed(SDL_Texture* canvas) {
    // Only a texture whose pixels can be had is blended without SDL. Not one as large as the
    // screen, which would be held twice for a moment.
    constexpr int kLargest = 512 * 512;
    std::uint32_t format = 0;
    int w = 0;
    int h = 0;
    if (!wholePixels_ || SDL_QueryTexture(canvas, &format, nullptr, &w, &h) != 0 || w * h > kLargest) return canvas;
    SDL_Texture* streamed = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, w, h);
    void* pixels = nullptr;
    int pitch = 0;
    if (streamed == nullptr) return canvas;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    bool read = SDL_LockTexture(streamed, nullptr, &pixels, &pitch) == 0 && SDL_SetRenderTarget(renderer_, canvas) == 0;
    read = read && SDL_RenderReadPixels(renderer_, nullptr, format, pixels, pitch) == 0;
    SDL_UnlockTexture(streamed);
    SDL_SetRenderTarget(renderer_, target);
    if (!read) {
        SDL_DestroyTexture(streamed);
        return canvas;
    }
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(canvas, &blend);
    SDL_SetTextureBlendMode(streamed, blend);
    SDL_DestroyTexture(canvas);
    return streamed;
}

SDL_Texture* SdlRenderer::DrawnUnmultiplied(int w, int h, const std::function<void()>& draw) {
    // Undone a band of rows at a time on the drawing itself, so that no second picture of its size
    // is held, not even for a moment.
    bool read = true;
    SDL_Texture* canvas = Drawn(w, h, [&] {
        draw();
        SDL_Texture* drawing = SDL_GetRenderTarget(renderer_);
        constexpr int kBand = 32;
        std::vector<std::uint32_t> band;
        for (int y = 0; y < h && read; y += kBand) {
            const SDL_Rect rows{0, y, w, std::min(kBand, h - y)};
            band.resize(static_cast<std::size_t>(rows.w) * static_cast<std::size_t>(rows.h));
            read = SDL_RenderReadPixels(renderer_, &rows, SDL_PIXELFORMAT_ARGB8888, band.data(), w * 4) == 0;
            Unmultiply(band);
            read = read && SDL_UpdateTexture(drawing, &rows, band.data(), w * 4) == 0;
        }
    });
    if (!read && canvas != nullptr) {
        SDL_DestroyTexture(canvas);
        return nullptr;
    }
    return canvas;
}

std::vector<std::uint32_t> SdlRenderer::DrawnPixels(int w, int h, const std::function<void()>& draw) {
    std::vector<std::uint32_t> pixels;
    SDL_DestroyTexture(Drawn(w, h, draw, &pixels));
    return pixels;
}

SDL_Texture* SdlRenderer::Texture(int w, int h, const std::vector<std::uint32_t>& pixels) {
    if (pixels.empty()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (t == nullptr) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

const std::vector<std::uint32_t>& SdlRenderer::Unturned(Picture& p, SDL_Texture* from, const SDL_Rect& source) {
    auto it = std::ranges::find_if(
        p.unturned, [&](const Picture::Unturned& u) { return u.from == from && SDL_RectEquals(&u.source, &source); });
    if (it == p.unturned.end()) {
        constexpr std::size_t kKept = 4;
        if (p.unturned.size() == kKept)
            p.unturned.erase(std::ranges::min_element(p.unturned, {}, &Picture::Unturned::lastUsed));
        p.unturned.push_back({from, source, DrawnPixels(source.w, source.h, [&] {
                                  Tint(from, kWhite);
                                  SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
                                  SDL_RenderCopy(renderer_, from, &source, nullptr);
                              })});
        it = p.unturned.end() - 1;
    }
    it->lastUsed = frame_;
    return it->pixels;
}

bool SdlRenderer::Spin(Picture& p, SDL_Texture* from, const SDL_Rect& source, int w, int h, int size, double angle,
                       int flip, engine::Color tint, SDL_Texture* into) {
    const std::vector<std::uint32_t>& unturned = Unturned(p, from, source);
    if (unturned.empty()) return false;
    SpinPixels(unturned.data(), source.w, source.h, w, h, size, angle, flip, tint, spun_);
    return SDL_UpdateTexture(into, nullptr, spun_.data(), size * 4) == 0;
}

SdlRenderer::Picture::Spun* SdlRenderer::Scratch(Picture& p, int w, int h, const Made& made) {
    const auto holds = [&](const Picture::Spun& t) { return t.w == w && t.h == h && t.made == made; };
    // Else one that neither this frame nor the last uses, if there is one, as the last frame's
    // things may want theirs again; else one that this frame does not use.
    const auto free = [&](std::uint64_t frames) {
        return [=, this](const Picture::Spun& t) { return t.w == w && t.h == h && t.lastUsed + frames < frame_; };
    };
    auto it = std::ranges::find_if(p.spun, holds);
    if (it == p.spun.end()) it = std::ranges::find_if(p.spun, free(1));
    if (it == p.spun.end()) it = std::ranges::find_if(p.spun, free(0));
    if (it == p.spun.end()) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (t == nullptr) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        p.spun.push_back({t, w, h, frame_, {}});
        it = p.spun.end() - 1;
    }
    it->lastUsed = frame_;
    return &*it;
}

SDL_Texture* SdlRenderer::Faded(Picture& p, SDL_Texture* from, const SDL_Rect& source, engine::Color color) {
    // A tint applied as the picture is drawn takes a slow path in software; applied to a copy first,
    // the copy blends plainly. Only for pictures whose copy costs less than that path would.
    constexpr int kLargest = 256 * 256;
    if (!wholePixels_ || source.w * source.h > kLargest) return nullptr;
    const std::vector<std::uint32_t>& pixels = Unturned(p, from, source);
    if (pixels.empty()) return nullptr;
    const Made made{.from = from, .source = source, .w = source.w, .h = source.h, .tint = color};
    Picture::Spun* faded = Scratch(p, source.w, source.h, made);
    if (faded == nullptr) return nullptr;
    if (faded->made == made) return faded->texture;
    faded->made = {};
    spun_.assign(pixels.begin(), pixels.end());
    TintPixels(spun_.data(), spun_.size(), color);
    if (SDL_UpdateTexture(faded->texture, nullptr, spun_.data(), source.w * 4) != 0) return nullptr;
    faded->made = made;
    return faded->texture;
}

bool SdlRenderer::Turned(Picture& p, SDL_Texture* from, const SDL_Rect& source, const SDL_FRect& at, float degrees,
                         int flip, engine::Color color, std::vector<Blit>& out) {
    // A graphics card turns pictures as it draws them; only software gains by keeping them.
    if (!wholePixels_) return false;
    const int w = static_cast<int>(std::lround(at.w));
    const int h = static_cast<int>(std::lround(at.h));
    if (w <= 0 || h <= 0) return false;
    // Steps that move what it shows by under a pixel at its edge: a turn between two of them shows
    // as neither.
    int fw = 0;
    int fh = 0;
    SDL_QueryTexture(from, nullptr, nullptr, &fw, &fh);
    const bool all = source.x == 0 && source.y == 0 && source.w == fw && source.h == fh;
    const double corners = std::hypot(w, h);
    const double radius = (all ? std::min(corners, static_cast<double>(p.reach) * std::max(w, h)) : corners) / 2;
    const int steps = std::max(8, static_cast<int>(std::ceil(2 * std::numbers::pi * radius)));
    const double turns = degrees / 360.0 - std::floor(degrees / 360.0);
    const int step = static_cast<int>(std::lround(turns * steps)) % steps;
    const double angle = step * 360.0 / steps;
    const int size = static_cast<int>(std::ceil(2 * radius)) + 2;
    const SDL_FRect square{static_cast<float>(std::lround(at.x) - (size - w) / 2),
                           static_cast<float>(std::lround(at.y) - (size - h) / 2), static_cast<float>(size),
                           static_cast<float>(size)};
    const auto find = [&] {
        return std::ranges::find_if(p.turned, [&](const Picture::Turned& t) {
            return t.from == from && SDL_RectEquals(&t.source, &source) && t.w == w && t.h == h && t.flip == flip &&
                   t.step == step;
        });
    };
    auto it = find();
    const auto direct = [&] {
        // Turned for this frame alone, tint and all, into a texture that the next frame reuses.
        const Made made{.from = from, .source = source, .w = w, .h = h, .angle = angle, .flip = flip, .tint = color};
        Picture::Spun* spun = Scratch(p, size, size, made);
        if (spun == nullptr) return false;
        if (!(spun->made == made)) {
            spun->made = {};
            if (!Spin(p, from, source, w, h, size, angle, flip, color, spun->texture)) return false;
            spun->made = made;
        }
        out.push_back({.texture = spun->texture, .at = square, .made = made});
        return true;
    };
    // An angle met once may never come back, as with a picture turning steadily round: only an
    // angle asked for twice, as a swaying figure asks, is worth a copy.
    if (it == p.turned.end()) {
        p.turned.push_back({from, source, w, h, flip, step, 0, nullptr, frame_});
        return direct();
    }
    if (it->texture == nullptr) {
        const auto bytes = static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4;
        if (turnedBytes_ + bytes > kTurnedBytes) {
            // Forgetting moves this picture's other copies in their list, and may take this one:
            // held on to, the place would name another copy, which would then be given this one's
            // texture at this one's size and be stretched as it is drawn.
            for (auto& [k, q] : pictures_) ForgetKept(q, 60);
            it = find();
            if (it == p.turned.end()) {
                p.turned.push_back({from, source, w, h, flip, step, 0, nullptr, frame_});
                return direct();
            }
            if (turnedBytes_ + bytes > kTurnedBytes) return direct();
        }
        SDL_Texture* turned =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size, size);
        if (turned == nullptr) return direct();
        SDL_SetTextureBlendMode(turned, SDL_BLENDMODE_BLEND);
        if (!Spin(p, from, source, w, h, size, angle, flip, kWhite, turned)) {
            SDL_DestroyTexture(turned);
            return direct();
        }
        turnedBytes_ += bytes;
        it->size = size;
        it->texture = turned;
    }
    it->lastUsed = frame_;
    out.push_back({.texture = it->texture, .at = square, .color = color});
    return true;
}

std::size_t SdlRenderer::PlanLayers(const std::vector<engine::DrawCommand>& commands, std::size_t i,
                                    std::vector<Blit>& out) {
    // Full-screen layers that stand still cost a blend of the whole screen each, every frame; in
    // software they are blended once into a copy instead.
    if (!wholePixels_) return 0;
    const auto plain = [](const engine::DrawCommand& c) {
        return c.kind == engine::DrawCommand::Kind::Sprite && c.slice <= 0 && c.rotation == 0 && !c.flipX && !c.flipY &&
               c.source == engine::Rect{0, 0, 1, 1};
    };
    const engine::DrawCommand& first = commands[i];
    if (!plain(first)) return 0;
    const bool opaque = first.color.a == 255 && Load(first.sprite, false).opaque;
    const SDL_FRect at = Place(first.area);
    std::size_t end = i + 1;
    while (end < commands.size() && plain(commands[end])) {
        const SDL_FRect next = Place(commands[end].area);
        if (next.x != at.x || next.y != at.y || next.w != at.w || next.h != at.h) break;
        ++end;
    }
    if (end - i < 2) return 0;
    const auto same = [&](const Layers& l) {
        return std::equal(l.run.begin(), l.run.end(), commands.begin() + static_cast<std::ptrdiff_t>(i),
                          commands.begin() + static_cast<std::ptrdiff_t>(end));
    };
    auto it = std::ranges::find_if(layers_, same);
    // Layers whose tint moves would be flattened anew each frame: only a run met twice is kept.
    if (it == layers_.end()) {
        constexpr std::size_t kRunsKept = 3;
        if (layers_.size() == kRunsKept) {
            auto oldest = std::ranges::min_element(layers_, {}, &Layers::lastUsed);
            Discard(oldest->texture);
            layers_.erase(oldest);
        }
        layers_.push_back(
            {{commands.begin() + static_cast<std::ptrdiff_t>(i), commands.begin() + static_cast<std::ptrdiff_t>(end)},
             nullptr,
             false,
             frame_});
        return 0;
    }
    if (it->texture == nullptr) {
        // As large as the output, the layers drawn where they stand, so that each pixel is blended
        // as it would be on the screen. Over an opaque first layer the drawing is the picture.
        // The layers go once drawn, so no copy of one is made for it: each is drawn as it came.
        const auto draw = [&] {
            flattening_ = true;
            for (std::size_t k = i; k < end; ++k) DrawSprite(commands[k]);
            flattening_ = false;
        };
        it->texture =
            opaque ? Drawn(width_, height_, draw, nullptr, outputFormat_) : DrawnUnmultiplied(width_, height_, draw);
        if (it->texture == nullptr) return 0;
        it->opaque = opaque;
        // The layers themselves are not drawn while the run stands, nor their copies: only what
        // stands for them.
        for (std::size_t k = i; k < end; ++k) {
            Picture& layer = Load(commands[k].sprite, false);
            ForgetKept(layer, 0, layer.texture);
            Discard(layer.texture);
            layer.texture = nullptr;
            if (layer.sparse != nullptr) discardedSparse_.emplace_back(std::move(layer.sparse), frame_);
            for (const Picture::Copy& copy : layer.copies) {
                ForgetKept(layer, 0, copy.texture);
                Discard(copy.texture);
            }
            layer.copies.clear();
        }
    }
    it->lastUsed = frame_;
    const SDL_Rect screen{0, 0, width_, height_};
    const SDL_Rect placed{static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(at.w),
                          static_cast<int>(at.h)};
    SDL_Rect shown;
    if (SDL_IntersectRect(&placed, &screen, &shown))
        out.push_back({.texture = it->texture,
                       .source = shown,
                       .at = {static_cast<float>(shown.x), static_cast<float>(shown.y), static_cast<float>(shown.w),
                              static_cast<float>(shown.h)},
                       .color = kWhite,
                       .blend = it->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND});
    return end - i;
}

SDL_Rect SdlRenderer::TextPixels(const engine::DrawCommand& c) {
    const int pixels = static_cast<int>(std::lround(c.size * scale_));
    if (pixels < 2) return {};
    const SDL_FRect at = Place(c.area);
    const TextTexture& t = Rasterise(c.face, pixels, 0, c.text);
    SDL_FRect covered{at.x, at.y, static_cast<float>(t.w), static_cast<float>(t.h)};
    if (c.outline > 0) {
        const int o = std::max(1, static_cast<int>(std::lround(c.outline * scale_)));
        const TextTexture& back = Rasterise(c.face, pixels, o, c.text);
        const SDL_FRect behind{at.x - static_cast<float>(o), at.y - static_cast<float>(o), static_cast<float>(back.w),
                               static_cast<float>(back.h)};
        SDL_UnionFRect(&covered, &behind, &covered);
    }
    // A pixel further round, where a graphics card draws it off whole pixels.
    return {static_cast<int>(std::floor(covered.x)) - 1, static_cast<int>(std::floor(covered.y)) - 1,
            static_cast<int>(std::ceil(covered.w)) + 3, static_cast<int>(std::ceil(covered.h)) + 3};
}

void SdlRenderer::DrawText(const engine::DrawCommand& c) {
    const int pixels = static_cast<int>(std::lround(c.size * scale_));
    if (pixels < 2) return;
    const SDL_FRect at = Place(c.area);
    const float px = at.x;
    const float py = at.y;
    if (c.outline > 0) {
        const int o = std::max(1, static_cast<int>(std::lround(c.outline * scale_)));
        TextTexture& back = Rasterise(c.face, pixels, o, c.text);
        if (back.texture != nullptr) {
            Tint(back.texture, c.outlineColor);
            const SDL_FRect d{px - static_cast<float>(o), py - static_cast<float>(o), static_cast<float>(back.w),
                              static_cast<float>(back.h)};
            SDL_RenderCopyF(renderer_, back.texture, nullptr, &d);
        }
    }
    TextTexture& t = Rasterise(c.face, pixels, 0, c.text);
    if (t.texture == nullptr) return;
    Tint(t.texture, c.color);
    const SDL_FRect d{px, py, static_cast<float>(t.w), static_cast<float>(t.h)};
    SDL_RenderCopyF(renderer_, t.texture, nullptr, &d);
}

void SdlRenderer::Fill(engine::Color color, const SDL_FRect& r) {
    // In software a see-through fill blends pixel by pixel on a slow path; strips of its colour
    // blend on the quick one.
    constexpr int kStrip = 16;
    const SDL_Rect screen{0, 0, width_, height_};
    const SDL_Rect whole{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
    SDL_Rect shown;
    SDL_Texture* strip = nullptr;
    if (wholePixels_ && color.a != 255 && color.a != 0 && SDL_IntersectRect(&whole, &screen, &shown)) {
        auto it = std::ranges::find_if(fills_, [&](const FillStrip& f) { return f.color == color; });
        if (it == fills_.end()) {
            const std::uint32_t argb = static_cast<std::uint32_t>(color.a) << 24 |
                                       static_cast<std::uint32_t>(color.r) << 16 |
                                       static_cast<std::uint32_t>(color.g) << 8 | color.b;
            SDL_Texture* t =
                Texture(width_, kStrip, std::vector<std::uint32_t>(static_cast<std::size_t>(width_) * kStrip, argb));
            if (t != nullptr) it = fills_.insert(fills_.end(), {color, t, frame_});
        }
        if (it != fills_.end()) {
            it->lastUsed = frame_;
            strip = it->texture;
        }
    }
    if (strip == nullptr) {
        // An opaque fill blended is a slow path too, for a plain one's pixels.
        if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &r);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    Tint(strip, kWhite);
    for (int y = shown.y; y < shown.y + shown.h; y += kStrip) {
        const SDL_Rect part{0, 0, shown.w, std::min(kStrip, shown.y + shown.h - y)};
        const SDL_Rect at{shown.x, y, part.w, part.h};
        SDL_RenderCopy(renderer_, strip, &part, &at);
    }
}

void SdlRenderer::Render(const engine::DrawList& list) {
    ++frame_;
    MakePlan(list);
    PaintAll(list);
}

void SdlRenderer::PaintAll(const engine::DrawList& list) {
    Paint(list, nullptr);
    drawn_.assign(1, {0, 0, width_, height_});
    Sweep(list);
    std::swap(plan_, shownPlan_);
}

void SdlRenderer::Sweep(const engine::DrawList& shown) {
    // A picture in the list is kept, also where nothing was drawn over it or a clip hid it.
    for (const auto& c : shown.commands())
        if (c.kind == engine::DrawCommand::Kind::Sprite)
            if (const auto it = pictures_.find(c.sprite); it != pictures_.end()) it->second.lastUsed = frame_;
    // Pictures and text not shown for a while go: those of a scene left behind, soon after.
    constexpr std::uint64_t kKept = 240;
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (frame_ - it->second.lastUsed <= kKept) {
            ForgetKept(it->second, kKept);
            ++it;
            continue;
        }
        ForgetKept(it->second, 0);
        it->second.Destroy(*this);
        it = pictures_.erase(it);
    }
    std::erase_if(layers_, [&](const Layers& l) {
        if (frame_ - l.lastUsed <= kKept) return false;
        Discard(l.texture);
        return true;
    });
    std::erase_if(fills_, [&](const FillStrip& f) {
        if (frame_ - f.lastUsed <= kKept) return false;
        Discard(f.texture);
        return true;
    });
    // A box not drawn again within a second is one that moves.
    std::erase_if(unders_, [&](const Under& u) {
        if (frame_ - u.lastUsed <= 60) return false;
        underPixels_ -= u.pixels.size();
        return true;
    });
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed <= kKept) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        it = texts_.erase(it);
    }
    DestroyDiscarded(false);
}

SDL_Rect SdlRenderer::Bounds(const engine::DrawCommand& c) const {
    SDL_FRect f = ToPixels(c.area);
    float margin = 2;  // rounding, and the pixels that smoothing spreads into
    if (c.kind == engine::DrawCommand::Kind::Text) margin += (c.outline + c.size * 0.3f) * scale_;
    if (c.rotation != 0) {
        // A turned picture stays within the circle round its corners, or round what it shows, and
        // smoothing spreads it a pixel further.
        float reach = std::numbers::sqrt2_v<float>;
        if (const auto it = pictures_.find(c.sprite); it != pictures_.end() && c.source == engine::Rect{0, 0, 1, 1})
            reach = it->second.reach;
        const float r = std::min(std::hypot(f.w, f.h), reach * std::max(f.w, f.h)) / 2 + 1;
        f = {f.x + f.w / 2 - r, f.y + f.h / 2 - r, 2 * r, 2 * r};
    }
    return {static_cast<int>(std::floor(f.x - margin)), static_cast<int>(std::floor(f.y - margin)),
            static_cast<int>(std::ceil(f.w + 2 * margin)) + 1, static_cast<int>(std::ceil(f.h + 2 * margin)) + 1};
}

SDL_Rect SdlRenderer::Bounds(const Plan& plan, std::size_t i, SDL_Rect bounds) {
    // Fonts are never rasterised under a few pixels high: a text of a tiny size comes out larger
    // than its size says, and wider than its area.
    const SDL_Rect& text = plan.steps[i].text;
    if (text.w > 0 && text.h > 0) SDL_UnionRect(&bounds, &text, &bounds);
    return bounds;
}

bool SdlRenderer::SameBlits(const Plan& a, std::size_t i, const Plan& b, std::size_t j) {
    const Step& x = a.steps[i];
    const Step& y = b.steps[j];
    if (x.planned != y.planned || x.run != y.run || x.count != y.count) return false;
    for (std::uint32_t k = 0; k < x.count; ++k)
        if (!(a.blits[x.first + k] == b.blits[y.first + k])) return false;
    return true;
}

bool SdlRenderer::RenderChanges(const engine::DrawList& shown, const engine::DrawList& next) {
    const auto& before = shown.commands();
    const auto& after = next.commands();
    ++frame_;
    MakePlan(next, &shown);
    // Planned once: a frame planned again would ask a second time for the copies that the first
    // plan asked for, and make them a frame before a whole drawing of the same lists would.
    const auto all = [&] {
        PaintAll(next);
        return true;
    };
    if (shownPlan_.steps.size() != before.size()) return all();  // the output shows what this did not draw
    // The places that changed, as boxes that overlap none of the others.
    std::vector<SDL_Rect>& boxes = drawn_;
    boxes.clear();
    moved_.assign(after.size(), false);
    std::erase_if(boxesSeen_, [&](const auto& seen) { return seen.second + 1 < frame_; });
    const auto add = [&boxes](SDL_Rect box) {
        for (bool merged = true; merged;) {
            merged = false;
            for (auto it = boxes.begin(); it != boxes.end(); ++it) {
                if (!SDL_HasIntersection(&*it, &box)) continue;
                SDL_UnionRect(&*it, &box, &box);
                boxes.erase(it);
                merged = true;
                break;
            }
        }
        boxes.push_back(box);
    };
    const auto clip = [](const engine::DrawCommand& c) {
        return c.kind == engine::DrawCommand::Kind::PushClip || c.kind == engine::DrawCommand::Kind::PopClip;
    };
    // Commands are paired in order: the same thing drawn again, perhaps elsewhere. What has no
    // pair appeared or vanished; a clip that did either changes what all within it shows.
    const auto alike = [](const engine::DrawCommand& a, const engine::DrawCommand& b) {
        return a.kind == b.kind && a.sprite == b.sprite && a.text == b.text && a.face == b.face;
    };
    constexpr std::size_t kLookAhead = 32;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before.size() || j < after.size()) {
        if (i < before.size() && j < after.size() && alike(before[i], after[j])) {
            // A picture is the same on screen when it is copied alike: one that moved by less than a
            // pixel or turned by less than a step is not drawn again, and one drawn from a copy made
            // since is, as the copy may differ by a shade.
            const bool same = after[j].kind == engine::DrawCommand::Kind::Sprite
                                  ? SameBlits(shownPlan_, i, plan_, j)
                                  : (before[i] == after[j] || SameOnScreen(before[i], after[j])) &&
                                        SameBlits(shownPlan_, i, plan_, j);
            if (clip(after[j]) && !same) return all();
            if (!same) {
                moved_[j] = true;
                SDL_Rect box;
                const SDL_Rect was = Bounds(shownPlan_, i, Bounds(before[i]));
                const SDL_Rect now = Bounds(plan_, j, Bounds(after[j]));
                SDL_UnionRect(&was, &now, &box);
                add(box);
            }
            ++i;
            ++j;
            continue;
        }
        // The nearest place where the two lists meet again.
        std::size_t gone = 0;
        std::size_t come = 0;
        for (std::size_t d = 1; d <= kLookAhead; ++d) {
            if (i + d < before.size() && j < after.size() && alike(before[i + d], after[j])) {
                gone = d;
                break;
            }
            if (j + d < after.size() && i < before.size() && alike(before[i], after[j + d])) {
                come = d;
                break;
            }
        }
        if (gone == 0 && come == 0) {
            gone = i < before.size() ? 1 : 0;
            come = j < after.size() ? 1 : 0;
        }
        for (std::size_t k = 0; k < gone; ++k, ++i) {
            if (clip(before[i])) return all();
            add(Bounds(shownPlan_, i, Bounds(before[i])));
        }
        for (std::size_t k = 0; k < come; ++k, ++j) {
            moved_[j] = true;
            if (clip(after[j])) return all();
            add(Bounds(plan_, j, Bounds(after[j])));
        }
    }
    // A stretched or turned picture cut by a box's edge would be drawn a pixel apart from the rest of
    // it: the box takes it whole.
    for (bool grown = true; grown;) {
        grown = false;
        for (std::size_t k = 0; k < after.size(); ++k) {
            if (!plan_.steps[k].whole) continue;
            const SDL_Rect bounds = Bounds(after[k]);
            for (const SDL_Rect& box : boxes) {
                SDL_Rect both;
                if (!SDL_IntersectRect(&box, &bounds, &both) || SDL_RectEquals(&both, &bounds)) continue;
                add(bounds);
                grown = true;
                break;
            }
        }
    }
    long changed = 0;
    const SDL_Rect screen{0, 0, width_, height_};
    for (SDL_Rect& box : boxes) {
        if (!SDL_IntersectRect(&box, &screen, &box)) box = {};
        changed += static_cast<long>(box.w) * box.h;
    }
    std::erase_if(boxes, [](const SDL_Rect& box) { return box.w <= 0 || box.h <= 0; });
    // Past half of the screen, one whole drawing is cheaper than many parts.
    if (changed * 2 > static_cast<long>(width_) * height_) return all();
    for (const SDL_Rect& box : boxes) Paint(next, &box);
    Sweep(next);
    std::swap(plan_, shownPlan_);
    return !boxes.empty();  // none when all that moved moved by less than a pixel
}

std::size_t SdlRenderer::FirstSeen(const engine::DrawList& list, const SDL_Rect& area) {
    // What lies under an opaque picture or fill that covers all of the area, within clips that
    // hold all of it, is never seen: the drawing starts there. Clips opened before it need not be
    // opened, since they cut nothing from the area.
    const auto& commands = list.commands();
    std::vector<bool> clipsHold;  // whether each open clip holds all of the area
    int cutting = 0;
    std::size_t first = commands.size();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const auto& c = commands[i];
        if (c.kind == engine::DrawCommand::Kind::PushClip) {
            const SDL_Rect r = ClipPixels(c.area);
            SDL_Rect both;
            const bool holds = SDL_IntersectRect(&r, &area, &both) && SDL_RectEquals(&both, &area);
            clipsHold.push_back(holds);
            cutting += holds ? 0 : 1;
        }
        if (c.kind == engine::DrawCommand::Kind::PopClip && !clipsHold.empty()) {
            cutting -= clipsHold.back() ? 0 : 1;
            clipsHold.pop_back();
        }
        if (cutting > 0 || c.color.a != 255 || c.rotation != 0) continue;
        const bool fill = c.kind == engine::DrawCommand::Kind::Fill;
        const bool picture = c.kind == engine::DrawCommand::Kind::Sprite && c.slice <= 0 &&
                             c.source == engine::Rect{0, 0, 1, 1} && Load(c.sprite, false).opaque;
        if (!fill && !picture) continue;
        const SDL_FRect f = Place(c.area);
        if (f.x <= static_cast<float>(area.x) && f.y <= static_cast<float>(area.y) &&
            f.x + f.w >= static_cast<float>(area.x + area.w) && f.y + f.h >= static_cast<float>(area.y + area.h))
            first = i;
    }
    return first;
}

void SdlRenderer::MakePlan(const engine::DrawList& list, const engine::DrawList* shown) {
    // Every choice of how to draw a command is made here, once a frame over the whole list, as a
    // whole drawing meets them: a part drawn later within a box draws it the same way.
    const auto& commands = list.commands();
    plan_.steps.assign(commands.size(), {});
    plan_.blits.clear();
    // A text is measured by its rasters, looked up by a key of all it is: one that stands as it
    // stood, in the same place of the list, covers what it covered.
    const bool before = shown != nullptr && shown->commands().size() == shownPlan_.steps.size();
    const auto measure = [&](std::size_t i) {
        if (before && i < shownPlan_.steps.size() && shownPlan_.steps[i].text.w > 0 &&
            shown->commands()[i] == commands[i])
            return shownPlan_.steps[i].text;
        return TextPixels(commands[i]);
    };
    const SDL_Rect all{0, 0, width_, height_};
    const std::size_t first = FirstSeen(list, all);
    clips_.clear();
    for (std::size_t i = first == commands.size() ? 0 : first; i < commands.size(); ++i) {
        const auto& c = commands[i];
        Step& step = plan_.steps[i];
        const bool drawn = c.kind == engine::DrawCommand::Kind::Sprite || c.kind == engine::DrawCommand::Kind::Text ||
                           c.kind == engine::DrawCommand::Kind::Fill;
        if (drawn && !clips_.empty()) {
            SDL_Rect bounds = Bounds(c);
            if (c.kind == engine::DrawCommand::Kind::Text) {
                // Rasterised to be measured only where it could meet the clip: a text far outside
                // a list's view is never drawn.
                const SDL_Rect near{bounds.x - bounds.w, bounds.y - bounds.h, 3 * bounds.w, 3 * bounds.h};
                if (!SDL_HasIntersection(&near, &clips_.back())) continue;
                step.text = measure(i);
                bounds = Bounds(plan_, i, bounds);
            }
            if (!SDL_HasIntersection(&bounds, &clips_.back())) {
                step.text = {};
                continue;
            }
        } else if (c.kind == engine::DrawCommand::Kind::Text) {
            step.text = measure(i);
        }
        step.planned = true;
        step.first = static_cast<std::uint32_t>(plan_.blits.size());
        if (c.kind == engine::DrawCommand::Kind::Sprite) {
            if (const std::size_t n = PlanLayers(commands, i, plan_.blits); n > 0) {
                step.run = static_cast<std::uint32_t>(n);
                step.count = static_cast<std::uint32_t>(plan_.blits.size()) - step.first;
                i += n - 1;
                continue;
            }
            Resolve(c, plan_.blits);
            step.count = static_cast<std::uint32_t>(plan_.blits.size()) - step.first;
            for (std::uint32_t k = step.first; k < step.first + step.count; ++k) {
                const Blit& b = plan_.blits[k];
                // What the blit reads: its source, or all of its texture.
                SDL_Rect read = b.source;
                if (read.w <= 0 && b.texture != nullptr)
                    SDL_QueryTexture(b.texture, nullptr, nullptr, &read.w, &read.h);
                const bool stretched = std::abs(static_cast<float>(read.w) - b.at.w) >= 0.5f ||
                                       std::abs(static_cast<float>(read.h) - b.at.h) >= 0.5f;
                step.whole = step.whole || b.turned || stretched;
            }
        }
        if (c.kind == engine::DrawCommand::Kind::PushClip) {
            SDL_Rect r = ClipPixels(c.area);
            if (!clips_.empty()) SDL_IntersectRect(&clips_.back(), &r, &r);
            clips_.push_back(r);
        }
        if (c.kind == engine::DrawCommand::Kind::PopClip && !clips_.empty()) clips_.pop_back();
    }
}

SdlRenderer::Under* SdlRenderer::KeptUnder(const engine::DrawList& list, const SDL_Rect& area, std::size_t first,
                                           bool cleared) {
    // Only for a box small enough, on the output in memory, redrawn because something within it
    // moved: what lies under that, and stands still, is the same picture as before.
    constexpr int kLargest = 256 * 256;
    const auto& commands = list.commands();
    if (area.w * area.h > kLargest || moved_.size() != commands.size() || Output() == nullptr) return nullptr;
    const auto meets = [&](std::size_t i) {
        const auto& c = commands[i];
        if (c.kind == engine::DrawCommand::Kind::PushClip || c.kind == engine::DrawCommand::Kind::PopClip) return true;
        const SDL_Rect bounds = Bounds(plan_, i, Bounds(c));
        return plan_.steps[i].planned && SDL_HasIntersection(&bounds, &area);
    };
    std::size_t moved = first;
    for (; moved < commands.size() && !(moved_[moved] && meets(moved)); ++moved)
        if (plan_.steps[moved].run > 0) return nullptr;
    if (moved == commands.size() || moved == first) return nullptr;
    const Under::Place place{area, first, moved, cleared};
    auto it = std::ranges::find(unders_, place, &Under::place);
    if (it == unders_.end()) {
        // Kept once a box is drawn so in two frames running: a box that moves with what moved is
        // not, and costs no more than this.
        const bool again = std::ranges::any_of(
            boxesSeen_, [&](const auto& seen) { return seen.first == place && seen.second + 1 == frame_; });
        boxesSeen_.emplace_back(place, frame_);
        if (!again) return nullptr;
        constexpr std::size_t kKept = 8;
        if (unders_.size() == kKept) {
            auto oldest = std::ranges::min_element(unders_, {}, &Under::lastUsed);
            underPixels_ -= oldest->pixels.size();
            unders_.erase(oldest);
        }
        it = unders_.insert(unders_.end(), Under{.place = place});
    }
    it->lastUsed = frame_;
    // Drawn from the kept picture only while all that it shows is as it was; else drawn anew.
    std::size_t seen = 0;
    std::size_t blits = 0;
    bool same = true;
    for (std::size_t i = first; i < moved && same; ++i) {
        if (!meets(i)) continue;
        const Step& s = plan_.steps[i];
        same = seen < it->commands.size() && it->commands[seen] == commands[i] && blits + s.count <= it->blits.size() &&
               std::equal(plan_.blits.begin() + s.first, plan_.blits.begin() + s.first + s.count,
                          it->blits.begin() + static_cast<std::ptrdiff_t>(blits));
        ++seen;
        blits += s.count;
    }
    if (same && seen == it->commands.size() && blits == it->blits.size()) return &*it;
    it->commands.clear();
    it->blits.clear();
    for (std::size_t i = first; i < moved; ++i) {
        if (!meets(i)) continue;
        it->commands.push_back(commands[i]);
        const Step& s = plan_.steps[i];
        it->blits.insert(it->blits.end(), plan_.blits.begin() + s.first, plan_.blits.begin() + s.first + s.count);
    }
    underPixels_ -= it->pixels.size();
    it->pixels.clear();
    return &*it;
}

void SdlRenderer::ForgetUnders() {
    unders_.clear();
    underPixels_ = 0;
}

void SdlRenderer::Paint(const engine::DrawList& list, const SDL_Rect* area) {
    const auto& commands = list.commands();
    SDL_RenderSetClipRect(renderer_, area);
    const SDL_Rect all{0, 0, width_, height_};
    std::size_t first = FirstSeen(list, area != nullptr ? *area : all);
    const bool cleared = first == commands.size();
    if (cleared) first = 0;
    // A run of layers drawn as one is drawn whole, as the plan has it.
    for (std::size_t k = 0; k < first; ++k)
        if (const Step& s = plan_.steps[k]; s.run > 0 && k + s.run > first) first = k;
    Under* under = area != nullptr ? KeptUnder(list, *area, first, cleared) : nullptr;
    SDL_Surface* output = under != nullptr ? Output() : nullptr;
    const auto rows = [&](const auto& each) {
        for (int y = 0; y < area->h; ++y)
            each(reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(output->pixels) +
                                                  static_cast<std::ptrdiff_t>(area->y + y) * output->pitch) +
                     area->x,
                 under->pixels.data() + static_cast<std::ptrdiff_t>(y) * area->w);
    };
    bool resumed = false;
    if (under != nullptr && !under->pixels.empty()) {
        SDL_RenderFlush(renderer_);
        rows([&](std::uint32_t* shown, const std::uint32_t* kept) { std::copy(kept, kept + area->w, shown); });
        first = under->place.moved;
        under = nullptr;
        resumed = true;
    } else if (cleared) {
        SDL_SetRenderDrawColor(renderer_, 18, 12, 24, 255);
        if (area == nullptr) {
            SDL_RenderClear(renderer_);
        } else {
            // Clearing ignores the clip.
            Fill({18, 12, 24, 255}, {static_cast<float>(area->x), static_cast<float>(area->y),
                                     static_cast<float>(area->w), static_cast<float>(area->h)});
        }
    }
    clips_.clear();
    if (area != nullptr) clips_.push_back(*area);
    if (resumed) {
        // Going on from the kept point, every clip open there cuts what follows: the pushes and
        // pops before it may cancel out in number while a clip of a list is still open.
        for (std::size_t i = 0; i < first; ++i) {
            if (commands[i].kind == engine::DrawCommand::Kind::PushClip) {
                SDL_Rect r = ClipPixels(commands[i].area);
                SDL_IntersectRect(&clips_.back(), &r, &r);
                clips_.push_back(r);
            }
            if (commands[i].kind == engine::DrawCommand::Kind::PopClip && clips_.size() > 1) clips_.pop_back();
        }
        SDL_RenderSetClipRect(renderer_, &clips_.back());
    }
    for (std::size_t i = first; i < commands.size(); ++i) {
        if (under != nullptr && i == under->place.moved) {
            // What lies under the first thing that moved, as drawn; kept for the next frames.
            constexpr std::size_t kMost = 1024 * 1024 / 4;
            const auto size = static_cast<std::size_t>(area->w) * static_cast<std::size_t>(area->h);
            if (underPixels_ + size <= kMost) {
                SDL_RenderFlush(renderer_);
                under->pixels.resize(size);
                underPixels_ += size;
                rows([&](const std::uint32_t* shown, std::uint32_t* kept) { std::copy(shown, shown + area->w, kept); });
            }
            under = nullptr;
        }
        const auto& c = commands[i];
        const Step& step = plan_.steps[i];
        if (!step.planned) continue;
        const bool drawn = c.kind == engine::DrawCommand::Kind::Sprite || c.kind == engine::DrawCommand::Kind::Text ||
                           c.kind == engine::DrawCommand::Kind::Fill;
        if (drawn && !clips_.empty()) {
            const SDL_Rect bounds = Bounds(plan_, i, Bounds(c));
            if (!SDL_HasIntersection(&bounds, &clips_.back())) continue;
        }
        switch (c.kind) {
        case engine::DrawCommand::Kind::Sprite:
            for (std::uint32_t k = step.first; k < step.first + step.count; ++k) Execute(plan_.blits[k]);
            if (step.run > 0) i += step.run - 1;
            break;
        case engine::DrawCommand::Kind::Text: DrawText(c); break;
        case engine::DrawCommand::Kind::Fill: Fill(c.color, Place(c.area)); break;
        case engine::DrawCommand::Kind::PushClip: {
            SDL_Rect r = ClipPixels(c.area);
            if (!clips_.empty()) SDL_IntersectRect(&clips_.back(), &r, &r);
            clips_.push_back(r);
            SDL_RenderSetClipRect(renderer_, &clips_.back());
            break;
        }
        case engine::DrawCommand::Kind::PopClip:
            if (clips_.size() > (area != nullptr ? 1u : 0u)) clips_.pop_back();
            SDL_RenderSetClipRect(renderer_, clips_.empty() ? nullptr : &clips_.back());
            break;
        }
    }
    // Letterbox bars, so that nothing drawn outside the canvas shows. A bar under half a pixel wide
    // is none: filled, it would still darken a whole line of the picture.
    SDL_RenderSetClipRect(renderer_, area);
    SDL_SetRenderDrawColor(renderer_, 18, 12, 24, 255);
    const auto w = static_cast<float>(width_);
    const auto h = static_cast<float>(height_);
    std::vector<SDL_FRect> bars;
    if (offsetX_ >= 0.5f) bars.insert(bars.end(), {{0, 0, offsetX_, h}, {w - offsetX_, 0, offsetX_, h}});
    if (offsetY_ >= 0.5f) bars.insert(bars.end(), {{0, 0, w, offsetY_}, {0, h - offsetY_, w, offsetY_}});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (!bars.empty()) SDL_RenderFillRectsF(renderer_, bars.data(), static_cast<int>(bars.size()));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace platform
