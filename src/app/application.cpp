/*
 * Ties the scenes to the state that outlives them. The constructor registers a builder for each
 * scene name and then loads the first; the engine runs a builder when its scene is loaded. The
 * lobby's builder keeps handles to its buttons and save client, which quitting uses, and the other
 * builders clear them so they do not outlast the lobby.
 */
#include "app/application.h"

#include "app/ads.h"
#include "app/inicio.h"
#include "app/navigation.h"
#include "app/save_client.h"
#include "heroes/game_scene.h"
#include "map/map_scene.h"

namespace app {

Application::Application(engine::Services services, Settings settings, base::Text fault)
    : settings_(std::move(settings)), fault_(std::move(fault)), engine_(services) {
    engine_.RegisterScene("Inicio", [this](engine::Scene& s) {
        lobby_ = {};
        BuildInicio(s, state_, settings_, fault_);
    });
    engine_.RegisterScene("Lobby", [this](engine::Scene& s) { lobby_ = BuildLobby(s, state_, settings_); });
    engine_.RegisterScene("Game", [this](engine::Scene& s) {
        lobby_ = {};
        quests_.progress.StartCombat();
        auto& ads = s.root().AddComponent<InterstitialAds>(state_, settings_.adAppId, settings_.adInterstitialId);
        heroes::BuildGameScene(s, state_, combatEnd_, quests_);
        engine::Object& results = s.root().Add("Results", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
        // The outcome object was handed to the scene above before it had results screens, so no
        // ending may be played until this line. It also replaces the screens of an earlier combat.
        combatEnd_.Attach(combat::MakeResults(results, state_, quests_.progress, [&ads] { ads.ShowIntersitital(); }));
    });
    engine_.RegisterScene("Map", [this](engine::Scene& s) {
        lobby_ = {};
        map::BuildMapScene(s, state_);
    });
    engine_.LoadScene("Inicio");
}

Application::~Application() = default;

void Application::RequestQuit() {
    // A repeated request changes nothing, so closing the window again cannot restart the wait.
    if (quitRequested_) return;
    quitRequested_ = true;
    quitAt_ = engine_.Time();
    if (engine_.scene() != nullptr && engine_.scene()->name() == "Lobby" && lobby_.buttons != nullptr)
        lobby_.buttons->ButtonHome();
}

bool Application::QuitReady() {
    if (!quitRequested_) return false;
    const bool inLobby = engine_.scene() != nullptr && engine_.scene()->name() == "Lobby" && lobby_.api != nullptr;
    // Holds the game open only while an upload is busy and the wait has not run out: asked at 10.0
    // s, it can hold until just before 12.0 s and is ready at 12.0 s.
    if (inLobby && lobby_.api->UploadBusy() && engine_.Time() - quitAt_ < kQuitWait) return false;
    return true;
}

}  // namespace app
