#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "combat/status.h"
#include "core/records.h"

namespace combat {

/// The 28 spells of the enemies: 18 strikes on heroes, then 10 support spells.
enum class EnemySpell {
    GolpeFuerte,
    Tajo,
    DisparoLejano,
    GolpeMagico,
    TajoRapido,
    GarraEnorme,
    GarraRapida,
    CorteVenenoso,
    CorteProfundo,
    PinzaEnLlamas,
    TajoEnorme,
    GolpeContundente,
    GarraContundente,
    LatigoContundente,
    GolpeDoble,
    BolaDeFuego,
    GarraEnvenenada,
    Latigazo,
    RompeEspadas,
    RompeEscudos,
    Terror,
    Graznido,
    Grito,
    Barricada,
    AullidoAgresivo,
    AullidoDefensivo,
    Sanacion,
    Guardia,
};

/// How an enemy strike reaches the heroes, and what rides on a landed hit.
enum class StrikeKind { Single, StateRider, StunRider, TwoHeroes, AllHeroes };

/// One enemy strike: its bonuses to the caster's critical and accuracy, its damage in per cent
/// of the caster's roll, its rider, its sound and the effect shown on a struck hero.
struct EnemyStrike {
    EnemySpell spell;
    std::string_view name;
    StrikeKind kind;
    int crit = 0;
    int acc;
    int percent;
    int riderChance = 0;
    core::DotState state = core::DotState::None;
    int stateDmg = 0;
    int sound = 0;
    int effect = 0;
    /// A stun rider whose damage number is shown only after the rider roll.
    bool textAfterRider = false;
    /// Casters of these kinds play `altSound` instead.
    std::array<int, 2> altCasters{};
    int altSound = 0;
};

/// How an enemy support spell acts.
enum class SupportKind { DebuffOne, Terror, DebuffAll, BuffSelf, BuffAll, Heal, Guard };

/// One enemy support spell: the accuracy bonus of its roll, the value it gives, where the value
/// goes, its icon, its sound, its effect and its floating text.
struct EnemySupport {
    EnemySpell spell;
    std::string_view name;
    SupportKind kind;
    int acc;
    int value;
    Modifier modifier = Modifier::Dmg;
    Status status = Status::AtkDown;
    int sound = 0;
    int effect = 0;
    int textCase = 0;
    std::array<int, 2> altCasters{};
    int altSound = 0;
};

/// The strike of that spell, or none for a support spell; likewise the support.
const EnemyStrike* FindStrike(EnemySpell s);
const EnemySupport* FindSupport(EnemySpell s);

/// The sound of a strike for this caster, where it depends on the caster's kind.
int StrikeSound(const EnemyStrike& s, int casterId);
int SupportSound(const EnemySupport& s, int casterId);

/// What an enemy kind may see when it chooses its spell.
struct ChoiceInputs {
    /// Draws a percent roll; the choice draws at most two, in order.
    std::function<int()> roll;
    /// The combat's opener is still to be taken.
    bool firstTurn = true;
    /// The heroes of party slots 0 and 1 both stand.
    bool twoHeroesStand = true;
    /// How many enemies are present.
    int enemiesPresent = 1;
    /// For the healer: the side index of the wounded enemy to heal, or none.
    std::optional<int> wounded;
};
/// The choice of an enemy kind.
struct ChoiceResult {
    EnemySpell spell;
    /// The opener was taken: no other enemy of this combat gets one.
    bool tookOpener = false;
};
/// The spell that enemy kind `id` casts, or none for an id outside 1 to 34. The first roll is
/// drawn for every kind, also when an opener is then taken.
std::optional<ChoiceResult> ChooseSpell(int id, const ChoiceInputs& in);

}  // namespace combat
