#include "spells/single/single_strike.h"

#include <algorithm>

#include "combat/gui_behaviour.h"
#include "spells/riders.h"

namespace spells::single {

namespace {

using combat::Modifier;
using combat::Status;

// name, spell, nominal places, button, effect, sound, effects by hero, and what rides on the hit.
constexpr auto kStrikes = std::to_array<SingleStrike>({
    {"GolpeFuerte", 1, {4, 5, -1, -1}, 1, 12, 1, {}},
    {"CorteVertical", 12, {4, 5, -1, -1}, 3, 14, 12, {}},
    {"FlechaCertera", 13, {4, 5, 6, 7}, 1, 10, 13, {}},
    {"Corte", 16, {4, 5, 6, -1}, 1, 17, 10, {}},
    {"GolpeSeco", 20, {4, 5, 6, -1}, 2, 0, 20, {}},
    {"GolpeMagico", 22, {4, 5, 6, -1}, 1, 13, 22, {}},
    {"CorteTangente", 31, {5, 6, -1, -1}, 2, 14, 31, {}},
    {"DisparoPreciso", 33, {4, 5, -1, -1}, 1, 10, 33, {}},
    {"Espadazo", 40, {4, 5, -1, -1}, 1, 0, 40, {}},
    {"FlechaVoraz", 42, {4, 5, 6, -1}, 1, 0, 42, {}},
    {"CortePreciso", 45, {4, 5, -1, -1}, 1, 17, 45, {}},
    {"FlechaMagica", 48, {4, 5, -1, -1}, 1, 13, 48, {}},
    {"EspadazoLlameante", 50, {4, 5, -1, -1}, 1, -1, 50, {{{13, 30}, {54, 59}}}},
    {"DisparoEnLaCabeza", 53, {4, 5, 6, 7}, 1, -1, 53, {{{14, 10}, {56, 51}}}},
    {"Ejecucion", 56, {4, 5, -1, -1}, 1, 0, 56, {}},
    {"RunaOfensiva", 59, {4, 5, -1, -1}, 1, 13, 59, {}},
    {"Punalada", 62, {4, 5, 6, -1}, 1, 29, 62, {}},
    {"EspadaJusticiera", 65, {4, 5, 6, -1}, 1, 33, 65, {}},
    {"Canonazo", 71, {4, 5, 6, -1}, 1, 12, 71, {}},
    {"DisparoExacto", 79, {4, 5, -1, -1}, 2, 10, 79, {}},
    {"HojaDanzante", 80, {4, 5, -1, -1}, 2, 19, 80, {}},
    {"Chop", 85, {4, 5, -1, -1}, 1, 0, 85, {}},
    {"HojaCertera", 88, {4, 5, -1, -1}, 1, 17, 88, {}},
    {"Combustion", 91, {4, 5, -1, -1}, 1, 44, 91, {}},
    {"LanzamientoCertero", 94, {4, 5, 6, -1}, 1, 10, 94, {}},
    {"BolaDeFuego", 99, {4, 5, 6, 7}, 1, 30, 99, {}},
    {"Zantetsuken", 102, {4, 5, -1, -1}, 2, 50, 102, {}},
    {"GranTiro", 110, {4, 5, 6, 7}, 1, 12, 110, {}},
    {"LlamaMaldita", 117, {4, 5, -1, -1}, 1, 54, 117, {}},
    {"Martillazo", 121, {4, 5, -1, -1}, 1, 67, 121, {}},
    {"Punta", 124, {4, 5, 6, -1}, 1, 66, 124, {}},
    {"Venganza", 133, {4, 5, -1, -1}, 1, 72, 133, {}},
    {"EscarchaAfilada", 140, {4, 5, 6, -1}, 1, 73, 135, {}},
    {"EspadaElectrica", 143, {4, 5, -1, -1}, 1, 86, 143, {}},
    {"DisparoPotente", 149, {4, 5, -1, -1}, 1, 82, 149, {}},
    {"Meteorito", 152, {4, 5, -1, -1}, 1, 83, 152, {}},
    {"DisparoAzotador", 157, {4, 5, -1, -1}, 1, 10, 157, {}},
    {"GolpeSagrado", 158, {4, 5, 6, -1}, 1, 55, 158, {}},
    // Damage-over-time states: rider, roll without the caster's accuracy, state before its quest.
    {"DisparoVenenoso", 5, {5, 6, 7, -1}, 2, 5, 5, {}, Rider::State, true, true},
    {"SentenciaVenenosa", 7, {4, 5, 6, -1}, 1, 5, 22, {}, Rider::State},
    {"CorteSangrante", 10, {4, 5, -1, -1}, 1, 6, 10, {}, Rider::State},
    {"GolpeProfundo", 32, {4, 5, -1, -1}, 2, 22, 32, {}, Rider::State},
    {"TajoSangrante", 37, {4, 5, 6, -1}, 1, 6, 37, {}, Rider::State},
    {"CorteVisceral", 46, {4, 5, 6, -1}, 2, 6, 46, {}, Rider::State},
    {"Regicida", 63, {4, 5, -1, -1}, 2, 38, 63, {}, Rider::State},
    {"GolpeAfilado", 86, {4, 5, 6, -1}, 2, 6, 86, {}, Rider::State},
    {"HachaSangrante", 95, {4, 5, -1, -1}, 2, 22, 95, {}, Rider::State},
    {"Segador", 104, {4, 5, 6, -1}, 1, -1, 104, {{{51, 6}, {55, 52}}}, Rider::State},
    {"FlechaAfilada", 128, {5, 6, 7, -1}, 2, 64, 128, {}, Rider::State, true, true},
    {"Piroexplosion", 130, {4, 5, 6, -1}, 1, 47, 130, {}, Rider::Pyroblast},
    {"CorteLlameante", 134, {4, 5, 6, -1}, 2, 70, 134, {}, Rider::State},
    {"TorbellinoCortante", 146, {4, 5, 6, -1}, 1, 6, 146, {}, Rider::State},
    {"AlientoDeFuego", 159, {4, 5, -1, -1}, 1, 30, 159, {}, Rider::State},
    {"Degollador", 162, {4, 5, -1, -1}, 1, 26, 162, {}, Rider::State},
    {"EstocadaSangrante", 163, {4, 5, 6, -1}, 1, 22, 163, {}, Rider::State},
    {"FlechaVenenosa", 164, {5, 6, 7, -1}, 2, 13, 164, {}, Rider::State, true, true},
    {"RunaVenenosa", 166, {4, 5, -1, -1}, 1, 90, 166, {}, Rider::State},
    // Stuns.
    {"GolpeContundente", 2, {4, 5, -1, -1}, 2, 0, 2, {}, Rider::Stun},
    {"Sentencia", 27, {6, 7, -1, -1}, 3, 0, 27, {}, Rider::Stun},
    {"GolpeAturdidor", 38, {4, 5, -1, -1}, 2, 0, 38, {}, Rider::Stun},
    {"Culatazo", 47, {4, 5, -1, -1}, 3, 1, 47, {}, Rider::Stun},
    {"Nuke", 73, {4, 5, 6, 7}, 3, 37, 73, {}, Rider::SelfStun},
    {"Porrazo", 77, {4, 5, -1, -1}, 1, 1, 77, {}, Rider::Stun},
    {"Estruendo", 81, {4, 5, -1, -1}, 3, 1, 81, {}, Rider::Stun},
    {"GolpeDeEscudo", 97, {4, 5, -1, -1}, 2, 1, 97, {}, Rider::Stun},
    // Debuffs: kind, also armour, effect over the victim.
    {"Anulacion", 26, {4, 5, -1, -1}, 1, 0, 26, {}, Rider::Debuff, false, false, Modifier::Dmg, false, 4},
    {"Senalar", 29, {6, 7, -1, -1}, 3, 0, 29, {}, Rider::Debuff, false, false, Modifier::Armor, false, 8},
    {"HojaIncapacitante", 58, {4, 5, -1, -1}, 3, 17, 58, {}, Rider::Debuff, false, false, Modifier::Armor, false, 8},
    {"Condena", 114, {4, 5, 6, 7}, 3, 63, 114, {}, Rider::Debuff, false, false, Modifier::Dmg, false, 4},
    {"Shoninki", 170, {4, 5, -1, -1}, 2, 92, 170, {}, Rider::Debuff, false, false, Modifier::Dmg, true, -1},
    // Buffs on the caster: kind, effect over the caster, after the loss of hit points.
    {"Rabia", 75, {4, 5, -1, -1}, 2, 34, 75, {}, Rider::Empower, false, false, Modifier::Dmg, false, 35, true},
    {"GolpeMaldito",
     118,
     {4, 5, -1, -1},
     2,
     -1,
     118,
     {{{58, 55}, {59, 56}}},
     Rider::Empower,
     false,
     false,
     Modifier::Armor,
     false,
     3},
    {"Persecuccion", 137, {4, 5, -1, -1}, 3, 17, 137, {}, Rider::Empower, false, false, Modifier::Armor, false, 9},
    {"CorteAgresivo",
     147,
     {4, 5, -1, -1},
     2,
     77,
     147,
     {},
     Rider::Empower,
     false,
     false,
     Modifier::Dmg,
     false,
     -1,
     true},
    // Drains: effect over the caster.
    {"Absorcion", 34, {6, 7, -1, -1}, 3, 23, 34, {}, Rider::Drain, false, false, Modifier::Dmg, false, 24, true},
    {"Drenaje", 61, {6, 7, -1, -1}, 3, 23, 61, {}, Rider::Drain, false, false, Modifier::Dmg, false, 24, true},
    {"Chupavidas", 105, {4, 5, 6, 7}, 2, 48, 105, {}, Rider::Drain, false, false, Modifier::Dmg, false, 24, true},
});

}  // namespace

int SingleStrike::EffectFor(int heroId) const { return spells::EffectFor(byHero, effect, heroId); }

std::span<const SingleStrike> Strikes() { return kStrikes; }

const SingleStrike* Find(int spellId) {
    const auto it = std::ranges::find(kStrikes, spellId, &SingleStrike::spell);
    return it != kStrikes.end() ? &*it : nullptr;
}

void Aim(Caster& caster, const SingleStrike& row) {
    const std::array<int, 4> reach = SelectAlive(caster.battle().state, row.reach);
    spells::Aim(caster, row.spell, reach);
}

namespace {

/// The drain's own roll and the caster's heal, up to its maximum.
void Drain(combat::Battle& b, const core::Spell& spell, core::Ally& me, int hero) {
    combat::ActionBehaviour& a = b.action;
    a.AccuracyController(me.Critical, me.Accuracy + spell.Accuracy, 0);
    const int heal = a.Healing(spell.Healing);
    me.Hp = std::min(me.Hp + heal, b.state.dataBase.maxHP[static_cast<std::size_t>(hero)]);
    b.gui->UpdateAllyHP(hero, false);
    b.ShowText(combat::TextSide::Hero, hero, 1, {.roll = b.LastRoll(), .amount = heal});
}

StateRoll HowRolled(const SingleStrike& row) { return {!row.stateAccAlone, row.stateFirst}; }

/// A landed hit reports the raised damage, rolls for it, shows it over the caster, then burns.
void Pyroblast(combat::Battle& b, const SingleStrike& row, const core::Spell& spell, core::Ally& me, int hero,
               int target) {
    combat::ActionBehaviour& a = b.action;
    Report(b, kDamageRaised);
    a.AccuracyController(me.Critical, me.Accuracy + spell.Accuracy, 0);
    Empower(b, spell, me, hero, Modifier::Dmg);
    b.ShowText(combat::TextSide::Hero, hero, 11, {.roll = b.LastRoll()});
    LayState(b, spell, me, target + 4, HowRolled(row));
}

/// The rider of a landed hit, at its place in the strike; a drain runs whatever the hit gave.
void Ride(combat::Battle& b, const SingleStrike& row, const core::Spell& spell, int hero, const Struck& struck) {
    if (!struck.roll.hit && row.rider != Rider::Drain) return;
    core::Ally& me = *b.state.allies[static_cast<std::size_t>(hero)];
    combat::ActionBehaviour& a = b.action;
    switch (row.rider) {
    case Rider::None: break;
    case Rider::State: LayState(b, spell, me, struck.target + 4, HowRolled(row)); break;
    case Rider::Stun: StunRider(b, spell, me, struck.target + 4); break;
    case Rider::SelfStun:
        a.Stun(hero);
        a.ActiveStatesImage(hero, Status::Stun);
        break;
    case Rider::Debuff:
        ShowEffect(b, struck.target + 4, row.riderEffect);
        Weaken(b, spell, me, struck.target, row.kind, row.alsoArmor, true);
        break;
    case Rider::Empower:
        // The caster's own buff, told to its quest, with no roll of its own.
        Report(b, row.kind == Modifier::Dmg ? kDamageRaised : kArmorRaised);
        ShowEffect(b, hero, row.riderEffect);
        Empower(b, spell, me, hero, row.kind);
        break;
    case Rider::Drain:
        if (struck.roll.hit) ShowEffect(b, hero, row.riderEffect);
        Drain(b, spell, me, hero);
        break;
    case Rider::Pyroblast: Pyroblast(b, row, spell, me, hero, struck.target); break;
    }
}

bool AfterLoss(const SingleStrike& row) {
    return row.afterLoss || row.rider == Rider::State || row.rider == Rider::Pyroblast;
}

}  // namespace

engine::Sequence Strike(Caster* caster, const SingleStrike* row, int hero, int target) {
    combat::Battle& b = caster->battle();
    const core::Spell* spell = b.state.spellRoster.Find(row->spell);
    const int heroId = b.state.allies[static_cast<std::size_t>(hero)]->Id;
    const Struck struck = StrikeHit(*caster, *spell, hero, target, {row->EffectFor(heroId), row->sound});
    if (!AfterLoss(*row)) Ride(b, *row, *spell, hero, struck);
    StrikeLoss(*caster, struck);
    if (AfterLoss(*row)) Ride(b, *row, *spell, hero, struck);
    const auto wait = engine::Wait(1.2);
    co_await wait;
    // Riders that wrote over the caster clear it too.
    if (row->rider == Rider::Drain || row->rider == Rider::Pyroblast) b.view.HideTexts(hero);
    CloseStrike(*caster, hero, struck.target);
}

}  // namespace spells::single
