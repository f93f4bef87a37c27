// Drawing a four-against-four combat with SDL's software renderer, against the cost of one
// full-screen blended copy measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>

#include "stage.h"
#include "support/combat.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

void BM_DrawCombat(benchmark::State& state) {
    auto p = bench::Reach(bench::Place::Game);
    testing_support::WaitForFirstRound(*p);
    bench::Canvas canvas;
    canvas.Draw(p->engine());  // pictures loaded

    // The yardstick: a picture as large as the window, blended over it.
    SDL_Renderer* sdl = canvas.sdl();
    SDL_Texture* sheet = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           bench::Canvas::kWidth, bench::Canvas::kHeight);
    std::vector<std::uint32_t> pixels(bench::Canvas::kWidth * bench::Canvas::kHeight, 0x80c0a060u);
    SDL_UpdateTexture(sheet, nullptr, pixels.data(), bench::Canvas::kWidth * 4);
    SDL_SetTextureBlendMode(sheet, SDL_BLENDMODE_BLEND);

    double combat = 0;
    double copy = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        canvas.Draw(p->engine());
        combat += Seconds(start);
        start = Clock::now();
        SDL_RenderCopy(sdl, sheet, nullptr, nullptr);
        SDL_RenderPresent(sdl);
        copy += Seconds(start);
    }
    SDL_DestroyTexture(sheet);
    const auto n = static_cast<double>(state.iterations());
    state.counters["combat_ms"] = combat / n * 1e3;
    state.counters["blended_copy_ms"] = copy / n * 1e3;
    state.counters["copies"] = combat / copy;
}
BENCHMARK(BM_DrawCombat)->Unit(benchmark::kMillisecond);

}  // namespace
