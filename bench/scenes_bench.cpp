// Building scenes: the lobby with every hero, each scene change up to its first drawn frame, and
// the memory that a long session of scene changes holds.
#include <benchmark/benchmark.h>

#include "stage.h"

namespace {

/// The lobby with all 84 heroes, from the load request until it has started, drawing nothing.
void BM_BuildLobby(benchmark::State& state) {
    auto p = bench::Reach(bench::Place::Lobby);
    for (auto _ : state) {
        p->engine().LoadScene("Lobby");
        p->engine().Frame(0);
    }
}
BENCHMARK(BM_BuildLobby)->Unit(benchmark::kMillisecond);

/// From the request to leave the lobby (or, for the lobby, a combat) until the new scene's first
/// frame is drawn, on a first visit: the pictures it shares with the old scene are loaded, the
/// others not yet.
void BM_SceneChange(benchmark::State& state) {
    const auto place = static_cast<bench::Place>(state.range(0));
    const auto from = place == bench::Place::Lobby ? bench::Place::Game : bench::Place::Lobby;
    auto p = bench::Reach(from);
    bench::Canvas canvas;
    state.SetLabel(bench::kPlaceNames[state.range(0)]);
    for (auto _ : state) {
        state.PauseTiming();
        bench::Reload(*p, from);
        canvas.Forget();
        canvas.Draw(p->engine());
        state.ResumeTiming();
        bench::Reload(*p, place);
        canvas.Draw(p->engine());
    }
}
BENCHMARK(BM_SceneChange)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(20);

/// 200 scene changes round the lobby, a map and a combat, each drawn: the peak, and whether what
/// is held grows between the first round and the last.
void BM_MemoryOverSceneChanges(benchmark::State& state) {
    for (auto _ : state) {
        auto p = bench::Reach(bench::Place::Lobby);
        bench::Canvas canvas;
        constexpr bench::Place kRound[] = {bench::Place::Map, bench::Place::Lobby, bench::Place::Game,
                                           bench::Place::Lobby};
        double afterFirstRounds = 0;
        for (int change = 0; change < 200; ++change) {
            bench::Reload(*p, kRound[change % 4]);
            for (int f = 0; f < 3; ++f) {
                p->engine().Frame(1.0 / 60);
                canvas.Draw(p->engine());
            }
            if (change == 19) afterFirstRounds = bench::ResidentMiB();
        }
        state.counters["resident_after_20_MiB"] = afterFirstRounds;
        state.counters["resident_after_200_MiB"] = bench::ResidentMiB();
        state.counters["peak_MiB"] = bench::PeakResidentMiB();
    }
}
BENCHMARK(BM_MemoryOverSceneChanges)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
