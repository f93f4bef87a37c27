#pragma once

#include <string>
#include <vector>

#include "combat/battle.h"
#include "combat/outcome.h"
#include "combat/turn_behaviour.h"
#include "heroes/game_scene.h"
#include "support/combat.h"
#include "support/scripted_random.h"

namespace testing_support {

/// A quest tracker that writes down what it is told.
class RecordingQuests : public combat::QuestTracker {
public:
    void ContinueQuest(int num, int state) override { Note("story", num, state); }
    void ContinueDailyQuest(int num, int state) override { Note("daily", num, state); }
    void CheckQuest(int num) override { calls.push_back("check story " + std::to_string(num)); }
    void CheckDailyQuest(int num) override { calls.push_back("check daily " + std::to_string(num)); }
    std::vector<std::string> calls;

private:
    void Note(const char* what, int num, int state) {
        calls.push_back(std::string(what) + " " + std::to_string(num) + " " + std::to_string(state));
    }
};

/// An ending that writes down which one began.
class RecordingOutcome : public combat::CombatOutcome {
public:
    engine::Sequence Victory(engine::Object*) override { return Note("victory"); }
    engine::Sequence VictoryLS(engine::Object*) override { return Note("boss victory"); }
    engine::Sequence Defeat(engine::Object*) override { return Note("defeat"); }
    std::vector<std::string> ends;

private:
    engine::Sequence Note(const char* what) {
        ends.emplace_back(what);
        co_return;
    }
};

/// A combat whose every random number the test scripts, with its quest reports and ending
/// written down.
struct CombatFixture {
    explicit CombatFixture(const Lineup& lineup, base::Language language = base::Language::English)
        : player({.language = language, .random = &random}) {
        player.engine().RegisterScene(
            "Game", [this](engine::Scene& s) { heroes::BuildGameScene(s, player.game().state(), outcome, quests); });
        StartCombat(player, lineup);
        random.asked.clear();  // what the start-up scene drew
    }

    [[nodiscard]] combat::Battle& battle() { return BattleOf(player); }
    [[nodiscard]] core::GameState& state() { return player.game().state(); }
    [[nodiscard]] core::Ally& hero(int slot) { return *state().allies[static_cast<std::size_t>(slot)]; }
    [[nodiscard]] core::Enemy& enemy(int side) { return *state().enemies[static_cast<std::size_t>(side)]; }
    [[nodiscard]] const combat::TurnBehaviour::Counts& counts() { return battle().turn->counts(); }
    /// The floating text over a fighter, empty while none is shown.
    [[nodiscard]] std::string TextOver(int slot) {
        const std::string path = "Fighter" + std::to_string(slot) + "/Text";
        return player.Shown(path) ? player.Read(path) : "";
    }
    [[nodiscard]] bool Lit(int slot) { return player.Shown("Fighter" + std::to_string(slot) + "/TargetMarker"); }
    [[nodiscard]] float Bar(int slot) { return battle().view.Fighter(slot).barFill->FillAmount(); }
    /// Waits for the turn to pass `n` more times.
    void WaitForHandOvers(int n, double timeout = 10) {
        const int until = counts().handOvers + n;
        player.WaitFor([&] { return counts().handOvers >= until; }, timeout, "a hand-over");
    }

    ScriptedRandom random;
    RecordingQuests quests;
    RecordingOutcome outcome;
    ScriptedPlayer player;
};

}  // namespace testing_support
