#pragma once

#include "engine/object.h"
#include "engine/sequence.h"

namespace combat {

/// How a combat ends, once one side is empty. The turn loop starts exactly one of these on
/// itself; each takes over the screen under `stage` and leads out of the combat.
class CombatOutcome {
public:
    virtual ~CombatOutcome() = default;
    /// An ordinary victory: the combat's loot joins the run, and the run goes on.
    virtual engine::Sequence Victory(engine::Object* stage) = 0;
    /// The boss falls: the combat's loot joins the run, and the run ends.
    virtual engine::Sequence VictoryLS(engine::Object* stage) = 0;
    /// The party falls: the combat's loot joins the run, and the run ends.
    virtual engine::Sequence Defeat(engine::Object* stage) = 0;
};

/// Where combat events count towards the active story quest and the daily quest. The tracker
/// decides whether an event counts; callers only report the events that may.
class QuestTracker {
public:
    virtual ~QuestTracker() = default;
    /// One progress event of code `state` for story quest `num`.
    virtual void ContinueQuest(int num, int state) = 0;
    /// One progress event of code `state` for the daily quest of kind `num`.
    virtual void ContinueDailyQuest(int num, int state) = 0;
    /// Lets an item quest count: the map is in the quest's realm and the party carries its item.
    virtual void CheckQuest(int num) = 0;
    virtual void CheckDailyQuest(int num) = 0;
};

}  // namespace combat
