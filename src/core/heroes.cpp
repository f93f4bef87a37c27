/*
 * Keeps the hero inventory, where 0 marks an empty cell, and builds sorted views of it without
 * changing the saved order.
 */
#include "core/heroes.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/wallet.h"

namespace core {

bool Owns(const DataBase& db, int heroId) {
    // Id 0 would match an empty cell, so callers need a real hero id.
    return std::find(db.allySlotId.begin(), db.allySlotId.end(), heroId) != db.allySlotId.end();
}

HeroGain AddHero(DataBase& db, int heroId) {
    // Ownership is tested before room, so a full inventory still answers Owned for a hero it
    // holds.
    if (Owns(db, heroId)) return HeroGain::Owned;
    const auto free = std::find(db.allySlotId.begin(), db.allySlotId.end(), 0);
    if (free == db.allySlotId.end()) return HeroGain::NoRoom;
    *free = heroId;
    return HeroGain::Added;
}

int PayDuplicate(DataBase& db, const Character& hero) {
    const int orb = Orb(hero.Class, hero.Tier);
    db.currency[static_cast<std::size_t>(orb)] += kDuplicateOrbs;
    return orb;
}

Inventory SortHeroes(const GameState& state, HeroSort sort) {
    const Inventory& inventory = state.dataBase.allySlotId;
    if (sort.order == HeroOrder::Inventory) return inventory;
    Inventory view{};
    std::size_t next = 0;
    // `next` is shared by all passes, so each tier continues where the last one stopped: tiers 3,
    // 5, 3 in cells 0 to 2 show as cells 1, 0, 2.
    auto place = [&](auto keep) {
        for (int id : inventory) {
            if (id == 0) continue;
            const Ally* hero = state.Hero(id);
            if (hero != nullptr && keep(*hero)) view[next++] = id;
        }
    };
    if (sort.order == HeroOrder::Class) {
        place([&](const Ally& h) { return h.Class == sort.cls; });
    } else {
        for (int tier = 5; tier >= 1; --tier) place([tier](const Ally& h) { return h.Tier == tier; });
    }
    return view;
}

}  // namespace core
