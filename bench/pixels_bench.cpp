// Turning and tinting pictures in software, a pixel at a time, as the lobby's portal and the
// altar's glow are each frame.
#include <benchmark/benchmark.h>

#include "platform/assets.h"
#include "platform/pixels.h"
#include "support/scripted_player.h"

namespace {

/// A picture of the game's as ARGB pixels, read at `w` by `h`.
std::vector<std::uint32_t> Pixels(const std::string& sprite, int w, int h) {
    const platform::Assets assets(testing_support::AssetRoot());
    float scale = 1;
    platform::PictureFile file(assets.Picture(sprite, false, &scale));
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (!file.open() || !file.Read(w, h, reinterpret_cast<std::uint8_t*>(pixels.data()), w * 4)) return {};
    if (file.alpha())
        for (std::uint32_t& px : pixels) px = (px & 0xff00ff00u) | (px & 0xffu) << 16 | ((px >> 16) & 0xffu);
    return pixels;
}

void BM_SpinPixels(benchmark::State& state) {
    // The portal at 1280 by 720, half faded, a new angle each frame.
    constexpr int kSource = 125;
    constexpr int kDrawn = 128;
    constexpr int kSize = 130;  // what a disc of 128 needs at any angle
    const std::vector<std::uint32_t> portal = Pixels("place/lobby/portal", kSource, kSource);
    if (portal.empty()) state.SkipWithError("no portal picture");
    std::vector<std::uint32_t> square;
    double angle = 0;
    for (auto _ : state) {
        platform::SpinPixels(portal.data(), kSource, kSource, kDrawn, kDrawn, kSize, angle, 0, {255, 255, 255, 217},
                             square);
        benchmark::DoNotOptimize(square.data());
        angle += 0.6;
    }
    state.counters["ns_per_pixel"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSize * kSize,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SpinPixels)->Unit(benchmark::kMicrosecond);

void BM_TintPixels(benchmark::State& state) {
    // The altar's glow as it fades in and out.
    constexpr int kW = 146;
    constexpr int kH = 134;
    const std::vector<std::uint32_t> glow = Pixels("place/part/glow", kW, kH);
    if (glow.empty()) state.SkipWithError("no glow picture");
    std::vector<std::uint32_t> pixels;
    for (auto _ : state) {
        pixels = glow;
        platform::TintPixels(pixels.data(), pixels.size(), {143, 214, 239, 160});
        benchmark::DoNotOptimize(pixels.data());
    }
    state.counters["ns_per_pixel"] = benchmark::Counter(static_cast<double>(state.iterations()) * kW * kH,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TintPixels)->Unit(benchmark::kMicrosecond);

}  // namespace
