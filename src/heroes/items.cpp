/*
 * Looks up the items usable in combat in a fixed table and reports their cures and uses to the
 * quest tracker. The table row and the quest progress in the database decide together whether
 * there is anything to report.
 */
#include "heroes/items.h"

#include <algorithm>
#include <array>

#include "combat/quest_reports.h"

namespace heroes {

namespace {

using core::DotState;

constexpr auto kItems = std::to_array<CombatItem>({
    {1, "ManojoSetus", 0, DotState::None, 0, 0, false},
    {2, "MiniPocionSetus", 1, DotState::None, 0, 0, false},
    {3, "PocionSetus", 2, DotState::None, 31, 0, true},
    {12, "Vendaje", 0, DotState::Bleed, 78, 17, false},
    {13, "Antidoto", 0, DotState::Poison, 77, 16, false},
    {14, "Antiquemaduras", 0, DotState::Fire, 117, 0, false},
});

}  // namespace

// The pointer leads into the static table, so it stays valid and is not to be freed. An id without
// a row, such as 4, gives null.
const CombatItem* FindCombatItem(int id) {
    const auto it = std::ranges::find(kItems, id, &CombatItem::id);
    return it != kItems.end() ? &*it : nullptr;
}

void ReportCure(const core::DataBase& db, combat::QuestTracker& quests, const CombatItem& use) {
    // The daily kind is looked at only when the story quest is not at 1. A kind of 0 means none,
    // so it must not match a dqid of 0.
    if (db.questCompleted[static_cast<std::size_t>(use.storyQuest)] == 1) {
        quests.CheckQuest(db.questActiveNum);
        quests.ContinueQuest(db.questActiveNum, combat::kPlainEvent);
    } else if (use.dailyKind != 0 && db.dqid == use.dailyKind && db.dqc == 1) {
        quests.CheckDailyQuest(db.dqid);
        quests.ContinueDailyQuest(db.dqid, combat::kPlainEvent);
    }
}

void ReportUse(const core::DataBase& db, combat::QuestTracker& quests, const CombatItem& use) {
    if (!use.reportsEveryUse || db.questCompleted[static_cast<std::size_t>(use.storyQuest)] != 1) return;
    quests.CheckQuest(db.questActiveNum);
    quests.ContinueQuest(db.questActiveNum, combat::kPlainEvent);
}

}  // namespace heroes
