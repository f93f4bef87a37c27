/*
 * Holds the fixed facts about maps and difficulties and interprets the completion codes stored per
 * map. FindMap is the way into the map table, and SetOf and Unlocked build on it. Cleared
 * translates a code into three flags and back, so that a difficulty can be added without the
 * caller knowing the numbering. Stars are counted from those flags, and at least one star on a map
 * opens the maps that name it as their unlocker.
 */
#include "core/maps.h"

#include <algorithm>

#include "core/database.h"

namespace core {

namespace {

// `word` is the text ParseDifficulty recognises, while `name` is what DifficultyName gives for
// display. They are separate because they disagree: Difficulty::Normal is displayed as "Hard".
struct DifficultyRow {
    Difficulty difficulty;
    std::string_view word;
    Words name;
};

// DifficultyWord and DifficultyName index this table by the enum's value, so the rows must follow
// the enum's order.
constexpr auto kDifficultyRows = std::to_array<DifficultyRow>({
    {Difficulty::Easy, kEasy, {"Normal", "Normal"}},
    {Difficulty::Normal, kNormal, {"Hard", "Difícil"}},
    {Difficulty::Hard, kHard, {"Nightmare", "Pesadilla"}},
});

// Map id, set, board layout, the map that unlocks it, the board's ruins version, its backdrop,
// and its box counts at "Fácil" or "Normal" and at "Difícil".
constexpr auto kMaps = std::to_array<MapInfo>({
    {1, MapSet::Realm1, 4, 0, false, 0, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {2, MapSet::Realm1, 1, 1, false, 0, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {3, MapSet::Realm1, 5, 2, false, 0, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {4, MapSet::Realm1, 2, 3, false, 0, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {5, MapSet::Realm1, 3, 4, false, 0, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {6, MapSet::Realm1, 5, 5, false, 0, {3, 2, 1, 2}, {4, 2, 2, 2}},
    {7, MapSet::Realm1, 1, 6, false, 0, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {8, MapSet::Realm1, 3, 7, false, 0, {3, 2, 1, 2}, {4, 2, 2, 2}},
    {9, MapSet::Realm1, 2, 8, false, 0, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {10, MapSet::Realm1, 6, 9, false, 0, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {11, MapSet::Realm1, 7, 10, false, 0, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {12, MapSet::Realm1, 9, 11, false, 0, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {13, MapSet::Realm1, 10, 12, false, 0, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {14, MapSet::Realm1, 8, 13, false, 0, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {15, MapSet::Realm1, 3, 14, false, 0, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {16, MapSet::Realm1, 7, 15, false, 0, {4, 3, 2, 2}, {5, 3, 2, 3}},
    {17, MapSet::Realm1, 6, 16, false, 0, {4, 3, 2, 2}, {5, 3, 2, 3}},
    {18, MapSet::Realm1, 9, 17, false, 0, {4, 3, 2, 2}, {5, 3, 2, 3}},
    {19, MapSet::Realm1, 8, 18, false, 0, {4, 3, 2, 2}, {5, 3, 2, 3}},
    {20, MapSet::Realm1, 10, 19, false, 0, {5, 4, 2, 2}, {6, 4, 3, 3}},
    {21, MapSet::Realm2, 4, 20, true, 1, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {22, MapSet::Realm2, 1, 21, true, 1, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {23, MapSet::Realm2, 5, 22, true, 1, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {24, MapSet::Realm2, 2, 23, true, 1, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {25, MapSet::Realm2, 3, 24, true, 1, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {26, MapSet::Realm2, 5, 25, true, 1, {3, 2, 1, 2}, {4, 2, 2, 2}},
    {27, MapSet::Realm2, 1, 26, true, 1, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {28, MapSet::Realm2, 3, 27, true, 1, {3, 2, 1, 2}, {4, 2, 2, 2}},
    {29, MapSet::Realm2, 2, 28, true, 1, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {30, MapSet::Realm2, 6, 29, true, 1, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {31, MapSet::Realm2, 7, 30, true, 1, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {32, MapSet::Realm2, 9, 31, true, 1, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {33, MapSet::Realm2, 10, 32, true, 1, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {34, MapSet::Realm2, 8, 33, true, 1, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {35, MapSet::Realm2, 3, 34, true, 1, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {36, MapSet::Realm2, 7, 35, true, 1, {4, 3, 2, 2}, {5, 3, 2, 3}},
    {37, MapSet::Realm2, 6, 36, true, 1, {4, 3, 2, 2}, {5, 3, 2, 3}},
    {38, MapSet::Realm2, 9, 37, true, 1, {4, 3, 2, 2}, {5, 3, 2, 3}},
    {39, MapSet::Realm2, 8, 38, true, 1, {4, 3, 2, 2}, {5, 3, 2, 3}},
    {40, MapSet::Realm2, 10, 39, true, 1, {5, 4, 2, 2}, {6, 4, 3, 3}},
    {41, MapSet::Halloween, 7, 0, false, 6, {4, 4, 3, 3}, {5, 4, 3, 3}},
    {42, MapSet::Halloween, 8, 41, false, 6, {5, 4, 3, 3}, {6, 4, 3, 3}},
    {43, MapSet::Halloween, 10, 42, false, 6, {5, 5, 4, 4}, {6, 5, 4, 4}},
    {44, MapSet::Realm3, 1, 40, false, 2, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {45, MapSet::Realm3, 4, 44, true, 3, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {46, MapSet::Realm3, 5, 45, false, 2, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {47, MapSet::Realm3, 1, 46, true, 3, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {48, MapSet::Realm3, 4, 47, false, 2, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {49, MapSet::Realm3, 5, 48, false, 2, {3, 2, 1, 2}, {4, 2, 2, 2}},
    {50, MapSet::Realm3, 4, 49, true, 3, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {51, MapSet::Realm3, 1, 50, true, 3, {3, 2, 1, 2}, {4, 2, 2, 2}},
    {52, MapSet::Realm3, 4, 51, false, 2, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {53, MapSet::Realm3, 5, 52, false, 2, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {54, MapSet::Realm3, 9, 53, false, 2, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {55, MapSet::Realm3, 6, 54, true, 3, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {56, MapSet::Realm3, 7, 55, false, 2, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {57, MapSet::Realm3, 7, 56, true, 3, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {58, MapSet::Realm3, 6, 57, false, 2, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {59, MapSet::Realm3, 9, 58, false, 2, {4, 3, 2, 2}, {5, 3, 2, 3}},
    {60, MapSet::Realm3, 7, 59, false, 2, {4, 3, 2, 2}, {5, 3, 2, 3}},
    {61, MapSet::Realm3, 6, 60, true, 3, {4, 3, 2, 2}, {5, 3, 2, 3}},
    {62, MapSet::Realm3, 6, 61, false, 2, {4, 3, 2, 2}, {5, 3, 2, 3}},
    {63, MapSet::Realm3, 7, 62, true, 3, {5, 4, 2, 2}, {6, 4, 3, 3}},
    {64, MapSet::Winter, 8, 0, false, 7, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {65, MapSet::Winter, 7, 64, true, 7, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {66, MapSet::Winter, 6, 65, true, 6, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {67, MapSet::Realm4, 1, 63, true, 5, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {68, MapSet::Realm4, 1, 67, false, 4, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {69, MapSet::Realm4, 2, 68, false, 2, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {70, MapSet::Realm4, 3, 69, false, 2, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {71, MapSet::Realm4, 5, 70, false, 3, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {72, MapSet::Realm4, 1, 71, false, 4, {3, 2, 1, 2}, {4, 2, 2, 2}},
    {73, MapSet::Realm4, 3, 72, false, 2, {2, 2, 1, 1}, {3, 2, 2, 2}},
    {74, MapSet::Realm4, 1, 73, true, 5, {3, 2, 1, 2}, {4, 2, 2, 2}},
    {75, MapSet::Realm4, 5, 74, false, 3, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {76, MapSet::Realm4, 2, 75, false, 2, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {77, MapSet::Realm4, 7, 76, true, 4, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {78, MapSet::Realm4, 10, 77, false, 2, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {79, MapSet::Realm4, 8, 78, false, 2, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {80, MapSet::Realm4, 9, 79, false, 3, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {81, MapSet::Realm4, 6, 80, true, 4, {4, 3, 2, 2}, {5, 3, 2, 2}},
    {82, MapSet::Realm4, 10, 81, false, 2, {4, 3, 2, 2}, {5, 3, 2, 3}},
    {83, MapSet::Realm4, 7, 82, true, 4, {4, 3, 2, 2}, {5, 3, 2, 3}},
    {84, MapSet::Realm4, 9, 83, false, 3, {4, 3, 2, 2}, {5, 3, 2, 3}},
    {85, MapSet::Realm4, 6, 84, true, 4, {4, 3, 2, 2}, {5, 3, 2, 3}},
    {86, MapSet::Realm4, 8, 85, false, 2, {5, 4, 2, 2}, {6, 4, 3, 3}},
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
    // The whole word must match exactly. Anything else, such as the displayed name "Nightmare"
    // when it is not the stored word, gives no difficulty, and callers have to handle that.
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
    // The event sets are listed instead of left to a default, so that a compiler can warn when a
    // new set is added without a decision here.
    case MapSet::Halloween:
    case MapSet::Winter: break;
    }
    return std::nullopt;
}

// The band multiplies the experience bonus of a combat: realm 1 gives 0 and realm 4 gives 3. An
// empty result marks maps without a band, which differs from band 0 even though a caller may treat
// them alike.
std::optional<int> MapInfo::RewardBand() const {
    if (Halloween()) return std::nullopt;
    if (Winter()) return 0;
    // Realm has a value here because the two sets without one have already returned. A new set
    // outside the realms must be handled above this line, or an empty optional is dereferenced.
    return *Realm() - 1;
}

std::optional<int> MapInfo::RepeatClearGroup() const {
    if (set != MapSet::Realm1 && set != MapSet::Realm2) return std::nullopt;
    // Both realms hold twenty maps with consecutive ids, so the remainder gives the place within
    // the realm, from 0. Map 17 gives 16 / 5 = 3, map 21 starts again at 0, and map 38 gives 17 /
    // 5 = 3.
    return ((id - 1) % 20) / 5;
}

const MapInfo* FindMap(int id) {
    if (id < 1 || id > kMapCount) return nullptr;
    // The id is turned directly into a position, so the table must stay sorted by id without gaps;
    // a row inserted in the middle would shift every later map. The pointer refers to the static
    // table and stays valid for the whole program.
    return &kMaps[static_cast<std::size_t>(id - 1)];
}

// An unknown map gives an empty optional, which compares unequal to every MapSet, so callers can
// test for a set without checking the map first.
std::optional<MapSet> SetOf(int map) {
    const MapInfo* m = FindMap(map);
    if (m == nullptr) return std::nullopt;
    return m->set;
}

// Codes are positions in kCodes and not bit masks: 3 is Hard alone, and 4 is Easy with Normal. A
// number outside 0 to 7 has no meaning and gives nothing, so a caller can tell it from code 0,
// where no difficulty is cleared.
std::optional<Cleared> Cleared::FromCode(int code) {
    if (code < 0 || code >= static_cast<int>(kCodes.size())) return std::nullopt;
    Cleared c;
    c.has_ = kCodes[static_cast<std::size_t>(code)];
    return c;
}

// The search always succeeds, because kCodes holds all eight combinations of three flags, each
// once. That also makes this the exact inverse of FromCode, which keeps stored codes stable when
// they are read and written back.
int Cleared::Code() const { return static_cast<int>(std::find(kCodes.begin(), kCodes.end(), has_) - kCodes.begin()); }

Cleared Cleared::With(Difficulty d) const {
    Cleared c = *this;
    // The flags are indexed by the difficulty's value, so the columns of kCodes must keep that
    // order. The change is made to a copy; a caller has to store the resulting code itself.
    c.has_[static_cast<std::size_t>(d)] = true;
    return c;
}

// One star for each difficulty cleared, whichever it is: code 3 gives one star and code 7 gives
// three.
int Cleared::Stars() const { return static_cast<int>(std::count(has_.begin(), has_.end(), true)); }

int StarsOfCode(int code) {
    const auto c = Cleared::FromCode(code);
    // An invalid code counts as no stars, so it neither adds to a total nor unlocks a map.
    return c ? c->Stars() : 0;
}

int StarsOfMaps(const std::array<int, 87>& levelCompleted, int first, int last) {
    int stars = 0;
    // Both ends are included and clamped to existing maps, so a range reaching past the table
    // reads no foreign cell. Index 0 is skipped because map ids start at 1. A range whose first id
    // lies after its last gives 0. Two maps with codes 1 and 5 add 1 + 2 = 3 stars.
    for (int id = std::max(first, 1); id <= std::min(last, kMapCount); ++id)
        stars += StarsOfCode(levelCompleted[static_cast<std::size_t>(id)]);
    return stars;
}

bool Unlocked(const std::array<int, 87>& levelCompleted, int map) {
    const MapInfo* m = FindMap(map);
    if (m == nullptr) return false;
    // An unlocker of 0 means open from the start, as for maps 1, 41 and 64. Otherwise a clear on
    // one difficulty of the map named is enough: map 44 opens once map 40 has a star. Only that
    // direct predecessor is checked, not the chain before it.
    return m->unlockedBy == 0 || StarsOfCode(levelCompleted[static_cast<std::size_t>(m->unlockedBy)]) > 0;
}

}  // namespace core
