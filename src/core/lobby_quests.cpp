/*
 * Compares what the player has now with quest goals: MeetGoals walks the rows and asks Measured
 * for each active quest's figure.
 */
#include "core/lobby_quests.h"

#include "core/game_state.h"
#include "core/quests.h"

namespace core {

int Measured(const GameState& state, const PassiveQuest& row, const Ally* trained) {
    const DataBase& db = state.dataBase;
    int n = 0;
    switch (row.measure) {
    case Measure::LevelSum:
    case Measure::HeroesAtLevel:
        // After a training the other heroes are ignored: for param 10, a trained hero at level 9
        // gives 0 even if another is at 12. Without a trained hero the row counts the whole
        // inventory.
        if (row.byTrainedHero && trained != nullptr) return trained->Level >= row.param ? 1 : 0;
        for (int id : db.allySlotId) {
            const Ally* hero = id == 0 ? nullptr : state.Hero(id);
            if (hero == nullptr) continue;
            n += row.measure == Measure::LevelSum ? hero->Level : (hero->Level >= row.param ? 1 : 0);
        }
        return n;
    case Measure::Wallet: return db.currency[static_cast<std::size_t>(row.param)];
    case Measure::Counter: return db.questInt[static_cast<std::size_t>(row.quest)];
    }
    return 0;
}

bool MeetGoals(GameState& state, std::span<const PassiveQuest> rows, const Ally* trained) {
    bool met = false;
    for (const PassiveQuest& row : rows) {
        int& quest = state.dataBase.questCompleted[static_cast<std::size_t>(row.quest)];
        // Only active quests move on, so a repeated call does not report the same quest again.
        if (quest != static_cast<int>(QuestState::Active) || Measured(state, row, trained) < row.goal) continue;
        quest = static_cast<int>(QuestState::GoalMet);
        met = true;
    }
    return met;
}

}  // namespace core
