/*
 * Runs the spells that strike several enemies at once from one table, a row for each spell. Find
 * turns a spell id into its row; Aim and Strike then take that row, and both choose their enemies
 * by passing its reach to SelectAlive. Strike is a coroutine that, for each chosen entry, rolls
 * the hit, applies the row's rider before or after the hit points are lost, and settles the sound,
 * then waits once and closes the turn. Places on the field are numbered from 4 for enemies, while
 * the hit functions take an enemy index from 0, hence the steps of 4 up and down.
 */
#include "spells/area/area_strike.h"

#include <algorithm>

#include "combat/look.h"
#include "combat/turn_behaviour.h"
#include "spells/riders.h"

namespace spells::area {

namespace {

using combat::Modifier;

// Unused places in reach must be -1 and stand last, because Strike counts the places that are not
// negative and walks that many from the front. Fields left out take the defaults of AreaStrike,
// and those given must follow its order of declaration or the table does not compile. The sound is
// given apart from the spell id since the two can differ: spell 141 plays sound 136. Ids must stay
// unique, as Find stops at the first match.
constexpr auto kStrikes = std::to_array<AreaStrike>({
    {.name = "DisparoPerforante",
     .spell = 4,
     .reach = {4, 5, -1, -1},
     .button = 1,
     .effect = 16,
     .sound = 4,
     .soundRule = Sound::EveryEntry},
    {.name = "CortePerforante", .spell = 11, .reach = {5, 6, -1, -1}, .button = 2, .effect = 18, .sound = 11},
    {.name = "GolpeDoble", .spell = 19, .reach = {4, 5, -1, -1}, .button = 1, .effect = 19, .sound = 19},
    {.name = "Aplastar", .spell = 41, .reach = {4, 5, -1, -1}, .button = 2, .effect = 40, .sound = 41},
    {.name = "FlechaEnsartadora", .spell = 43, .reach = {4, 5, -1, -1}, .button = 2, .effect = 16, .sound = 43},
    {.name = "NubeDeFlechas", .spell = 44, .reach = {6, 7, -1, -1}, .button = 3, .effect = 11, .sound = 44},
    {.name = "GolpeCruzado", .spell = 64, .reach = {5, 6, -1, -1}, .button = 3, .effect = 27, .sound = 64},
    {.name = "GolpeMaestro", .spell = 66, .reach = {4, 5, -1, -1}, .button = 2, .effect = 25, .sound = 66},
    {.name = "DisparoAtronador", .spell = 72, .reach = {4, 5, -1, -1}, .button = 2, .effect = 19, .sound = 72},
    {.name = "PoderIndomito", .spell = 76, .reach = {6, 7, -1, -1}, .button = 3, .effect = 39, .sound = 76},
    {.name = "Impulso", .spell = 78, .reach = {5, 6, -1, -1}, .button = 3, .effect = 13, .sound = 78},
    {.name = "HojaDoble", .spell = 89, .reach = {4, 5, -1, -1}, .button = 2, .effect = 15, .sound = 89},
    {.name = "Rebote", .spell = 96, .reach = {6, 7, -1, -1}, .button = 3, .effect = 19, .sound = 96},
    {.name = "Rafaga", .spell = 100, .reach = {4, 5, -1, -1}, .button = 2, .effect = 0, .sound = 100},
    {.name = "Yokogiri", .spell = 101, .reach = {4, 5, -1, -1}, .button = 1, .effect = 0, .sound = 101},
    {.name = "Hanare", .spell = 111, .reach = {4, 5, -1, -1}, .button = 2, .effect = 11, .sound = 111},
    {.name = "LlamaPurgadora", .spell = 115, .reach = {4, 5, -1, -1}, .button = 2, .effect = 62, .sound = 115},
    {.name = "EstocadaPerforante", .spell = 125, .reach = {4, 5, -1, -1}, .button = 2, .effect = 68, .sound = 125},
    {.name = "LanzaElectrica",
     .spell = 144,
     .reach = {4, 5, -1, -1},
     .button = 2,
     .effect = 85,
     .sound = 144,
     .pose = "spell"},
    {.name = "LluviaDeFlechas", .spell = 14, .reach = {5, 6, 7, -1}, .button = 2, .effect = 11, .sound = 14},
    {.name = "TripleDisparo", .spell = 28, .reach = {4, 5, 6, -1}, .button = 2, .effect = 0, .sound = 28},
    {.name = "CorteLigero", .spell = 30, .reach = {4, 5, 6, -1}, .button = 1, .effect = 0, .sound = 30},
    {.name = "TorbellinoDeFuego", .spell = 51, .reach = {5, 6, 7, -1}, .button = 2, .effect = 31, .sound = 51},
    {.name = "RafagaMagica", .spell = 68, .reach = {4, 5, 6, -1}, .button = 1, .effect = 36, .sound = 68},
    {.name = "EspadonFatuo", .spell = 74, .reach = {4, 5, 6, -1}, .button = 1, .effect = 28, .sound = 74},
    {.name = "DanzaDeCuchillas", .spell = 90, .reach = {4, 5, 6, -1}, .button = 3, .effect = 49, .sound = 90},
    {.name = "MuroDeFuego", .spell = 92, .reach = {5, 6, 7, -1}, .button = 2, .effect = 47, .sound = 92},
    {.name = "FlechaPesada", .spell = 127, .reach = {4, 5, 6, -1}, .button = 1, .effect = 12, .sound = 127},
    {.name = "EscudoDeFuego", .spell = 160, .reach = {4, 5, 6, -1}, .button = 2, .effect = 31, .sound = 160},
    {.name = "DisparoMultiple",
     .spell = 54,
     .reach = {4, 5, 6, 7},
     .button = 2,
     .effect = -1,
     .sound = 54,
     .byHero = {{{14, 19}, {56, 57}}}},
    {.name = "CadenaElectrica", .spell = 108, .reach = {4, 5, 6, 7}, .button = 2, .effect = 45, .sound = 108},
    {.name = "Latigazo", .spell = 120, .reach = {4, 5, 6, 7}, .button = 1, .effect = 57, .sound = 120},
    {.name = "FrioInvernal", .spell = 141, .reach = {4, 5, 6, 7}, .button = 2, .effect = 74, .sound = 136},
    {.name = "LluviaDeFuego", .spell = 153, .reach = {4, 5, 6, 7}, .button = 2, .effect = 80, .sound = 153},
    {.name = "SoplidoToxico",
     .spell = 6,
     .reach = {6, 7, -1, -1},
     .button = 3,
     .effect = 5,
     .sound = 6,
     .rider = Rider::State},
    {.name = "CorteSuperficial",
     .spell = 17,
     .reach = {4, 5, -1, -1},
     .button = 2,
     .effect = 6,
     .sound = 17,
     .rider = Rider::State},
    {.name = "CorteDoble",
     .spell = 35,
     .reach = {5, 6, -1, -1},
     .button = 2,
     .effect = 6,
     .sound = 35,
     .rider = Rider::State},
    {.name = "EstocadaProfunda",
     .spell = 57,
     .reach = {5, 6, -1, -1},
     .button = 2,
     .effect = 26,
     .sound = 57,
     .rider = Rider::State},
    {.name = "CorteAfilado",
     .spell = 156,
     .reach = {5, 6, -1, -1},
     .button = 3,
     .effect = 26,
     .sound = 156,
     .laterEffect = 6,
     .rider = Rider::State},
    {.name = "Desesperar",
     .spell = 167,
     .reach = {4, 5, 6, 7},
     .button = 2,
     .effect = 89,
     .sound = 167,
     .rider = Rider::State,
     .stateWithCaster = true},
    {.name = "Destello",
     .spell = 70,
     .reach = {4, 5, 6, 7},
     .button = 3,
     .effect = 1,
     .sound = 70,
     .rider = Rider::Stun},
    {.name = "Aplastacraneos",
     .spell = 122,
     .reach = {4, 5, -1, -1},
     .button = 2,
     .effect = 1,
     .sound = 122,
     .rider = Rider::Stun},
    {.name = "Rayo",
     .spell = 132,
     .reach = {5, 6, -1, -1},
     .button = 3,
     .effect = 69,
     .sound = 132,
     .rider = Rider::Stun},
    {.name = "GranadaCegadora",
     .spell = 150,
     .reach = {4, 5, -1, -1},
     .button = 2,
     .effect = 84,
     .sound = 150,
     .rider = Rider::Stun},
    {.name = "EspadaContundente",
     .spell = 155,
     .reach = {4, 5, -1, -1},
     .button = 2,
     .effect = 84,
     .sound = 155,
     .rider = Rider::Stun},
    {.name = "CorteMaldito",
     .spell = 113,
     .reach = {4, 5, -1, -1},
     .button = 2,
     .effect = 53,
     .sound = 113,
     .rider = Rider::Debuff,
     .kind = Modifier::Armor},
    {.name = "GolpeHelado",
     .spell = 131,
     .reach = {4, 5, -1, -1},
     .button = 2,
     .effect = 65,
     .sound = 131,
     .rider = Rider::Debuff,
     .kind = Modifier::Armor},
    {.name = "CadenaHelada",
     .spell = 138,
     .reach = {4, 5, -1, -1},
     .button = 2,
     .effect = 65,
     .sound = 138,
     .rider = Rider::Debuff,
     .kind = Modifier::Armor},
    {.name = "EsquirlasMagicas",
     .spell = 165,
     .reach = {4, 5, -1, -1},
     .button = 2,
     .effect = 63,
     .sound = 165,
     .rider = Rider::DebuffOnHit},
    {.name = "Desmembramiento",
     .spell = 148,
     .reach = {4, 5, 6, 7},
     .button = 3,
     .effect = 78,
     .sound = 148,
     .rider = Rider::DebuffOnHit,
     .alsoArmor = true,
     .soundRule = Sound::EveryHit,
     .pose = "spell",
     .castEffect = true},
    {.name = "Bansenshukai",
     .spell = 171,
     .reach = {4, 5, -1, -1},
     .button = 3,
     .effect = 93,
     .sound = 171,
     .rider = Rider::Empower},
});

/// The rider of one entry whose hit landed, and whether it comes before the hit points are lost.
bool BeforeLoss(Rider r) { return r == Rider::DebuffOnHit; }

// Strike calls this only for a landed hit, with the target that StrikeHit reported. LayState and
// StunRider want a place, so index 1 goes to them as 5, while Weaken wants the bare index.
void Ride(combat::Battle& b, const AreaStrike& row, const core::Spell& spell, int hero, int target) {
    core::Ally& me = *b.state.allies[static_cast<std::size_t>(hero)];
    switch (row.rider) {
    case Rider::None: break;
    case Rider::State: LayState(b, spell, me, target + 4, {.withCasterAccuracy = row.stateWithCaster}); break;
    case Rider::Stun: StunRider(b, spell, me, target + 4); break;
    // The last argument parts the two debuffs: true asks for a second roll, false lets the hit
    // roll that already landed decide.
    case Rider::Debuff: Weaken(b, spell, me, target, row.kind, row.alsoArmor, true); break;
    case Rider::DebuffOnHit: Weaken(b, spell, me, target, row.kind, row.alsoArmor, false); break;
    case Rider::Empower: Empower(b, spell, me, hero, row.kind); break;
    }
}

}  // namespace

// The view points into a constant that lives as long as the program, so callers may keep it.
std::span<const AreaStrike> Strikes() { return kStrikes; }

// Null means that the spell is not an area strike of this table. A row that is found stays valid
// for the whole run, which Strike needs, as it reads the row again after its wait.
const AreaStrike* Find(int spellId) {
    const auto it = std::ranges::find(kStrikes, spellId, &AreaStrike::spell);
    return it != kStrikes.end() ? &*it : nullptr;
}

// Strike selects again when it runs, so an enemy that falls between aiming and striking is not in
// its list.
void Aim(Caster& caster, const AreaStrike& row) {
    spells::Aim(caster, row.spell, SelectAlive(caster.battle().state, row.reach));
}

// The caster and the row are held by pointer across the wait and must outlive it. The hero is an
// index into the allies, and that slot must be filled, since it is dereferenced unchecked.
engine::Sequence Strike(Caster* caster, const AreaStrike* row, int hero) {
    combat::Battle& b = caster->battle();
    // Chosen once, before the first hit: the loop and the clean-up after the wait both go through
    // this same list.
    const std::array<int, 4> entries = SelectAlive(b.state, row->reach);
    const int heroId = b.state.allies[static_cast<std::size_t>(hero)]->Id;
    caster->ShowSpellBlock(true);
    caster->RstAtkIndicators();
    bool sounded = false;
    // The member's own positions only: a rule that sounds at every entry sounds at these.
    const auto positions = static_cast<std::size_t>(std::ranges::count_if(row->reach, [](int s) { return s >= 0; }));
    // Reach {4, 5, -1, -1} gives two rounds. Nothing in the loop suspends, so every hit is settled
    // before the one wait below.
    for (std::size_t k = 0; k < positions; ++k) {
        // A negative entry has nobody to strike, yet the sound rule below still runs for it: a row
        // with EveryEntry and two places sounds twice even with one enemy left.
        if (entries[k] >= 0) {
            // Each entry looks the spell and the fighters up anew: a buff of the entry before counts.
            const core::Spell& spell = *b.state.spellRoster.Find(row->spell);
            // The choice goes by position: CorteAfilado shows effect 26 at its first place and 6
            // at its second, whether or not the first hit landed.
            const int effect =
                k > 0 && row->laterEffect >= 0 ? row->laterEffect : EffectFor(row->byHero, row->effect, heroId);
            const Struck struck = StrikeHit(*caster, spell, hero, entries[k] - 4, {effect, -1, row->pose});
            if (k == 0 && row->castEffect)
                if (engine::Object* figure = b.view.Fighter(hero).figure) combat::look::CastEffect(*figure);
            if (struck.roll.hit && row->soundRule == Sound::EveryHit) caster->ControlSpellSfx(hero, row->sound, false);
            // A DebuffOnHit rider has to act while the enemy still has the hit points this hit
            // will take. The test after the loss is the exact opposite, so a landed hit rides once
            // and a miss not at all.
            if (struck.roll.hit && BeforeLoss(row->rider)) Ride(b, *row, spell, hero, struck.target);
            // Called for a miss too; the outcome travels inside the struck value.
            StrikeLoss(*caster, struck);
            if (struck.roll.hit && !BeforeLoss(row->rider)) Ride(b, *row, spell, hero, struck.target);
        }
        // The sound check reads the flags as the entry's last roll left them.
        if (row->soundRule == Sound::EveryEntry || (!sounded && b.action.hit)) {
            // Under EveryHit this comes on top of the sound played at the hit, once for the whole
            // strike, because the flag set next shuts it off. Under EveryEntry the flag has no
            // say.
            caster->ControlSpellSfx(hero, row->sound, false);
            sounded = true;
        }
    }
    const auto wait = engine::Wait(1.2);
    co_await wait;
    // Must name the same pose that StrikeHit was given, or a row with its own pose, such as
    // "spell", would not have that one ended.
    b.view.Pose(hero, row->pose, false);
    // Redirect is asked again here so that the fighter who stands in for an entry is the one
    // cleared, not the place first aimed at.
    for (int e : entries)
        if (e >= 0) ClearVictim(*caster, combat::Redirect(b.state.combat, e) - 4);
    // Comes last, once the pose and the victims are cleared, as it closes the strike.
    HandOn(*caster);
}

}  // namespace spells::area
