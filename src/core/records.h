#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/text.h"

/// The game's rules and records, with no scenes: what the lobby, the map and the combat share.
namespace core {

using base::Language;
using base::Text;

/// A fighter's class; stored and shown as "STR", "DEX", "RNG", "WIS".
enum class HeroClass { STR, DEX, RNG, WIS };
inline constexpr std::array<HeroClass, 4> kClasses = {HeroClass::STR, HeroClass::DEX, HeroClass::RNG, HeroClass::WIS};
/// 0 for STR up to 3 for WIS: the class's place in the wallet's groups and in class tables.
constexpr int ClassIndex(HeroClass c) { return static_cast<int>(c); }
std::string_view ClassCode(HeroClass c);

/// The damage-over-time states a spell can lay.
enum class DotState { None, Poison, Bleed, Fire };
std::string_view StateName(DotState s);

/// A text pair written in a table: English and Spanish.
struct Words {
    std::string_view english;
    std::string_view spanish;
    [[nodiscard]] Text ToText() const { return Text{std::string(english), std::string(spanish)}; }
};

/// Any fighter. Heroes and enemies alike are the catalogue's own objects, changed in place.
struct Character {
    int Id = 0;
    int Level = 0;
    Text Name;
    HeroClass Class = HeroClass::STR;
    int Tier = 0;
    std::array<int, 3> IdSpell{};     // spell ids of the three spell slots
    std::array<int, 3> LevelSpell{};  // upgrade level 1 to 5 of each slot
    int Hp = 0;
    int MinDamage = 0;
    int MaxDamage = 0;
    int Dodge = 0;
    int Armor = 0;
    int Accuracy = 0;
    int Critical = 0;
    int Initiative = 0;
    // Combat modifiers, in per cent; 0 when none is in force.
    int BuffArmor = 0;
    int DebuffArmor = 0;
    int BuffDmg = 0;
    int DebuffDmg = 0;
    int BuffCritic = 0;
    int DebuffCritic = 0;
    int AscensionLvl = 0;
    int Passive = 0;
    Text PDescription;
    /// Codes of the effects this hero's spells cause, e.g. "2,5"; tested by substring.
    std::string QuestStates;
};

/// A hero.
struct Ally : Character {
    int Experience = 0;
    /// Away on an expedition until new offers are made; not saved.
    bool Exhausted = false;
};

/// An enemy.
struct Enemy : Character {};

/// A hero spell. Upgrades overwrite its numbers in place.
struct Spell {
    int Id = 0;
    Text Name;
    Text Description;
    int RangeType = 0;
    int RangeIndicators = 0;
    int Accuracy = 0;
    int Critical = 0;
    int Boosting = 0;
    int Debuff = 0;
    int Damage = 0;
    DotState State = DotState::None;
    int turnsState = 0;
    int StateDmg = 0;
    int StateAcc = 0;
    int Healing = 0;
};

/// A consumable carried into a run; its stack size lives in `Uses`.
struct Item {
    int Id = 0;
    Text Name;
    Text Description;
    int Heal = 0;
    int Boost = 0;
    int Debuff = 0;
    int Uses = 0;
};

/// One entry of the wallet; the counts live in the wallet, not here.
struct Currency {
    int Id = 0;
    Text Name;
    Text Description;
    int Experience = 0;
};

}  // namespace core
