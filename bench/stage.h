#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "platform/renderer.h"
#include "support/scripted_player.h"

namespace bench {

/// The scenes a player passes through, in the order they come.
enum class Place { Inicio, Lobby, Map, Game };
inline constexpr const char* kPlaceNames[] = {"Inicio", "Lobby", "Map", "Game"};

/// The game without a window, with all 84 heroes collected, brought to `place`: the start-up
/// screen held offline, the lobby, the first map with a party of four, or a four-against-four combat.
std::unique_ptr<testing_support::ScriptedPlayer> Reach(Place place);
/// Loads `place` again from where the player is, as the game would; returns once it has started.
void Reload(testing_support::ScriptedPlayer& player, Place place);

/// The window's drawing without a window: SDL's software renderer on a 1280x720 picture without
/// alpha, as a window's picture on an X display comes.
class Canvas {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    Canvas();
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// Draws the engine's present frame whole, letting go of the pictures of a scene left.
    void Draw(const engine::Engine& engine);
    /// Draws the engine's present frame as the window does: nothing when nothing changed, else
    /// only the places that changed. Returns whether anything was drawn.
    bool DrawChanges(const engine::Engine& engine);
    /// Lets go of every picture, as if the scenes about to be drawn had not been seen for long.
    void Forget() { renderer_->ReleasePictures(); }
    [[nodiscard]] SDL_Renderer* sdl() { return sdl_; }

private:
    platform::Assets assets_;
    platform::Fonts fonts_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<platform::SdlRenderer> renderer_;
    engine::DrawList list_;
    engine::DrawList shown_;
    std::uint64_t scene_ = 0;
};

/// This process's resident memory now, and its peak so far, in MiB.
double ResidentMiB();
double PeakResidentMiB();

}  // namespace bench
