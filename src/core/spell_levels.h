#pragma once

#include "core/records.h"

namespace core {

struct GameState;

/// Spell levels 2 to 5 and the values they give a spell. The save keeps each hero's spell levels,
/// not the values, and a spell's record is shared by every hero that holds it. So a record is
/// always written from its level-1 values and the one level that counts for it: the highest
/// at which any owned hero holds it. Heroes holding the spell lower cast it at that level too.

inline constexpr int kSpellLevelCap = 5;

/// Writes over `spell` the rows of levels 2 to `level`, in that order: a field a row leaves
/// out keeps what an earlier row wrote. Level 1, and any level outside 1 to 5, write nothing.
void WriteSpellLevel(Spell& spell, int level);
/// A spell's values at a level, as its record holds them at that level.
Spell SpellAtLevel(int spellId, int level);
/// What the table's own row for `level` (2 to 5) writes over a spell, and nothing else: a field
/// the row leaves as it is stays 0. All zeros for another level or a spell without rows.
Spell SpellLevelRow(int spellId, int level);

/// The highest level 1 to 5 at which an owned hero (one in the inventory) holds the spell;
/// 1 when none holds it above that.
int OwnedSpellLevel(const GameState& state, int spellId);
/// Rewrites one spell's record at its owned level.
void ApplySpellLevel(GameState& state, int spellId);
/// Rewrites the records of a hero's three spells, as accepting its upgrades does.
void ApplyHeroSpellLevels(GameState& state, const Ally& hero);
/// Rewrites the record of every spell an owned hero holds.
void ApplyAllSpellLevels(GameState& state);

}  // namespace core
