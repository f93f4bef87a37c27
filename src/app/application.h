#pragma once

#include <string>

#include "app/combat_end.h"
#include "app/lobby_scene.h"
#include "app/settings.h"
#include "core/game_state.h"
#include "engine/engine.h"

namespace app {

/// The whole game over a set of services: a window's, or a test's with a virtual clock.
/// It owns the state that outlives scenes, registers the scenes and opens the first one.
class Application {
public:
    /// `fault` is why the game cannot reach its saves, if it cannot; the start-up scene says it.
    Application(engine::Services services, Settings settings, base::Text fault = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    [[nodiscard]] engine::Engine& engine() { return engine_; }
    [[nodiscard]] core::GameState& state() { return state_; }
    [[nodiscard]] const Settings& settings() const { return settings_; }

    /// The window was closed: in the lobby this is the home button, and the game waits
    /// up to 2 s for the upload before it ends.
    void RequestQuit();
    [[nodiscard]] bool QuitReady();

    static constexpr double kQuitWait = 2;

private:
    core::GameState state_;
    Settings settings_;
    base::Text fault_;
    engine::Engine engine_;
    Lobby lobby_;
    CombatEnd combatEnd_;
    GameQuests quests_{state_};
    bool quitRequested_ = false;
    double quitAt_ = 0;
};

}  // namespace app
