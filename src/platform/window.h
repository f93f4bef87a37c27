#pragma once

#include <functional>
#include <memory>

#include <SDL2/SDL.h>

#include "engine/engine.h"
#include "platform/renderer.h"

namespace platform {

/// Where the window opens: the largest size of the shape `width` x `height`, no larger than it,
/// that fits wholly inside the screen's `usable` area, centred there.
[[nodiscard]] SDL_Rect FitWindow(const SDL_Rect& usable, int width, int height);

/// The game's window and its frame loop: at most 60 frames a second, 10 while minimised or hidden,
/// and nothing drawn when nothing changed or while nobody can see it.
class Window {
public:
    Window(Assets& assets, Fonts& fonts, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Runs frames until Close; `onCloseRequest`, when set, decides what a close request does.
    void Run(engine::Engine& engine);
    /// One frame: events, the engine's frame, and drawing unless nothing changed or hidden.
    void Step(engine::Engine& engine, double dt);
    void Close() { open_ = false; }
    std::function<void()> onCloseRequest;
    /// Runs once a frame before the engine's, for services polled by the platform.
    std::function<void()> beforeFrame;

    [[nodiscard]] SdlRenderer& renderer() { return *renderer_; }

private:
    void Handle(const SDL_Event& e, engine::Engine& engine);
    /// Shows what was drawn last.
    void Present();
    [[nodiscard]] engine::Vec2 ToCanvas(int x, int y) const;
    /// Minimised or hidden: nobody can see it.
    [[nodiscard]] bool Hidden() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    bool open_ = true;
    bool dirty_ = true;
    bool newScene_ = false;
    bool keepsFrame_ = false;  // the output is the window's own picture, holding what was drawn last
    engine::DrawList list_;
    engine::DrawList shown_;       // what the window shows now
    std::uint64_t lastScene_ = 0;  // the engine's count of scenes loaded
};

}  // namespace platform
