#pragma once

#include <string>

#include "combat/outcome.h"
#include "engine/engine.h"

namespace app {

/// How a combat ends until the results arrive: the screen dims, the outcome is named, and after
/// three seconds a button leads back to `next`. No loot, experience or quest is settled yet.
class CombatEnd : public combat::CombatOutcome {
public:
    CombatEnd(engine::Engine& engine, std::string next) : engine_(engine), next_(std::move(next)) {}
    engine::Sequence Victory(engine::Object* stage) override;
    engine::Sequence VictoryLS(engine::Object* stage) override;
    engine::Sequence Defeat(engine::Object* stage) override;

private:
    engine::Sequence Show(engine::Object* stage, engine::Text title);

    engine::Engine& engine_;
    std::string next_;
};

/// The quest tracker until quest progress is counted: it hears every report and counts none.
class UncountedQuests : public combat::QuestTracker {
public:
    void ContinueQuest(int, int) override {}
    void ContinueDailyQuest(int, int) override {}
    void CheckQuest(int) override {}
    void CheckDailyQuest(int) override {}
};

}  // namespace app
