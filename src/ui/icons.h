#pragma once

#include <string>
#include <string_view>

/// Sprite names of every icon the game shows: a glyph on a tile whose colour names its kind.
/// Each function is one table; a number outside it gives the empty string, which draws nothing.
namespace ui {

/// Spell icon by the icon number of the hero spell table, 1 to 118. Drawn as a bare glyph, to sit
/// on the class frame of `SpellFrame`.
std::string SpellIcon(int number);
/// The frame of a spell button in the colour of a class ("STR", "DEX", "RNG", "WIS").
std::string SpellFrame(std::string_view cls);
/// Item by catalogue id, 1 to 14.
std::string ItemIcon(int itemId);
/// Currency by wallet id, 0 to 68: the tile's colour gives the class, its ornament the tier.
std::string CurrencyIcon(int currencyId);
/// The bare glyph of a currency, for counters: gold coins, summon crystals, candy.
std::string CurrencyGlyph(int currencyId);
/// Treasure loot by its index, 0 to 14.
std::string TreasureIcon(int n);
/// Status by key: "AtkUp", "AtkDown", "DefUp", "DefDown", "CriticUp", "CriticDown", "DodgeUp",
/// "DodgeDown", "Poison", "Bleed", "Fire", "Stun", "Guard".
std::string StatusIcon(std::string_view key);
/// Class emblem: "STR", "DEX", "RNG", "WIS".
std::string ClassIcon(std::string_view cls);
/// Range picture by a spell's range type, 0 to 6.
std::string RangeIcon(int rangeType);
/// A stat's glyph on the hero sheets: "HP", "DMG", "INI", "CRIT", "DODGE".
std::string StatIcon(std::string_view stat);
/// A star of a hero's tier.
std::string StarIcon();
/// Spell level picture, 1 to 5.
std::string SpellLevelIcon(int level);

/// What a box of the map board shows; Closed is its look before anything is known of it.
enum class BoxMark { Player, Boss, Cleared, Item, Mystery, Fight, Trap, Closed };
std::string BoxIcon(BoxMark mark);

/// Quest reward picture by its index, 0 to 20.
std::string QuestRewardIcon(int index);
/// Expedition reward picture by its index, 1 to 28.
std::string ExpeditionRewardIcon(int index);

/// The stars a map has earned by its completion code 0 to 7: the difficulties beaten, one star each.
std::string LevelStarsIcon(int code);
/// A quest's state on the board: 0 not taken, 1 active, 2 goal met, 3 rewarded.
std::string QuestStateIcon(int state);
/// An expedition offer's markers: running ([0] not running, [1] running) and result
/// ([0] nothing to collect, [1] ready to collect, [2] finished).
std::string ExpeditionRunningIcon(int index);
std::string ExpeditionResultIcon(int index);
/// The heading of an expedition whose result was lost.
std::string ExpeditionFailedIcon();

/// The daily chest by rarity: 0 common, 1 epic, 2 legendary; `opened` shows it empty.
std::string ChestIcon(int rarity, bool opened = false);

}  // namespace ui
