/*
 * Turns a numbered text case and the outcome of a roll into the text, colour and row that float
 * over a fighter. CaseText picks the table of the given side, finds the row with that number, lets
 * Succeeds judge it and then builds either the row's number or word or a white failure word. Words
 * pass through StatusWord for their Spanish form. The tables are constant and nothing is stored
 * between calls, so the result depends on the arguments alone.
 */
#include "combat/floating_text.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace combat {

namespace {

using namespace text_colors;

struct Translation {
    std::string_view english;
    std::string_view spanish;
};
// The lookup compares whole strings, and a critical word arrives with its mark already added. A
// word that can be critical therefore needs a second entry ending in "!".
constexpr auto kTranslations = std::to_array<Translation>({
    {"Miss", "Fallo"},
    {"Dodge", "Esquiva"},
    {"Guard", "Guardia"},
    {"Poison", "Veneno"},
    {"Poison!", "Veneno!"},
    {"Burn", "Quema"},
    {"Burn!", "Quema!"},
    {"Bleed", "Sangrado"},
    {"Bleed!", "Sangrado!"},
    {"-DMG", "-DÑO"},
    {"-DMG!", "-DÑO!"},
    {"+DMG", "+DÑO"},
    {"+DMG!", "+DÑO!"},
    {"-ARMOR", "-AR"},
    {"-ARMOR!", "-AR!"},
    {"+ARMOR", "+AR"},
    {"+ARMOR!", "+AR!"},
    {"-ARMOR +DMG", "-AR +DÑO"},
    {"-ARMOR +DMG!", "-AR +DÑO!"},
    {"+ARMOR +DMG", "+AR +DÑO"},
    {"+ARMOR +DMG!", "+AR +DÑO!"},
    {"-DMG -ARMOR", "-DÑO -AR"},
    {"-DMG -ARMOR!", "-DÑO -AR!"},
});

/// When a case shows its success text.
enum class When { Hit, HitUndodged, Always, Amount, Guard };
/// What the success text is.
enum class Shows { Damage, Amount, Word, PlainWord };
/// What a failed case shows in white: "Miss", or "Dodge" after a dodged roll.
enum class Failure { Miss, MissOrDodge };

// The tables fill these fields by position, so a new field belongs at the end, and a row has to
// write {} for an unused word before it can set `critical`.
struct Case {
    int number;
    engine::Color color;
    When when;
    Shows shows;
    std::string_view word = {};
    bool critical = true;  // a critical roll adds "!"
    // Read only when the condition in `when` is not met, so it has no effect on rows marked
    // Always.
    Failure failure = Failure::Miss;
    bool second = false;
};

constexpr auto kHeroCases = std::to_array<Case>({
    {0, kDamage, When::Hit, Shows::Damage, {}, true, Failure::MissOrDodge},
    {1, kHeal, When::Amount, Shows::Amount},
    {2, kShield, When::Hit, Shows::PlainWord, "+HP"},
    {3, kShield, When::Guard, Shows::Word, "Guard", false},
    {4, kPoison, When::HitUndodged, Shows::Word, "Poison", true, Failure::MissOrDodge},
    {5, kPoison, When::Always, Shows::Amount, {}, false},
    {6, kBurn, When::Hit, Shows::Word, "Burn", true, Failure::MissOrDodge},
    {7, kBurn, When::Always, Shows::Amount, {}, false},
    {8, kDamage, When::Hit, Shows::Word, "Bleed", true, Failure::MissOrDodge},
    {9, kDamage, When::Always, Shows::Amount, {}, false, Failure::Miss, true},
    {10, kBurn, When::Hit, Shows::Word, "-DMG", true, Failure::MissOrDodge},
    {11, kShield, When::Hit, Shows::Word, "+DMG"},
    {12, kBurn, When::Hit, Shows::Word, "-ARMOR", true, Failure::MissOrDodge},
    {13, kBurn, When::Hit, Shows::Word, "-ARMOR +DMG", true, Failure::MissOrDodge},
    {14, kShield, When::Hit, Shows::Word, "+ARMOR"},
    {15, kBurn, When::Hit, Shows::Word, "+ARMOR +DMG"},
    {16, kBurn, When::Hit, Shows::Word, "-ARMOR -DMG", true, Failure::MissOrDodge},
    {17, kHeal, When::Always, Shows::Amount, {}, false},
    {18, kBurn, When::Hit, Shows::Word, "+DMG +CRIT"},
    {19, kBurn, When::Hit, Shows::Word, "+CRIT +DODGE"},
});

// The numbering is separate from the hero table: 10 is "Guard" here and "-DMG" there. Numbers 4, 6
// and 8 have no row, so CaseText returns nothing for them.
constexpr auto kEnemyCases = std::to_array<Case>({
    {0, kDamage, When::Amount, Shows::Damage, {}, true, Failure::MissOrDodge},
    {1, kHeal, When::Amount, Shows::Amount},
    {2, kDamage, When::Amount, Shows::Word, "-DMG", true, Failure::MissOrDodge},
    {3, kDamage, When::Amount, Shows::Word, "+DMG", true, Failure::MissOrDodge},
    {5, kPoison, When::Always, Shows::Amount, {}, false},
    {7, kBurn, When::Always, Shows::Amount, {}, false},
    {9, kDamage, When::Always, Shows::Amount, {}, false, Failure::Miss, true},
    {10, kShield, When::Guard, Shows::Word, "Guard", false},
    {11, kShield, When::Amount, Shows::Word, "+ARMOR", true, Failure::MissOrDodge},
    {12, kDamage, When::Amount, Shows::Word, "-DMG -ARMOR", true, Failure::MissOrDodge},
    {kEnemyArmorDown, kDamage, When::Amount, Shows::Word, "-ARMOR", true, Failure::MissOrDodge},
});

bool Succeeds(const Case& c, const TextValues& v) {
    switch (c.when) {
    case When::Hit: return v.roll.hit;
    // A dodge cancels the text even if the roll also counts as a hit; the plain Hit condition
    // ignores the dodge flag.
    case When::HitUndodged: return v.roll.hit && !v.roll.dodge;
    case When::Always: return true;
    case When::Amount: return v.amount >= 1;
    case When::Guard: return v.guard;
    }
    // Reached only if `when` holds a value outside the enumerators.
    return false;
}

base::Text Number(int n, bool mark) {
    std::string s = std::to_string(n);
    if (mark) s += "!";
    return base::Text::Same(s);
}

}  // namespace

// A word without an entry is not an error: it reads the same in both languages.
base::Text StatusWord(std::string_view english) {
    for (const Translation& t : kTranslations)
        if (t.english == english) return base::Text{std::string(t.english), std::string(t.spanish)};
    return base::Text::Same(std::string(english));
}

std::optional<FloatText> CaseText(TextSide side, int textCase, const TextValues& v) {
    const auto& table = side == TextSide::Hero ? std::span<const Case>(kHeroCases) : std::span<const Case>(kEnemyCases);
    for (const Case& c : table) {
        if (c.number != textCase) continue;
        if (!Succeeds(c, v)) {
            // A row that allows only Miss shows "Miss" even after a dodged roll. The failure text
            // drops the row's colour but keeps its position.
            const bool dodged = c.failure == Failure::MissOrDodge && v.roll.dodge;
            return FloatText{StatusWord(dodged ? "Dodge" : "Miss"), kFailure, c.second};
        }
        // Rows with `critical` off, such as the ticks and the guard, stay unmarked even if the
        // last roll was critical.
        const bool mark = c.critical && v.roll.critic;
        switch (c.shows) {
        // Armour is taken off as a percentage, multiplying before the integer division so that the
        // fraction is not lost early. An amount of 10 against armour 25 loses 250 / 100 = 2 and
        // shows 8.
        case Shows::Damage: return FloatText{Number(v.amount - v.amount * v.armor / 100, mark), c.color, c.second};
        case Shows::Amount: return FloatText{Number(v.amount, mark), c.color, c.second};
        case Shows::Word: return FloatText{StatusWord(std::string(c.word) + (mark ? "!" : "")), c.color, c.second};
        // Skips the translation table, so the word is identical in both languages.
        case Shows::PlainWord:
            return FloatText{base::Text::Same(std::string(c.word) + (mark ? "!" : "")), c.color, c.second};
        }
    }
    // No row has this number; the caller gets no text instead of a failure word.
    return std::nullopt;
}

}  // namespace combat
