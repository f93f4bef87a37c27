#pragma once

#include <functional>
#include <optional>

#include "combat/results_view.h"
#include "core/game_state.h"
#include "core/loot.h"
#include "core/quests.h"
#include "core/run.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/sequence.h"

namespace combat {

/// How a combat and a run end. Every combat, won or lost, books its loot into the run and shows
/// it over the fight; an ordinary victory leads back to the map, the boss victory and a defeat
/// to the end-of-run screen, which pays the run out, levels the standing heroes up, records the
/// cleared map and resets the run before the lobby. The turn loop starts one of the three
/// endings once a side is empty; the rest follows from the buttons.
class CombatResults : public engine::Component {
public:
    CombatResults(core::GameState& state, core::QuestProgress& quests, ResultsView view, engine::AudioSource& sound,
                  std::function<void()> showInterstitial);

    /// The three endings of a combat, each a timed sequence of two steps three seconds apart.
    engine::Sequence Victory();
    engine::Sequence VictoryLS();
    engine::Sequence Defeat();
    /// The button after the boss victory or a defeat: an interstitial, then the end-of-run screen.
    void LastScreenCaller();
    engine::Sequence LastScreen();
    /// The milestone marker of a hero's line opens the sheet of its ten milestone rewards.
    void OpenInfoLevelRewards(int slot);
    void CloseInfoLevelRewards();

    /// The combat was lost.
    [[nodiscard]] bool defeat() const { return defeat_; }
    /// What the combat booked and the run paid out, once they have.
    [[nodiscard]] const std::optional<core::RunResult>& runResult() const { return runResult_; }

private:
    enum class Ending { Victory, BossVictory, Defeat };
    engine::Sequence End(Ending ending);
    void BeginEnding(Ending ending);
    void ShowLootPanel(Ending ending);
    void OpenLastScreen();
    void FillLastScreen();
    void ShowCombatLoot(const core::CombatLoot& loot);
    void ShowLevels(const core::RunResult& r);
    void PlayCue(bool won);

    core::GameState& state_;
    core::QuestProgress& quests_;
    ResultsView view_;
    engine::AudioSource& sound_;
    std::function<void()> showInterstitial_;
    bool defeat_ = false;
    std::optional<core::CombatLoot> combatLoot_;
    std::optional<core::RunResult> runResult_;
};

/// Builds the result screens under `parent` (which covers the canvas) and their component,
/// with the buttons bound: onward to "Map", to the end-of-run screen, back to "Lobby".
CombatResults& MakeResults(engine::Object& parent, core::GameState& state, core::QuestProgress& quests,
                           std::function<void()> showInterstitial);

}  // namespace combat
