/*
 * Opens and closes a map run on the shared game state. `StartRun` clears the run's tallies and
 * records each slot's hero and Hp; `FinishRun` works out the result and then calls `ResetRun`,
 * which restores the party from that record.
 */
#include "core/run.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/maps.h"
#include "core/passives.h"

namespace core {

bool StartRun(GameState& state) {
    DataBase& db = state.dataBase;
    db.trashItems.fill(0);
    db.expItems.fill(0);
    db.ascendItems.fill(0);
    db.alliesDeadOnce.fill(false);
    db.experience = 0;
    for (int DataBase::*m :
         {&DataBase::healingIncrease, &DataBase::avoidTrap, &DataBase::lessDmgTrap, &DataBase::extraGold,
          &DataBase::healAfterLoot, &DataBase::extraLoot, &DataBase::combatAfterEvent, &DataBase::noCombatAfterEvent})
        db.*m = 0;
    for (std::size_t slot = 0; slot < state.allies.size(); ++slot) {
        const Ally* hero = state.allies[slot];
        // -1 marks a slot that began empty, so `ResetRun` can tell it from a fallen hero.
        db.maxHP[slot] = hero != nullptr ? hero->Hp : -1;
        db.alliesAlive[slot] = hero != nullptr ? hero->Id : -1;
    }
    return AllyPassives(state);
}

void ResetRun(GameState& state) {
    DataBase& db = state.dataBase;
    db.experience = 0;
    state.bossBattle = false;
    for (Item*& item : state.items) {
        // The slot only points to the item, so its stack must be emptied before the pointer is
        // dropped.
        if (item != nullptr) item->Uses = 0;
        item = nullptr;
    }
    for (std::size_t slot = 0; slot < state.allies.size(); ++slot) {
        Ally*& hero = state.allies[slot];
        // A null slot with a recorded id is a fallen hero, who is fetched back.
        if (hero == nullptr && db.alliesAlive[slot] != -1) hero = state.Hero(db.alliesAlive[slot]);
        if (hero == nullptr) continue;
        // Needs a fresh `StartRun` each time: a second pass would copy the -1 set below into Hp.
        hero->Hp = db.maxHP[slot];
        db.maxHP[slot] = -1;
    }
    RemoveAllyPassives(state);
    state.obtainedGold = state.obtainedCandy = state.obtainedSpecialEvents = 0;
    db.trashItems.fill(-1);
    db.expItems.fill(-1);
    db.ascendItems.fill(-1);
    state.eventDone = false;
}

RunResult FinishRun(GameState& state, base::Random& random, bool defeat) {
    DataBase& db = state.dataBase;
    RunResult result;
    // Read before `ResetRun` refills the slots, or a lost run would look won.
    result.won = std::ranges::any_of(state.allies, [](const Ally* a) { return a != nullptr; });

    result.loot = ObtainedItems(db);
    if (!defeat)
        if (auto extra = ExtraItem(state, random)) result.loot.push_back(*extra);

    result.experience = db.experience;
    // Fallen heroes have null slots here and gain no experience.
    for (std::size_t slot = 0; slot < state.allies.size(); ++slot)
        if (Ally* hero = state.allies[slot]) result.levels[slot] = GainExperience(*hero, db.experience, db.currency);

    result.candy = SetOf(state.mapSelectedNum) == MapSet::Halloween;
    result.purse = ObtainedGoldfromTrash(state);
    if (result.won) LevelCompleted(db);

    // Comes after the loot, experience and purse are worked out, because it clears their sources.
    ResetRun(state);
    for (Ally* hero : state.allies) {
        if (hero == nullptr) continue;
        hero->BuffArmor = hero->DebuffArmor = hero->BuffDmg = hero->DebuffDmg = 0;
    }
    for (auto& e : state.enemies) e = nullptr;
    state.checkBoolEvents = false;
    state.checkBoolEventsQuest = -1;

    // Milestones reached in the run give their steps now, as a fresh launch would.
    for (std::size_t slot = 0; slot < state.allies.size(); ++slot)
        if (const auto& up = result.levels[slot]; up && state.allies[slot] != nullptr)
            AddMilestoneSteps(*state.allies[slot], up->before, up->after);
    return result;
}

}  // namespace core
