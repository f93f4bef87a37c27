#pragma once

#include <string_view>

#include "combat/outcome.h"
#include "core/database.h"
#include "core/records.h"

namespace heroes {

/// An item a hero may use in combat on itself: it heals, and three of them also cure one state,
/// which may count for a story quest and a daily quest.
struct CombatItem {
    int id;
    std::string_view name;
    /// The item sound, 0 to 2.
    int sound;
    core::DotState cures = core::DotState::None;
    /// The story quest told of every use (the potion), or of a cure; the daily kind told of a cure.
    int storyQuest = 0;
    int dailyKind = 0;
    bool reportsEveryUse = false;
};

/// The item of that catalogue id usable in combat, or none: items 4 to 11 cannot be used there.
const CombatItem* FindCombatItem(int id);

/// The item has cured its state: its story quest is told, or else its daily kind.
void ReportCure(const core::DataBase& db, combat::QuestTracker& quests, const CombatItem& use);
/// The item has been used up once: the potion tells its story quest.
void ReportUse(const core::DataBase& db, combat::QuestTracker& quests, const CombatItem& use);

}  // namespace heroes
