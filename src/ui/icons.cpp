#include "ui/icons.h"

#include <array>
#include <string>

namespace ui {

namespace {

// Spell icon numbers that the hero spell table uses; the others have no picture.
constexpr bool HasSpellIcon(int n) { return n >= 1 && n <= 118 && n != 6 && n != 12 && n != 14 && n != 80 && n != 81; }

constexpr std::array<std::string_view, 4> kClasses = {"STR", "DEX", "RNG", "WIS"};
constexpr bool IsClass(std::string_view c) {
    for (auto k : kClasses)
        if (k == c) return true;
    return false;
}

// Spells 1 to 3 of heroes 1 to 84, as icon numbers.
constexpr std::array<std::array<int, 3>, 84> kHeroSpellIcons = {
    {{22, 19, 10},  {17, 39, 18},  {40, 37, 5},     {9, 26, 24},  {32, 21, 68}, {25, 33, 7},     {27, 36, 29},
     {23, 16, 42},  {3, 65, 10},   {2, 63, 43},     {1, 9, 19},   {4, 16, 11},  {51, 52, 53},    {54, 59, 48},
     {49, 35, 46},  {60, 62, 31},  {22, 30, 10},    {20, 39, 18}, {40, 37, 31}, {9, 34, 24},     {32, 21, 38},
     {35, 33, 7},   {27, 41, 29},  {23, 16, 28},    {13, 26, 24}, {5, 16, 19},  {17, 67, 5},     {25, 24, 7},
     {47, 61, 44},  {55, 58, 66},  {57, 42, 19},    {22, 27, 50}, {45, 56, 64}, {19, 26, 24},    {5, 16, 23},
     {17, 20, 5},   {25, 27, 7},   {3, 65, 41},     {2, 11, 43},  {1, 9, 7},    {4, 16, 5},      {49, 35, 78},
     {25, 15, 82},  {71, 74, 53},  {20, 30, 27},    {49, 79, 78}, {25, 7, 82},  {75, 74, 53},    {20, 70, 27},
     {84, 85, 83},  {69, 76, 73},  {8, 72, 16},     {2, 21, 77},  {51, 90, 53}, {69, 86, 73},    {54, 59, 91},
     {60, 62, 89},  {93, 88, 92},  {87, 88, 92},    {65, 19, 10}, {97, 98, 66}, {95, 9, 77},     {74, 96, 99},
     {100, 94, 53}, {84, 85, 16},  {49, 35, 46},    {2, 21, 77},  {8, 96, 16},  {103, 102, 101}, {112, 111, 108},
     {9, 104, 105}, {109, 41, 77}, {110, 106, 107}, {55, 19, 66}, {47, 61, 33}, {22, 27, 50},    {57, 42, 19},
     {94, 74, 52},  {35, 19, 10},  {33, 98, 66},    {95, 39, 77}, {74, 98, 99}, {115, 114, 113}, {116, 117, 118}}};

constexpr std::array<std::string_view, 5> kStats = {"HP", "DMG", "INI", "CRIT", "DODGE"};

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

constexpr std::array<std::string_view, 7> kBoxes = {"player", "boss", "cleared", "item", "mystery", "fight", "trap"};

std::string Numbered(std::string_view folder, int n) { return "icon/" + std::string(folder) + "/" + std::to_string(n); }

}  // namespace

std::string SpellIcon(int number) { return HasSpellIcon(number) ? Numbered("spell", number) : ""; }

std::array<int, 3> HeroSpellIcons(int heroId) {
    if (heroId < 1 || heroId > static_cast<int>(kHeroSpellIcons.size())) return {};
    return kHeroSpellIcons[static_cast<std::size_t>(heroId - 1)];
}

std::string SpellFrame(std::string_view cls) { return IsClass(cls) ? "icon/frame/" + std::string(cls) : ""; }

std::string ItemIcon(int itemId) { return itemId >= 1 && itemId <= 14 ? Numbered("item", itemId) : ""; }

std::string CurrencyIcon(int currencyId) {
    return currencyId >= 0 && currencyId <= 68 ? Numbered("currency", currencyId) : "";
}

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

std::string SpellLevelIcon(int level) { return level >= 1 && level <= 5 ? Numbered("level", level) : ""; }

std::string BoxIcon(BoxMark mark) { return "icon/box/" + std::string(kBoxes[static_cast<std::size_t>(mark)]); }

std::string QuestRewardIcon(int index) {
    if (index < 0 || index >= static_cast<int>(kQuestRewards.size()) || index == 17) return "";
    return std::string(kQuestRewards[static_cast<std::size_t>(index)]);
}

std::string ExpeditionRewardIcon(int index) {
    if (index < 1 || index >= static_cast<int>(kExpeditionRewards.size())) return "";
    return std::string(kExpeditionRewards[static_cast<std::size_t>(index)]);
}

std::string LevelStarsIcon(int code) { return code >= 0 && code <= 7 ? Numbered("stars", code) : ""; }

std::string QuestStateIcon(int state) { return state >= 0 && state <= 3 ? Numbered("quest", state) : ""; }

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

std::string ChestIcon(int rarity, bool opened) {
    if (rarity < 0 || rarity > 2) return "";
    return Numbered("chest", rarity) + (opened ? "_open" : "");
}

}  // namespace ui
