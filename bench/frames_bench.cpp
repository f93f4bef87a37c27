// One frame's logic in each scene, and what a still or minimised window costs the processor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "stage.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60;

/// Runs `frame` once an iteration and reports the slowest, and the share of a core that 60 such
/// frames a second take.
template <typename F>
void Frames(benchmark::State& state, F&& frame) {
    double slowest = 0;
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        frame();
        const double spent = std::chrono::duration<double>(Clock::now() - start).count();
        slowest = std::max(slowest, spent);
        total += spent;
    }
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["slowest_us"] = slowest * 1e6;
    state.counters["core_percent_at_60fps"] = mean * 60 * 100;
}

/// Presses, steps, sequences and late calls of one frame, without drawing: what a minimised window does.
void BM_FrameLogic(benchmark::State& state) {
    const auto place = static_cast<bench::Place>(state.range(0));
    auto p = bench::Reach(place);
    p->Wait(2);  // past the scene's opening motions
    state.SetLabel(p->SceneName());
    Frames(state, [&] { p->engine().Frame(kFrame); });
    if (p->SceneName() != bench::kPlaceNames[state.range(0)]) state.SkipWithError("the scene changed while measured");
}
BENCHMARK(BM_FrameLogic)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

/// The window as it runs on its own: the frame's logic, its draw list compared with what is
/// shown, and what changed drawn with SDL's software renderer. The scenery moves however long the
/// screen is left alone; on a still screen, as the start-up screen held offline, nothing does.
void Window(benchmark::State& state) {
    const auto place = static_cast<bench::Place>(state.range(0));
    auto p = bench::Reach(place);
    p->Wait(5);
    state.SetLabel(p->SceneName());
    bench::Canvas canvas;
    canvas.Draw(p->engine());
    int drawn = 0;
    Frames(state, [&] {
        p->engine().Frame(kFrame);
        drawn += canvas.DrawChanges(p->engine()) ? 1 : 0;
    });
    state.counters["frames_drawn"] = drawn;
}
void BM_MovingScenery(benchmark::State& state) { Window(state); }
void BM_StillWindow(benchmark::State& state) {
    Window(state);
    if (state.counters["frames_drawn"] > 0) state.SkipWithError("the screen was not still");
}
BENCHMARK(BM_MovingScenery)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StillWindow)->Arg(0)->Unit(benchmark::kMicrosecond);

/// A minimised window: the scenery rests and nothing is drawn, at 10 frames a second.
void BM_HiddenWindow(benchmark::State& state) {
    auto p = bench::Reach(static_cast<bench::Place>(state.range(0)));
    p->Wait(2);
    state.SetLabel(p->SceneName());
    p->engine().Rest(true);
    Frames(state, [&] { p->engine().Frame(0.1); });
    state.counters["core_percent_at_10fps"] = state.counters["core_percent_at_60fps"] / 6;
    state.counters.erase("core_percent_at_60fps");
}
BENCHMARK(BM_HiddenWindow)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
