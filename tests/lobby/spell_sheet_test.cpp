// The spell sheet's table: the layer from the record as it stands, and the texts that the
// game's data fixes for each spell.
#include "lobby/keeper/spell_sheet.h"

#include <gtest/gtest.h>

#include "core/catalogue.h"
#include "core/spell_levels.h"

namespace {

using lobby::SheetRow;

// Marks a cell that the fixed layer leaves open, so the text of the computed layer shows through.
// The short name keeps the tables below readable.
constexpr int no = lobby::kNoFixedText;
using Cells = std::array<int, lobby::kSheetColumns>;

// One row of a spell's fixed table; the enum's value serves as the row index.
Cells Fixed(int spell, SheetRow row) { return lobby::FixedSheetTexts(spell)[static_cast<std::size_t>(row)]; }

TEST(SpellSheet, TheComputedLayerStepsAccuracyAndDamageAroundTheLevelAndDashesTheRest) {
    // Id 999 has no fixed texts, so the last check can compare the whole sheet with the computed
    // layer alone.
    core::Spell s{.Id = 999, .Accuracy = 90, .Critical = 0, .Boosting = 0, .Damage = 100, .StateAcc = 62};
    const lobby::SheetTexts at3 = lobby::ComputedSheet(s, 3);
    using Row = std::array<std::string, 5>;
    // The spell's own value stands in the column of its level, and each column away from it
    // changes by 5. At level 3 an accuracy of 90 runs from 90 - 10 = 80 to 90 + 10 = 100, and the
    // damage row steps the same way from 100.
    EXPECT_EQ(at3[0], (Row{"80", "85", "90", "95", "100"}));
    // Rows that don't step show their value once, in the first column. For the critical row a zero
    // counts as a value and is written out, while other empty rows are dashes throughout.
    EXPECT_EQ(at3[1], (Row{"0", "-", "-", "-", "-"}));
    EXPECT_EQ(at3[2], (Row{"90", "95", "100", "105", "110"}));
    EXPECT_EQ(at3[4], (Row{"-", "-", "-", "-", "-"}));
    EXPECT_EQ(at3[6], (Row{"62", "-", "-", "-", "-"}));
    // No accuracy or damage, or no level to step from.
    const core::Spell none{.Id = 999};
    // Zero accuracy is written as 0 in all five columns and isn't stepped, but zero damage turns
    // into dashes.
    EXPECT_EQ(lobby::ComputedSheet(none, 2)[0], (Row{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(lobby::ComputedSheet(none, 2)[2], (Row{"-", "-", "-", "-", "-"}));
    // With level 0 there is no column to step from: accuracy repeats unchanged, and damage appears
    // only once.
    EXPECT_EQ(lobby::ComputedSheet(s, 0)[0], (Row{"90", "90", "90", "90", "90"}));
    EXPECT_EQ(lobby::ComputedSheet(s, 0)[2], (Row{"100", "-", "-", "-", "-"}));
    // An id without fixed texts shows this layer alone.
    EXPECT_EQ(lobby::SpellSheet(s, 3), at3);
}

// The sheets the game's data gives, cell by cell: the rule and its exceptions.
TEST(SpellSheet, FixedTextsFollowTheDataLevelByLevelWithTheirExceptions) {
    struct Case {
        int spell;
        SheetRow row;
        Cells cells;
    };
    // Each case is a spell, a row and its five cells for levels 1 to 5. An open cell isn't always
    // blank for the player, as the computed layer may fill it.
    const Case cases[] = {
        {1, SheetRow::Accuracy, {95, 100, 105, 110, 115}}, {1, SheetRow::Critical, {0, no, 1, 2, 3}},
        {1, SheetRow::Damage, {100, no, no, no, no}},      {1, SheetRow::Healing, {no, no, no, no, no}},
        {2, SheetRow::Critical, {0, 1, no, no, 2}},        {2, SheetRow::StateAcc, {60, 62, 64, 66, 70}},
        {5, SheetRow::Accuracy, {80, 85, 90, 95, 100}},    {5, SheetRow::Critical, {0, no, 1, 3, no}},
        {5, SheetRow::StateDmg, {2, 3, no, no, 4}},        {5, SheetRow::TurnsState, {3, no, no, no, no}},
        {77, SheetRow::Accuracy, {no, no, no, no, no}},    {77, SheetRow::Damage, {no, no, no, no, no}},
        {77, SheetRow::Critical, {0, 1, no, no, 2}},       {77, SheetRow::StateAcc, {60, 62, 65, 67, 70}},
        {144, SheetRow::Critical, {2, 3, 4, 5, 6}},        {145, SheetRow::Critical, {0, no, no, no, no}},
        {145, SheetRow::Healing, {10, 11, 12, 13, 14}},    {60, SheetRow::Accuracy, {90, 90, 95, 100, 105}},
        {60, SheetRow::Healing, {10, 11, 12, 13, 14}},     {49, SheetRow::Damage, {no, no, no, no, no}},
        {3, SheetRow::TurnsState, {2, no, no, no, no}},   // the catalogue says 3
        {55, SheetRow::TurnsState, {2, no, no, no, no}},  // the catalogue says nothing
        {9, SheetRow::TurnsState, {no, no, no, no, no}},  // the catalogue says something
        {105, SheetRow::Healing, {3, 4, 5, 6, 7}},         {136, SheetRow::Healing, {7, 8, 9, 10, 11}},
        {118, SheetRow::Boosting, {no, no, no, no, no}},   {118, SheetRow::Debuff, {15, 17, 20, 22, 25}},
        {154, SheetRow::StateAcc, {no, no, no, no, no}},   {0, SheetRow::Critical, {no, no, no, no, no}},
        {172, SheetRow::Critical, {no, no, no, no, no}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fixed(c.spell, c.row), c.cells) << "spell " << c.spell << " row " << static_cast<int>(c.row);
    for (int spell : {113, 114, 118, 131}) EXPECT_EQ(Fixed(spell, SheetRow::Critical), (Cells{0, 1, no, 2, 4}));
    // These spells share every row with spell 77, so the cases for 77 above cover them too.
    for (int spell : {81, 97, 155}) EXPECT_EQ(lobby::FixedSheetTexts(spell), lobby::FixedSheetTexts(77));
    // The single strikes with damage always fix their first damage.
    for (int spell = 1; spell <= 76; ++spell) {
        // Spells whose catalogue damage is zero are skipped, since their damage row may stay open
        // from the first cell, as it does for spell 49 above.
        if (core::LevelOneSpell(spell)->Damage > 0) {
            EXPECT_NE(Fixed(spell, SheetRow::Damage)[0], no) << spell;
        }
    }
}

TEST(SpellSheet, WhatThePlayerSeesCombinesBothLayers) {
    // The spell is taken at the same level that is passed to SpellSheet; the computed layer steps
    // from that column, so a mismatch would shift its values.
    core::Spell one = core::SpellAtLevel(1, 3);
    const lobby::SheetTexts s = lobby::SpellSheet(one, 3);
    using Row = std::array<std::string, 5>;
    EXPECT_EQ(s[0], (Row{"95", "100", "105", "110", "115"}));
    // The second cell is open in the fixed layer, and the computed layer has only a dash to offer
    // there.
    EXPECT_EQ(s[1], (Row{"0", "-", "1", "2", "3"}));
    // Only the first 100 is fixed. The other four cells come from the computed layer, which steps
    // by 5 around the 110 of level 3.
    EXPECT_EQ(s[2], (Row{"100", "105", "110", "115", "120"}));
    for (std::size_t r = 3; r < 9; ++r) EXPECT_EQ(s[r], (Row{"-", "-", "-", "-", "-"}));

    const lobby::SheetTexts spell144 = lobby::SpellSheet(core::SpellAtLevel(144, 1), 1);
    EXPECT_EQ(spell144[1], (Row{"2", "3", "4", "5", "6"}));
    // At level 1 the first column is the spell's own level, so it must read the plain accuracy
    // with no step added.
    EXPECT_EQ(spell144[0][0], std::to_string(core::SpellAtLevel(144, 1).Accuracy));
}

}  // namespace
