/*
 * Holds the enemies' spells as data and picks one for an enemy's turn. ChooseSpell finds the
 * kind's row in kChoices, tests one or two rolls drawn through the caller's inputs and returns a
 * spell. That spell has its row in either kStrikes or kSupports, so one of FindStrike and
 * FindSupport returns it and the other returns null. No state is kept here: whether an opener is
 * still free comes in through ChoiceInputs, and the caller has to act on tookOpener, or the next
 * enemy would be offered an opener too.
 */
#include "combat/enemy_spells.h"

#include <algorithm>
#include <array>

#include "combat/floating_text.h"

namespace combat {

namespace {

using E = EnemySpell;
using K = StrikeKind;
using core::DotState;

// Rows are found by their spell field, so their order is free, but the initialisers inside a row
// must follow the field order of EnemyStrike. A field left out keeps the default given there, such
// as no rider or no alternate sound. A new spell needs a row here or in kSupports, otherwise both
// finders return null for it.
constexpr auto kStrikes = std::to_array<EnemyStrike>({
    {.spell = E::GolpeFuerte, .name = "GolpeFuerte", .kind = K::Single, .acc = 85, .percent = 110, .sound = 32},
    {.spell = E::Tajo, .name = "Tajo", .kind = K::Single, .crit = 5, .acc = 90, .percent = 95, .sound = 30},
    {.spell = E::DisparoLejano, .name = "DisparoLejano", .kind = K::Single, .acc = 95, .percent = 100, .sound = 43},
    {.spell = E::GolpeMagico, .name = "GolpeMagico", .kind = K::Single, .acc = 100, .percent = 90, .sound = 22},
    {.spell = E::TajoRapido, .name = "TajoRapido", .kind = K::Single, .crit = 5, .acc = 90, .percent = 95, .sound = 83},
    {.spell = E::GarraEnorme,
     .name = "GarraEnorme",
     .kind = K::Single,
     .crit = 2,
     .acc = 85,
     .percent = 110,
     .sound = 78,
     .altCasters = {31, 34},
     .altSound = 90},
    {.spell = E::GarraRapida,
     .name = "GarraRapida",
     .kind = K::Single,
     .crit = 2,
     .acc = 85,
     .percent = 150,
     .sound = 80},
    {.spell = E::CorteVenenoso,
     .name = "CorteVenenoso",
     .kind = K::StateRider,
     .acc = 90,
     .percent = 60,
     .riderChance = 70,
     .state = DotState::Poison,
     .stateDmg = 2,
     .sound = 5,
     .effect = 5},
    {.spell = E::CorteProfundo,
     .name = "CorteProfundo",
     .kind = K::StateRider,
     .acc = 80,
     .percent = 70,
     .riderChance = 70,
     .state = DotState::Bleed,
     .stateDmg = 2,
     .sound = 16,
     .effect = 6},
    {.spell = E::PinzaEnLlamas,
     .name = "PinzaEnLlamas",
     .kind = K::StateRider,
     .acc = 85,
     .percent = 80,
     .riderChance = 70,
     .state = DotState::Fire,
     .stateDmg = 2,
     .sound = 89,
     .effect = 6},
    {.spell = E::TajoEnorme,
     .name = "TajoEnorme",
     .kind = K::StateRider,
     .acc = 80,
     .percent = 70,
     .riderChance = 85,
     .state = DotState::Bleed,
     .stateDmg = 5,
     .sound = 77,
     .effect = 6},
    {.spell = E::GolpeContundente,
     .name = "GolpeContundente",
     .kind = K::StunRider,
     .acc = 90,
     .percent = 40,
     .riderChance = 60,
     .sound = 2},
    {.spell = E::GarraContundente,
     .name = "GarraContundente",
     .kind = K::StunRider,
     .acc = 90,
     .percent = 40,
     .riderChance = 60,
     .sound = 79,
     .textAfterRider = true},
    {.spell = E::LatigoContundente,
     .name = "LatigoContundente",
     .kind = K::StunRider,
     .acc = 90,
     .percent = 70,
     .riderChance = 70,
     .sound = 86},
    {.spell = E::GolpeDoble, .name = "GolpeDoble", .kind = K::TwoHeroes, .acc = 90, .percent = 75, .sound = 19},
    {.spell = E::BolaDeFuego,
     .name = "BolaDeFuego",
     .kind = K::TwoHeroes,
     .acc = 90,
     .percent = 85,
     .riderChance = 70,
     .state = DotState::Fire,
     .stateDmg = 2,
     .sound = 91},
    {.spell = E::GarraEnvenenada,
     .name = "GarraEnvenenada",
     .kind = K::TwoHeroes,
     .acc = 90,
     .percent = 85,
     .riderChance = 85,
     .state = DotState::Poison,
     .stateDmg = 4,
     .sound = 81},
    {.spell = E::Latigazo, .name = "Latigazo", .kind = K::AllHeroes, .acc = 90, .percent = 75, .sound = 86},
});

using S = SupportKind;
// Each textCase is a number in the enemy table of floating_text.cpp, not the hero one: 2 reads
// "-DMG" there but "+HP" for heroes. Guardia can carry a value of 0 because its case 10 succeeds
// on the guard flag, while the other cases used here need an amount of at least 1.
constexpr auto kSupports = std::to_array<EnemySupport>({
    {.spell = E::RompeEspadas,
     .name = "RompeEspadas",
     .kind = S::DebuffOne,
     .acc = 100,
     .value = 15,
     .status = Status::AtkDown,
     .sound = 27,
     .effect = 4,
     .textCase = 2},
    {.spell = E::RompeEscudos,
     .name = "RompeEscudos",
     .kind = S::DebuffOne,
     .acc = 100,
     .value = 15,
     .modifier = Modifier::Armor,
     .status = Status::DefDown,
     .sound = 9,
     .effect = 8,
     .textCase = kEnemyArmorDown},
    {.spell = E::Terror,
     .name = "Terror",
     .kind = S::Terror,
     .acc = 90,
     .value = 15,
     .status = Status::AtkDown,
     .sound = 87,
     .effect = 10,
     .textCase = 12},
    {.spell = E::Graznido,
     .name = "Graznido",
     .kind = S::DebuffAll,
     .acc = 85,
     .value = 20,
     .status = Status::AtkDown,
     .sound = 82,
     .effect = 4,
     .textCase = 2},
    {.spell = E::Grito,
     .name = "Grito",
     .kind = S::BuffSelf,
     .acc = 100,
     .value = 15,
     .status = Status::AtkUp,
     .sound = 21,
     .effect = 7,
     .textCase = 3},
    {.spell = E::Barricada,
     .name = "Barricada",
     .kind = S::BuffSelf,
     .acc = 100,
     .value = 15,
     .modifier = Modifier::Armor,
     .status = Status::DefUp,
     .sound = 52,
     .effect = 9,
     .textCase = 11},
    {.spell = E::AullidoAgresivo,
     .name = "AullidoAgresivo",
     .kind = S::BuffAll,
     .acc = 85,
     .value = 20,
     .status = Status::AtkUp,
     .sound = 84,
     .effect = 7,
     .textCase = 3,
     .altCasters = {20, 21},
     .altSound = 88},
    {.spell = E::AullidoDefensivo,
     .name = "AullidoDefensivo",
     .kind = S::BuffAll,
     .acc = 85,
     .value = 20,
     .modifier = Modifier::Armor,
     .status = Status::DefUp,
     .sound = 85,
     .effect = 9,
     .textCase = 11,
     .altCasters = {20, 21},
     .altSound = 88},
    {.spell = E::Sanacion,
     .name = "Sanacion",
     .kind = S::Heal,
     .acc = 100,
     .value = 5,
     .status = Status::AtkDown,
     .sound = 23,
     .effect = 2,
     .textCase = 1},
    {.spell = E::Guardia,
     .name = "Guardia",
     .kind = S::Guard,
     .acc = 100,
     .value = 0,
     .status = Status::Guard,
     .sound = 3,
     .effect = 3,
     .textCase = 10},
});

// The choice of a kind: an opener taken once a combat by the first enemy to reach it, then a
// test of a roll against a threshold, whose low branch may be a second test.
struct Pick {
    // Cast when both of those heroes stand, and in every situation when `alone` is empty.
    EnemySpell spell;
    /// Taken instead when the heroes of party slots 0 and 1 do not both stand.
    std::optional<EnemySpell> alone = std::nullopt;
};
// The comparison is strict: with `above` at 30, a roll of 31 takes the high pick and a roll of 30
// the low one.
struct Test {
    // Asks for a fresh number; when false, the test reuses the roll drawn at the start of
    // ChooseSpell.
    bool secondRoll;
    int above;  // the roll is greater than this: the high branch
    Pick high;
    Pick low;
};
// Healer leaves the normal path and asks whether an enemy is wounded. OpenerNeedsCompany withholds
// the opener while fewer than two enemies are present.
enum class Special { None, Healer, OpenerNeedsCompany };
struct Choice {
    // Kinds that share this row; places not filled hold 0, which is not a valid kind.
    std::array<int, 3> ids;
    std::optional<EnemySpell> opener;
    Test test;
    /// Decides the low branch of `test` instead of its `low` pick.
    std::optional<Test> then = std::nullopt;
    Special special = Special::None;
};

constexpr Test Roll(int above, Pick high, Pick low) { return {false, above, high, low}; }
constexpr Test Roll2(int above, Pick high, Pick low) { return {true, above, high, low}; }
// Pairs a strike on two heroes with the spell that replaces it when there are not two front heroes
// to hit.
constexpr Pick Both(EnemySpell two, EnemySpell one) { return {two, one}; }

// Example for kind 17 once the opener is gone: a first roll of 61 gives Latigazo, while 60 falls
// through to `then`, where a new roll of 41 gives Terror and 40 gives LatigoContundente. Kind 4
// names the same spell on both sides, so its threshold has no effect. A row must not ask for a
// fresh roll in both of its tests, because a choice may draw only two numbers.
const std::array<Choice, 25> kChoices = {{
    {{1, 18, 27}, {}, Roll(30, {E::GolpeFuerte}, {E::GolpeContundente})},
    {{2}, {}, Roll(40, {E::DisparoLejano}, {E::RompeEscudos})},
    {{3, 10, 20}, {}, Roll(45, {E::Tajo}, {E::CorteProfundo})},
    {{4}, E::Guardia, Roll(-1, {E::GolpeFuerte}, {E::GolpeFuerte}), {}, Special::OpenerNeedsCompany},
    {{5}, {}, Roll(45, {E::DisparoLejano}, {E::CorteVenenoso})},
    {{6}, {}, Roll(20, {E::Sanacion}, {E::GolpeMagico}), {}, Special::Healer},
    {{7}, {}, Roll(40, {E::Tajo}, {E::RompeEspadas})},
    {{8}, E::Grito, Roll2(40, {E::GolpeFuerte}, Both(E::GolpeDoble, E::GolpeFuerte))},
    {{9}, E::Barricada, Roll2(40, Both(E::GolpeDoble, E::GolpeFuerte), {E::GolpeFuerte})},
    {{11}, {}, Roll(45, {E::Tajo}, {E::CorteVenenoso})},
    {{12}, {}, Roll(30, {E::GarraEnorme}, {E::GarraContundente})},
    {{13, 25}, {}, Roll(30, {E::GarraEnorme}, {E::TajoEnorme})},
    {{14}, {}, Roll(45, {E::TajoRapido}, {E::AullidoDefensivo})},
    {{15}, {}, Roll(45, {E::TajoRapido}, {E::AullidoAgresivo})},
    {{16}, E::Graznido, Roll2(40, Both(E::GarraEnvenenada, E::GarraRapida), {E::GarraRapida})},
    {{17}, E::Latigazo, Roll(60, {E::Latigazo}, {E::Latigazo}), Roll2(40, {E::Terror}, {E::LatigoContundente})},
    {{19}, {}, Roll(30, {E::Tajo}, {E::CorteVenenoso})},
    {{21}, {}, Roll(45, {E::GolpeFuerte}, {E::AullidoDefensivo})},
    {{22, 26}, E::Guardia, Roll(60, {E::GolpeContundente}, {E::GolpeFuerte})},
    {{23}, E::Guardia, Roll(60, Both(E::GolpeDoble, E::GolpeFuerte), {E::TajoEnorme})},
    {{24}, E::Terror, Roll2(40, {E::GolpeFuerte}, Both(E::GolpeDoble, E::GolpeFuerte))},
    {{28}, {}, Roll(30, {E::Tajo}, {E::RompeEscudos})},
    {{29, 32}, {}, Roll(30, {E::PinzaEnLlamas}, {E::LatigoContundente})},
    {{30, 33}, {}, Roll(30, Both(E::BolaDeFuego, E::PinzaEnLlamas), {E::RompeEspadas})},
    {{31, 34}, E::Guardia, Roll(60, {E::GarraEnorme}, Both(E::BolaDeFuego, E::PinzaEnLlamas))},
}};

const Choice* FindChoice(int id) {
    // Without this test an id of 0 would match the unused places in `ids` and return the row of
    // kind 2, the first one with a free place.
    if (id < 1) return nullptr;
    for (const Choice& c : kChoices)
        if (std::ranges::find(c.ids, id) != c.ids.end()) return &c;
    return nullptr;
}

// A pick without a fallback is cast however few heroes stand.
EnemySpell Take(const Pick& p, bool twoStand) { return twoStand || !p.alone ? p.spell : *p.alone; }

}  // namespace

// The pointer refers to a constant table, so it stays valid for the whole run and the caller does
// not own it.
const EnemyStrike* FindStrike(EnemySpell s) {
    for (const EnemyStrike& row : kStrikes)
        if (row.spell == s) return &row;
    return nullptr;
}

const EnemySupport* FindSupport(EnemySpell s) {
    for (const EnemySupport& row : kSupports)
        if (row.spell == s) return &row;
    return nullptr;
}

// The test for 0 is needed because altCasters is filled with zeros: caster 0 would match a row
// without alternates and get its altSound of 0. For example, GarraEnorme plays 90 for caster 31
// and 78 for caster 12.
int StrikeSound(const EnemyStrike& s, int casterId) {
    return casterId != 0 && std::ranges::find(s.altCasters, casterId) != s.altCasters.end() ? s.altSound : s.sound;
}

// Same rule as StrikeSound: AullidoDefensivo plays 88 for caster 21 and 85 for caster 14.
int SupportSound(const EnemySupport& s, int casterId) {
    return casterId != 0 && std::ranges::find(s.altCasters, casterId) != s.altCasters.end() ? s.altSound : s.sound;
}

// Decides in a fixed order: unknown id, healer, opener, first test, then the optional second test.
// An unknown id returns before anything is drawn.
std::optional<ChoiceResult> ChooseSpell(int id, const ChoiceInputs& in) {
    const Choice* c = FindChoice(id);
    if (c == nullptr) return std::nullopt;
    // Drawn ahead of the branches so that a known kind uses up this number even when the result
    // ignores it. Moving it down would change which numbers later draws receive.
    const int r = in.roll();
    if (c->special == Special::Healer) {
        // Sanacion on a roll above 20 when an enemy is wounded; the magic strike otherwise.
        if (!in.wounded) return ChoiceResult{E::GolpeMagico};
        return ChoiceResult{r > c->test.above ? c->test.high.spell : c->test.low.spell};
    }
    // When kind 4 is the only enemy present it goes on to its normal strike with tookOpener false,
    // so the opener is not used up.
    const bool openerAllowed = c->special != Special::OpenerNeedsCompany || in.enemiesPresent >= 2;
    // The opener does not go through Take, so it is cast even when only one hero stands.
    if (c->opener && openerAllowed && in.firstTurn) return ChoiceResult{*c->opener, true};
    const Test* test = &c->test;
    // For kind 8 the first roll is dropped here. A fresh roll of 40 is not above 40, so the low
    // pick applies: GolpeDoble with both front heroes standing, GolpeFuerte otherwise.
    int roll = test->secondRoll ? in.roll() : r;
    if (roll > test->above) return ChoiceResult{Take(test->high, in.twoHeroesStand)};
    if (!c->then) return ChoiceResult{Take(test->low, in.twoHeroesStand)};
    test = &*c->then;
    // Unless `then` wants a new number it compares the first roll again, not the one the previous
    // test may have drawn.
    roll = test->secondRoll ? in.roll() : r;
    return ChoiceResult{Take(roll > test->above ? test->high : test->low, in.twoHeroesStand)};
}

}  // namespace combat
