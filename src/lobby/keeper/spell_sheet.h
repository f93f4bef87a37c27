#pragma once

#include <array>
#include <string>

#include "core/records.h"

namespace lobby {

/// The spell sheet's table: nine of a spell's values, row by row, at each of the five levels.
/// Two layers make it: the record's present values, stepped 5 a level for accuracy and damage
/// around the hero's level; then the texts the game's data fixes for the spell's id, which
/// overwrite the cells they name. Plain rules; the keeper draws them.

enum class SheetRow { Accuracy, Critical, Damage, Healing, Boosting, Debuff, StateAcc, StateDmg, TurnsState };
inline constexpr int kSheetRows = 9;
inline constexpr int kSheetColumns = 5;  // levels 1 to 5

using SheetTexts = std::array<std::array<std::string, kSheetColumns>, kSheetRows>;

/// The texts of the first layer, from the spell record as it stands and the spell's level in the
/// hero's slot. A level outside 1 to 5 steps nothing.
SheetTexts ComputedSheet(const core::Spell& spell, int level);

/// The fixed texts of a spell id, as numbers; -1 where a cell has none. Ids outside 1 to 171
/// have none at all.
using FixedSheet = std::array<std::array<int, kSheetColumns>, kSheetRows>;
inline constexpr int kNoFixedText = -1;
FixedSheet FixedSheetTexts(int spellId);

/// Both layers: what the sheet shows.
SheetTexts SpellSheet(const core::Spell& spell, int level);

}  // namespace lobby
