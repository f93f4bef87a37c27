/*
 * Builds the table of texts for one spell in two layers. ComputedSheet prints the values of the
 * record it is given, FixedSheetTexts gathers from the spell's id alone the numbers set by the
 * catalogue, the level table and the exception list, and SpellSheet lays the second over the
 * first. The row tables are read by SheetRow's position, so kRowValues, kRules and the enum have
 * to keep the same order. Nothing is kept between calls.
 */
#include "lobby/keeper/spell_sheet.h"

#include "core/catalogue.h"
#include "core/spell_levels.h"

namespace lobby {

using core::Spell;

namespace {

using R = SheetRow;

constexpr std::size_t Row(SheetRow r) { return static_cast<std::size_t>(r); }

// The record's value each row shows, in the rows' order.
constexpr std::array<int Spell::*, kSheetRows> kRowValues = {
    &Spell::Accuracy, &Spell::Critical, &Spell::Damage,   &Spell::Healing,    &Spell::Boosting,
    &Spell::Debuff,   &Spell::StateAcc, &Spell::StateDmg, &Spell::turnsState,
};

// Accuracy and damage climb this much a level.
constexpr int kStepPerLevel = 5;

// Which cells of a row the game's data fixes: the first level's from the catalogue (always, or
// only when it is above 0, or never), the later ones where the level table writes the value, and
// the last spell id the row is fixed for.
enum class First { Always, AboveZero };
// FixedSheetTexts reads one rule for each row. Damage, for instance, takes a first cell from the
// catalogue when it is above 0, nothing from the level table, and nothing at all for spells after
// 76, so its later cells keep the computed steps.
struct RowRule {
    First first;
    bool laterLevels;
    int lastSpell;
};
// An id above this gets no fixed texts, so a spell added past it shows its computed values alone
// until the bound is raised.
constexpr int kLastSpell = 171;
constexpr int kLastStrike = 76;  // the single strikes, whose accuracy and first damage are fixed
constexpr std::array<RowRule, kSheetRows> kRules = {{
    {First::Always, true, kLastStrike},      // Accuracy
    {First::Always, true, kLastSpell},       // Critical
    {First::AboveZero, false, kLastStrike},  // Damage
    {First::AboveZero, true, kLastSpell},    // Healing
    {First::AboveZero, true, kLastSpell},    // Boosting
    {First::AboveZero, true, kLastSpell},    // Debuff
    {First::AboveZero, true, kLastSpell},    // StateAcc
    {First::AboveZero, true, kLastSpell},    // StateDmg
    {First::AboveZero, false, kLastSpell},   // turnsState
}};

// Where the sheet's texts part from the rule, cell by cell: a text of its own, or none at all.
constexpr int _ = -2;  // the rule's text stands
// Takes back a number the rule has put in the cell, so that the computed text shows again. For
// spell 105 the critical cells of levels 3 and 5 thus return to the first layer's dash.
constexpr int no = kNoFixedText;
// One row of one spell; a spell with several odd rows has several entries, as 73 has three. The
// cells run from level 1 to 5: spell 60's accuracy leaves level 1 to the rule and fixes 90, 95,
// 100 and 105 for the rest. A 0 is a real number here and gets printed, as in spell 130's
// critical.
struct Exception {
    int spell;
    SheetRow row;
    std::array<int, kSheetColumns> cells;
};
// clang-format off
constexpr auto kExceptions = std::to_array<Exception>({
    {3, R::TurnsState, {2, _, _, _, _}},
    {9, R::TurnsState, {no, _, _, _, _}},
    {18, R::TurnsState, {2, _, _, _, _}},
    {26, R::TurnsState, {2, _, _, _, _}},
    {29, R::TurnsState, {2, _, _, _, _}},
    {32, R::TurnsState, {2, _, _, _, _}},
    {39, R::TurnsState, {2, _, _, _, _}},
    {41, R::Critical, {_, _, _, _, 3}},
    {43, R::Critical, {_, _, _, _, 6}},
    {49, R::TurnsState, {2, _, _, _, _}},
    {52, R::TurnsState, {2, _, _, _, _}},
    {55, R::TurnsState, {2, _, _, _, _}},
    {58, R::TurnsState, {2, _, _, _, _}},
    {60, R::Accuracy, {_, 90, 95, 100, 105}},
    {60, R::TurnsState, {2, _, _, _, _}},
    {62, R::Accuracy, {90, _, _, _, _}},
    {64, R::Accuracy, {90, _, _, _, _}},
    {65, R::Accuracy, {95, _, _, _, _}},
    {66, R::Accuracy, {90, _, _, _, _}},
    {67, R::TurnsState, {2, _, _, _, _}},
    {70, R::Accuracy, {85, _, _, _, _}},
    {70, R::TurnsState, {no, _, _, _, _}},
    {71, R::Accuracy, {95, _, _, _, _}},
    {73, R::Accuracy, {90, _, _, _, _}},
    {73, R::StateAcc, {no, _, _, _, _}},
    {73, R::TurnsState, {no, _, _, _, _}},
    {76, R::Critical, {4, _, _, _, _}},
    {77, R::StateAcc, {_, _, 65, 67, _}},
    {81, R::StateAcc, {_, _, 65, 67, _}},
    {82, R::TurnsState, {2, _, _, _, _}},
    {83, R::TurnsState, {2, _, _, _, _}},
    {84, R::TurnsState, {2, _, _, _, _}},
    {87, R::TurnsState, {2, _, _, _, _}},
    {89, R::Critical, {_, _, _, _, 5}},
    {91, R::Critical, {_, _, _, _, 6}},
    {93, R::TurnsState, {2, _, _, _, _}},
    {97, R::StateAcc, {_, _, 65, 67, _}},
    {97, R::TurnsState, {no, _, _, _, _}},
    {98, R::TurnsState, {2, _, _, _, _}},
    {99, R::Critical, {_, 1, _, 2, 3}},
    {103, R::TurnsState, {2, _, _, _, _}},
    {105, R::Critical, {_, _, no, _, no}},
    {105, R::Healing, {_, _, 5, 6, 7}},
    {106, R::TurnsState, {2, _, _, _, _}},
    {107, R::TurnsState, {2, _, _, _, _}},
    {112, R::TurnsState, {2, _, _, _, _}},
    {113, R::TurnsState, {2, _, _, _, _}},
    {114, R::TurnsState, {2, _, _, _, _}},
    {116, R::TurnsState, {2, _, _, _, _}},
    {118, R::Boosting, {no, _, _, _, _}},
    {118, R::Debuff, {15, _, _, _, _}},
    {118, R::TurnsState, {2, _, _, _, _}},
    {119, R::TurnsState, {2, _, _, _, _}},
    {122, R::StateAcc, {_, _, 75, 77, _}},
    {123, R::TurnsState, {2, _, _, _, _}},
    {126, R::TurnsState, {2, _, _, _, _}},
    {127, R::Critical, {_, _, _, _, 7}},
    {128, R::Critical, {_, _, 3, 5, _}},
    {129, R::Boosting, {_, 25, 30, 35, 40}},
    {129, R::TurnsState, {2, _, _, _, _}},
    {130, R::Critical, {0, _, _, _, _}},
    {130, R::Boosting, {15, _, _, _, _}},
    {131, R::TurnsState, {2, _, _, _, _}},
    {132, R::StateAcc, {_, _, 75, 77, _}},
    {132, R::TurnsState, {no, _, _, _, _}},
    {133, R::Critical, {_, _, 6, 7, 9}},
    {135, R::TurnsState, {2, _, _, _, _}},
    {136, R::Healing, {7, 8, 9, 10, 11}},
    {137, R::Boosting, {no, _, _, _, _}},
    {137, R::Debuff, {15, _, _, _, _}},
    {138, R::TurnsState, {2, _, _, _, _}},
    {139, R::TurnsState, {2, _, _, _, _}},
    {142, R::TurnsState, {2, _, _, _, _}},
    {148, R::Critical, {_, _, _, 4, _}},
    {148, R::TurnsState, {2, _, _, _, _}},
    {150, R::StateAcc, {_, _, 75, 77, _}},
    {151, R::TurnsState, {2, _, _, _, _}},
    {154, R::StateAcc, {no, _, _, _, _}},
    {154, R::StateDmg, {no, _, _, _, _}},
    {154, R::TurnsState, {no, _, _, _, _}},
    {155, R::StateAcc, {_, _, 65, 67, _}},
    {156, R::Critical, {_, _, _, 2, _}},
    {158, R::Critical, {_, _, _, _, 3}},
    {159, R::Critical, {_, _, _, 7, _}},
    {161, R::Critical, {_, _, 6, 7, _}},
    {164, R::Critical, {_, _, _, 5, _}},
    {166, R::Critical, {_, _, _, 7, _}},
    {168, R::TurnsState, {no, _, _, _, _}},
});
// clang-format on

}  // namespace

// Works in two passes: the first fills every cell without looking at the level, the second
// rewrites accuracy and damage around the hero's level.
SheetTexts ComputedSheet(const Spell& spell, int level) {
    SheetTexts t;
    for (std::size_t r = 0; r < kSheetRows; ++r) {
        const int value = spell.*kRowValues[r];
        // Accuracy shows its value everywhere; critical its value, 0 too, at the first level; the
        // others theirs at the first level unless it is 0. The rest is a dash.
        const bool accuracy = r == Row(R::Accuracy);
        const bool dashZero = !accuracy && r != Row(R::Critical);
        t[r][0] = dashZero && value == 0 ? "-" : std::to_string(value);
        for (std::size_t c = 1; c < kSheetColumns; ++c) t[r][c] = accuracy ? std::to_string(value) : "-";
    }
    // The steps need a level to count from. Without a valid one the first pass stands: accuracy 90
    // reads 90 in all five columns, and damage appears in the first column only.
    if (level < 1 || level > kSheetColumns) return t;
    for (int c = 0; c < kSheetColumns; ++c) {
        // The record holds the value at the hero's own level, so that column gets step 0. At level
        // 3 the steps are -10, -5, 0, 5 and 10, and accuracy 90 reads 80, 85, 90, 95, 100.
        const int step = kStepPerLevel * (c + 1 - level);
        const auto col = static_cast<std::size_t>(c);
        // A 0 takes no steps, here and for damage: a spell without damage keeps its dashes instead
        // of showing -10 to 10.
        if (spell.Accuracy != 0) t[Row(R::Accuracy)][col] = std::to_string(spell.Accuracy + step);
        if (spell.Damage != 0) t[Row(R::Damage)][col] = std::to_string(spell.Damage + step);
    }
    return t;
}

// Starts from an empty table, applies the row rules, then the exceptions. The hero's own record
// plays no part, so the result is the same for every hero who has the spell.
FixedSheet FixedSheetTexts(int spellId) {
    FixedSheet f;
    for (auto& row : f) row.fill(kNoFixedText);
    const auto first = core::LevelOneSpell(spellId);
    // The table holds only kNoFixedText at this point, so an id out of range or without a
    // catalogue entry leaves the computed sheet untouched.
    if (spellId < 1 || spellId > kLastSpell || !first) return f;
    // Holds levels 2 to 5 at indices 0 to 3, hence level - 2 when it is filled and c - 1 when it
    // is read by column.
    std::array<Spell, kSheetColumns - 1> later;
    for (int level = 2; level <= kSheetColumns; ++level)
        later[static_cast<std::size_t>(level - 2)] = core::SpellLevelRow(spellId, level);
    for (std::size_t r = 0; r < kSheetRows; ++r) {
        const RowRule& rule = kRules[r];
        // For spell 100 this passes over accuracy and damage, which then show their computed
        // values, while the other seven rows go on.
        if (spellId > rule.lastSpell) continue;
        const int value = (*first).*kRowValues[r];
        // Under AboveZero a 0 in the catalogue leaves the cell to the first layer, whereas
        // accuracy and critical fix even a 0.
        if (rule.first == First::Always || value > 0) f[r][0] = value;
        if (!rule.laterLevels) continue;
        // A 0 in the level table counts as no text, so the cell keeps what the first layer wrote.
        for (std::size_t c = 1; c < kSheetColumns; ++c)
            if (const int v = later[c - 1].*kRowValues[r]; v != 0) f[r][c] = v;
    }
    // Has to come after the rules: an exception may replace or remove a number they wrote, and
    // would itself be written over if it came first. The row's lastSpell is not consulted here.
    for (const Exception& e : kExceptions) {
        if (e.spell != spellId) continue;
        for (std::size_t c = 0; c < kSheetColumns; ++c)
            if (e.cells[c] != _) f[Row(e.row)][c] = e.cells[c];
    }
    return f;
}

// The record supplies the values and its Id picks the fixed texts, so both must belong to the same
// spell.
SheetTexts SpellSheet(const Spell& spell, int level) {
    SheetTexts t = ComputedSheet(spell, level);
    const FixedSheet fixed = FixedSheetTexts(spell.Id);
    for (std::size_t r = 0; r < kSheetRows; ++r)
        for (std::size_t c = 0; c < kSheetColumns; ++c)
            if (fixed[r][c] != kNoFixedText) t[r][c] = std::to_string(fixed[r][c]);
    return t;
}

}  // namespace lobby
