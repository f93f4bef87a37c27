/*
 * Decides which quests hear of a combat event. A kill is looked up in a fixed table, and each
 * matching row goes through the check of the quest state in the database before the tracker is
 * told. The database is only read; progress is left to the tracker.
 */
#include "combat/quest_reports.h"

#include <algorithm>
#include <array>

namespace combat {

namespace {

/// Whose kill counts for which story quests and daily kind; 0 for none.
struct KillReport {
    // Shorter lists are padded with 0, so 0 cannot serve as an enemy id.
    std::array<int, 4> enemies;
    std::array<int, 2> story;
    int dailyKind;
};
constexpr auto kKillReports = std::to_array<KillReport>({
    {{1, 2, 3}, {1}, 1},
    {{4, 5, 6, 7}, {2}, 2},
    {{8, 9}, {19, 83}, 3},
    {{12, 13}, {30}, 4},
    {{14, 15}, {29}, 5},
    {{16}, {84, 44}, 6},
    {{18, 19}, {68}, 7},
    {{20, 21}, {100}, 8},
    {{22, 23}, {69}, 9},
    {{24}, {85}, 10},
    {{28}, {108}, 0},
    {{29, 32}, {109}, 0},
});

}  // namespace

bool ReportEvent(const core::DataBase& db, QuestTracker& quests, std::span<const int> story, int dailyKind, int code) {
    // The 0 padding and numbers beyond the vector are skipped before indexing; an entry of 1 marks
    // the quest under way.
    const bool active = std::ranges::any_of(story, [&db](int q) {
        return q > 0 && q < static_cast<int>(db.questCompleted.size()) &&
               db.questCompleted[static_cast<std::size_t>(q)] == 1;
    });
    if (active) quests.ContinueQuest(db.questActiveNum, code);
    if (dailyKind != 0 && db.dqc == 1 && db.dqid == dailyKind) quests.ContinueDailyQuest(dailyKind, code);
    return active;
}

// Enemy 8, for example, matches the row {8, 9}: story quests 19 and 83, daily kind 3.
void ReportKill(const core::DataBase& db, QuestTracker& quests, int enemyId) {
    for (const KillReport& r : kKillReports)
        if (std::ranges::find(r.enemies, enemyId) != r.enemies.end())
            ReportEvent(db, quests, r.story, r.dailyKind, kPlainEvent);
}

}  // namespace combat
