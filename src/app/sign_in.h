#pragma once

#include <memory>

#include "app/error_panel.h"
#include "core/game_state.h"
#include "engine/object.h"

namespace app {

/// Which game services a sign-in goes through; each has its own flag and failure text.
enum class SignInForm { Google, Apple };

/// Signs the player in to the platform's game services when the start-up scene starts.
/// The Google form raises the flag that starts the save download; the Apple form only its own.
class Login : public engine::Component {
public:
    Login(core::GameState& state, ErrorPanel& errors, SignInForm form) : state_(state), errors_(errors), form_(form) {}
    ~Login() override { *alive_ = false; }

    void Start() override;
    /// Asks the platform to authenticate the local player; may be called again after a failure.
    void LogIn();

private:
    bool& Flag() const;
    core::GameState& state_;
    ErrorPanel& errors_;
    SignInForm form_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // the answer may come after the scene
};

}  // namespace app
