// From nothing to the first drawn window, as the game starts: assets, fonts, the save service,
// the window with SDL's software renderer, the game, and its first frame.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>

#include "app/application.h"
#include "platform/ads_card.h"
#include "platform/local_player.h"
#include "platform/system.h"
#include "platform/window.h"
#include "support/scripted_player.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The time is set by hand: it runs from just before SDL_Init until the window's first step
// returns, leaving out the teardown that follows in each iteration.
void BM_StartToFirstWindow(benchmark::State& state) {
    // No display is needed: SDL draws into memory, in software.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Set before the window exists, because SDL reads this hint when a renderer is created.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    const fs::path folder = fs::temp_directory_path() / ("grelvane-start-" + std::to_string(getpid()));
    for (auto _ : state) {
        // Each iteration starts with no saves from the one before, and the removal happens before
        // the clock starts.
        fs::remove_all(folder);
        const auto start = Clock::now();
        SDL_Init(SDL_INIT_EVENTS);
        {
            // Everything in this block is destroyed before SDL_Quit, in reverse order of
            // declaration, so the window goes while SDL is still running and the fonts go before
            // the assets they were built from.
            platform::Assets assets(testing_support::AssetRoot());
            platform::Fonts fonts(assets);
            platform::DesktopSystem system;
            platform::CurlHttp http;
            engine::SeededRandom random(1);
            engine::SilentAudio audio;
            platform::LocalPlayer player(folder);
            platform::CardAds ads;
            app::Settings settings = app::Settings::FromBuild();
            // Started before the settings are completed, since the address, socket and credentials
            // the game needs come from the running service.
            auto service =
                platform::SaveService::Start(folder, nullptr, {}, platform::SaveService::Transport::LocalSocket);
            settings.saveUrl = settings.identityUrl = service->BaseUrl();
            settings.serviceSocket = service->Socket();
            settings.clientUser = service->ClientUser();
            settings.clientPassword = service->ClientPassword();
            settings.builtInService = true;
            platform::Window window(assets, fonts, 1280, 720);
            {
                // The game has a block of its own, so it is gone before the HTTP client is
                // drained, while the client and the services it was given still exist.
                app::Application game(engine::Services{random, system, http, audio, fonts, assets, player, ads},
                                      settings);
                window.Step(game.engine(), 0);
                // Taken inside the block, before the game's destructor can add to the measured
                // time.
                state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
            }
            http.Drain(1);
        }
        SDL_Quit();
    }
    fs::remove_all(folder);
}
// Manual time makes the benchmark report the values given to SetIterationTime instead of the whole
// loop body.
BENCHMARK(BM_StartToFirstWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
