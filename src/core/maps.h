#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/records.h"

namespace core {

/// The three difficulties of a run, stored as "Fácil", "Normal", "Difícil" and shown to the
/// player as Normal, Hard and Nightmare.
enum class Difficulty { Easy, Normal, Hard };
inline constexpr std::array<Difficulty, 3> kDifficulties = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard};
/// The stored word; any other word is no difficulty.
std::optional<Difficulty> ParseDifficulty(std::string_view word);
std::string_view DifficultyWord(Difficulty d);
/// What the player reads on the buttons.
Text DifficultyName(Difficulty d);

/// The realms and the two seasonal sets, in map-id order. The order is also the scenery's:
/// each set has its own backdrop and music.
enum class MapSet { Realm1, Realm2, Halloween, Realm3, Winter, Realm4 };

/// How many boxes of each kind a new board of the map gets.
struct BoxCounts {
    int fights;
    int items;
    int traps;
    int mysteries;
    [[nodiscard]] constexpr int Total() const { return fights + items + traps + mysteries; }
};

/// One of the 86 maps.
struct MapInfo {
    int id;
    MapSet set;
    /// Which of the ten board layouts the map is walked on, 1 to 10.
    int layout;
    /// The map whose completion opens this one; 0 for the maps open from the start.
    int unlockedBy;
    /// The board is walked in its ruins version, and dressed as ruins, not as mountains.
    bool ruins;
    /// The board's backdrop: 0 to 5 the realms' boards, 6 Halloween, 7 Christmas.
    int board;
    /// The boxes of a new board at "Fácil" or "Normal", and at "Difícil".
    BoxCounts easyOrNormal;
    BoxCounts hard;

    [[nodiscard]] bool Halloween() const { return set == MapSet::Halloween; }
    [[nodiscard]] bool Winter() const { return set == MapSet::Winter; }
    /// The realm 1 to 4; none on the seasonal maps.
    [[nodiscard]] std::optional<int> Realm() const;
    /// What the realm adds to a combat's experience, 50 a step: 0 to 3 by realm, 0 on the winter
    /// maps; none on the Halloween maps, whose combats earn no realm bonus.
    [[nodiscard]] std::optional<int> RewardBand() const;
    /// The repeat-clear reward's group of five maps, 0 to 3, the same in realms 1 and 2; none
    /// elsewhere, where a repeat clear has no reward.
    [[nodiscard]] std::optional<int> RepeatClearGroup() const;
    /// The last map of realm 1 or 2, whose repeat clear gives a goblin medal in place of a medal.
    [[nodiscard]] bool LastOfRealm() const { return id == 20 || id == 40; }
    [[nodiscard]] const BoxCounts& Counts(Difficulty d) const { return d == Difficulty::Hard ? hard : easyOrNormal; }
};

inline constexpr int kMapCount = 86;
/// The map of this id, or none outside 1 to 86.
const MapInfo* FindMap(int id);
/// The set of a map id, or none.
std::optional<MapSet> SetOf(int map);

/// The difficulties at which a map's boss has been beaten. Saved as a completion code 0 to 7,
/// one code per set, which is not a bit mask: 3 is "Difícil" alone.
class Cleared {
public:
    Cleared() = default;
    /// The set of a saved code; none for a code outside 0 to 7.
    static std::optional<Cleared> FromCode(int code);
    [[nodiscard]] int Code() const;

    [[nodiscard]] bool Has(Difficulty d) const { return has_[static_cast<std::size_t>(d)]; }
    [[nodiscard]] Cleared With(Difficulty d) const;
    /// One star for each difficulty cleared.
    [[nodiscard]] int Stars() const;
    friend bool operator==(const Cleared&, const Cleared&) = default;

private:
    std::array<bool, 3> has_{};
};

/// The stars a saved code shows: 0 for a code outside 0 to 7.
int StarsOfCode(int code);
/// The stars earned on the maps `first` to `last`.
int StarsOfMaps(const std::array<int, 87>& levelCompleted, int first, int last);
/// A map can be played once the map that opens it has been cleared at any difficulty.
bool Unlocked(const std::array<int, 87>& levelCompleted, int map);

}  // namespace core
