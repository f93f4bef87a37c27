#pragma once

#include <span>

#include "combat/outcome.h"
#include "core/database.h"

namespace combat {

/// Reports one event of a combat, in two steps: to the active story quest when one of `story`
/// (0 for none) is under way, then to the daily quest when it is of `dailyKind` (0 for none) and under way.
/// Returns whether the story quest was told.
bool ReportEvent(const core::DataBase& db, QuestTracker& quests, std::span<const int> story, int dailyKind, int code);

/// An enemy's death, told to the quests that count kills of its kind.
void ReportKill(const core::DataBase& db, QuestTracker& quests, int enemyId);

/// Quest event codes.
inline constexpr int kPlainEvent = -1;

}  // namespace combat
