#include "platform/window.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <thread>

namespace platform {

namespace {

/// The smallest the player may make the window, where the screen has room for it.
constexpr int kLeastWidth = 640;
constexpr int kLeastHeight = 360;

/// Whether an accelerated renderer draws through OpenGL on a rasteriser that runs on the processor.
bool EmulatedGpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kRenderer = 0x1F01;  // GL_RENDERER
    const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get != nullptr ? get(kRenderer) : nullptr;
    if (name == nullptr) return false;
    const std::string_view text(reinterpret_cast<const char*>(name));
    return std::ranges::any_of(std::array<std::string_view, 4>{"llvmpipe", "softpipe", "Software Rasterizer", "SWR"},
                               [&](std::string_view s) { return text.find(s) != std::string_view::npos; });
}

/// The part of the screen a window may take: the whole screen less the desktop's panels.
SDL_Rect UsableArea(int width, int height) {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(0, &area) == 0 && area.w > 0 && area.h > 0) return area;
    if (SDL_GetDisplayBounds(0, &area) == 0 && area.w > 0 && area.h > 0) return area;
    return {0, 0, width, height};
}

}  // namespace

SDL_Rect FitWindow(const SDL_Rect& usable, int width, int height) {
    if (width <= 0 || height <= 0 || usable.w <= 0 || usable.h <= 0) return {usable.x, usable.y, width, height};
    int w = width;
    int h = height;
    // In whole numbers, rounded down, so that the shape holds and the window stays inside.
    const long long wide = static_cast<long long>(usable.w) * height;
    const long long tall = static_cast<long long>(usable.h) * width;
    if (usable.w < width || usable.h < height) {
        if (wide <= tall) {
            w = usable.w;
            h = std::max(1, static_cast<int>(wide / width));
        } else {
            h = usable.h;
            w = std::max(1, static_cast<int>(tall / height));
        }
    }
    return {usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2, w, h};
}

Window::Window(Assets& assets, Fonts& fonts, int width, int height) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Drawing in software shows its frames through the system's own window pictures: passing them
    // through a graphics library instead costs a copy of the whole window each frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        Fatal(std::string("cannot open a window: ") + SDL_GetError());
    // On a small screen the window opens smaller, so that none of it lies off the screen.
    SDL_Rect usable = UsableArea(width, height);
    SDL_Rect at = FitWindow(usable, width, height);
    window_ = SDL_CreateWindow("Grelvane", at.x, at.y, at.w, at.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) Fatal(std::string("cannot open a window: ") + SDL_GetError());
    // The frame the desktop draws round the window must fit as well.
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 && top + left + bottom + right > 0) {
        usable = {usable.x + left, usable.y + top, usable.w - left - right, usable.h - top - bottom};
        at = FitWindow(usable, width, height);
        SDL_SetWindowSize(window_, at.w, at.h);
        SDL_SetWindowPosition(window_, at.x, at.y);
    }
    SDL_SetWindowMinimumSize(window_, std::min(kLeastWidth, at.w), std::min(kLeastHeight, at.h));
    // A GPU if there is one. Else SDL's own drawing in software, which redraws only what changed,
    // costs far less than a graphics library emulating a GPU on the processor; on a machine with no
    // graphics device such a library is not even started. A renderer the player chose is kept.
    const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    std::error_code ec;
    if (chosen || std::filesystem::exists("/dev/dri", ec))
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (sdl_ != nullptr && !chosen && EmulatedGpu(sdl_)) {
        SDL_DestroyRenderer(sdl_);
        sdl_ = nullptr;
    }
    if (sdl_ == nullptr) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (sdl_ == nullptr) Fatal(std::string("cannot draw in the window: ") + SDL_GetError());
    SDL_RendererInfo info{};
    // Drawing in software keeps the last frame in the window, so that only changes need drawing.
    keepsFrame_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_Surface* picture = keepsFrame_ ? SDL_GetWindowSurface(window_) : nullptr;
    renderer_ = std::make_unique<SdlRenderer>(sdl_, assets, fonts, picture);
}

Window::~Window() {
    renderer_.reset();
    if (sdl_ != nullptr) SDL_DestroyRenderer(sdl_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

engine::Vec2 Window::ToCanvas(int x, int y) const {
    int ww = 0;
    int wh = 0;
    int pw = 0;
    int ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdl_, &pw, &ph);
    const float kx = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1;
    const float ky = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1;
    return renderer_->ToCanvas(static_cast<float>(x) * kx, static_cast<float>(y) * ky);
}

void Window::Handle(const SDL_Event& e, engine::Engine& engine) {
    switch (e.type) {
    case SDL_QUIT:
        if (onCloseRequest)
            onCloseRequest();
        else
            Close();
        break;
    case SDL_WINDOWEVENT: dirty_ = true; break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) engine.PointerDown(ToCanvas(e.button.x, e.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) engine.PointerUp(ToCanvas(e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION: engine.PointerMove(ToCanvas(e.motion.x, e.motion.y)); break;
    case SDL_MOUSEWHEEL: {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        engine.Wheel(ToCanvas(x, y), e.wheel.preciseY);
        break;
    }
    default: break;
    }
}

void Window::Run(engine::Engine& engine) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(16'667);
    // A window nobody can see draws nothing: fewer frames then, and the first event ends the wait.
    constexpr auto kHiddenFrame = std::chrono::milliseconds(100);
    auto last = Clock::now();
    while (open_) {
        const auto start = Clock::now();
        Step(engine, std::min(std::chrono::duration<double>(start - last).count(), 0.25));
        last = start;
        const auto spent = Clock::now() - start;
        if (!Hidden()) {
            if (spent < kFrame) std::this_thread::sleep_for(kFrame - spent);
        } else if (spent < kHiddenFrame) {
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(kHiddenFrame - spent);
            SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
        }
    }
}

bool Window::Hidden() const { return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0; }

void Window::Step(engine::Engine& engine, double dt) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e, engine);
    if (beforeFrame) beforeFrame();
    // The scenery holds while nobody can see it, and goes on from there when shown again.
    engine.Rest(Hidden());
    engine.Frame(dt);
    if (engine.SceneLoads() != lastScene_) {
        lastScene_ = engine.SceneLoads();
        newScene_ = dirty_ = true;
    }
    if (Hidden()) return;
    engine.Draw(list_);
    if (!dirty_ && list_ == shown_) return;
    int pw = 0;
    int ph = 0;
    SDL_GetRendererOutputSize(sdl_, &pw, &ph);
    renderer_->SetOutputSize(pw, ph);
    // The pictures that the new scene shares with the old are kept; the others go before the new
    // ones come, so that two scenes' pictures are never held at once.
    if (newScene_) renderer_->LetGoOfAllBut(list_);
    newScene_ = false;
    bool drawn = true;
    if (keepsFrame_ && !dirty_)
        drawn = renderer_->RenderChanges(shown_, list_);
    else
        renderer_->Render(list_);
    if (drawn) Present();
    std::swap(list_, shown_);
    dirty_ = false;
}

void Window::Present() {
    // Drawing in software draws on the window's own picture: only the boxes drawn need sending.
    if (keepsFrame_) {
        SDL_RenderFlush(sdl_);
        const auto& boxes = renderer_->Drawn();
        if (SDL_UpdateWindowSurfaceRects(window_, boxes.data(), static_cast<int>(boxes.size())) == 0) return;
    }
    SDL_RenderPresent(sdl_);
}

}  // namespace platform
