/*
 * Starts the desktop game: main prepares the process, the assets and SDL, and Play creates the
 * platform services, hands them to the application and runs the window loop until it closes.
 * Objects in Play are destroyed in reverse order of declaration, so the services outlive the game
 * that was given them. Settings must be complete, including the address of the built-in save
 * service, before the application is made.
 */
#include <SDL2/SDL.h>

#include <memory>

#include "app/application.h"
#include "platform/ads_card.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/fonts.h"
#include "platform/http.h"
#include "platform/local_player.h"
#include "platform/save_service.h"
#include "platform/system.h"
#include "platform/window.h"

namespace {

/// Everything that lives while the game runs; gone before the libraries under it shut down.
void Play(platform::Assets& assets) {
    platform::Fonts fonts(assets);
    platform::DesktopSystem system;
    platform::CurlHttp http;
    engine::SeededRandom random(static_cast<std::uint64_t>(SDL_GetPerformanceCounter()));
    std::unique_ptr<engine::AudioDevice> audio;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && platform::MixerAudio::Open())
        audio = std::make_unique<platform::MixerAudio>(assets);
    else
        audio = std::make_unique<engine::SilentAudio>();  // no sound device: play on in silence

    const auto folder = platform::DataFolder();
    platform::LocalPlayer player(folder);
    platform::CardAds ads;
    app::Settings settings = app::Settings::FromBuild();
    // Without outside servers the game keeps its saves itself, on this machine.
    std::unique_ptr<platform::SaveService> service;
    base::Text fault;
    if (!settings.UsesOutsideServers()) {
        // A null result leaves the settings as built; whatever text was put in fault then goes to
        // the application, which still starts.
        service = platform::SaveService::Start(folder, &fault, {}, platform::SaveService::Transport::LocalSocket);
        if (service) {
            settings.saveUrl = settings.identityUrl = service->BaseUrl();
            settings.serviceSocket = service->Socket();
            settings.clientUser = service->ClientUser();
            settings.clientPassword = service->ClientPassword();
            settings.builtInService = true;
        }
    }
    // Worked out after the block above, because the built-in service replaces both addresses.
    system.onlyLoopback = platform::IsLoopbackUrl(settings.saveUrl) && platform::IsLoopbackUrl(settings.identityUrl);

    platform::Window window(assets, fonts, 1280, 720);
    {
        app::Application game(engine::Services{random, system, http, *audio, fonts, assets, player, ads}, settings,
                              fault);
        ads.Attach(game.engine());
        window.onCloseRequest = [&] { game.RequestQuit(); };
        window.beforeFrame = [&] {
            if (game.QuitReady()) window.Close();
        };
        window.Run(game.engine());
        // Both callbacks refer to game, which ends with this block while window lives on.
        window.onCloseRequest = nullptr;
        window.beforeFrame = nullptr;
    }
    http.Drain(1);
}

}  // namespace

int main(int /*argc*/, char** /*argv*/) {
    platform::ReturnLargeBuffers();
    platform::RaiseDescriptorLimit();
    platform::Assets assets(platform::Assets::FindRoot());
    (void)assets.Require("fonts/Lato-Regular.ttf");
    // Audio is left out here; Play starts it separately, so a machine without sound fails there
    // and still runs.
    if (SDL_Init(SDL_INIT_EVENTS) != 0) platform::Fatal(std::string("cannot start: ") + SDL_GetError());
    Play(assets);
    SDL_Quit();
    return 0;
}
