#pragma once

#include "combat/outcome.h"
#include "combat/results.h"
#include "core/quests.h"

namespace app {

/// A combat's endings, played by the results screens of the scene they belong to.
class CombatEnd : public combat::CombatOutcome {
public:
    /// The results of the combat scene now loaded.
    void Attach(combat::CombatResults& results) { results_ = &results; }
    engine::Sequence Victory(engine::Object* stage) override;
    engine::Sequence VictoryLS(engine::Object* stage) override;
    engine::Sequence Defeat(engine::Object* stage) override;

private:
    combat::CombatResults* results_ = nullptr;
};

/// The combat's quest reports, counted by the game's quest progress.
class GameQuests : public combat::QuestTracker {
public:
    explicit GameQuests(core::GameState& state) : progress(state) {}
    void ContinueQuest(int num, int state) override { progress.ContinueQuest(num, state); }
    void ContinueDailyQuest(int num, int state) override { progress.ContinueDailyQuest(num, state); }
    void CheckQuest(int num) override { progress.CheckQuest(num); }
    void CheckDailyQuest(int num) override { progress.CheckDailyQuest(num); }

    core::QuestProgress progress;
};

}  // namespace app
