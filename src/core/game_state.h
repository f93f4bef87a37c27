#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/catalogue.h"
#include "core/combat_state.h"
#include "core/database.h"
#include "core/map_run.h"

namespace core {

/// All that outlives a scene, owned by the application and handed to the components that
/// need it. A relaunch is a new GameState.
struct GameState {
    GameState();

    DataBase dataBase;

    // The catalogues, built once per launch before the save is applied.
    Roster<Ally> allyRoster;
    Roster<Spell> spellRoster;
    Roster<Item> itemRoster;
    Roster<Currency> currencyRoster;
    /// Party slots 0 to 3: the catalogue's own heroes, or none.
    std::array<Ally*, 4> allies{};
    /// The stacks carried into the next run: the catalogue's own items, or none.
    std::array<Item*, 3> items{};

    // The enemies of the next or current combat.
    Roster<Enemy> enemyRoster;
    /// Enemy slots 0 to 3 (fighter slots 4 to 7); a slot keeps its enemy alive past a rebuild.
    std::array<std::shared_ptr<Enemy>, 4> enemies{};
    bool enemyFlag = false;   // the enemy side's set-up is still to run
    bool enemyFlag2 = false;  // the hit-point bars are still to be built

    // The run under way, as the level select, the map and the combats share it.
    /// The map of the run, 1 to 86, as chosen in the lobby.
    int mapSelectedNum = 0;
    /// The combat under way is the map's boss combat.
    bool bossBattle = false;
    /// The fight of the Halloween summoning event was chosen in this run.
    bool eventDone = false;
    /// The board: where the party stands and what its boxes still hold.
    MapRun mapRun;
    // The run purse, paid out when the run ends. The frozen gifts went into the wallet when found.
    int obtainedGold = 0;
    int obtainedCandy = 0;
    int obtainedSpecialEvents = 0;
    /// The active map-event quest's event has been counted; it outlives a run given up.
    bool checkBoolEvents = false;
    /// The quest whose event raised `checkBoolEvents`, so that another quest accepted does not
    /// take it over.
    int checkBoolEventsQuest = -1;

    // The player as the platform's game services know them, after sign-in.
    std::string localPlayerId;
    std::string localPlayerName;
    /// Expedition results won this launch, by offer slot: the record as it read when won. The
    /// record itself waits unchanged for its reward; a win is not rolled again while the game runs.
    std::array<std::string, 5> expeditionWins{};
    /// A rating was given: open the store page after the next successful upload.
    bool buttonRate = false;
    /// The next "Map" scene starts a new run.
    bool sceneLobby = false;

    /// The turn loop's, the action rules' and the hero turn's statics.
    CombatState combat;

    /// Builds a fresh enemy catalogue and raises both set-up flags.
    void RebuildEnemies();

    [[nodiscard]] Ally* Hero(int id) const { return allyRoster.Find(id); }
    [[nodiscard]] Spell* FindSpell(int id) const { return spellRoster.Find(id); }
    [[nodiscard]] Item* FindItem(int id) const { return itemRoster.Find(id); }
    [[nodiscard]] Currency* FindCurrency(int id) const { return currencyRoster.Find(id); }
};

}  // namespace core
