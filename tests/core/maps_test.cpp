/*
 * Pins the static map table, the codes that store which difficulties a map was cleared at, and the
 * text records of expeditions. Saved values outside the known codes or the fixed record form must
 * come through unchanged, so the tests feed bad input beside good.
 */
#include <gtest/gtest.h>

#include "core/database.h"
#include "core/expedition.h"
#include "core/loot.h"
#include "core/maps.h"

namespace {

using core::Cleared;
using core::Difficulty;
using core::MapSet;

TEST(Maps, EveryMapHasItsSetBandAndUnlockingMap) {
    // One counter per MapSet, indexed by the enum's value, so the expected array below depends on
    // the order of the enumerators.
    std::array<int, 6> perSet{};
    for (int id = 1; id <= core::kMapCount; ++id) {
        const core::MapInfo* m = core::FindMap(id);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->id, id);
        EXPECT_GE(m->layout, 1);
        EXPECT_LE(m->layout, 10);
        ++perSet[static_cast<std::size_t>(m->set)];
    }
    // The six sets add up to 86 maps, which is why 87 is the first id past the end.
    EXPECT_EQ(perSet, (std::array<int, 6>{20, 20, 3, 20, 3, 20}));
    EXPECT_EQ(core::FindMap(0), nullptr);
    EXPECT_EQ(core::FindMap(87), nullptr);
    EXPECT_EQ(core::SetOf(42), MapSet::Halloween);
    EXPECT_EQ(core::SetOf(65), MapSet::Winter);

    EXPECT_EQ(core::FindMap(70)->RewardBand(), 3);
    // Band 0 is a real band, unlike the nullopt of Halloween map 42, so callers must test for a
    // value and not for zero.
    EXPECT_EQ(core::FindMap(65)->RewardBand(), 0);
    EXPECT_EQ(core::FindMap(42)->RewardBand(), std::nullopt);
    EXPECT_EQ(core::FindMap(33)->RepeatClearGroup(), 2);
    EXPECT_EQ(core::FindMap(20)->RepeatClearGroup(), 3);
    EXPECT_EQ(core::FindMap(55)->RepeatClearGroup(), std::nullopt);
    EXPECT_EQ(core::FindMap(13)->layout, 10);
    EXPECT_EQ(core::FindMap(66)->layout, 6);

    // An unlockedBy of 0 means that no other map has to be cleared first.
    for (int open : {1, 41, 64}) EXPECT_EQ(core::FindMap(open)->unlockedBy, 0);
    // The main path steps over the event maps: 44 follows 40, not Halloween map 43, and 67 follows
    // 63, not winter map 66.
    EXPECT_EQ(core::FindMap(44)->unlockedBy, 40);
    EXPECT_EQ(core::FindMap(67)->unlockedBy, 63);
    EXPECT_EQ(core::FindMap(42)->unlockedBy, 41);
}

TEST(Maps, CompletionCodesAreSetsAndJoinByTheirTable) {
    // Code before, then the code after a clear at Fácil, Normal, Difícil.
    const std::array<std::array<int, 4>, 8> joins = {{
        {0, 1, 2, 3},
        {1, 1, 4, 5},
        {2, 4, 2, 6},
        {3, 5, 6, 3},
        {4, 4, 4, 7},
        {5, 5, 7, 5},
        {6, 7, 6, 6},
        {7, 7, 7, 7},
    }};
    // The enum value plus one picks the column, since column 0 holds the code before. From code 3
    // (Hard alone), a clear at Easy must give 5.
    for (const auto& row : joins)
        for (Difficulty d : core::kDifficulties)
            EXPECT_EQ(Cleared::FromCode(row[0])->With(d).Code(), row[1 + static_cast<int>(d)]) << row[0];
    EXPECT_TRUE(Cleared::FromCode(3)->Has(Difficulty::Hard));
    EXPECT_FALSE(Cleared::FromCode(3)->Has(Difficulty::Easy));  // 3 is not 1 | 2
    EXPECT_EQ(Cleared::FromCode(8), std::nullopt);
    EXPECT_EQ(Cleared::FromCode(-1), std::nullopt);
    EXPECT_EQ(core::StarsOfCode(0), 0);
    EXPECT_EQ(core::StarsOfCode(3), 1);
    EXPECT_EQ(core::StarsOfCode(6), 2);
    EXPECT_EQ(core::StarsOfCode(7), 3);
    // A value that is no code earns no stars, just like an uncleared map.
    EXPECT_EQ(core::StarsOfCode(9), 0);

    EXPECT_EQ(core::ParseDifficulty(core::kHard), Difficulty::Hard);
    // The word must match exactly, accent included.
    EXPECT_EQ(core::ParseDifficulty("Dificil"), std::nullopt);
    EXPECT_EQ(core::DifficultyName(Difficulty::Hard).english, "Nightmare");
}

TEST(Maps, RecordingAClearLeavesBadCodesAndWordsAlone) {
    core::DataBase db;
    db.mapID = 12;
    db.difficulty = core::kNormal;
    EXPECT_FALSE(core::CheckLevelCompleted(db));
    core::LevelCompleted(db);
    EXPECT_EQ(db.levelCompleted[12], 2);
    EXPECT_TRUE(core::CheckLevelCompleted(db));
    // 9 is not a valid code, so the clear is not joined to it and the map does not count as
    // cleared.
    db.levelCompleted[12] = 9;
    core::LevelCompleted(db);
    EXPECT_EQ(db.levelCompleted[12], 9);
    EXPECT_FALSE(core::CheckLevelCompleted(db));
    db.levelCompleted[12] = 0;
    db.difficulty = "Extreme";
    core::LevelCompleted(db);
    EXPECT_EQ(db.levelCompleted[12], 0);
}

TEST(Expeditions, ABossVictoryCountsDownOnlyTheRecordsUnderWay) {
    std::array<std::string, 5> records = {"007-01-060-inprogress", "012-00-045-inprogress", "023-05-030-inprogress",
                                          "034-02-080-reward", "045-03-000-done"};
    // The second field is the countdown: 01 drops to 00 and turns into a reward at once, 05
    // becomes 04, and a record already at 00 is paid out without going below zero.
    core::CountDownExpeditions(records);
    EXPECT_EQ(records, (std::array<std::string, 5>{"007-00-060-reward", "012-00-045-reward", "023-04-030-inprogress",
                                                   "034-02-080-reward", "045-03-000-done"}));
}

TEST(Expeditions, RecordsNotOfTheFixedFormArePassedOverUnchanged) {
    // These break the form in turn: empty text, missing fields, numbers without their leading
    // zeros, a letter among the digits, and extra letters after the state.
    std::array<std::string, 5> records = {"", "inprogress", "7-1-60-inprogress", "007-0x-060-inprogress",
                                          "007-01-060-inprogressing"};
    const auto before = records;
    core::CountDownExpeditions(records);
    EXPECT_EQ(records, before);

    const auto e = core::Expedition::Parse("045-07-000-incomplete");
    ASSERT_TRUE(e);
    EXPECT_EQ(*e, (core::Expedition{45, 7, 0, core::ExpeditionState::Incomplete}));
    // ToText pads the numbers to three, two and three digits, so a parsed record is written back
    // character for character.
    EXPECT_EQ(e->ToText(), "045-07-000-incomplete");
    EXPECT_EQ((core::Expedition{5, 3, 100, core::ExpeditionState::Failed}.ToText()), "005-03-100-failed");
}

}  // namespace
