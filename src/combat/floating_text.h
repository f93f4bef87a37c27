#pragma once

#include <optional>

#include "base/text.h"
#include "engine/geometry.h"

namespace combat {

/// A number or word floating over a fighter: what it reads, its colour, and whether it goes on
/// the second row (the bleeding tick's, so that it can float beside another text).
struct FloatText {
    base::Text text;
    engine::Color color;
    bool second = false;
    friend bool operator==(const FloatText&, const FloatText&) = default;
};

/// The outcome of the last roll, as the texts read it.
struct Roll {
    bool hit = false;
    bool critic = false;
    bool dodge = false;
};

/// What a floating text case may show: the roll, the amount (damage, heal, buff, debuff or a
/// tick's damage), the struck fighter's armour for damage numbers, and a guard's success.
struct TextValues {
    Roll roll;
    int amount = 0;
    int armor = 0;
    bool guard = false;
};

/// Both sides number their floating texts on their own; one table each, one routine for both.
enum class TextSide { Hero, Enemy };
/// The text of a case, or none for a number outside the side's table. Case -1 is no text: it
/// clears the slot, which the caller does.
std::optional<FloatText> CaseText(TextSide side, int textCase, const TextValues& values);

/// The enemy side shows the armour debuff on a case of its own, coloured like its damage debuff.
inline constexpr int kEnemyArmorDown = 13;

/// A status word in both languages, the Spanish form from the game's table, the English one
/// where the table has none.
base::Text StatusWord(std::string_view english);

namespace text_colors {
inline constexpr engine::Color kFailure{255, 255, 255, 255};
inline constexpr engine::Color kDamage{212, 0, 0, 255};
inline constexpr engine::Color kHeal{0, 212, 8, 255};
inline constexpr engine::Color kShield{0, 191, 255, 255};
inline constexpr engine::Color kBurn{255, 110, 0, 255};
inline constexpr engine::Color kPoison{189, 23, 247, 255};
}  // namespace text_colors

}  // namespace combat
