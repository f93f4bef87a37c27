/*
 * Checks which enemies a map's fights may bring and how a draw puts them into the battle slots.
 * The first test walks the line-up tables for their sizes, counts and limits on every map. The
 * others set a map and a difficulty, script the single roll that picks a line-up, and follow it
 * from the table into the slots and on through the scaling. Slots share their enemies with the
 * state's roster, so scaling changes the roster entry too and repeated scaling adds up.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "core/game_state.h"
#include "core/maps.h"
#include "map/encounters.h"
#include "support/scripted_random.h"

namespace {

using map::Lineup;
using testing_support::ScriptedRandom;

// A line-up is filled from the front and its first 0 ends it, so {10, 11, 8, 0} counts 3. The
// bound is tested before the element, which keeps a full line-up of four from reading past its
// end.
int Size(const Lineup& l) {
    int n = 0;
    while (n < 4 && l[static_cast<std::size_t>(n)] != 0) ++n;
    return n;
}

TEST(Encounters, TheTablesHoldTheirLineupsWithTheirDrawBounds) {
    // Indexed by line-up size. Entry 0 has to stay 0, since a drawn line-up without enemies would
    // start a fight against nobody.
    std::array<int, 5> ordinary{};
    std::array<int, 5> boss{};
    for (int m = 1; m <= core::kMapCount; ++m) {
        for (int r = 0; r < map::OrdinaryCount(m); ++r)
            ++ordinary[static_cast<std::size_t>(Size(map::OrdinaryLineup(m, r)))];
        for (int r = 0; r < map::BossCount(m); ++r) ++boss[static_cast<std::size_t>(Size(map::BossLineup(m, r)))];
        for (int r = 0; r < map::BossCount(m); ++r) {
            const Lineup& l = map::BossLineup(m, r);
            // Putting the ids into a set drops repeats, so equal sizes mean that no boss line-up
            // holds the same enemy twice.
            EXPECT_EQ(std::set<int>(l.begin(), l.begin() + Size(l)).size(), static_cast<std::size_t>(Size(l))) << m;
            for (int i = 0; i < Size(l); ++i) EXPECT_NE(l[static_cast<std::size_t>(i)], 17) << m;
        }
    }
    EXPECT_EQ(ordinary, (std::array<int, 5>{0, 8, 152, 147, 149}));
    EXPECT_EQ(boss, (std::array<int, 5>{0, 8, 139, 137, 138}));
    for (int m : {44, 45, 67, 68}) EXPECT_EQ(map::OrdinaryCount(m), 4);
    for (int m : {49, 63, 72, 86}) EXPECT_EQ(map::OrdinaryCount(m), 6);
    EXPECT_EQ(map::OrdinaryCount(48), 5);
    const std::map<int, int> bossBounds = {{10, 2}, {86, 2}, {20, 3}, {81, 3}, {44, 4}, {1, 5}, {71, 5}, {85, 6}};
    for (const auto& [m, k] : bossBounds) EXPECT_EQ(map::BossCount(m), k) << m;
    // Numbers outside the maps give a count of 0 instead of reaching into the tables; a draw
    // relies on this to do nothing when no map is set.
    EXPECT_EQ(map::OrdinaryCount(0), 0);
    EXPECT_EQ(map::BossCount(87), 0);
    EXPECT_EQ(map::OrdinaryLineup(18, 2), (Lineup{10, 11, 8, 0}));
    EXPECT_EQ(map::OrdinaryLineup(80, 2), (Lineup{28, 29, 30, 33}));
    EXPECT_EQ(map::BossLineup(86, 1), (Lineup{30, 33, 34, 31}));
    EXPECT_EQ(map::EventLineup(3), (Lineup{14, 1, 15, 2}));
    EXPECT_EQ(map::EventLineup(5), (Lineup{3, 2, 16, 17}));  // the only fight against the Dullahan
}

struct DrawCase {
    const char* what;
    int map;
    const char* difficulty;
    bool boss;
    int r;
    Lineup ids;
};

TEST(Encounters, ADrawWritesItsLineupIntoTheFirstSlotsAndScalesEverySlot) {
    const std::vector<DrawCase> cases = {
        {"map 1, first line-up", 1, core::kEasy, false, 0, {1, 3, 0, 0}},
        {"map 11's lone giant", 11, core::kNormal, false, 3, {8, 0, 0, 0}},
        {"map 10's boss", 10, core::kHard, true, 1, {10, 11, 9, 0}},
        {"map 86's boss", 86, core::kNormal, true, 0, {29, 32, 31, 34}},
    };
    for (const DrawCase& c : cases) {
        core::GameState s;
        // The roster has to be built before the draw, because the slots are filled with its
        // entries.
        s.RebuildEnemies();
        s.dataBase.mapID = c.map;
        s.dataBase.difficulty = c.difficulty;
        ScriptedRandom random;
        random.Queue({c.r});
        (c.boss ? map::InitRandomBossCombats : map::InitRandomCombats)(s, random);
        EXPECT_EQ(random.asked.size(), 1u) << c.what;
        // The upper bound asked for is the number of line-ups, so it changes with the map: map 10
        // has 2 boss line-ups, and the roll of 1 takes the last.
        EXPECT_EQ(random.asked[0].second, c.boss ? map::BossCount(c.map) : map::OrdinaryCount(c.map)) << c.what;
        // The draw has already scaled the state's own roster, so the unscaled values must come
        // from a separate list.
        const core::Roster<core::Enemy> fresh = core::EnemiesList();
        for (std::size_t slot = 0; slot < 4; ++slot) {
            if (c.ids[slot] == 0) {
                EXPECT_EQ(s.enemies[slot], nullptr) << c.what;
                continue;
            }
            ASSERT_NE(s.enemies[slot], nullptr) << c.what;
            // The catalogue's own enemy, scaled in place.
            EXPECT_EQ(s.enemies[slot].get(), s.enemyRoster.Find(c.ids[slot])) << c.what;
            const core::Enemy& base = *fresh.Find(c.ids[slot]);
            // Hit points are multiplied by 1, 2 or 3. Wrapping the word in a string_view compares
            // its letters rather than the pointer.
            const int k = std::string_view(c.difficulty) == core::kHard     ? 3
                          : std::string_view(c.difficulty) == core::kNormal ? 2
                                                                            : 1;
            EXPECT_EQ(s.enemies[slot]->Hp, base.Hp * k) << c.what;
        }
    }
}

TEST(Encounters, TheScalingKeepsTheGameRoundingAndIgnoresOtherWords) {
    struct Case {
        const char* difficulty;
        std::array<int, 3> in;
        std::array<int, 3> out;
    };
    // Damage grows by other factors than hit points: Normal takes one and a half times and drops
    // the fraction, so 5 gives 7 and 11 gives 16, while Hard doubles. The difficulty must match
    // letter for letter; "normal" and "Dificil" leave the numbers alone.
    const std::vector<Case> cases = {
        {core::kNormal, {1, 5, 11}, {1, 7, 16}}, {core::kHard, {1, 5, 11}, {2, 10, 22}},
        {core::kEasy, {1, 5, 11}, {1, 5, 11}},   {"normal", {1, 5, 11}, {1, 5, 11}},
        {"Dificil", {1, 5, 11}, {1, 5, 11}},     {core::kNormal, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        core::GameState s;
        s.dataBase.difficulty = c.difficulty;
        auto e = std::make_shared<core::Enemy>();
        e->Hp = 15;
        e->MinDamage = c.in[1];
        e->MaxDamage = c.in[2];
        // Slots 0, 1 and 3 stay empty here, so the scaling also has to step over null slots.
        s.enemies[2] = e;
        map::ChangeEnemiesDifficulty(s);
        EXPECT_EQ(e->MinDamage, c.out[1]) << c.difficulty;
        EXPECT_EQ(e->MaxDamage, c.out[2]) << c.difficulty;
    }
    // A slot the line-up does not reach keeps its enemy and is scaled with the others.
    core::GameState s;
    s.RebuildEnemies();
    s.dataBase.mapID = 3;
    s.dataBase.difficulty = core::kHard;
    s.enemies[3] = s.enemyRoster.Share(6);
    // Read before the draw, because the scaling writes to this same enemy.
    const int hp = s.enemies[3]->Hp;
    ScriptedRandom random;
    random.Queue({4});  // 4/7/5: three enemies
    map::InitRandomCombats(s, random);
    EXPECT_EQ(s.enemies[3]->Hp, 3 * hp);
    // No map, no draw; the slots as they are are scaled all the same.
    s.dataBase.mapID = 0;
    ScriptedRandom none;
    map::InitRandomCombats(s, none);
    EXPECT_TRUE(none.asked.empty());
    // The scaling does not remember that it has run: a second pass multiplies again, 3 * 3 = 9
    // times the first value.
    EXPECT_EQ(s.enemies[3]->Hp, 9 * hp);
}

}  // namespace
