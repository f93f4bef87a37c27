/*
 * Describes the spells that hit one enemy as table rows and plays them all through one coroutine.
 * Find gives the row, Aim lights the enemies it can reach now, and Strike runs the hit, the rider,
 * the loss of hit points, a wait and the close. The row's rider picks the extra result, and
 * AfterLoss decides whether it comes before or after the loss. Riders roll through the same action
 * rules as the hit, so the hit's own outcome is kept in Struck and read from there.
 */
#include "spells/single/single_strike.h"

#include <algorithm>

#include "combat/gui_behaviour.h"
#include "spells/riders.h"

namespace spells::single {

namespace {

using combat::Modifier;
using combat::Status;

// Places in reach count living enemies from 4, not fixed slots, and -1 fills the unused ones: {6,
// 7, -1, -1} means the third and fourth living enemies, so with two left alive such a spell lights
// nobody. Fields a row leaves out take their defaults: no rider, no named heroes, damage as the
// modifier. Designated initializers must keep the order in which the struct declares its fields.
// The sound often equals the spell id but not always (spell 16 plays 10), so it has to be set in
// each row.
constexpr auto kStrikes = std::to_array<SingleStrike>({
    {.name = "GolpeFuerte", .spell = 1, .reach = {4, 5, -1, -1}, .button = 1, .effect = 12, .sound = 1},
    {.name = "CorteVertical", .spell = 12, .reach = {4, 5, -1, -1}, .button = 3, .effect = 14, .sound = 12},
    {.name = "FlechaCertera", .spell = 13, .reach = {4, 5, 6, 7}, .button = 1, .effect = 10, .sound = 13},
    {.name = "Corte", .spell = 16, .reach = {4, 5, 6, -1}, .button = 1, .effect = 17, .sound = 10},
    {.name = "GolpeSeco", .spell = 20, .reach = {4, 5, 6, -1}, .button = 2, .effect = 0, .sound = 20},
    {.name = "GolpeMagico", .spell = 22, .reach = {4, 5, 6, -1}, .button = 1, .effect = 13, .sound = 22},
    {.name = "CorteTangente", .spell = 31, .reach = {5, 6, -1, -1}, .button = 2, .effect = 14, .sound = 31},
    {.name = "DisparoPreciso", .spell = 33, .reach = {4, 5, -1, -1}, .button = 1, .effect = 10, .sound = 33},
    {.name = "Espadazo", .spell = 40, .reach = {4, 5, -1, -1}, .button = 1, .effect = 0, .sound = 40},
    {.name = "FlechaVoraz", .spell = 42, .reach = {4, 5, 6, -1}, .button = 1, .effect = 0, .sound = 42},
    {.name = "CortePreciso", .spell = 45, .reach = {4, 5, -1, -1}, .button = 1, .effect = 17, .sound = 45},
    {.name = "FlechaMagica", .spell = 48, .reach = {4, 5, -1, -1}, .button = 1, .effect = 13, .sound = 48},
    {.name = "EspadazoLlameante",
     .spell = 50,
     .reach = {4, 5, -1, -1},
     .button = 1,
     .effect = -1,
     .sound = 50,
     .byHero = {{{13, 30}, {54, 59}}}},
    {.name = "DisparoEnLaCabeza",
     .spell = 53,
     .reach = {4, 5, 6, 7},
     .button = 1,
     .effect = -1,
     .sound = 53,
     .byHero = {{{14, 10}, {56, 51}}}},
    {.name = "Ejecucion", .spell = 56, .reach = {4, 5, -1, -1}, .button = 1, .effect = 0, .sound = 56},
    {.name = "RunaOfensiva", .spell = 59, .reach = {4, 5, -1, -1}, .button = 1, .effect = 13, .sound = 59},
    {.name = "Punalada", .spell = 62, .reach = {4, 5, 6, -1}, .button = 1, .effect = 29, .sound = 62},
    {.name = "EspadaJusticiera", .spell = 65, .reach = {4, 5, 6, -1}, .button = 1, .effect = 33, .sound = 65},
    {.name = "Canonazo", .spell = 71, .reach = {4, 5, 6, -1}, .button = 1, .effect = 12, .sound = 71},
    {.name = "DisparoExacto", .spell = 79, .reach = {4, 5, -1, -1}, .button = 2, .effect = 10, .sound = 79},
    {.name = "HojaDanzante", .spell = 80, .reach = {4, 5, -1, -1}, .button = 2, .effect = 19, .sound = 80},
    {.name = "Chop", .spell = 85, .reach = {4, 5, -1, -1}, .button = 1, .effect = 0, .sound = 85},
    {.name = "HojaCertera", .spell = 88, .reach = {4, 5, -1, -1}, .button = 1, .effect = 17, .sound = 88},
    {.name = "Combustion", .spell = 91, .reach = {4, 5, -1, -1}, .button = 1, .effect = 44, .sound = 91},
    {.name = "LanzamientoCertero", .spell = 94, .reach = {4, 5, 6, -1}, .button = 1, .effect = 10, .sound = 94},
    {.name = "BolaDeFuego", .spell = 99, .reach = {4, 5, 6, 7}, .button = 1, .effect = 30, .sound = 99},
    {.name = "Zantetsuken", .spell = 102, .reach = {4, 5, -1, -1}, .button = 2, .effect = 50, .sound = 102},
    {.name = "GranTiro", .spell = 110, .reach = {4, 5, 6, 7}, .button = 1, .effect = 12, .sound = 110},
    {.name = "LlamaMaldita", .spell = 117, .reach = {4, 5, -1, -1}, .button = 1, .effect = 54, .sound = 117},
    {.name = "Martillazo", .spell = 121, .reach = {4, 5, -1, -1}, .button = 1, .effect = 67, .sound = 121},
    {.name = "Punta", .spell = 124, .reach = {4, 5, 6, -1}, .button = 1, .effect = 66, .sound = 124},
    {.name = "Venganza", .spell = 133, .reach = {4, 5, -1, -1}, .button = 1, .effect = 72, .sound = 133},
    {.name = "EscarchaAfilada", .spell = 140, .reach = {4, 5, 6, -1}, .button = 1, .effect = 73, .sound = 135},
    {.name = "EspadaElectrica", .spell = 143, .reach = {4, 5, -1, -1}, .button = 1, .effect = 86, .sound = 143},
    {.name = "DisparoPotente", .spell = 149, .reach = {4, 5, -1, -1}, .button = 1, .effect = 82, .sound = 149},
    {.name = "Meteorito", .spell = 152, .reach = {4, 5, -1, -1}, .button = 1, .effect = 83, .sound = 152},
    {.name = "DisparoAzotador", .spell = 157, .reach = {4, 5, -1, -1}, .button = 1, .effect = 10, .sound = 157},
    {.name = "GolpeSagrado", .spell = 158, .reach = {4, 5, 6, -1}, .button = 1, .effect = 55, .sound = 158},
    // Damage-over-time states.
    {.name = "DisparoVenenoso",
     .spell = 5,
     .reach = {5, 6, 7, -1},
     .button = 2,
     .effect = 5,
     .sound = 5,
     .rider = Rider::State,
     .stateAccAlone = true,
     .stateFirst = true},
    {.name = "SentenciaVenenosa",
     .spell = 7,
     .reach = {4, 5, 6, -1},
     .button = 1,
     .effect = 5,
     .sound = 22,
     .rider = Rider::State},
    {.name = "CorteSangrante",
     .spell = 10,
     .reach = {4, 5, -1, -1},
     .button = 1,
     .effect = 6,
     .sound = 10,
     .rider = Rider::State},
    {.name = "GolpeProfundo",
     .spell = 32,
     .reach = {4, 5, -1, -1},
     .button = 2,
     .effect = 22,
     .sound = 32,
     .rider = Rider::State},
    {.name = "TajoSangrante",
     .spell = 37,
     .reach = {4, 5, 6, -1},
     .button = 1,
     .effect = 6,
     .sound = 37,
     .rider = Rider::State},
    {.name = "CorteVisceral",
     .spell = 46,
     .reach = {4, 5, 6, -1},
     .button = 2,
     .effect = 6,
     .sound = 46,
     .rider = Rider::State},
    {.name = "Regicida",
     .spell = 63,
     .reach = {4, 5, -1, -1},
     .button = 2,
     .effect = 38,
     .sound = 63,
     .rider = Rider::State},
    {.name = "GolpeAfilado",
     .spell = 86,
     .reach = {4, 5, 6, -1},
     .button = 2,
     .effect = 6,
     .sound = 86,
     .rider = Rider::State},
    {.name = "HachaSangrante",
     .spell = 95,
     .reach = {4, 5, -1, -1},
     .button = 2,
     .effect = 22,
     .sound = 95,
     .rider = Rider::State},
    {.name = "Segador",
     .spell = 104,
     .reach = {4, 5, 6, -1},
     .button = 1,
     .effect = -1,
     .sound = 104,
     .byHero = {{{51, 6}, {55, 52}}},
     .rider = Rider::State},
    {.name = "FlechaAfilada",
     .spell = 128,
     .reach = {5, 6, 7, -1},
     .button = 2,
     .effect = 64,
     .sound = 128,
     .rider = Rider::State,
     .stateAccAlone = true,
     .stateFirst = true},
    {.name = "Piroexplosion",
     .spell = 130,
     .reach = {4, 5, 6, -1},
     .button = 1,
     .effect = 47,
     .sound = 130,
     .rider = Rider::Pyroblast},
    {.name = "CorteLlameante",
     .spell = 134,
     .reach = {4, 5, 6, -1},
     .button = 2,
     .effect = 70,
     .sound = 134,
     .rider = Rider::State},
    {.name = "TorbellinoCortante",
     .spell = 146,
     .reach = {4, 5, 6, -1},
     .button = 1,
     .effect = 6,
     .sound = 146,
     .rider = Rider::State},
    {.name = "AlientoDeFuego",
     .spell = 159,
     .reach = {4, 5, -1, -1},
     .button = 1,
     .effect = 30,
     .sound = 159,
     .rider = Rider::State},
    {.name = "Degollador",
     .spell = 162,
     .reach = {4, 5, -1, -1},
     .button = 1,
     .effect = 26,
     .sound = 162,
     .rider = Rider::State},
    {.name = "EstocadaSangrante",
     .spell = 163,
     .reach = {4, 5, 6, -1},
     .button = 1,
     .effect = 22,
     .sound = 163,
     .rider = Rider::State},
    {.name = "FlechaVenenosa",
     .spell = 164,
     .reach = {5, 6, 7, -1},
     .button = 2,
     .effect = 13,
     .sound = 164,
     .rider = Rider::State,
     .stateAccAlone = true,
     .stateFirst = true},
    {.name = "RunaVenenosa",
     .spell = 166,
     .reach = {4, 5, -1, -1},
     .button = 1,
     .effect = 90,
     .sound = 166,
     .rider = Rider::State},
    // Stuns.
    {.name = "GolpeContundente",
     .spell = 2,
     .reach = {4, 5, -1, -1},
     .button = 2,
     .effect = 0,
     .sound = 2,
     .rider = Rider::Stun},
    {.name = "Sentencia",
     .spell = 27,
     .reach = {6, 7, -1, -1},
     .button = 3,
     .effect = 0,
     .sound = 27,
     .rider = Rider::Stun},
    {.name = "GolpeAturdidor",
     .spell = 38,
     .reach = {4, 5, -1, -1},
     .button = 2,
     .effect = 0,
     .sound = 38,
     .rider = Rider::Stun},
    {.name = "Culatazo",
     .spell = 47,
     .reach = {4, 5, -1, -1},
     .button = 3,
     .effect = 1,
     .sound = 47,
     .rider = Rider::Stun},
    {.name = "Nuke",
     .spell = 73,
     .reach = {4, 5, 6, 7},
     .button = 3,
     .effect = 37,
     .sound = 73,
     .rider = Rider::SelfStun},
    {.name = "Porrazo",
     .spell = 77,
     .reach = {4, 5, -1, -1},
     .button = 1,
     .effect = 1,
     .sound = 77,
     .rider = Rider::Stun},
    {.name = "Estruendo",
     .spell = 81,
     .reach = {4, 5, -1, -1},
     .button = 3,
     .effect = 1,
     .sound = 81,
     .rider = Rider::Stun},
    {.name = "GolpeDeEscudo",
     .spell = 97,
     .reach = {4, 5, -1, -1},
     .button = 2,
     .effect = 1,
     .sound = 97,
     .rider = Rider::Stun},
    // Debuffs.
    {.name = "Anulacion",
     .spell = 26,
     .reach = {4, 5, -1, -1},
     .button = 1,
     .effect = 0,
     .sound = 26,
     .rider = Rider::Debuff,
     .riderEffect = 4},
    {.name = "Senalar",
     .spell = 29,
     .reach = {6, 7, -1, -1},
     .button = 3,
     .effect = 0,
     .sound = 29,
     .rider = Rider::Debuff,
     .kind = Modifier::Armor,
     .riderEffect = 8},
    {.name = "HojaIncapacitante",
     .spell = 58,
     .reach = {4, 5, -1, -1},
     .button = 3,
     .effect = 17,
     .sound = 58,
     .rider = Rider::Debuff,
     .kind = Modifier::Armor,
     .riderEffect = 8},
    {.name = "Condena",
     .spell = 114,
     .reach = {4, 5, 6, 7},
     .button = 3,
     .effect = 63,
     .sound = 114,
     .rider = Rider::Debuff,
     .riderEffect = 4},
    {.name = "Shoninki",
     .spell = 170,
     .reach = {4, 5, -1, -1},
     .button = 2,
     .effect = 92,
     .sound = 170,
     .rider = Rider::Debuff,
     .alsoArmor = true},
    // Buffs on the caster.
    {.name = "Rabia",
     .spell = 75,
     .reach = {4, 5, -1, -1},
     .button = 2,
     .effect = 34,
     .sound = 75,
     .rider = Rider::Empower,
     .riderEffect = 35,
     .afterLoss = true},
    {.name = "GolpeMaldito",
     .spell = 118,
     .reach = {4, 5, -1, -1},
     .button = 2,
     .effect = -1,
     .sound = 118,
     .byHero = {{{58, 55}, {59, 56}}},
     .rider = Rider::Empower,
     .kind = Modifier::Armor,
     .riderEffect = 3},
    {.name = "Persecuccion",
     .spell = 137,
     .reach = {4, 5, -1, -1},
     .button = 3,
     .effect = 17,
     .sound = 137,
     .rider = Rider::Empower,
     .kind = Modifier::Armor,
     .riderEffect = 9},
    {.name = "CorteAgresivo",
     .spell = 147,
     .reach = {4, 5, -1, -1},
     .button = 2,
     .effect = 77,
     .sound = 147,
     .rider = Rider::Empower,
     .afterLoss = true},
    // Drains.
    {.name = "Absorcion",
     .spell = 34,
     .reach = {6, 7, -1, -1},
     .button = 3,
     .effect = 23,
     .sound = 34,
     .rider = Rider::Drain,
     .riderEffect = 24,
     .afterLoss = true},
    {.name = "Drenaje",
     .spell = 61,
     .reach = {6, 7, -1, -1},
     .button = 3,
     .effect = 23,
     .sound = 61,
     .rider = Rider::Drain,
     .riderEffect = 24,
     .afterLoss = true},
    {.name = "Chupavidas",
     .spell = 105,
     .reach = {4, 5, 6, 7},
     .button = 2,
     .effect = 48,
     .sound = 105,
     .rider = Rider::Drain,
     .riderEffect = 24,
     .afterLoss = true},
});

}  // namespace

// The namespace must be spelled out, because inside the class the plain name finds this
// one-argument member and hides the shared function. For spell 104, hero 51 gets effect 6, hero 55
// gets 52, and another hero gets -1, which ShowEffect skips.
int SingleStrike::EffectFor(int heroId) const { return spells::EffectFor(byHero, effect, heroId); }

std::span<const SingleStrike> Strikes() { return kStrikes; }

const SingleStrike* Find(int spellId) {
    // The rows are grouped by rider, not sorted by id, so the search is linear and the first match
    // would win if an id were repeated. The pointer returned leads into the static table, so it
    // stays valid while a Strike is suspended.
    const auto it = std::ranges::find(kStrikes, spellId, &SingleStrike::spell);
    return it != kStrikes.end() ? &*it : nullptr;
}

void Aim(Caster& caster, const SingleStrike& row) {
    // The places are resolved against the enemies alive at this moment, so the result must not be
    // kept for a later turn. With slot 4 dead and the rest alive, {4, 5, -1, -1} becomes {5, 6,
    // -1, -1}.
    const std::array<int, 4> reach = SelectAlive(caster.battle().state, row.reach);
    spells::Aim(caster, row.spell, reach);
}

namespace {

/// The drain's own roll and the caster's heal, up to its maximum.
void Drain(combat::Battle& b, const core::Spell& spell, core::Ally& me, int hero) {
    combat::ActionBehaviour& a = b.action;
    // This replaces the strike's roll in the action rules, so the heal and its text below go by
    // the drain's own outcome.
    a.AccuracyController(me.Critical, me.Accuracy + spell.Accuracy, 0);
    const int heal = a.Healing(spell.Healing);
    // The maximum is looked up by party slot, not by hero id. With 90 hit points, a maximum of 100
    // and a heal of 25, the caster ends at 100 while the text is still given 25.
    me.Hp = std::min(me.Hp + heal, b.state.dataBase.maxHP[static_cast<std::size_t>(hero)]);
    b.gui->UpdateAllyHP(hero, false);
    b.ShowText(combat::TextSide::Hero, hero, 1, {.roll = b.LastRoll(), .amount = heal});
}

// The row's flag says what to leave out and StateRoll says what to include, hence the negation. A
// row that sets neither flag gives {true, false}: the caster's accuracy counts and the quest is
// told first.
StateRoll HowRolled(const SingleStrike& row) { return {!row.stateAccAlone, row.stateFirst}; }

/// A landed hit reports the raised damage, rolls for it, shows it over the caster, then burns.
void Pyroblast(combat::Battle& b, const SingleStrike& row, const core::Spell& spell, core::Ally& me, int hero,
               int target) {
    combat::ActionBehaviour& a = b.action;
    // The quest is told before the roll below, so it counts on the landed strike alone, even if
    // the buff's roll then fails.
    Report(b, kDamageRaised);
    // Empower makes no roll itself, so the buff gets its roll here; otherwise it would ride on the
    // strike's.
    a.AccuracyController(me.Critical, me.Accuracy + spell.Accuracy, 0);
    Empower(b, spell, me, hero, Modifier::Dmg);
    // The text must take the buff's roll now, because LayState rolls again and replaces it.
    b.ShowText(combat::TextSide::Hero, hero, 11, {.roll = b.LastRoll()});
    LayState(b, spell, me, target + 4, HowRolled(row));
}

/// The rider of a landed hit, at its place in the strike; a drain runs whatever the hit gave.
void Ride(combat::Battle& b, const SingleStrike& row, const core::Spell& spell, int hero, const Struck& struck) {
    // The test uses the roll saved in Struck, not the action rules' current one. Drains pass even
    // on a miss, since their heal has a roll of its own.
    if (!struck.roll.hit && row.rider != Rider::Drain) return;
    core::Ally& me = *b.state.allies[static_cast<std::size_t>(hero)];
    combat::ActionBehaviour& a = b.action;
    switch (row.rider) {
    case Rider::None: break;
    case Rider::State: LayState(b, spell, me, struck.target + 4, HowRolled(row)); break;
    case Rider::Stun: StunRider(b, spell, me, struck.target + 4); break;
    case Rider::SelfStun:
        // No new roll is made here. The caster is named by party slot, while the victim cases add
        // 4 to turn an enemy index into a fighter slot.
        a.Stun(hero);
        a.ActiveStatesImage(hero, Status::Stun);
        break;
    case Rider::Debuff:
        // The effect comes before the debuff's own roll, so it appears on a landed strike even
        // when the debuff then fails. A row with no riderEffect passes -1 and shows nothing.
        ShowEffect(b, struck.target + 4, row.riderEffect);
        Weaken(b, spell, me, struck.target, row.kind, row.alsoArmor, true);
        break;
    // The quest choice knows two kinds, damage and, for everything else, armour. The Empower rows
    // in the table use just these two; a row with another kind would need its own event here.
    case Rider::Empower:
        // The caster's own buff, told to its quest, with no roll of its own.
        Report(b, row.kind == Modifier::Dmg ? kDamageRaised : kArmorRaised);
        ShowEffect(b, hero, row.riderEffect);
        Empower(b, spell, me, hero, row.kind);
        break;
    case Rider::Drain:
        // The glow over the caster needs a landed strike, while the heal on the next line runs
        // either way.
        if (struck.roll.hit) ShowEffect(b, hero, row.riderEffect);
        Drain(b, spell, me, hero);
        break;
    case Rider::Pyroblast: Pyroblast(b, row, spell, me, hero, struck.target); break;
    }
}

// State and Pyroblast riders go after the loss whatever their flag says; other rows choose with
// afterLoss. The place matters for the victim: an armour debuff that runs first, as for spell 29,
// is already written into the enemy when StrikeLoss takes the hit points. It does not change the
// rolled damage, which StrikeHit has fixed before any rider runs.
bool AfterLoss(const SingleStrike& row) {
    return row.afterLoss || row.rider == Rider::State || row.rider == Rider::Pyroblast;
}

}  // namespace

// The caster, its battle and the row are held by pointer or reference across the wait, so they
// must outlive the sequence. The row's spell must be in the roster, and both the ally slot and the
// enemy index must hold living fighters, because they are dereferenced directly.
engine::Sequence Strike(Caster* caster, const SingleStrike* row, int hero, int target) {
    combat::Battle& b = caster->battle();
    const core::Spell* spell = b.state.spellRoster.Find(row->spell);
    const int heroId = b.state.allies[static_cast<std::size_t>(hero)]->Id;
    // From here on the enemy is struck.target, not target: if index 1 was tapped and the guard
    // stepped in from index 0, the rider, the loss and the close all belong to 0.
    const Struck struck = StrikeHit(*caster, *spell, hero, target, {row->EffectFor(heroId), row->sound});
    // This condition and the one after StrikeLoss are opposites, so the rider gets exactly one
    // turn.
    if (!AfterLoss(*row)) Ride(b, *row, *spell, hero, struck);
    StrikeLoss(*caster, struck);
    if (AfterLoss(*row)) Ride(b, *row, *spell, hero, struck);
    const auto wait = engine::Wait(1.2);
    // The sequence suspends here with the poses, effects and numbers still on show, and the turn
    // is not handed on until it resumes. The hero and struck values live on in the coroutine's
    // frame.
    co_await wait;
    // Riders that wrote over the caster clear it too.
    if (row->rider == Rider::Drain || row->rider == Rider::Pyroblast) b.view.HideTexts(hero);
    // This has to come last, since it ends by changing the turn.
    CloseStrike(*caster, hero, struck.target);
}

}  // namespace spells::single
