/*
 * Fills the catalogue rosters at construction and rebuilds the enemy roster with its set-up flags
 * raised.
 */
#include "core/game_state.h"

namespace core {

GameState::GameState()
    : allyRoster(AlliesList()), spellRoster(SpellsList()), itemRoster(ItemsList()), currencyRoster(CurrencyList()) {}

void GameState::RebuildEnemies() {
    enemyRoster = EnemiesList();
    enemyFlag2 = true;
    enemyFlag = true;
}

}  // namespace core
