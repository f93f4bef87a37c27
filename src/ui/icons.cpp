/*
 * Builds the sprite names of the game's icons from plain numbers and keys. A number or key is
 * checked against a range or a small table first, then joined to its folder or looked up as a
 * whole name; a box mark serves directly as an index. No state is kept between calls, so they can
 * come in any order. Nothing here checks that a picture exists, so a range or table must change
 * together with the pictures it names.
 */
#include "ui/icons.h"

#include <array>
#include <string>

namespace ui {

namespace {

// Spell icon numbers that the hero spell table uses; the others have no picture.
constexpr bool HasSpellIcon(int n) { return n >= 1 && n <= 118 && n != 6 && n != 12 && n != 14 && n != 80 && n != 81; }

// These names double as the last part of the sprite names for frames and class emblems, so
// changing one here changes both file names.
constexpr std::array<std::string_view, 4> kClasses = {"STR", "DEX", "RNG", "WIS"};
// The comparison is exact, case included: "STR" passes, while "str" and an empty text fail and
// lead to an empty sprite name.
constexpr bool IsClass(std::string_view c) {
    for (auto k : kClasses)
        if (k == c) return true;
    return false;
}

// StatIcon appends the matching key to its folder unchanged, so "HP" becomes "icon/stat/HP".
constexpr std::array<std::string_view, 5> kStats = {"HP", "DMG", "INI", "CRIT", "DODGE"};

// A key added here is accepted by StatusIcon at once and needs a picture of exactly the same name,
// capitals included.
constexpr std::array<std::string_view, 13> kStatuses = {"AtkUp",      "AtkDown", "DefUp",     "DefDown", "CriticUp",
                                                        "CriticDown", "DodgeUp", "DodgeDown", "Poison",  "Bleed",
                                                        "Fire",       "Stun",    "Guard"};

// Quest reward pictures by index; 8 is what a quest without a second reward shows, 17 is unused.
constexpr std::array<std::string_view, 21> kQuestRewards = {
    "icon/currency/0",      "icon/currency/1",     "icon/reward/scrolls",   "icon/reward/books",
    "icon/reward/set_WIS",  "icon/reward/set_STR", "icon/reward/set_RNG",   "icon/reward/set_DEX",
    "icon/reward/none",     "icon/reward/goblins", "icon/reward/medals3",   "icon/reward/medals4",
    "icon/reward/medals5",  "icon/reward/quests",  "icon/reward/halloween", "icon/reward/candies",
    "icon/reward/dullahan", "icon/reward/banner",  "icon/reward/medals1",   "icon/reward/medals2",
    "icon/reward/xmas"};

// Expedition reward pictures by index 1 to 28: gold, scrolls, goblin medals, the class medals of
// each tier in the order STR, DEX, RNG, WIS, training gear by class, and books.
constexpr std::array<std::string_view, 29> kExpeditionRewards = {"",
                                                                 "icon/currency/0",
                                                                 "icon/reward/scrolls",
                                                                 "icon/currency/42",
                                                                 "icon/currency/22",
                                                                 "icon/currency/27",
                                                                 "icon/currency/32",
                                                                 "icon/currency/37",
                                                                 "icon/currency/45",
                                                                 "icon/currency/48",
                                                                 "icon/currency/51",
                                                                 "icon/currency/54",
                                                                 "icon/currency/23",
                                                                 "icon/currency/28",
                                                                 "icon/currency/33",
                                                                 "icon/currency/38",
                                                                 "icon/currency/24",
                                                                 "icon/currency/29",
                                                                 "icon/currency/34",
                                                                 "icon/currency/39",
                                                                 "icon/currency/25",
                                                                 "icon/currency/30",
                                                                 "icon/currency/35",
                                                                 "icon/currency/40",
                                                                 "icon/currency/26",
                                                                 "icon/currency/31",
                                                                 "icon/currency/36",
                                                                 "icon/currency/41",
                                                                 "icon/reward/books"};

// The order must follow the enumerators of BoxMark, because BoxIcon uses the mark's value as the
// index: Player is 0 and gives "player", Closed is 7 and gives "closed".
constexpr std::array<std::string_view, 8> kBoxes = {"player",  "boss",  "cleared", "item",
                                                    "mystery", "fight", "trap",    "closed"};

// The number is written without padding, so ("spell", 7) gives "icon/spell/7". Range checks are
// left to the callers.
std::string Numbered(std::string_view folder, int n) { return "icon/" + std::string(folder) + "/" + std::to_string(n); }

}  // namespace

// Besides the two ends, the gaps inside the range give an empty name: 79 gives "icon/spell/79",
// but 80 and 81 give nothing.
std::string SpellIcon(int number) { return HasSpellIcon(number) ? Numbered("spell", number) : ""; }

std::string SpellFrame(std::string_view cls) { return IsClass(cls) ? "icon/frame/" + std::string(cls) : ""; }

std::string ItemIcon(int itemId) { return itemId >= 1 && itemId <= 14 ? Numbered("item", itemId) : ""; }

// Id 0 is a real currency, so the range starts at 0 here, unlike the items, which start at 1.
std::string CurrencyIcon(int currencyId) {
    return currencyId >= 0 && currencyId <= 68 ? Numbered("currency", currencyId) : "";
}

// Four ids have a glyph of their own. The rest fall back to the tile of CurrencyIcon, which also
// does the range check: 61 gives the candy glyph, 22 gives "icon/currency/22" and 69 gives an
// empty name.
std::string CurrencyGlyph(int currencyId) {
    switch (currencyId) {
    case 0: return "icon/currency/gold";
    case 1: return "icon/currency/stones";
    case 61: return "icon/currency/candy";
    case 65: return "icon/currency/gift";
    default: return CurrencyIcon(currencyId);
    }
}

std::string TreasureIcon(int n) { return n >= 0 && n <= 14 ? Numbered("treasure", n) : ""; }

// The key is compared with the whole table before it goes into the name, so an unknown status
// never produces the name of a picture that was not listed.
std::string StatusIcon(std::string_view key) {
    for (auto k : kStatuses)
        if (k == key) return "icon/status/" + std::string(key);
    return "";
}

std::string ClassIcon(std::string_view cls) { return IsClass(cls) ? "icon/class/" + std::string(cls) : ""; }

std::string RangeIcon(int rangeType) { return rangeType >= 0 && rangeType <= 6 ? Numbered("range", rangeType) : ""; }

std::string StatIcon(std::string_view stat) {
    for (auto k : kStats)
        if (k == stat) return "icon/stat/" + std::string(stat);
    return "";
}

std::string StarIcon() { return "icon/star"; }

// Levels count from 1, so level 0 gives an empty name and draws nothing.
std::string SpellLevelIcon(int level) { return level >= 1 && level <= 5 ? Numbered("level", level) : ""; }

// `mark` must be one of the eight named values, since it goes straight into the index.
std::string BoxIcon(BoxMark mark) { return "icon/box/" + std::string(kBoxes[static_cast<std::size_t>(mark)]); }

// Index 17 is refused although the table has an entry there. That entry must stay, as it keeps the
// later ones in place: 18 has to give "icon/reward/medals1".
std::string QuestRewardIcon(int index) {
    if (index < 0 || index >= static_cast<int>(kQuestRewards.size()) || index == 17) return "";
    return std::string(kQuestRewards[static_cast<std::size_t>(index)]);
}

// The table starts with an empty entry so that the index can be used without subtracting 1. Index
// 4 gives "icon/currency/22" and 28, the last, gives the books.
std::string ExpeditionRewardIcon(int index) {
    if (index < 1 || index >= static_cast<int>(kExpeditionRewards.size())) return "";
    return std::string(kExpeditionRewards[static_cast<std::size_t>(index)]);
}

// Code 0 has a picture of its own, "icon/stars/0", so a map without stars still draws something.
std::string LevelStarsIcon(int code) { return code >= 0 && code <= 7 ? Numbered("stars", code) : ""; }

std::string QuestStateIcon(int state) { return state >= 0 && state <= 3 ? Numbered("quest", state) : ""; }

// The index picks a word, not a number, for the name: 1 gives "icon/expedition/running". The
// words' order is therefore the meaning of the index.
std::string ExpeditionRunningIcon(int index) {
    static constexpr std::array<std::string_view, 2> kRunning = {"idle", "running"};
    if (index < 0 || index > 1) return "";
    return "icon/expedition/" + std::string(kRunning[static_cast<std::size_t>(index)]);
}

std::string ExpeditionResultIcon(int index) {
    static constexpr std::array<std::string_view, 3> kResults = {"nothing", "ready", "finished"};
    if (index < 0 || index > 2) return "";
    return "icon/expedition/" + std::string(kResults[static_cast<std::size_t>(index)]);
}

std::string ExpeditionFailedIcon() { return "icon/expedition/failed"; }

// The rarity is checked before the suffix is added, so a bad rarity gives an empty name and never
// a lone "_open". Rarity 2 when opened gives "icon/chest/2_open".
std::string ChestIcon(int rarity, bool opened) {
    if (rarity < 0 || rarity > 2) return "";
    return Numbered("chest", rarity) + (opened ? "_open" : "");
}

}  // namespace ui
