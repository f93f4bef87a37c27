#include "spells/support/support_spell.h"

#include <algorithm>
#include <vector>

#include "combat/gui_behaviour.h"
#include "combat/look.h"
#include "combat/quest_reports.h"
#include "combat/turn_behaviour.h"
#include "spells/riders.h"
#include "spells/support/care.h"

namespace spells::support {

namespace {

using combat::Modifier;

constexpr Modifier D = Modifier::Dmg;
constexpr Modifier A = Modifier::Armor;
constexpr Modifier C = Modifier::Critic;

// The quest events of the buffs, by the index the rows name.
constexpr std::array<QuestEvent, 3> kBuffEvents = {kDamageRaised, kArmorRaised, kCriticRaised};
constexpr int kDmgEvent = 0, kArmorEvent = 1, kCriticEvent = 2;

// name, spell, button, reach, kinds, kind count, store, reckoned after a miss, text, text after a
// miss, effect, sound, quest events.
constexpr auto kBuffs = std::to_array<BuffSpell>({
    // On the caster.
    {"MejoriaNotable", 18, 3, Reach::Caster, {D, D}, 1, Store::OnHit, true, 11, true, 7, 18, {kDmgEvent, -1}, {}, 28},
    {"Meditacion", 25, 1, Reach::Caster, {A, A}, 1, Store::Always, true, 14, true, 9, 25, {kArmorEvent, -1}},
    {"LlamaInterna",
     52,
     3,
     Reach::Caster,
     {D, D},
     1,
     Store::Always,
     true,
     11,
     true,
     -1,
     52,
     {kDmgEvent, -1},
     {{{13, 32}, {54, 60}}}},
    {"VistaElfica", 55, 3, Reach::Caster, {D, D}, 1, Store::Always, true, 11, true, 7, 55, {kDmgEvent, -1}},
    {"Emboscar", 83, 3, Reach::Caster, {D, D}, 1, Store::OnHit, true, 11, true, 7, 83, {kDmgEvent, -1}},
    {"VientosNordicos", 87, 3, Reach::Caster, {D, D}, 1, Store::OnHit, true, 11, true, 42, 87, {kDmgEvent, -1}},
    {"CuerpoEnLlamas", 93, 3, Reach::Caster, {D, D}, 1, Store::OnHit, true, 11, true, 32, 93, {kDmgEvent, -1}},
    {"EspirituGuerrero", 103, 3, Reach::Caster, {A, A}, 1, Store::Always, true, 14, true, 9, 103, {kArmorEvent, -1}},
    {"PunteriaLetal", 112, 3, Reach::Caster, {D, D}, 1, Store::OnHit, true, 11, true, 7, 112, {kDmgEvent, -1}},
    {"Apuntar", 129, 3, Reach::Caster, {D, D}, 1, Store::Always, true, 11, true, 7, 129, {kDmgEvent, -1}},
    {"UltimoAliento",
     135,
     3,
     Reach::Caster,
     {D, C},
     2,
     Store::Always,
     true,
     18,
     true,
     71,
     135,
     {kDmgEvent, kCriticEvent},
     {},
     0,
     true},
    {"Tension", 139, 3, Reach::Caster, {D, C}, 2, Store::OnHit, false, 18, false, 41, 139, {kDmgEvent, kCriticEvent}},
    // On the tapped hero.
    {"Liderazgo", 98, 2, Reach::Tapped, {D, D}, 1, Store::Always, true, 11, true, 7, 98, {kDmgEvent, -1}},
    {"AumentoMagico", 39, 3, Reach::Tapped, {D, A}, 2, Store::Always, true, 15, true, 20, 39, {kDmgEvent, kArmorEvent}},
    {"GritoDeGuerra", 67, 3, Reach::Tapped, {D, A}, 2, Store::OnHit, false, 15, true, 41, 67, {kDmgEvent, kArmorEvent}},
    {"RunaDePoder", 116, 3, Reach::Tapped, {D, A}, 2, Store::OnHit, false, 15, true, 61, 116, {kDmgEvent, kArmorEvent}},
    {"VientoHelado", 142, 3, Reach::Tapped, {A, A}, 1, Store::OnHit, false, 14, true, 75, 137, {kArmorEvent, -1}},
    // On every present hero.
    {"OracionDeGuerra", 107, 1, Reach::Party, {D, D}, 1, Store::OnHit, false, 11, false, 43, 107, {kDmgEvent, -1}},
    {"Animos", 126, 3, Reach::Party, {D, C}, 2, Store::OnHit, false, 18, false, 41, 126, {kDmgEvent, -1}},
    {"PuntosDebiles",
     151,
     3,
     Reach::Party,
     {D, C},
     2,
     Store::OnHit,
     false,
     18,
     false,
     87,
     151,
     {kDmgEvent, kCriticEvent}},
    {"Ninpiden",
     169,
     1,
     Reach::Party,
     {C, Modifier::Dodge},
     2,
     Store::OnHit,
     false,
     19,
     false,
     91,
     169,
     {kCriticEvent, -1}},
});

// Fury lowers the caster's own armour on one roll and raises its damage on a second.
constexpr int kFuria = 21;

/// Every story quest of the events first, then every daily one.
void ReportAll(combat::Battle& b, std::span<const int> events) {
    for (int e : events)
        if (e >= 0) combat::ReportEvent(b.state.dataBase, b.quests, kBuffEvents[e].story, 0, kBuffEvents[e].code);
    for (int e : events)
        if (e >= 0) combat::ReportEvent(b.state.dataBase, b.quests, {}, kBuffEvents[e].daily, kBuffEvents[e].code);
}

std::vector<int> PresentHeroes(const core::GameState& state) {
    std::vector<int> slots;
    for (int k = 0; k < 4; ++k)
        if (state.allies[static_cast<std::size_t>(k)]) slots.push_back(k);
    return slots;
}

std::vector<int> Targets(const core::GameState& state, Reach reach, int hero, int slot) {
    if (reach == Reach::Caster) return {hero};
    if (reach == Reach::Tapped) return {slot};
    return PresentHeroes(state);
}

/// The caster's pose and the glow of casting, on or off.
void Casting(combat::Battle& b, int hero, bool on) {
    b.view.Pose(hero, "spell", on);
    if (on)
        if (engine::Object* figure = b.view.Fighter(hero).figure) combat::look::CastEffect(*figure);
}

/// Takes 2 to 19 hit points from a caster above 1, leaving at least 1.
void PayHp(combat::Battle& b, core::Ally& me, int hero) {
    const int cost = b.random.Range(2, 20);
    if (me.Hp > 1) me.Hp = std::max(1, me.Hp - cost);
    b.gui->UpdateAllyHP(hero, false);
}

void CastBuff(Caster& caster, const BuffSpell& row, const core::Spell& spell, int hero, int slot) {
    combat::Battle& b = caster.battle();
    combat::ActionBehaviour& a = b.action;
    core::Ally& me = *b.state.allies[static_cast<std::size_t>(hero)];
    if (row.costsHp) PayHp(b, me, hero);
    a.AccuracyController(me.Critical, me.Accuracy + spell.Accuracy, 0);
    const bool hit = a.hit;
    Casting(b, hero, true);
    if (hit) {
        ReportAll(b, row.events);
        const bool second = row.secondSoundHero != 0 && me.Id == row.secondSoundHero;
        caster.ControlSpellSfx(hero, second ? 1 : row.sound, second);
    }
    const std::span<const Modifier> kinds(row.kinds.data(), static_cast<std::size_t>(row.kindCount));
    for (int t : Targets(b.state, row.reach, hero, slot)) {
        core::Ally& ally = *b.state.allies[static_cast<std::size_t>(t)];
        if (hit || row.reckonsMiss)
            for (Modifier kind : kinds) {
                const int v = a.Buff(t, spell.Boosting, kind);
                if (hit || row.store == Store::Always) combat::BuffField(ally, kind) = v;
            }
        if (hit) ShowEffect(b, t, EffectFor(row.effectByHero, row.effect, me.Id));
        for (Modifier kind : kinds) a.ActiveStatesImage(t, combat::BuffStatus(kind));
        if (hit || row.missText) b.ShowText(combat::TextSide::Hero, t, row.text, {.roll = b.LastRoll()});
    }
}

void CastFuria(Caster& caster, const core::Spell& spell, int hero) {
    combat::Battle& b = caster.battle();
    combat::ActionBehaviour& a = b.action;
    core::Ally& me = *b.state.allies[static_cast<std::size_t>(hero)];
    a.AccuracyController(me.Critical, me.Accuracy + spell.Accuracy, 0);
    me.DebuffArmor = a.Debuff(hero, spell.Debuff, Modifier::Armor);
    a.ActiveStatesImage(hero, combat::Status::DefDown);
    a.AccuracyController(me.Critical, me.Accuracy + spell.Accuracy, 0);
    me.BuffDmg = a.Buff(hero, spell.Boosting, Modifier::Dmg);
    a.ActiveStatesImage(hero, combat::Status::AtkUp);
    Casting(b, hero, true);
    if (a.hit) {
        ReportAll(b, std::array{kDmgEvent});
        caster.ControlSpellSfx(hero, kFuria, false);
        ShowEffect(b, hero, kFuria);
    }
    b.ShowText(combat::TextSide::Hero, hero, 13, {.roll = b.LastRoll()});
}

/// A buff or fury: the cast, the wait, and the closing step.
engine::Sequence BuffSequence(Caster* caster, int spellId, int hero, int slot) {
    combat::Battle& b = caster->battle();
    const core::Spell& spell = *b.state.spellRoster.Find(spellId);
    const BuffSpell* row = FindBuff(spellId);
    caster->ShowSpellBlock(true);
    caster->RstAtkIndicators();
    b.gui->UpdateSpellInfo(spellId);
    if (row != nullptr)
        CastBuff(*caster, *row, spell, hero, slot);
    else
        CastFuria(*caster, spell, hero);
    const std::vector<int> shown = row != nullptr ? Targets(b.state, row->reach, hero, slot) : std::vector<int>{hero};
    const auto wait = engine::Wait(1.2);
    co_await wait;
    Casting(b, hero, false);
    for (int t : shown) b.view.HideTexts(t);
    HandOn(*caster);
}

}  // namespace

std::span<const BuffSpell> Buffs() { return kBuffs; }

const BuffSpell* FindBuff(int spellId) {
    const auto it = std::ranges::find(kBuffs, spellId, &BuffSpell::spell);
    return it != kBuffs.end() ? &*it : nullptr;
}

int ButtonOf(int spellId) {
    if (spellId == kFuria) return 3;
    if (const BuffSpell* row = FindBuff(spellId)) return row->button;
    if (const care::CareSpell* row = care::Find(spellId)) return row->button;
    return 0;
}

void Aim(Caster& caster, int spellId) {
    const core::GameState& state = caster.battle().state;
    if (const care::CareSpell* other = care::Find(spellId)) {
        spells::Aim(caster, spellId, care::Targets(state, *other));
        return;
    }
    const int hero = state.combat.activeTurn;
    const BuffSpell* row = FindBuff(spellId);
    const std::vector<int> slots =
        row == nullptr || row->reach == Reach::Caster ? std::vector<int>{hero} : PresentHeroes(state);
    spells::Aim(caster, spellId, slots);
}

engine::Sequence Cast(Caster* caster, int spellId, int hero, int slot) {
    if (const care::CareSpell* other = care::Find(spellId)) return care::Cast(caster, other, hero, slot);
    return BuffSequence(caster, spellId, hero, slot);
}

}  // namespace spells::support
