#include "core/maps.h"

#include <algorithm>

#include "core/database.h"

namespace core {

namespace {

struct DifficultyRow {
    Difficulty difficulty;
    std::string_view word;
    Words name;
};

constexpr auto kDifficultyRows = std::to_array<DifficultyRow>({
    {Difficulty::Easy, kEasy, {"Normal", "Normal"}},
    {Difficulty::Normal, kNormal, {"Hard", "Difícil"}},
    {Difficulty::Hard, kHard, {"Nightmare", "Pesadilla"}},
});

// Map id, set, board layout, the map that unlocks it.
constexpr auto kMaps = std::to_array<MapInfo>({
    {1, MapSet::Realm1, 4, 0},       {2, MapSet::Realm1, 1, 1},     {3, MapSet::Realm1, 5, 2},
    {4, MapSet::Realm1, 2, 3},       {5, MapSet::Realm1, 3, 4},     {6, MapSet::Realm1, 5, 5},
    {7, MapSet::Realm1, 1, 6},       {8, MapSet::Realm1, 3, 7},     {9, MapSet::Realm1, 2, 8},
    {10, MapSet::Realm1, 6, 9},      {11, MapSet::Realm1, 7, 10},   {12, MapSet::Realm1, 9, 11},
    {13, MapSet::Realm1, 10, 12},    {14, MapSet::Realm1, 8, 13},   {15, MapSet::Realm1, 3, 14},
    {16, MapSet::Realm1, 7, 15},     {17, MapSet::Realm1, 6, 16},   {18, MapSet::Realm1, 9, 17},
    {19, MapSet::Realm1, 8, 18},     {20, MapSet::Realm1, 10, 19},  {21, MapSet::Realm2, 4, 20},
    {22, MapSet::Realm2, 1, 21},     {23, MapSet::Realm2, 5, 22},   {24, MapSet::Realm2, 2, 23},
    {25, MapSet::Realm2, 3, 24},     {26, MapSet::Realm2, 5, 25},   {27, MapSet::Realm2, 1, 26},
    {28, MapSet::Realm2, 3, 27},     {29, MapSet::Realm2, 2, 28},   {30, MapSet::Realm2, 6, 29},
    {31, MapSet::Realm2, 7, 30},     {32, MapSet::Realm2, 9, 31},   {33, MapSet::Realm2, 10, 32},
    {34, MapSet::Realm2, 8, 33},     {35, MapSet::Realm2, 3, 34},   {36, MapSet::Realm2, 7, 35},
    {37, MapSet::Realm2, 6, 36},     {38, MapSet::Realm2, 9, 37},   {39, MapSet::Realm2, 8, 38},
    {40, MapSet::Realm2, 10, 39},    {41, MapSet::Halloween, 7, 0}, {42, MapSet::Halloween, 8, 41},
    {43, MapSet::Halloween, 10, 42}, {44, MapSet::Realm3, 1, 40},   {45, MapSet::Realm3, 4, 44},
    {46, MapSet::Realm3, 5, 45},     {47, MapSet::Realm3, 1, 46},   {48, MapSet::Realm3, 4, 47},
    {49, MapSet::Realm3, 5, 48},     {50, MapSet::Realm3, 4, 49},   {51, MapSet::Realm3, 1, 50},
    {52, MapSet::Realm3, 4, 51},     {53, MapSet::Realm3, 5, 52},   {54, MapSet::Realm3, 9, 53},
    {55, MapSet::Realm3, 6, 54},     {56, MapSet::Realm3, 7, 55},   {57, MapSet::Realm3, 7, 56},
    {58, MapSet::Realm3, 6, 57},     {59, MapSet::Realm3, 9, 58},   {60, MapSet::Realm3, 7, 59},
    {61, MapSet::Realm3, 6, 60},     {62, MapSet::Realm3, 6, 61},   {63, MapSet::Realm3, 7, 62},
    {64, MapSet::Winter, 8, 0},      {65, MapSet::Winter, 7, 64},   {66, MapSet::Winter, 6, 65},
    {67, MapSet::Realm4, 1, 63},     {68, MapSet::Realm4, 1, 67},   {69, MapSet::Realm4, 2, 68},
    {70, MapSet::Realm4, 3, 69},     {71, MapSet::Realm4, 5, 70},   {72, MapSet::Realm4, 1, 71},
    {73, MapSet::Realm4, 3, 72},     {74, MapSet::Realm4, 1, 73},   {75, MapSet::Realm4, 5, 74},
    {76, MapSet::Realm4, 2, 75},     {77, MapSet::Realm4, 7, 76},   {78, MapSet::Realm4, 10, 77},
    {79, MapSet::Realm4, 8, 78},     {80, MapSet::Realm4, 9, 79},   {81, MapSet::Realm4, 6, 80},
    {82, MapSet::Realm4, 10, 81},    {83, MapSet::Realm4, 7, 82},   {84, MapSet::Realm4, 9, 83},
    {85, MapSet::Realm4, 6, 84},     {86, MapSet::Realm4, 8, 85},
});

// The sets of difficulties by completion code: Fácil, Normal, Difícil.
constexpr std::array<std::array<bool, 3>, 8> kCodes = {{
    {false, false, false},
    {true, false, false},
    {false, true, false},
    {false, false, true},
    {true, true, false},
    {true, false, true},
    {false, true, true},
    {true, true, true},
}};

}  // namespace

std::optional<Difficulty> ParseDifficulty(std::string_view word) {
    for (const DifficultyRow& r : kDifficultyRows)
        if (r.word == word) return r.difficulty;
    return std::nullopt;
}

std::string_view DifficultyWord(Difficulty d) { return kDifficultyRows[static_cast<std::size_t>(d)].word; }

Text DifficultyName(Difficulty d) { return kDifficultyRows[static_cast<std::size_t>(d)].name.ToText(); }

std::optional<int> MapInfo::Realm() const {
    switch (set) {
    case MapSet::Realm1: return 1;
    case MapSet::Realm2: return 2;
    case MapSet::Realm3: return 3;
    case MapSet::Realm4: return 4;
    case MapSet::Halloween:
    case MapSet::Winter: break;
    }
    return std::nullopt;
}

std::optional<int> MapInfo::RewardBand() const {
    if (Halloween()) return std::nullopt;
    if (Winter()) return 0;
    return *Realm() - 1;
}

std::optional<int> MapInfo::RepeatClearGroup() const {
    if (set != MapSet::Realm1 && set != MapSet::Realm2) return std::nullopt;
    return ((id - 1) % 20) / 5;
}

const MapInfo* FindMap(int id) {
    if (id < 1 || id > kMapCount) return nullptr;
    return &kMaps[static_cast<std::size_t>(id - 1)];
}

std::optional<MapSet> SetOf(int map) {
    const MapInfo* m = FindMap(map);
    if (m == nullptr) return std::nullopt;
    return m->set;
}

std::optional<Cleared> Cleared::FromCode(int code) {
    if (code < 0 || code >= static_cast<int>(kCodes.size())) return std::nullopt;
    Cleared c;
    c.has_ = kCodes[static_cast<std::size_t>(code)];
    return c;
}

int Cleared::Code() const { return static_cast<int>(std::find(kCodes.begin(), kCodes.end(), has_) - kCodes.begin()); }

Cleared Cleared::With(Difficulty d) const {
    Cleared c = *this;
    c.has_[static_cast<std::size_t>(d)] = true;
    return c;
}

int Cleared::Stars() const { return static_cast<int>(std::count(has_.begin(), has_.end(), true)); }

int StarsOfCode(int code) {
    const auto c = Cleared::FromCode(code);
    return c ? c->Stars() : 0;
}

}  // namespace core
