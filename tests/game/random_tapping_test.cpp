#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "support/monkey.h"
#include "support/saves.h"
#include "ui/sounds.h"

namespace {

using testing_support::Finished;
using testing_support::Middling;
using testing_support::SaveAndRelaunch;
using testing_support::ScriptedPlayer;

/// How many actions each run makes: a short run by default, a long one by hand.
int Actions() {
    const char* n = std::getenv("GRELVANE_MONKEY_ACTIONS");
    return n != nullptr ? std::atoi(n) : 400;
}

std::uint64_t Seed(std::uint64_t fallback) {
    const char* s = std::getenv("GRELVANE_MONKEY_SEED");
    return s != nullptr ? std::strtoull(s, nullptr, 10) : fallback;
}

struct Start {
    const char* name;
    void (*prepare)(core::GameState&);
    std::uint64_t seed;
};

class RandomTapping : public ::testing::TestWithParam<Start> {};
INSTANTIATE_TEST_SUITE_P(Game, RandomTapping,
                         ::testing::Values(Start{"New", nullptr, 11}, Start{"Middling", Middling, 12},
                                           Start{"Finished", Finished, 13}),
                         [](const auto& start) { return std::string(start.param.name); });

// Never a crash, a screen with no way on, a wallet count below 0, or a stat that a relaunch
// would change; the seed of a failure is in its message.
TEST_P(RandomTapping, BreaksNoRule) {
    // A new player meets the first-run tutorial, as a real one does.
    ScriptedPlayer p({.seed = Seed(GetParam().seed), .tutorial = GetParam().prepare == nullptr});
    p.WaitForScene("Lobby", 10);
    if (GetParam().prepare != nullptr) {
        GetParam().prepare(p.game().state());
        SaveAndRelaunch(p);
    }
    testing_support::Monkey monkey(p, {.seed = Seed(GetParam().seed)});
    monkey.Run(Actions());
    RecordProperty("scenes", monkey.scenesSeen());
}

/// The sound effects played since `before`, by clip.
std::string EffectsSince(const std::map<std::string, int>& before, const engine::SilentAudio& audio) {
    std::string played;
    for (const auto& [clip, plays] : audio.playsOf) {
        const auto it = before.find(clip);
        // The lobby's second music source loops an effect's recording; it follows the music switch.
        if (clip == ui::Music("portal")) continue;
        if (clip.starts_with("sfx/") && plays > (it == before.end() ? 0 : it->second)) played += clip + " ";
    }
    return played;
}

// With sound effects off, no screen of the lobby, the map or a combat plays one; music is not
// an effect. A tap on the switch itself turns them back on, so it is turned off again.
TEST(RandomTapping, WithSoundEffectsOffNothingPlaysOne) {
    ScriptedPlayer p({.seed = Seed(21)});
    p.WaitForScene("Lobby", 10);
    Middling(p.game().state());
    p.game().state().dataBase.muteSFX = true;
    SaveAndRelaunch(p);
    ASSERT_TRUE(p.game().state().dataBase.muteSFX);
    testing_support::Monkey monkey(p, {.seed = Seed(21)});
    for (int k = 0; k < Actions(); ++k) {
        const std::map<std::string, int> before = p.audio().playsOf;
        monkey.Run(1);
        core::DataBase& db = p.game().state().dataBase;
        if (!db.muteSFX) {
            db.muteSFX = true;
            continue;
        }
        ASSERT_EQ(EffectsSince(before, p.audio()), "")
            << "action " << k << ", scene " << p.SceneName() << ", seed " << Seed(21);
    }
    RecordProperty("scenes", monkey.scenesSeen());
}

}  // namespace
