#pragma once

#include <memory>

#include "app/combat_end.h"
#include "core/game_state.h"
#include "engine/engine.h"

namespace app {

/// The whole game over a set of services: a window's, or a test's with a virtual clock.
/// It registers the scenes and opens the first one.
class Application {
public:
    explicit Application(engine::Services services);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    [[nodiscard]] engine::Engine& engine() { return engine_; }
    /// All that outlives a scene; a relaunch is a new Application and so a new state.
    [[nodiscard]] core::GameState& state() { return state_; }
    /// Asks the game to end; `Quit` answers once it may.
    void RequestQuit();
    [[nodiscard]] bool QuitReady() const { return quitReady_; }

private:
    void BuildWelcome(engine::Scene& scene);

    core::GameState state_;
    engine::Engine engine_;
    CombatEnd combatEnd_;
    UncountedQuests quests_;
    bool quitReady_ = false;
};

}  // namespace app
