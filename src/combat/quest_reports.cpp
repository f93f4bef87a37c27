#include "combat/quest_reports.h"

#include <algorithm>

namespace combat {

bool ReportEvent(const core::DataBase& db, QuestTracker& quests, std::span<const int> story, int dailyKind, int code) {
    const bool active = std::ranges::any_of(story, [&db](int q) {
        return q > 0 && q < static_cast<int>(db.questCompleted.size()) &&
               db.questCompleted[static_cast<std::size_t>(q)] == 1;
    });
    if (active) quests.ContinueQuest(db.questActiveNum, code);
    if (dailyKind != 0 && db.dqc == 1 && db.dqid == dailyKind) quests.ContinueDailyQuest(dailyKind, code);
    return active;
}

}  // namespace combat
