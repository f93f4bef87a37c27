/*
 * Fills a game state with ready-made progress and carries it over a restart. Middling and Finished
 * only change the state in memory; SaveAndRelaunch, called in the lobby, has the game write it and
 * then load it again.
 */
#include "support/saves.h"

#include "core/heroes.h"
#include "core/maps.h"
#include "core/wallet.h"

namespace testing_support {

void Middling(core::GameState& s) {
    core::DataBase& db = s.dataBase;
    for (int id = 1; id <= 20; ++id) {
        core::AddHero(db, id);
        // Levels run from 2 for hero 1 to 21 for hero 20.
        s.Hero(id)->Level = 1 + id;
    }
    for (int k = 0; k < 4; ++k) db.alliesEquiped[static_cast<std::size_t>(k)] = k + 1;
    for (int map = 1; map <= 20; ++map) db.levelCompleted[static_cast<std::size_t>(map)] = 1;
    db.currency[core::kGold] = 5000;
    db.currency[core::kSummonStones] = 120;
    for (std::size_t id = 2; id < db.currency.size(); ++id) db.currency[id] = 6;
}

void Finished(core::GameState& s) {
    core::DataBase& db = s.dataBase;
    for (int id = 1; id <= 84; ++id) {
        core::AddHero(db, id);
        s.Hero(id)->Level = 50;
    }
    // Equips heroes 80 to 83, all among those added above.
    for (int k = 0; k < 4; ++k) db.alliesEquiped[static_cast<std::size_t>(k)] = 80 + k;
    for (int map = 1; map <= core::kMapCount; ++map) db.levelCompleted[static_cast<std::size_t>(map)] = 7;
    for (int& count : db.currency) count = 900'000;
}

void SaveAndRelaunch(ScriptedPlayer& p) {
    const core::DataBase& db = p.game().state().dataBase;
    p.Tap("Door");  // opening the level selection saves
    // The save must be confirmed before the restart ends the game. The reference db belongs to
    // that game, so it must not be read after Relaunch.
    p.WaitFor([&] { return db.lastAPICallIsOk && db.waitUntilAPICallIsMade; }, 10, "the save");
    p.Relaunch();
    p.WaitForScene("Lobby", 10);
}

}  // namespace testing_support
