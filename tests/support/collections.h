#pragma once

#include "core/game_state.h"
#include "core/wallet.h"

namespace testing_support {

/// A player who has come a long way: every hero, at levels and spell levels spread over their
/// range, the five-star ones ascended, a party of four with a leader and a wallet of everything.
/// For a state not yet shown in the lobby, so that its first lobby replays the stats.
inline void GiveFullCollection(core::GameState& state) {
    core::DataBase& db = state.dataBase;
    for (int k = 0; k < 84; ++k) {
        const int id = k + 1;
        db.allySlotId[static_cast<std::size_t>(k)] = id;
        core::Ally& hero = *state.Hero(id);
        hero.Level = 1 + (id * 7) % 50;
        hero.Experience = hero.Level == 50 ? 0 : (id * 97) % (hero.Tier * 1000);
        hero.AscensionLvl = hero.Tier == 5 ? 1 : 0;
        for (int s = 0; s < 3; ++s) hero.LevelSpell[static_cast<std::size_t>(s)] = 1 + (id + s) % 5;
    }
    db.alliesEquiped = {33, 64, 13, 3};
    db.allyLeader = 1;
    for (std::size_t c = 0; c < db.currency.size(); ++c) db.currency[c] = static_cast<int>(3 + (c * 37) % 120);
    db.currency[core::kGold] = 48250;
    db.currency[core::kSummonStones] = 235;
    db.currency[core::kCandy] = 1375;
}

}  // namespace testing_support
