/*
 * Authenticates the local player with the platform's game services and stores the id and name
 * received, or shows the form's failure text. Start lowers the form's flag and a successful answer
 * raises it.
 */
#include "app/sign_in.h"

#include "engine/engine.h"

namespace app {

namespace {

const base::Text kGoogleFailed{
    "Google Play Games not logging in. Create an account and try to login again.",
    "No se ha podido hacer login en Google Play Games. Crea una cuenta y vuelve a intentarlo."};
const base::Text kAppleFailed{"Play Center not logging in. Try login again.",
                              "No se ha podido hacer login en Game Center. Vuelve a intentarlo."};

}  // namespace

bool& Login::Flag() const {
    return form_ == SignInForm::Google ? state_.dataBase.googleLoginIsMade : state_.dataBase.appleLoginIsMade;
}

void Login::Start() {
    Flag() = false;
    LogIn();
}

void Login::LogIn() {
    engine().services().games.Authenticate([this, alive = alive_](const engine::GameServices::Player& player) {
        // False once the component is destroyed, when no member may be touched.
        if (!*alive) return;
        if (!player.ok) {
            errors_.Show(form_ == SignInForm::Google ? kGoogleFailed : kAppleFailed);
            return;
        }
        state_.localPlayerId = player.id;
        state_.localPlayerName = player.name;
        state_.dataBase.playerName = player.name;
        // Raised last, because APIManager reads localPlayerId once it sees the Google flag.
        Flag() = true;
    });
}

}  // namespace app
