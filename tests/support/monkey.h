#pragma once

#include <cstdint>
#include <string>

#include "engine/services.h"
#include "support/scripted_player.h"

namespace testing_support {

/// Taps at random what a player could tap, on frames of uneven length, with a network that comes
/// and goes, and checks after each action what must always hold.
class Monkey {
public:
    struct Options {
        std::uint64_t seed = 1;
        /// The longest frame, in seconds.
        double maxFrame = 0.25;
        /// The network drops and returns now and then.
        bool flakyNetwork = true;
    };
    Monkey(ScriptedPlayer& player, Options options);

    /// Makes `actions` taps, drags and taps at random points. Throws ScriptError, naming the seed
    /// and the action, when a rule is broken.
    void Run(int actions);
    [[nodiscard]] int scenesSeen() const { return scenes_; }

private:
    void Act();
    void Check();
    [[noreturn]] void Fail(const std::string& what) const;

    ScriptedPlayer& player_;
    Options options_;
    engine::SeededRandom random_;
    int action_ = 0;
    int stuck_ = 0;
    int scenes_ = 0;
    std::string scene_;
    std::string last_;
};

/// The first stat of a hero or value of a spell that differs from what a fresh launch from the
/// record that would be uploaded now gives; empty when none does.
std::string RelaunchDifference(const core::GameState& live);

}  // namespace testing_support
