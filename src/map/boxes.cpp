#include "map/boxes.h"

#include <algorithm>
#include <array>

#include "core/game_state.h"
#include "core/loot.h"
#include "core/wallet.h"
#include "engine/services.h"
#include "ui/icons.h"

namespace map {

namespace {

using core::Difficulty;
using core::MapSet;

constexpr int kCandyBag = 6;
constexpr int kBagCandies = 500;

int Percent(base::Random& random) { return random.Range(0, 101); }

template <std::size_t N>
int& At(std::array<int, N>& a, int i) {
    return a[static_cast<std::size_t>(i)];
}

/// A trap's damage by difficulty, both ends included.
struct TrapRow {
    Difficulty difficulty;
    int low;
    int high;
};
constexpr auto kTraps =
    std::to_array<TrapRow>({{Difficulty::Easy, 1, 5}, {Difficulty::Normal, 3, 7}, {Difficulty::Hard, 5, 10}});

/// The treasures of a difficulty: the crown and the pendant, as trash items, and their words.
struct TreasureRow {
    Difficulty difficulty;
    int crown;
    int pendant;
    core::Words description;
};
constexpr auto kTreasures = std::to_array<TreasureRow>({
    {Difficulty::Easy, 3, 2, {"Gold item", "Objeto de oro"}},
    {Difficulty::Normal, 8, 7, {"Gold item", "Objeto de Oro"}},
    {Difficulty::Hard, 13, 12, {"Gold item", "Objeto de oro"}},
});

/// The two scrolls or books of an item box, by difficulty and set of maps: the first on most
/// rolls, the second on the low ones.
struct ScrollRow {
    Difficulty difficulty;
    MapSet set;  // Realm1 stands for every realm
    int first;
    int second;
};
constexpr auto kScrolls = std::to_array<ScrollRow>({
    {Difficulty::Normal, MapSet::Realm1, 57, 58},
    {Difficulty::Normal, MapSet::Halloween, 57, 62},
    {Difficulty::Normal, MapSet::Winter, 57, 66},
    {Difficulty::Hard, MapSet::Realm1, 59, 60},
    {Difficulty::Hard, MapSet::Halloween, 63, 64},
    {Difficulty::Hard, MapSet::Winter, 67, 68},
});

std::pair<int, int> Scrolls(Difficulty d, MapSet set) {
    if (d == Difficulty::Easy) return {55, 56};  // the same on every map
    const MapSet kind = set == MapSet::Halloween || set == MapSet::Winter ? set : MapSet::Realm1;
    for (const ScrollRow& r : kScrolls)
        if (r.difficulty == d && r.set == kind) return {r.first, r.second};
    return {55, 56};
}

/// The medal tier's first currency: the Power medal of the tier.
int MedalBase(Difficulty d, base::Random& random) {
    switch (d) {
    case Difficulty::Easy: return random.Range(22, 24);
    case Difficulty::Normal: return 24;
    case Difficulty::Hard: return 25;
    }
    return 24;
}

/// The class of a medal by its roll, as the step to its currency from the tier's Power medal;
/// none for the goblin medal. The rolls between the bands give the Power medal.
std::optional<int> MedalClass(int r) {
    if (r <= 19) return std::nullopt;
    if (r >= 81) return 0;
    if (r >= 61 && r <= 79) return 5;
    if (r >= 41 && r <= 59) return 10;
    if (r >= 21 && r <= 39) return 15;
    return 0;
}

}  // namespace

void SpecialItems(core::GameState& state) {
    if (core::SetOf(state.mapSelectedNum) != MapSet::Halloween) return;
    for (const core::Item* item : state.items)
        if (item != nullptr && item->Id == kCandyBag) state.obtainedCandy += kBagCandies;
}

std::vector<int> SpringTrap(core::GameState& state, base::Random& random, Difficulty d) {
    auto& db = state.dataBase;
    db.randomAvoidTrap = Percent(random);
    std::vector<int> hurt;
    if (db.avoidTrap >= db.randomAvoidTrap) return hurt;
    const TrapRow& row = kTraps[static_cast<std::size_t>(d)];
    for (std::size_t slot = 0; slot < state.allies.size(); ++slot) {
        core::Ally* hero = state.allies[slot];
        if (hero == nullptr) continue;
        hurt.push_back(static_cast<int>(slot));
        const int damage = random.Range(row.low, row.high + 1);
        // The leader's passive takes its share off the damage.
        const int loss = db.lessDmgTrap < 1 ? damage : damage - (db.lessDmgTrap * damage) / 100;
        hero->Hp = std::max(1, hero->Hp - loss);
    }
    return hurt;
}

bool Ambushed(core::GameState& state, base::Random& random) {
    const auto& db = state.dataBase;
    return Percent(random) > 80 + db.noCombatAfterEvent - db.combatAfterEvent;
}

Find OpenItemBox(core::GameState& state, base::Random& random, MapSet set, Difficulty d) {
    auto& db = state.dataBase;
    const int r1 = Percent(random);
    const int r2 = Percent(random);
    const int r3 = Percent(random);
    const int medalBase = MedalBase(d, random);
    db.randomExtraLoot = Percent(random);

    Find find;
    find.amount = db.extraLoot >= db.randomExtraLoot ? 2 : 1;
    auto currency = [&](int id) {
        find.id = id;
        At(db.currency, id) += find.amount;
        find.picture = ui::CurrencyIcon(id);
        if (const core::Currency* c = state.FindCurrency(id)) {
            find.name = c->Name;
            find.description = c->Description;
        }
    };
    if (r1 >= 61) {
        const TreasureRow& t = kTreasures[static_cast<std::size_t>(d)];
        const bool crown = r2 <= 25;
        find.kind = Find::Kind::Treasure;
        find.id = crown ? t.crown : t.pendant;
        At(db.trashItems, find.id) += find.amount;
        find.picture = ui::TreasureIcon(find.id);
        find.name = core::TreasureName(find.id);
        find.description = t.description.ToText();
    } else if (r1 >= 21) {
        find.kind = Find::Kind::Experience;
        const auto [first, second] = Scrolls(d, set);
        const int id = r2 <= 39 ? (r3 >= 26 ? first : second) : random.Range(43, 55);
        currency(id);
        At(db.expItems, *core::ExpItemIndex(id)) += find.amount;
    } else {
        find.kind = Find::Kind::Medal;
        const auto step = MedalClass(r2);
        const int id = step ? medalBase + *step : core::kGoblinMedal;
        currency(id);
        At(db.ascendItems, id - core::kFirstAscendItem) += find.amount;
    }
    return find;
}

}  // namespace map
