/*
 * Casts the spells that raise heroes' modifiers, and fury, and passes heals, guards and debuffs on
 * to the care table. Aim and Cast ask care::Find first and then the buff table; an id found in
 * neither is treated as fury, so callers should pass ids for which ButtonOf is not 0. A buff makes
 * one roll for all its targets and kinds, while fury makes two, and the last outcome stays in the
 * battle's action for the calls that follow. Values, images and texts are set before the wait, and
 * after it the pose and texts are cleared and the cast is closed.
 */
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

// Short names that keep the `kinds` column of the table readable.
constexpr Modifier D = Modifier::Dmg;
constexpr Modifier A = Modifier::Armor;
constexpr Modifier C = Modifier::Critic;

// The quest events of the buffs, by the index the rows name.
constexpr std::array<QuestEvent, 3> kBuffEvents = {kDamageRaised, kArmorRaised, kCriticRaised};
// Positions in kBuffEvents, so the two must be changed together: reordering the array alone would
// make rows report the wrong event.
constexpr int kDmgEvent = 0, kArmorEvent = 1, kCriticEvent = 2;

// A row with a `kindCount` of 1 repeats its kind to fill the array, and the repeat is not read.
// Events are listed apart from the kinds: Animos raises damage and critic but names the damage
// event alone. A new id must be absent from the care table and differ from kFuria, because Cast
// looks in care first while ButtonOf asks for fury and the buffs before it.
constexpr auto kBuffs = std::to_array<BuffSpell>({
    // On the caster.
    {.name = "MejoriaNotable",
     .spell = 18,
     .button = 3,
     .reach = Reach::Caster,
     .kinds = {D, D},
     .kindCount = 1,
     .store = Store::OnHit,
     .reckonsMiss = true,
     .text = 11,
     .missText = true,
     .effect = 7,
     .sound = 18,
     .events = {kDmgEvent, -1},
     .secondSoundHero = 28},
    {.name = "Meditacion",
     .spell = 25,
     .button = 1,
     .reach = Reach::Caster,
     .kinds = {A, A},
     .kindCount = 1,
     .store = Store::Always,
     .reckonsMiss = true,
     .text = 14,
     .missText = true,
     .effect = 9,
     .sound = 25,
     .events = {kArmorEvent, -1}},
    {.name = "LlamaInterna",
     .spell = 52,
     .button = 3,
     .reach = Reach::Caster,
     .kinds = {D, D},
     .kindCount = 1,
     .store = Store::Always,
     .reckonsMiss = true,
     .text = 11,
     .missText = true,
     .effect = -1,
     .sound = 52,
     .events = {kDmgEvent, -1},
     .effectByHero = {{{13, 32}, {54, 60}}}},
    {.name = "VistaElfica",
     .spell = 55,
     .button = 3,
     .reach = Reach::Caster,
     .kinds = {D, D},
     .kindCount = 1,
     .store = Store::Always,
     .reckonsMiss = true,
     .text = 11,
     .missText = true,
     .effect = 7,
     .sound = 55,
     .events = {kDmgEvent, -1}},
    {.name = "Emboscar",
     .spell = 83,
     .button = 3,
     .reach = Reach::Caster,
     .kinds = {D, D},
     .kindCount = 1,
     .store = Store::OnHit,
     .reckonsMiss = true,
     .text = 11,
     .missText = true,
     .effect = 7,
     .sound = 83,
     .events = {kDmgEvent, -1}},
    {.name = "VientosNordicos",
     .spell = 87,
     .button = 3,
     .reach = Reach::Caster,
     .kinds = {D, D},
     .kindCount = 1,
     .store = Store::OnHit,
     .reckonsMiss = true,
     .text = 11,
     .missText = true,
     .effect = 42,
     .sound = 87,
     .events = {kDmgEvent, -1}},
    {.name = "CuerpoEnLlamas",
     .spell = 93,
     .button = 3,
     .reach = Reach::Caster,
     .kinds = {D, D},
     .kindCount = 1,
     .store = Store::OnHit,
     .reckonsMiss = true,
     .text = 11,
     .missText = true,
     .effect = 32,
     .sound = 93,
     .events = {kDmgEvent, -1}},
    {.name = "EspirituGuerrero",
     .spell = 103,
     .button = 3,
     .reach = Reach::Caster,
     .kinds = {A, A},
     .kindCount = 1,
     .store = Store::Always,
     .reckonsMiss = true,
     .text = 14,
     .missText = true,
     .effect = 9,
     .sound = 103,
     .events = {kArmorEvent, -1}},
    {.name = "PunteriaLetal",
     .spell = 112,
     .button = 3,
     .reach = Reach::Caster,
     .kinds = {D, D},
     .kindCount = 1,
     .store = Store::OnHit,
     .reckonsMiss = true,
     .text = 11,
     .missText = true,
     .effect = 7,
     .sound = 112,
     .events = {kDmgEvent, -1}},
    {.name = "Apuntar",
     .spell = 129,
     .button = 3,
     .reach = Reach::Caster,
     .kinds = {D, D},
     .kindCount = 1,
     .store = Store::Always,
     .reckonsMiss = true,
     .text = 11,
     .missText = true,
     .effect = 7,
     .sound = 129,
     .events = {kDmgEvent, -1}},
    {.name = "UltimoAliento",
     .spell = 135,
     .button = 3,
     .reach = Reach::Caster,
     .kinds = {D, C},
     .kindCount = 2,
     .store = Store::Always,
     .reckonsMiss = true,
     .text = 18,
     .missText = true,
     .effect = 71,
     .sound = 135,
     .events = {kDmgEvent, kCriticEvent},
     .costsHp = true},
    {.name = "Tension",
     .spell = 139,
     .button = 3,
     .reach = Reach::Caster,
     .kinds = {D, C},
     .kindCount = 2,
     .store = Store::OnHit,
     .reckonsMiss = false,
     .text = 18,
     .missText = false,
     .effect = 41,
     .sound = 139,
     .events = {kDmgEvent, kCriticEvent}},
    // On the tapped hero.
    {.name = "Liderazgo",
     .spell = 98,
     .button = 2,
     .reach = Reach::Tapped,
     .kinds = {D, D},
     .kindCount = 1,
     .store = Store::Always,
     .reckonsMiss = true,
     .text = 11,
     .missText = true,
     .effect = 7,
     .sound = 98,
     .events = {kDmgEvent, -1}},
    {.name = "AumentoMagico",
     .spell = 39,
     .button = 3,
     .reach = Reach::Tapped,
     .kinds = {D, A},
     .kindCount = 2,
     .store = Store::Always,
     .reckonsMiss = true,
     .text = 15,
     .missText = true,
     .effect = 20,
     .sound = 39,
     .events = {kDmgEvent, kArmorEvent}},
    {.name = "GritoDeGuerra",
     .spell = 67,
     .button = 3,
     .reach = Reach::Tapped,
     .kinds = {D, A},
     .kindCount = 2,
     .store = Store::OnHit,
     .reckonsMiss = false,
     .text = 15,
     .missText = true,
     .effect = 41,
     .sound = 67,
     .events = {kDmgEvent, kArmorEvent}},
    {.name = "RunaDePoder",
     .spell = 116,
     .button = 3,
     .reach = Reach::Tapped,
     .kinds = {D, A},
     .kindCount = 2,
     .store = Store::OnHit,
     .reckonsMiss = false,
     .text = 15,
     .missText = true,
     .effect = 61,
     .sound = 116,
     .events = {kDmgEvent, kArmorEvent}},
    {.name = "VientoHelado",
     .spell = 142,
     .button = 3,
     .reach = Reach::Tapped,
     .kinds = {A, A},
     .kindCount = 1,
     .store = Store::OnHit,
     .reckonsMiss = false,
     .text = 14,
     .missText = true,
     .effect = 75,
     .sound = 137,
     .events = {kArmorEvent, -1}},
    // On every present hero.
    {.name = "OracionDeGuerra",
     .spell = 107,
     .button = 1,
     .reach = Reach::Party,
     .kinds = {D, D},
     .kindCount = 1,
     .store = Store::OnHit,
     .reckonsMiss = false,
     .text = 11,
     .missText = false,
     .effect = 43,
     .sound = 107,
     .events = {kDmgEvent, -1}},
    {.name = "Animos",
     .spell = 126,
     .button = 3,
     .reach = Reach::Party,
     .kinds = {D, C},
     .kindCount = 2,
     .store = Store::OnHit,
     .reckonsMiss = false,
     .text = 18,
     .missText = false,
     .effect = 41,
     .sound = 126,
     .events = {kDmgEvent, -1}},
    {.name = "PuntosDebiles",
     .spell = 151,
     .button = 3,
     .reach = Reach::Party,
     .kinds = {D, C},
     .kindCount = 2,
     .store = Store::OnHit,
     .reckonsMiss = false,
     .text = 18,
     .missText = false,
     .effect = 87,
     .sound = 151,
     .events = {kDmgEvent, kCriticEvent}},
    {.name = "Ninpiden",
     .spell = 169,
     .button = 1,
     .reach = Reach::Party,
     .kinds = {C, Modifier::Dodge},
     .kindCount = 2,
     .store = Store::OnHit,
     .reckonsMiss = false,
     .text = 19,
     .missText = false,
     .effect = 91,
     .sound = 169,
     .events = {kCriticEvent, -1}},
});

// Fury lowers the caster's own armour on one roll and raises its damage on a second.
constexpr int kFuria = 21;

/// Every story quest of the events first, then every daily one.
void ReportAll(combat::Battle& b, std::span<const int> events) {
    // Two passes give the order: for events {0, 2} the calls are story 0, story 2, daily 0, daily
    // 2. The first pass hands over 0 for the daily part and the second an empty story part, so
    // neither is given twice. Entries of -1 are skipped, as they would index outside the array.
    for (int e : events)
        if (e >= 0) combat::ReportEvent(b.state.dataBase, b.quests, kBuffEvents[e].story, 0, kBuffEvents[e].code);
    for (int e : events)
        if (e >= 0) combat::ReportEvent(b.state.dataBase, b.quests, {}, kBuffEvents[e].daily, kBuffEvents[e].code);
}

// Ascending order without the empty places, so CastBuff can dereference the hero of each slot.
std::vector<int> PresentHeroes(const core::GameState& state) {
    std::vector<int> slots;
    for (int k = 0; k < 4; ++k)
        if (state.allies[static_cast<std::size_t>(k)]) slots.push_back(k);
    return slots;
}

// For a tapped reach the slot is returned unchecked and must hold a hero, since CastBuff
// dereferences it. For the other two reaches `slot` is ignored, and the tap merely confirms.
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
    // The cost is drawn even when it cannot be taken. With 10 hit points and a cost of 15, max(1,
    // -5) leaves 1. The test for more than 1 matters too: without it the max would lift a caster
    // at 0 to 1.
    const int cost = b.random.Range(2, 20);
    if (me.Hp > 1) me.Hp = std::max(1, me.Hp - cost);
    b.gui->UpdateAllyHP(hero, false);
}

void CastBuff(Caster& caster, const BuffSpell& row, const core::Spell& spell, int hero, int slot) {
    combat::Battle& b = caster.battle();
    combat::ActionBehaviour& a = b.action;
    core::Ally& me = *b.state.allies[static_cast<std::size_t>(hero)];
    // Paid before the roll, so a cast that misses costs the hit points as well.
    if (row.costsHp) PayHp(b, me, hero);
    a.AccuracyController(me.Critical, me.Accuracy + spell.Accuracy, 0);
    // One outcome for the whole cast: the targets of a party buff are all raised or all missed
    // together.
    const bool hit = a.hit;
    Casting(b, hero, true);
    if (hit) {
        ReportAll(b, row.events);
        // The test against 0 means no special hero, so an Id of 0 cannot match a row that names
        // none. MejoriaNotable cast by hero 28 plays sound 1 of the second set; for anyone else it
        // plays 18.
        const bool second = row.secondSoundHero != 0 && me.Id == row.secondSoundHero;
        caster.ControlSpellSfx(hero, second ? 1 : row.sound, second);
    }
    // Limits the loops to the first `kindCount` entries, so that a repeated kind is not reckoned
    // and stored twice.
    const std::span<const Modifier> kinds(row.kinds.data(), static_cast<std::size_t>(row.kindCount));
    for (int t : Targets(b.state, row.reach, hero, slot)) {
        core::Ally& ally = *b.state.allies[static_cast<std::size_t>(t)];
        // What a miss does depends on two fields. With `reckonsMiss` and Store::Always, as in
        // Meditacion, the miss value overwrites an earlier buff. With `reckonsMiss` and
        // Store::OnHit, as in Emboscar, Buff is called but the earlier value stays. Without
        // `reckonsMiss`, as in Tension, nothing is reckoned. Store::Always has an effect on a miss
        // just where `reckonsMiss` is set too, which holds for every such row in the table.
        if (hit || row.reckonsMiss)
            for (Modifier kind : kinds) {
                const int v = a.Buff(t, spell.Boosting, kind);
                // The field is assigned, so casting again replaces the earlier buff and does not
                // add to it.
                if (hit || row.store == Store::Always) combat::BuffField(ally, kind) = v;
            }
        // The effect appears on the target, but the choice by hero goes by the caster's Id.
        if (hit) ShowEffect(b, t, EffectFor(row.effectByHero, row.effect, me.Id));
        // Runs after the values are stored, and after a miss as well, since a miss may have
        // changed the field too.
        for (Modifier kind : kinds) a.ActiveStatesImage(t, combat::BuffStatus(kind));
        if (hit || row.missText) b.ShowText(combat::TextSide::Hero, t, row.text, {.roll = b.LastRoll()});
    }
}

void CastFuria(Caster& caster, const core::Spell& spell, int hero) {
    combat::Battle& b = caster.battle();
    combat::ActionBehaviour& a = b.action;
    core::Ally& me = *b.state.allies[static_cast<std::size_t>(hero)];
    // This first roll decides the armour loss alone. Debuff must be called before the next roll
    // replaces the outcome.
    a.AccuracyController(me.Critical, me.Accuracy + spell.Accuracy, 0);
    // Stored without a hit test, so whatever Debuff gives for this roll replaces the earlier
    // armour debuff.
    me.DebuffArmor = a.Debuff(hero, spell.Debuff, Modifier::Armor);
    a.ActiveStatesImage(hero, combat::Status::DefDown);
    // Same odds as the first roll but a separate outcome, so fury may lower the armour and fail to
    // raise the damage, or the reverse.
    a.AccuracyController(me.Critical, me.Accuracy + spell.Accuracy, 0);
    me.BuffDmg = a.Buff(hero, spell.Boosting, Modifier::Dmg);
    a.ActiveStatesImage(hero, combat::Status::AtkUp);
    Casting(b, hero, true);
    // Tells of the second roll, the damage one. If the first hits and the second misses, the
    // armour is lowered without quest, sound or effect.
    if (a.hit) {
        // The temporary array lives until the call returns, which is long enough for the span
        // ReportAll takes.
        ReportAll(b, std::array{kDmgEvent});
        caster.ControlSpellSfx(hero, kFuria, false);
        // kFuria serves as spell id, sound and effect number at once, so changing it changes all
        // three.
        ShowEffect(b, hero, kFuria);
    }
    // The one text tells the last roll, so the outcome of the armour roll is not shown in it.
    b.ShowText(combat::TextSide::Hero, hero, 13, {.roll = b.LastRoll()});
}

/// A buff or fury: the cast, the wait, and the closing step.
engine::Sequence BuffSequence(Caster* caster, int spellId, int hero, int slot) {
    combat::Battle& b = caster->battle();
    // Precondition: the roster knows the spell, as the pointer is dereferenced without a test.
    const core::Spell& spell = *b.state.spellRoster.Find(spellId);
    // Null here means fury, the one support spell that has no row in either table.
    const BuffSpell* row = FindBuff(spellId);
    caster->ShowSpellBlock(true);
    caster->RstAtkIndicators();
    b.gui->UpdateSpellInfo(spellId);
    if (row != nullptr)
        CastBuff(*caster, *row, spell, hero, slot);
    else
        CastFuria(*caster, spell, hero);
    // Asks the same Targets as CastBuff, so the slots that got a text are the ones hidden later.
    // The list is built before the wait, so a change in the party meanwhile does not alter it.
    const std::vector<int> shown = row != nullptr ? Targets(b.state, row->reach, hero, slot) : std::vector<int>{hero};
    const auto wait = engine::Wait(1.2);
    co_await wait;
    Casting(b, hero, false);
    for (int t : shown) b.view.HideTexts(t);
    // Kept last, once the pose and texts of this cast are gone.
    HandOn(*caster);
}

}  // namespace

std::span<const BuffSpell> Buffs() { return kBuffs; }

// Null for fury as well as for unknown spells; callers have to tell the two apart. The pointer
// leads into the static table and may be held across a wait.
const BuffSpell* FindBuff(int spellId) {
    const auto it = std::ranges::find(kBuffs, spellId, &BuffSpell::spell);
    return it != kBuffs.end() ? &*it : nullptr;
}

// Fury is tested by its id because no table lists it. The 0 at the end lets a caller tell that the
// spell belongs to neither table.
int ButtonOf(int spellId) {
    if (spellId == kFuria) return 3;
    if (const BuffSpell* row = FindBuff(spellId)) return row->button;
    if (const care::CareSpell* row = care::Find(spellId)) return row->button;
    return 0;
}

// Care spells pick their own slots, for example the wounded heroes alone. For buffs the present
// heroes are all lit, the caster included, even for a party buff whose cast ignores which one is
// tapped. Fury, with no row, lights the caster like a Reach::Caster buff.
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

// An ordinary function, not a coroutine: it chooses the family at once and returns the sequence of
// the coroutine it calls, so no extra step is added around the cast.
engine::Sequence Cast(Caster* caster, int spellId, int hero, int slot) {
    if (const care::CareSpell* other = care::Find(spellId)) return care::Cast(caster, other, hero, slot);
    return BuffSequence(caster, spellId, hero, slot);
}

}  // namespace spells::support
