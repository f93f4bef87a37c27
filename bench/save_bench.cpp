// The save record of a player with every hero: made from the game and read back into it, and
// stored by the built-in service and fetched from it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/save_record.h"
#include "platform/save_store.h"

namespace {

// Built on the first call and shared by reference afterwards, so building it is a one-off cost and
// every caller must leave it as it was.
core::GameState& Finished() {
    static core::GameState state = [] {
        core::GameState s;
        // Slot i holds hero number i + 1, so the slots run from 1 to 84 and none is left at 0.
        for (int i = 0; i < 84; ++i) s.dataBase.allySlotId[static_cast<std::size_t>(i)] = i + 1;
        for (std::size_t map = 1; map < s.dataBase.levelCompleted.size(); ++map) s.dataBase.levelCompleted[map] = 7;
        for (int& c : s.dataBase.currency) c = 987'654;
        for (auto& hero : s.allyRoster) {
            hero->Level = core::kMaxLevel;
            hero->Experience = 123'456;
        }
        return s;
    }();
    return state;
}

// Makes the text by the same two steps that BM_WriteRecord times, so the reading and storing
// benchmarks work on the record the writing one produces.
std::string Text() {
    core::PlayerData record;
    core::MapDataBaseToAPI(Finished(), record);
    return record.ToJson();
}

void BM_WriteRecord(benchmark::State& state) {
    for (auto _ : state) {
        core::PlayerData record;
        core::MapDataBaseToAPI(Finished(), record);
        benchmark::DoNotOptimize(record.ToJson());
    }
    // A separate call after the loop, so measuring the length adds nothing to the timed work.
    state.SetLabel(std::to_string(Text().size()) + " bytes");
}
BENCHMARK(BM_WriteRecord)->Unit(benchmark::kMicrosecond);

void BM_ReadRecord(benchmark::State& state) {
    const std::string text = Text();
    // Kept across iterations: after the first, the record is read over a state that is already
    // filled.
    core::GameState into;
    for (auto _ : state) {
        core::PlayerData record;
        if (!record.Load(text)) state.SkipWithError("the record does not load");
        core::FillDatabase(record, into);
    }
}
BENCHMARK(BM_ReadRecord)->Unit(benchmark::kMicrosecond);

/// The store on disk: each write is on disk before it returns.
void BM_StoreRecord(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("grelvane-bench-" + std::to_string(getpid()));
    {
        // The store lives in an inner block, so it is destroyed before its folder is removed
        // below.
        auto store = platform::SaveStore::Open(folder, nullptr);
        const std::string text = Text();
        const bool writing = state.range(0) == 0;
        // One put before timing gives the read case something to fetch, and lets the write case
        // time puts under a key already in use.
        store->Put("L1", text, 20'000);
        for (auto _ : state) {
            if (writing)
                store->Put("L1", text, 20'000);
            else
                benchmark::DoNotOptimize(store->Get("L1", 20'000));
        }
        state.SetLabel(writing ? "write" : "read");
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_StoreRecord)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
