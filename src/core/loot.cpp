/*
 * Rolls and books what a run earns, then pays it out. Each combat goes through NormalCombat, which
 * fills the purse, the run's counters and, for experience items, the wallet. A won run adds
 * ExtraItem, which reads the map's completion code and so must come before LevelCompleted updates
 * it. At the end ObtainedItems lists the counters and ObtainedGoldfromTrash turns trash and purse
 * into wallet money. The map selected decides between gold and candies, while completion is looked
 * up by the database's map id.
 */
#include "core/loot.h"

#include <algorithm>
#include <array>

#include "base/random.h"
#include "core/game_state.h"
#include "core/maps.h"
#include "core/wallet.h"

namespace core {

namespace {

/// The counters of the experience items: a run of currency ids each, in counter order.
struct ExpItemRun {
    int firstIndex;
    int firstCurrency;
    int count;
};
// ExpItemIndex and ExpItemCurrency read these runs in opposite directions, so neither the counter
// ranges nor the currency ranges may overlap. Currency 45 lies in the second run and gets counter
// 6 + 45 - 43 = 8; counter 19 leads back to currency 62 + 19 - 18 = 63.
constexpr auto kExpItems = std::to_array<ExpItemRun>({{0, 55, 6}, {6, 43, 12}, {18, 62, 3}, {21, 66, 3}});

/// A combat's loot by difficulty.
struct CombatRow {
    Difficulty difficulty;
    int most, mostBoss;  // gold from 1, candies from 0, up to this
    int experience, bossExperience;
    int trash, rareTrash;  // rare one time in four
    int scroll, book;      // the rolls' two experience items
    int halloweenScroll, halloweenBook;
};
// NormalCombat indexes this table by the difficulty's numeric value, so the rows must stay in enum
// order.
constexpr auto kCombatLoot = std::to_array<CombatRow>({
    {Difficulty::Easy, 25, 50, 100, 200, 0, 1, 55, 56, 55, 56},
    {Difficulty::Normal, 50, 75, 150, 300, 5, 6, 57, 58, 57, 62},
    {Difficulty::Hard, 75, 100, 200, 400, 10, 11, 59, 60, 63, 64},
});

// Each treasure row is a metal, its five pieces in order; the crowns and pendants are named as
// the item boxes that give them name them.
constexpr std::array<std::array<Words, 5>, 3> kTreasureNames = {{
    {{{"Silver Treasure Ring", "Anillo Plateado"},
      {"Silver Treasure Chalice", "Cáliz Plateado"},
      {"Silver Treasure Pendant", "Colgante Plateado"},
      {"Silver Treasure Crown", "Corona Plateada"},
      {"Silver Treasure Gems", "Gemas Plateadas"}}},
    {{{"Gold Treasure Ring", "Anillo de Oro"},
      {"Gold Treasure Chalice", "Cáliz de Oro"},
      {"Gold Treasure Pendant", "Pendiente de Oro"},
      {"Gold Treasure Crown", "Corona de Oro"},
      {"Gold Treasure Gems", "Gemas de Oro"}}},
    {{{"Diamond Treasure Ring", "Anillo Diamante"},
      {"Diamond Treasure Chalice", "Cáliz Diamante"},
      {"Diamond Treasure Pendant", "Colgante Diamante"},
      {"Diamond Treasure Crown", "Corona Diamante"},
      {"Diamond Treasure Gems", "Gemas Diamante"}}},
}};

/// Trash item k sells for 50 × (k + 1); gold and candy rewards show the trash of their worth.
constexpr int TrashWorth(int k) { return 50 * (k + 1); }

// Gives a reference to the counter so that callers can raise it in place. The index is not checked
// and must lie within the array.
template <std::size_t N>
int& Slot(std::array<int, N>& a, int i) {
    return a[static_cast<std::size_t>(i)];
}

/// Pays the repeat-clear rewards: one into the wallet or the purse, and its picture.
class Prizes {
public:
    Prizes(GameState& state, base::Random& random, bool candy) : state_(state), random_(random), candy_(candy) {}

    // Gives 0 to 100, since the upper bound is excluded; that is 101 outcomes, so a test for 50 or
    // less passes 51 times in 101.
    int Roll() { return random_.Range(0, 101); }
    int Pick(int choices) { return random_.Range(0, choices); }

    /// Gold, or candies on the Halloween maps, shown by the trash item `picture`.
    Loot Coins(int amount, int picture) {
        (candy_ ? state_.obtainedCandy : state_.obtainedGold) += amount;
        // The amount waits in the purse until ObtainedGoldfromTrash pays it out, so it also gets
        // the `extraGold` increase. Coins and trash share the pictures, but no trash counter is
        // raised here.
        return {.kind = Loot::Kind::Coins, .id = picture, .count = amount, .extra = true};
    }
    Loot Item(int currency) {
        // Goes straight into the wallet and leaves the run's counters alone, so ObtainedItems does
        // not list it.
        ++Slot(state_.dataBase.currency, currency);
        return {.kind = Loot::Kind::Currency, .id = currency, .extra = true};
    }
    /// A medal of the tier, its class by the roll `m`; a low roll gives a goblin medal.
    Loot Medal(int tier, int m) {
        if (m <= 20) return Item(kGoblinMedal);
        // Above the goblin range each class has twenty values: 21 to 40 WIS, 41 to 60 RNG, 61 to
        // 80 DEX and 81 to 100 STR. A roll of 65 at tier 3 gives the DEX medal of tier 3.
        const HeroClass c = m >= 81   ? HeroClass::STR
                            : m >= 61 ? HeroClass::DEX
                            : m >= 41 ? HeroClass::RNG
                                      : HeroClass::WIS;
        // The qualifier is needed because the member functions named Medal hide the one in the
        // namespace.
        return Item(core::Medal(c, tier));
    }
    Loot Medal(int tier) { return Medal(tier, Roll()); }

private:
    GameState& state_;
    base::Random& random_;
    bool candy_;
};

std::optional<Loot> HalloweenReward(Prizes& p, Difficulty d, int map) {
    // One roll splits the reward into near thirds: coins from 67, an item from 34, a medal below.
    // The medal's class needs a roll of its own, since `r` is at most 33 by then.
    const int r = p.Roll();
    switch (d) {
    case Difficulty::Easy:
        if (r >= 67) return p.Coins(300, 5);
        if (r >= 34) return p.Item(62);
        return map == 43 ? p.Item(kGoblinMedal) : p.Medal(2);
    case Difficulty::Normal:
        if (r >= 67) return p.Coins(300, 5);
        if (r >= 34) return p.Item(63);
        // Within the medal third, 0 to 25 gives tier 3 and 26 to 33 gives tier 2. Either can still
        // turn into a goblin medal on the second roll.
        return p.Medal(r <= 25 ? 3 : 2);
    case Difficulty::Hard:
        if (r >= 67) return p.Roll() <= 50 ? p.Coins(400, 7) : p.Coins(350, 6);
        if (r >= 34) return p.Item(64);
        return p.Medal(4);
    }
    return std::nullopt;
}

/// Realms 1 and 2, by the map's group of five.
std::optional<Loot> RealmReward(Prizes& p, Difficulty d, const MapInfo& map, int group) {
    constexpr int kSmallScroll = 55, kMediumScroll = 56, kGrandScroll = 57;
    const int r = p.Roll();
    switch (group) {
    case 0: {
        if (d == Difficulty::Easy) return p.Coins(50, 0);
        // Pick leaves out its upper bound: Normal gets k of 0 or 1, worth 50 or 100, and Hard can
        // also get 2, worth 150.
        const int k = p.Pick(d == Difficulty::Normal ? 2 : 3);
        return p.Coins(TrashWorth(k), k);
    }
    case 1:
        if (r > 50) {
            if (d != Difficulty::Hard) return p.Coins(50, 0);
            return p.Roll() <= 50 ? p.Coins(100, 1) : p.Coins(50, 0);
        }
        if (d == Difficulty::Easy) return p.Item(kSmallScroll);
        // The scroll ids are consecutive, so adding 0 or 1 chooses between the small and the
        // medium one.
        if (d == Difficulty::Normal) return p.Item(kSmallScroll + p.Pick(2));
        return p.Item(kMediumScroll);
    case 2:
        if (d == Difficulty::Easy) {
            // This second roll serves both outcomes: it chooses the medal's class, or the size of
            // the coin reward.
            const int r2 = p.Roll();
            if (r <= 50) return p.Medal(1, r2);
            return r2 <= 50 ? p.Coins(100, 1) : p.Coins(50, 0);
        }
        // Normal gives tier 2 for 0 to 25 and tier 1 for 26 to 50; Hard gives tier 2 for the whole
        // half.
        if (r <= 50) return p.Medal((d == Difficulty::Hard || r <= 25) ? 2 : 1);
        if (d == Difficulty::Hard) return p.Item(kMediumScroll);
        {
            const int k = p.Pick(3);
            return p.Coins(TrashWorth(k), k);
        }
    case 3:
        if (r >= 67) {
            if (d != Difficulty::Hard) return p.Coins(300, 5);
            return p.Roll() <= 50 ? p.Coins(400, 7) : p.Coins(350, 6);
        }
        if (r >= 34) return p.Item(d == Difficulty::Hard ? kGrandScroll : kMediumScroll);
        // The last map of the realm gives a plain goblin medal on Easy, without a class roll.
        if (d == Difficulty::Easy) return map.LastOfRealm() ? p.Item(kGoblinMedal) : p.Medal(2);
        if (d == Difficulty::Normal) return p.Medal(r <= 25 ? 3 : 2);
        return p.Medal(4);
    default: break;
    }
    return std::nullopt;
}

/// The repeat-clear reward of the run's map and difficulty.
std::optional<Loot> CheckLevelforReward(GameState& state, base::Random& random) {
    const DataBase& db = state.dataBase;
    const auto d = ParseDifficulty(db.difficulty);
    if (!d) return std::nullopt;
    if (SetOf(state.mapSelectedNum) == MapSet::Halloween) {
        // Both the selected map and the database's map must be Halloween ones. With only one of
        // them, no reward is paid.
        if (SetOf(db.mapID) != MapSet::Halloween) return std::nullopt;
        Prizes p(state, random, true);
        return HalloweenReward(p, *d, db.mapID);
    }
    const MapInfo* map = FindMap(db.mapID);
    const auto group = map != nullptr ? map->RepeatClearGroup() : std::nullopt;
    // Maps outside the first two realms have no group, so the function returns before any roll or
    // payment.
    if (!group) return std::nullopt;
    Prizes p(state, random, false);
    return RealmReward(p, *d, *map, *group);
}

}  // namespace

std::optional<int> ExpItemIndex(int currency) {
    for (const ExpItemRun& run : kExpItems)
        if (currency >= run.firstCurrency && currency < run.firstCurrency + run.count)
            return run.firstIndex + currency - run.firstCurrency;
    return std::nullopt;
}

std::optional<int> ExpItemCurrency(int index) {
    for (const ExpItemRun& run : kExpItems)
        if (index >= run.firstIndex && index < run.firstIndex + run.count)
            return run.firstCurrency + index - run.firstIndex;
    return std::nullopt;
}

CombatLoot NormalCombat(GameState& state, base::Random& random) {
    DataBase& db = state.dataBase;
    CombatLoot loot;
    const MapInfo* map = FindMap(state.mapSelectedNum);
    loot.candy = map != nullptr && map->Halloween();
    // The three rolls run from 0 to 99: `a` decides between trash and experience item, `b` the
    // rarity or the training gear, `c` between scroll and book. Drawing them in another order
    // changes what a given random sequence yields.
    const int a = random.Range(0, 100);
    const int b = random.Range(0, 100);
    const int c = random.Range(0, 100);
    const auto d = ParseDifficulty(db.difficulty);
    if (d) {
        const CombatRow& row = kCombatLoot[static_cast<std::size_t>(*d)];
        const int most = state.bossBattle ? row.mostBoss : row.most;
        loot.experience = state.bossBattle ? row.bossExperience : row.experience;
        // Each realm past the first adds 50: a normal fight on Hard in realm 3 gives 200 + 50 × 2
        // = 300. Winter maps have band 0, and Halloween maps skip the bonus.
        if (!loot.candy) loot.experience += 50 * (map != nullptr ? map->RewardBand().value_or(0) : 0);
        // The bound is excluded, hence the + 1: an Easy boss pays 1 to 50 gold. Candies start at
        // 0, so a combat can pay none.
        loot.amount = random.Range(loot.candy ? 0 : 1, most + 1);
        db.experience += loot.experience;
        (loot.candy ? state.obtainedCandy : state.obtainedGold) += loot.amount;

        if (a >= 21) {
            const int k = b <= 25 ? row.rareTrash : row.trash;
            ++Slot(db.trashItems, k);
            loot.item = Loot{.kind = Loot::Kind::Trash, .id = k};
        } else {
            // From 40 up `b` picks one of the twelve training items 43 to 54. Below that, `c`
            // gives the row's scroll from 26 up and its book otherwise.
            const int id = b >= 40   ? random.Range(43, 55)
                           : c >= 26 ? (loot.candy ? row.halloweenScroll : row.scroll)
                                     : (loot.candy ? row.halloweenBook : row.book);
            ++Slot(db.currency, id);
            // The item is owned at once through the wallet, while this counter records it for the
            // end-of-run list. The index can be dereferenced because every id chosen above lies in
            // a run of kExpItems; a new id in kCombatLoot must be covered there too.
            ++Slot(db.expItems, *ExpItemIndex(id));
            loot.item = Loot{.kind = Loot::Kind::Currency, .id = id};
        }
    }
    // The clean-up stands outside the difficulty test, so it also happens when the difficulty word
    // is unknown and nothing was paid.
    for (auto& e : state.enemies) e = nullptr;
    for (Ally* hero : state.allies) {
        if (hero == nullptr) continue;
        hero->BuffArmor = hero->DebuffArmor = hero->BuffDmg = hero->DebuffDmg = 0;
    }
    return loot;
}

Text TreasureName(int k) {
    if (k < 0 || k >= 15) return {};
    // Five pieces to a metal: k = 7 is row 1, column 2, the gold pendant.
    return kTreasureNames[static_cast<std::size_t>(k / 5)][static_cast<std::size_t>(k % 5)].ToText();
}

bool CheckLevelCompleted(const DataBase& db) {
    const auto d = ParseDifficulty(db.difficulty);
    const MapInfo* map = FindMap(db.mapID);
    if (!d || map == nullptr) return false;
    // A code that FromCode does not know counts as not cleared.
    const auto cleared = Cleared::FromCode(db.levelCompleted[static_cast<std::size_t>(db.mapID)]);
    return cleared && cleared->Has(*d);
}

std::optional<Loot> ExtraItem(GameState& state, base::Random& random) {
    if (!CheckLevelCompleted(state.dataBase)) {
        state.dataBase.currency[kSummonStones] += 5;
        return Loot{.kind = Loot::Kind::Currency, .id = kSummonStones, .count = 5, .extra = true};
    }
    return CheckLevelforReward(state, random);
}

void LevelCompleted(DataBase& db) {
    const auto d = ParseDifficulty(db.difficulty);
    if (!d || FindMap(db.mapID) == nullptr) return;
    int& code = db.levelCompleted[static_cast<std::size_t>(db.mapID)];
    // The stored code is decoded, extended and encoded again: code 1, Easy alone, becomes 5 after
    // a clear on Hard. Clearing the same difficulty again leaves it unchanged, and an unknown code
    // is not overwritten.
    if (const auto cleared = Cleared::FromCode(code)) code = cleared->With(*d).Code();
}

std::vector<Loot> ObtainedItems(const DataBase& db) {
    std::vector<Loot> list;
    for (std::size_t k = 0; k < db.trashItems.size(); ++k)
        if (db.trashItems[k] >= 1)
            list.push_back({.kind = Loot::Kind::Trash, .id = static_cast<int>(k), .count = db.trashItems[k]});
    // A counter that belongs to no run of kExpItems has no currency id and is left out.
    for (std::size_t k = 0; k < db.expItems.size(); ++k)
        if (const auto id = ExpItemCurrency(static_cast<int>(k)); id && db.expItems[k] >= 1)
            list.push_back({.kind = Loot::Kind::Currency, .id = *id, .count = db.expItems[k]});
    for (std::size_t k = 0; k < db.ascendItems.size(); ++k)
        if (db.ascendItems[k] >= 1)
            list.push_back({.kind = Loot::Kind::Currency,
                            .id = kFirstAscendItem + static_cast<int>(k),
                            .count = db.ascendItems[k]});
    return list;
}

// Neither the trash counters nor the purse are emptied here, so this must run once per run: a
// second call would sell the same trash again on top of the purse.
int ObtainedGoldfromTrash(GameState& state) {
    DataBase& db = state.dataBase;
    const bool candy = SetOf(state.mapSelectedNum) == MapSet::Halloween;
    // The references fix the currency once, so the sale, the increase and the cap work alike for
    // gold and candies.
    int& purse = candy ? state.obtainedCandy : state.obtainedGold;
    int& wallet = db.currency[candy ? kCandy : kGold];
    for (std::size_t k = 0; k < db.trashItems.size(); ++k)
        if (db.trashItems[k] >= 1) purse += db.trashItems[k] * TrashWorth(static_cast<int>(k));
    // `extraGold` is a percentage, rounded down. A purse of 250 with 10 pays 250 + 2500 / 100 =
    // 275 into the wallet, while the function still returns 250.
    const int paid = db.extraGold >= 1 ? purse + purse * db.extraGold / 100 : purse;
    // The cap holds back what a payout adds; it never takes away what the wallet held.
    wallet = std::max(wallet, std::min(wallet + paid, kWalletCap));
    return purse;
}

}  // namespace core
