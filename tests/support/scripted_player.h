#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/application.h"
#include "engine/engine.h"
#include "platform/assets.h"
#include "platform/fonts.h"
#include "platform/http.h"
#include "platform/save_service.h"
#include "support/fakes.h"

namespace testing_support {

/// A step of a script that could not be done: a button covered, hidden or off the screen,
/// a label missing, a wait that timed out.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game without a window, on a virtual clock, with seeded random numbers.
/// Taps go through the engine's own hit test at the object's place on the screen.
class ScriptedPlayer {
public:
    struct Options {
        std::uint64_t seed = 1;
        base::Language language = base::Language::English;
        double frame = 1.0 / 60;
        /// Where the built-in save service keeps its records; empty for a fresh folder of its own.
        std::filesystem::path saves;
        /// Random numbers of the test's own, in place of the seeded ones.
        base::Random* random = nullptr;
        /// The first-run tutorial starts by itself, as it does for a real new player. Off, the
        /// lobby opens as for a player who has been through it.
        bool tutorial = false;
        /// The game's store page; with none, as in a default build, the game never asks for a rating.
        std::string storeUrl;
    };
    explicit ScriptedPlayer(Options options);
    ScriptedPlayer() : ScriptedPlayer(Options{}) {}
    ~ScriptedPlayer();

    [[nodiscard]] engine::Engine& engine() { return game_->engine(); }
    [[nodiscard]] app::Application& game() { return *game_; }
    [[nodiscard]] FakeSystem& system() { return system_; }
    [[nodiscard]] FakeGameServices& games() { return games_; }
    [[nodiscard]] FakeAds& ads() { return ads_; }
    [[nodiscard]] engine::SilentAudio& audio() { return audio_; }
    [[nodiscard]] std::string SceneName() const;

    void Frames(int n);
    /// One frame of `dt` seconds, as a slow machine gives them.
    void Frame(double dt);
    void Wait(double seconds);
    /// Runs frames until the condition holds; fails after `timeout` seconds of game time.
    void WaitFor(const std::function<bool()>& condition, double timeout, const std::string& what);
    void WaitForScene(const std::string& name, double timeout = 30);

    [[nodiscard]] engine::Object& Find(std::string_view path) const;
    [[nodiscard]] bool Exists(std::string_view path) const;
    [[nodiscard]] bool Shown(std::string_view path) const;
    /// Presses and releases at the centre of the named object, which must be what a finger there hits.
    void Tap(std::string_view path);
    /// Presses and releases at a point of the canvas, whatever lies there.
    void TapAt(engine::Vec2 at);
    /// Presses on the named object, moves by `by` in small steps, and releases.
    void Drag(std::string_view path, engine::Vec2 by);
    /// The text of the named label as the player sees it.
    [[nodiscard]] std::string Read(std::string_view path) const;

    /// Ends the game and starts it again, as a player closing and reopening it would.
    void Relaunch();
    [[nodiscard]] const std::filesystem::path& saves() const { return saves_; }
    /// The local day the save service sees; tests move it.
    std::int64_t today = 20'000;
    /// Called after each frame, where a window would draw it.
    std::function<void()> afterFrame;

private:
    void Launch();

    Options options_;
    std::filesystem::path saves_;
    bool ownsSaves_ = false;
    std::unique_ptr<platform::SaveService> service_;
    platform::Assets assets_;
    platform::Fonts fonts_;
    engine::SeededRandom seeded_;
    base::Random* random_;
    FakeSystem system_;
    platform::CurlHttp http_;
    engine::SilentAudio audio_;
    FakeGameServices games_;
    FakeAds ads_;
    std::unique_ptr<app::Application> game_;
};

/// The path of an object from its scene's root, as Find takes it.
std::string PathOf(const engine::Object* o);

/// The folder of baked assets of this build.
std::filesystem::path AssetRoot();

}  // namespace testing_support
