#include "combat/enemy_spells.h"

#include <algorithm>
#include <array>

#include "combat/floating_text.h"

namespace combat {

namespace {

using E = EnemySpell;
using K = StrikeKind;
using core::DotState;

// spell, name, kind, crit, acc, %, rider chance, state, damage per turn, sound, effect,
// text after the rider, casters of the other sound, the other sound.
constexpr auto kStrikes = std::to_array<EnemyStrike>({
    {E::GolpeFuerte, "GolpeFuerte", K::Single, 0, 85, 110, 0, DotState::None, 0, 32, 0, false, {}, 0},
    {E::Tajo, "Tajo", K::Single, 5, 90, 95, 0, DotState::None, 0, 30, 0, false, {}, 0},
    {E::DisparoLejano, "DisparoLejano", K::Single, 0, 95, 100, 0, DotState::None, 0, 43, 0, false, {}, 0},
    {E::GolpeMagico, "GolpeMagico", K::Single, 0, 100, 90, 0, DotState::None, 0, 22, 0, false, {}, 0},
    {E::TajoRapido, "TajoRapido", K::Single, 5, 90, 95, 0, DotState::None, 0, 83, 0, false, {}, 0},
    {E::GarraEnorme, "GarraEnorme", K::Single, 2, 85, 110, 0, DotState::None, 0, 78, 0, false, {31, 34}, 90},
    {E::GarraRapida, "GarraRapida", K::Single, 2, 85, 150, 0, DotState::None, 0, 80, 0, false, {}, 0},
    {E::CorteVenenoso, "CorteVenenoso", K::StateRider, 0, 90, 60, 70, DotState::Poison, 2, 5, 5, false, {}, 0},
    {E::CorteProfundo, "CorteProfundo", K::StateRider, 0, 80, 70, 70, DotState::Bleed, 2, 16, 6, false, {}, 0},
    {E::PinzaEnLlamas, "PinzaEnLlamas", K::StateRider, 0, 85, 80, 70, DotState::Fire, 2, 89, 6, false, {}, 0},
    {E::TajoEnorme, "TajoEnorme", K::StateRider, 0, 80, 70, 85, DotState::Bleed, 5, 77, 6, false, {}, 0},
    {E::GolpeContundente, "GolpeContundente", K::StunRider, 0, 90, 40, 60, DotState::None, 0, 2, 0, false, {}, 0},
    {E::GarraContundente, "GarraContundente", K::StunRider, 0, 90, 40, 60, DotState::None, 0, 79, 0, true, {}, 0},
    {E::LatigoContundente, "LatigoContundente", K::StunRider, 0, 90, 70, 70, DotState::None, 0, 86, 0, false, {}, 0},
    {E::GolpeDoble, "GolpeDoble", K::TwoHeroes, 0, 90, 75, 0, DotState::None, 0, 19, 0, false, {}, 0},
    {E::BolaDeFuego, "BolaDeFuego", K::TwoHeroes, 0, 90, 85, 70, DotState::Fire, 2, 91, 0, false, {}, 0},
    {E::GarraEnvenenada, "GarraEnvenenada", K::TwoHeroes, 0, 90, 85, 85, DotState::Poison, 4, 81, 0, false, {}, 0},
    {E::Latigazo, "Latigazo", K::AllHeroes, 0, 90, 75, 0, DotState::None, 0, 86, 0, false, {}, 0},
});

// spell, name, kind, acc, value, modifier, status, sound, effect, text case, casters of the
// other sound, the other sound.
using S = SupportKind;
constexpr auto kSupports = std::to_array<EnemySupport>({
    {E::RompeEspadas, "RompeEspadas", S::DebuffOne, 100, 15, Modifier::Dmg, Status::AtkDown, 27, 4, 2, {}, 0},
    {E::RompeEscudos,
     "RompeEscudos",
     S::DebuffOne,
     100,
     15,
     Modifier::Armor,
     Status::DefDown,
     9,
     8,
     kEnemyArmorDown,
     {},
     0},
    {E::Terror, "Terror", S::Terror, 90, 15, Modifier::Dmg, Status::AtkDown, 87, 10, 12, {}, 0},
    {E::Graznido, "Graznido", S::DebuffAll, 85, 20, Modifier::Dmg, Status::AtkDown, 82, 4, 2, {}, 0},
    {E::Grito, "Grito", S::BuffSelf, 100, 15, Modifier::Dmg, Status::AtkUp, 21, 7, 3, {}, 0},
    {E::Barricada, "Barricada", S::BuffSelf, 100, 15, Modifier::Armor, Status::DefUp, 52, 9, 11, {}, 0},
    {E::AullidoAgresivo, "AullidoAgresivo", S::BuffAll, 85, 20, Modifier::Dmg, Status::AtkUp, 84, 7, 3, {20, 21}, 88},
    {E::AullidoDefensivo,
     "AullidoDefensivo",
     S::BuffAll,
     85,
     20,
     Modifier::Armor,
     Status::DefUp,
     85,
     9,
     11,
     {20, 21},
     88},
    {E::Sanacion, "Sanacion", S::Heal, 100, 5, Modifier::Dmg, Status::AtkDown, 23, 2, 1, {}, 0},
    {E::Guardia, "Guardia", S::Guard, 100, 0, Modifier::Dmg, Status::Guard, 3, 3, 10, {}, 0},
});

// The choice of a kind: an opener taken once a combat by the first enemy to reach it, then a
// test of a roll against a threshold, whose low branch may be a second test.
struct Pick {
    EnemySpell spell;
    /// Taken instead when the heroes of party slots 0 and 1 do not both stand.
    std::optional<EnemySpell> alone = std::nullopt;
};
struct Test {
    bool secondRoll;
    int above;  // the roll is greater than this: the high branch
    Pick high;
    Pick low;
};
enum class Special { None, Healer, OpenerNeedsCompany };
struct Choice {
    std::array<int, 3> ids;
    std::optional<EnemySpell> opener;
    Test test;
    /// Decides the low branch of `test` instead of its `low` pick.
    std::optional<Test> then = std::nullopt;
    Special special = Special::None;
};

constexpr Test Roll(int above, Pick high, Pick low) { return {false, above, high, low}; }
constexpr Test Roll2(int above, Pick high, Pick low) { return {true, above, high, low}; }
constexpr Pick Both(EnemySpell two, EnemySpell one) { return {two, one}; }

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
    if (id < 1) return nullptr;
    for (const Choice& c : kChoices)
        if (std::ranges::find(c.ids, id) != c.ids.end()) return &c;
    return nullptr;
}

EnemySpell Take(const Pick& p, bool twoStand) { return twoStand || !p.alone ? p.spell : *p.alone; }

}  // namespace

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

int StrikeSound(const EnemyStrike& s, int casterId) {
    return casterId != 0 && std::ranges::find(s.altCasters, casterId) != s.altCasters.end() ? s.altSound : s.sound;
}

int SupportSound(const EnemySupport& s, int casterId) {
    return casterId != 0 && std::ranges::find(s.altCasters, casterId) != s.altCasters.end() ? s.altSound : s.sound;
}

std::optional<ChoiceResult> ChooseSpell(int id, const ChoiceInputs& in) {
    const Choice* c = FindChoice(id);
    if (c == nullptr) return std::nullopt;
    const int r = in.roll();
    if (c->special == Special::Healer) {
        // Sanacion on a roll above 20 when an enemy is wounded; the magic strike otherwise.
        if (!in.wounded) return ChoiceResult{E::GolpeMagico};
        return ChoiceResult{r > c->test.above ? c->test.high.spell : c->test.low.spell};
    }
    const bool openerAllowed = c->special != Special::OpenerNeedsCompany || in.enemiesPresent >= 2;
    if (c->opener && openerAllowed && in.firstTurn) return ChoiceResult{*c->opener, true};
    const Test* test = &c->test;
    int roll = test->secondRoll ? in.roll() : r;
    if (roll > test->above) return ChoiceResult{Take(test->high, in.twoHeroesStand)};
    if (!c->then) return ChoiceResult{Take(test->low, in.twoHeroesStand)};
    test = &*c->then;
    roll = test->secondRoll ? in.roll() : r;
    return ChoiceResult{Take(roll > test->above ? test->high : test->low, in.twoHeroesStand)};
}

}  // namespace combat
