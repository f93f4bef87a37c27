/*
 * Plays heals, guards and debuffs from a table: Find picks the row of a spell id, Targets turns
 * the row into the slots to light, and Cast runs it as a coroutine that branches on the row's
 * kind. AccuracyController leaves its outcome in the battle's action, and the heal, guard, debuff,
 * hit test or text that follows works on that outcome, so the order of calls decides which roll
 * counts. Heroes sit in slots 0 to 3 and enemies in 4 to 7, while the enemy array counts from 0,
 * hence the 4 added or taken off. Values are applied before the wait; pose, texts and victims are
 * settled after it.
 */
#include "spells/support/care.h"

#include <algorithm>

#include "combat/gui_behaviour.h"
#include "combat/look.h"
#include "combat/quest_reports.h"
#include "combat/turn_behaviour.h"
#include "spells/riders.h"

namespace spells::support::care {

namespace {

using combat::Modifier;

// Fields a row leaves out keep the defaults of CareSpell. The places in `reach` are fighter slots,
// padded with -1. An `irregular` string must match the one compared in the functions below letter
// for letter: a heal whose string matches none of them runs to the end of AllyHeal and is played
// as Avivar.
constexpr auto kCare = std::to_array<CareSpell>({
    {.name = "Cura", .spell = 23, .button = 2, .kind = Kind::AllyHeal, .effect = 2, .sound = 23},
    {.name = "BrisaSanadora", .spell = 8, .button = 2, .kind = Kind::AllyHeal, .effect = 2, .sound = 23},
    {.name = "Brebaje",
     .spell = 60,
     .button = 2,
     .kind = Kind::AllyHeal,
     .effect = 2,
     .sound = 60,
     .irregular = "Brebaje"},
    {.name = "EspirituSanador",
     .spell = 136,
     .button = 3,
     .kind = Kind::AllyHeal,
     .effect = 2,
     .sound = 136,
     .irregular = "EspirituSanador"},
    {.name = "Avivar",
     .spell = 154,
     .button = 3,
     .kind = Kind::AllyHeal,
     .effect = 79,
     .sound = 154,
     .irregular = "Avivar"},
    {.name = "RunaSanadora",
     .spell = 168,
     .button = 3,
     .kind = Kind::AllyHeal,
     .effect = 88,
     .sound = 168,
     .irregular = "RunaSanadora"},
    {.name = "SanacionMultiple", .spell = 24, .button = 3, .kind = Kind::PartyHeal, .effect = 2, .sound = 24},
    {.name = "CuraSagrada", .spell = 69, .button = 2, .kind = Kind::PartyHeal, .effect = 2, .sound = 69},
    {.name = "OracionSanadora", .spell = 109, .button = 3, .kind = Kind::PartyHeal, .effect = 2, .sound = 109},
    {.name = "OracionSolar",
     .spell = 145,
     .button = 3,
     .kind = Kind::PartyHeal,
     .effect = 81,
     .sound = 145,
     .oneRoll = true},
    {.name = "Guardia", .spell = 3, .button = 3, .kind = Kind::Guard, .effect = 3, .sound = 3, .tellsGuard = true},
    {.name = "Proteccion", .spell = 123, .button = 3, .kind = Kind::Guard, .effect = 3, .sound = 123},
    {.name = "Reduccion",
     .spell = 9,
     .button = 3,
     .kind = Kind::EnemyDebuff,
     .effect = 4,
     .sound = 9,
     .reach = {4, 5, 6, 7},
     .victimDodge = true,
     .text = 10},
    {.name = "Diana",
     .spell = 15,
     .button = 3,
     .kind = Kind::EnemyDebuff,
     .effect = 8,
     .sound = 15,
     .reach = {6, 7, -1, -1},
     .modifier = Modifier::Armor,
     .text = 12},
    {.name = "FlechaParalizante",
     .spell = 36,
     .button = 3,
     .kind = Kind::EnemyDebuff,
     .effect = 4,
     .sound = 36,
     .reach = {6, 7, -1, -1},
     .victimDodge = true,
     .text = 10},
    {.name = "Merma",
     .spell = 49,
     .button = 3,
     .kind = Kind::EnemyDebuff,
     .effect = 8,
     .sound = 49,
     .reach = {4, 5, 6, 7},
     .modifier = Modifier::Armor,
     .text = 12},
    {.name = "Desmotivacion",
     .spell = 82,
     .button = 2,
     .kind = Kind::EnemyDebuff,
     .effect = 8,
     .sound = 82,
     .reach = {4, 5, 6, -1},
     .modifier = Modifier::Armor,
     .text = 12},
    {.name = "Lentitud",
     .spell = 84,
     .button = 3,
     .kind = Kind::EnemyDebuff,
     .effect = 4,
     .sound = 84,
     .reach = {4, 5, 6, 7},
     .victimDodge = true,
     .text = 10},
    {.name = "Miedo",
     .spell = 106,
     .button = 3,
     .kind = Kind::EnemiesDebuff,
     .effect = -1,
     .sound = 106,
     .reach = {4, 5, 6, 7},
     .both = true,
     .victimDodge = true,
     .text = 16,
     .effectByHero = {{{51, 46}, {55, 58}}}},
    {.name = "Terror",
     .spell = 119,
     .button = 3,
     .kind = Kind::EnemiesDebuff,
     .effect = 58,
     .sound = 119,
     .reach = {4, 5, 6, -1},
     .both = true,
     .victimDodge = true,
     .text = 16},
    {.name = "AlientoPesado",
     .spell = 161,
     .button = 3,
     .kind = Kind::EnemiesDebuff,
     .effect = 47,
     .sound = 161,
     .reach = {4, 5, 6, 7},
     .modifier = Modifier::Armor,
     .victimDodge = true,
     .text = 12,
     .irregular = "AlientoPesado"},
});

constexpr QuestEvent kBurntOnly{3, {70, 0}, 13};  // the heavy breath tells the first burn quest alone

// False for an empty place and, as the comparison is strict, for a hero at full hit points.
bool Wounded(const core::GameState& state, int slot) {
    const core::Ally* a = state.allies[static_cast<std::size_t>(slot)];
    return a != nullptr && a->Hp < state.dataBase.maxHP[static_cast<std::size_t>(slot)];
}

// In ascending order, with empty places left out, so a caller may dereference the hero of every
// slot returned.
std::vector<int> Present(const core::GameState& state) {
    std::vector<int> slots;
    for (int k = 0; k < 4; ++k)
        if (state.allies[static_cast<std::size_t>(k)]) slots.push_back(k);
    return slots;
}

// The glow is started with the pose but has no counterpart when `on` is false. A fighter without a
// figure still gets the pose call.
void Casting(combat::Battle& b, int hero, bool on) {
    b.view.Pose(hero, "spell", on);
    if (on)
        if (engine::Object* figure = b.view.Fighter(hero).figure) combat::look::CastEffect(*figure);
}

// Precondition: `slot` is 0 to 3 and holds a hero, as the pointer is not tested here.
core::Ally& AllyAt(combat::Battle& b, int slot) { return *b.state.allies[static_cast<std::size_t>(slot)]; }

/// The heal on the roll that stands: the hero's hit points rise by it, up to its maximum.
int HealOne(combat::Battle& b, const core::Spell& spell, int slot) {
    // The return value is the heal before the cap. With 90 hit points of 100 and a heal of 25, the
    // hero ends at 100 and 25 is returned, so the text tells 25. Callers take 0 as the sign that
    // nothing was healed.
    const int heal = b.action.Healing(spell.Healing);
    core::Ally& ally = AllyAt(b, slot);
    ally.Hp = std::min(ally.Hp + heal, b.state.dataBase.maxHP[static_cast<std::size_t>(slot)]);
    return heal;
}

// Reads the last roll, so it has to run before the next AccuracyController call, or the text would
// tell a different roll.
void HealText(combat::Battle& b, int slot, int heal) {
    b.ShowText(combat::TextSide::Hero, slot, 1, {.roll = b.LastRoll(), .amount = heal});
}

/// The heal of the tapped hero, its sound and effect when it is not 0; what follows differs.
int AllyHealOpening(Caster& caster, const CareSpell& row, const core::Spell& spell, const core::Ally& me, int hero,
                    int target) {
    // The last argument of the roll is 0 where WeakenOne may pass a victim's dodge. The heal is
    // returned because the irregular spells need to know later whether the sound was already
    // played.
    combat::Battle& b = caster.battle();
    b.action.AccuracyController(me.Critical, me.Accuracy + spell.Accuracy, 0);
    const int heal = HealOne(b, spell, target);
    Casting(b, hero, true);
    if (heal != 0) {
        caster.ControlSpellSfx(hero, row.sound, false);
        ShowEffect(b, target, row.effect);
    }
    return heal;
}

void AllyHeal(Caster& caster, const CareSpell& row, const core::Spell& spell, int hero, int target) {
    combat::Battle& b = caster.battle();
    combat::ActionBehaviour& a = b.action;
    core::Ally& me = AllyAt(b, hero);
    // The strings are tested from here down in a fixed order. This spell leaves before the shared
    // opening, because it ignores `target` and orders its sound and roll differently.
    if (row.irregular == "EspirituSanador") {
        // Heals the caster, and sounds before its roll whatever it gives.
        Casting(b, hero, true);
        caster.ControlSpellSfx(hero, row.sound, false);
        a.AccuracyController(me.Critical, me.Accuracy + spell.Accuracy, 0);
        const int heal = HealOne(b, spell, hero);
        if (heal != 0) ShowEffect(b, hero, row.effect);
        b.gui->UpdateAllyHP(hero, false);
        HealText(b, hero, heal);
        return;
    }
    // From here on the heal has been rolled and applied to the tapped hero, and the sound has been
    // played if it was not 0.
    const int heal = AllyHealOpening(caster, row, spell, me, hero, target);
    if (row.irregular.empty()) {
        b.gui->UpdateAllyHP(target, false);
        HealText(b, target, heal);
        return;
    }
    // Shown now because Brebaje and Avivar roll again below, which would replace the heal's roll
    // in the text.
    HealText(b, target, heal);
    if (row.irregular == "RunaSanadora") {
        // The caster's armour rides on the heal's roll; its quest is told on every cast.
        Report(b, kArmorRaised);
        // No roll lies between the heal and this call, so a heal that missed takes the armour down
        // with it. Another AccuracyController call in between would part the two.
        Empower(b, spell, me, hero, Modifier::Armor);
        // Both heroes are refreshed: the tapped one was healed and the caster's armour was
        // touched, and they may be different heroes.
        b.gui->UpdateAllyHP(target, false);
        b.gui->UpdateAllyHP(hero, false);
        return;
    }
    // The potion poisons and the warm-up burns the hero just healed, on a roll of their own.
    a.AccuracyController(me.Critical, spell.StateAcc, 0);
    // The roll just made rests on the spell's StateAcc without the caster's Accuracy. It also
    // replaces the heal's outcome, so `a.hit` below speaks of the poison or burn: a heal of 30
    // followed by a miss leaves the hero healed and `a.hit` false.
    a.States(target, spell.StateDmg, spell.State, spell.turnsState);
    if (row.irregular == "Brebaje") {
        a.ActiveStatesImage(target, combat::DotStatus(spell.State));
        b.gui->UpdateAllyHP(target, false);
        // With a heal of 0 the opening stayed silent, so the sound is played here when the poison
        // alone took hold.
        if (heal == 0 && a.hit) {
            Report(b, kPoisoned);
            caster.ControlSpellSfx(hero, row.sound, false);
        }
        return;
    }
    b.gui->UpdateAllyHP(target, false);
    if (a.hit) {
        a.ActiveStatesImage(target, combat::DotStatus(spell.State));
        Report(b, kBurnt);
        // Same rule as for the potion: a heal other than 0 has already sounded in the opening, and
        // this keeps it from sounding twice.
        if (heal == 0) caster.ControlSpellSfx(hero, row.sound, false);
    }
    b.gui->UpdateAllyHP(hero, false);
}

void PartyHeal(Caster& caster, const CareSpell& row, const core::Spell& spell, int hero) {
    combat::Battle& b = caster.battle();
    combat::ActionBehaviour& a = b.action;
    const core::Ally& me = AllyAt(b, hero);
    Casting(b, hero, true);
    // A shared roll has to stand before the loop, since HealOne and HealText both depend on it for
    // the first hero already.
    if (row.oneRoll) a.AccuracyController(me.Critical, me.Accuracy + spell.Accuracy, 0);
    bool sounded = false;
    // Every present hero is healed, wounded or not; the cap in HealOne keeps a hero at full hit
    // points where it is.
    for (int k : Present(b.state)) {
        if (!row.oneRoll) a.AccuracyController(me.Critical, me.Accuracy + spell.Accuracy, 0);
        const int heal = HealOne(b, spell, k);
        if (heal != 0) ShowEffect(b, k, row.effect);
        b.gui->UpdateAllyHP(k, false);
        HealText(b, k, heal);
        // Separate rolls share one sound, at the first hit. If three heroes roll miss, hit, hit,
        // it plays with the second and the third is silent.
        if (!row.oneRoll && a.hit && !sounded) {
            caster.ControlSpellSfx(hero, row.sound, false);
            sounded = true;
        }
    }
    // Nothing in the loop rolls in this mode, so `a.hit` is still the outcome of the single roll.
    if (row.oneRoll && a.hit) caster.ControlSpellSfx(hero, row.sound, false);
}

/// The guard on one roll, the caster's armour on a second.
void Guard(Caster& caster, const CareSpell& row, const core::Spell& spell, int hero, int target) {
    combat::Battle& b = caster.battle();
    combat::ActionBehaviour& a = b.action;
    core::Ally& me = AllyAt(b, hero);
    // The guard's roll passes 0 in place of the caster's Critical, unlike the armour roll below.
    a.AccuracyController(0, me.Accuracy + spell.Accuracy, 0);
    // Kept in a local because the second roll replaces the outcome in the action, while the
    // guard's text is shown after that roll.
    const bool guard = a.Protect(hero, target);
    Casting(b, hero, true);
    if (guard) {
        if (row.tellsGuard) Report(b, kArmorRaised);
        caster.ControlSpellSfx(hero, row.sound, false);
        ShowEffect(b, target, row.effect);
        a.ActiveStatesImage(target, combat::Status::Guard);
        a.NumberTurnsStatesController(target, combat::Status::Guard);
    }
    a.AccuracyController(me.Critical, me.Accuracy + spell.Accuracy, 0);
    // Assigned, not added, and without a hit test: the result of this roll replaces an earlier
    // armour buff even when the guard failed. The two outcomes are independent, so the hero may be
    // guarded while the armour roll misses.
    me.BuffArmor = a.Buff(hero, spell.Boosting, Modifier::Armor);
    // The tapped hero's text is given the stored guard result, the caster's text the second roll,
    // which is the last one by now.
    b.ShowText(combat::TextSide::Hero, target, 3, {.guard = guard});
    b.ShowText(combat::TextSide::Hero, hero, 14, {.roll = b.LastRoll()});
}

/// The debuff of one enemy side index on a roll of its own, and its floating text.
void WeakenOne(Caster& caster, const CareSpell& row, const core::Spell& spell, const core::Ally& me, int hero,
               int target, bool announce) {
    combat::Battle& b = caster.battle();
    combat::ActionBehaviour& a = b.action;
    // `target` counts enemies from 0 and must name an existing one, whereas the view, the images
    // and Debuff take the fighter slot. Enemy 2 is slot 6.
    core::Enemy& victim = *b.state.enemies[static_cast<std::size_t>(target)];
    // A victim's dodge enters the roll for the rows that ask for it; the others roll as if it were
    // 0.
    a.AccuracyController(me.Critical, me.Accuracy + spell.Accuracy, row.victimDodge ? victim.Dodge : 0);
    // The caller announces just one enemy of a cast, so that pose and glow start once however many
    // are weakened.
    if (announce) Casting(b, hero, true);
    const int slot = target + 4;
    if (row.kind == Kind::EnemyDebuff) {
        // The debuff is reckoned before the hit test, but its value is dropped after a miss, so an
        // earlier debuff on the enemy stays as it was.
        const int v = a.Debuff(slot, spell.Debuff, row.modifier);
        if (a.hit) {
            caster.ControlSpellSfx(hero, row.sound, false);
            ShowEffect(b, slot, row.effect);
            combat::DebuffField(victim, row.modifier) = v;
            a.ActiveStatesImage(slot, combat::DebuffStatus(row.modifier));
        }
    } else if (a.hit) {
        // The heavy breath has an `irregular` name and stays silent here; its sound is left to the
        // loop in Cast.
        if (row.irregular.empty()) caster.ControlSpellSfx(hero, row.sound, false);
        ShowEffect(b, slot, EffectFor(row.effectByHero, row.effect, me.Id));
        // This branch does not read `row.modifier`: armour is lowered in any case and damage too
        // when `both` is set. Terror therefore lowers two values, AlientoPesado armour alone. Both
        // are reckoned on the same roll before either field is written.
        const int dmg = row.both ? a.Debuff(slot, spell.Debuff, Modifier::Dmg) : 0;
        const int armor = a.Debuff(slot, spell.Debuff, Modifier::Armor);
        if (row.both) victim.DebuffDmg = dmg;
        victim.DebuffArmor = armor;
        if (row.both) a.ActiveStatesImage(slot, combat::Status::AtkDown);
        a.ActiveStatesImage(slot, combat::Status::DefDown);
    }
    // Has to stay ahead of the burning roll below, as the text tells the last roll made.
    b.ShowText(combat::TextSide::Hero, slot, row.text, {.roll = b.LastRoll()});
    if (row.irregular == "AlientoPesado") {
        // The heavy breath then tries to set the enemy on fire, whatever the first roll gave.
        a.AccuracyController(me.Critical, spell.StateAcc, 0);
        a.States(slot, spell.StateDmg, spell.State, spell.turnsState);
        if (a.hit) {
            a.ActiveStatesImage(slot, combat::DotStatus(spell.State));
            Report(b, kBurntOnly);
        }
        // Takes the enemy's index from 0, not the fighter slot used by the calls above.
        b.gui->UpdateEnemyHP(target);
    }
}

}  // namespace

// Null for a spell that is not in the table, which callers use to pass it on to the buffs. A
// pointer returned here stays valid for the whole run, as the table is static, so a coroutine may
// hold it.
const CareSpell* Find(int spellId) {
    const auto it = std::ranges::find(kCare, spellId, &CareSpell::spell);
    return it != kCare.end() ? &*it : nullptr;
}

// An empty list is a normal result, for example for a heal while nobody is wounded. A party heal
// lights the wounded heroes alone, though its cast also reaches the others present.
std::vector<int> Targets(const core::GameState& state, const CareSpell& row) {
    const int hero = state.combat.activeTurn;
    std::vector<int> slots;
    switch (row.kind) {
    case Kind::AllyHeal:
    case Kind::PartyHeal:
        if (row.irregular == "EspirituSanador") {
            if (Wounded(state, hero)) slots.push_back(hero);
        } else {
            for (int k = 0; k < 4; ++k)
                if (Wounded(state, k)) slots.push_back(k);
        }
        break;
    case Kind::Guard:
        // The caster is left out, so it is not offered as the hero to guard.
        for (int k : Present(state))
            if (k != hero) slots.push_back(k);
        break;
    case Kind::EnemyDebuff:
    case Kind::EnemiesDebuff:
        // SelectAlive may give negative entries for places that cannot be reached; they are no
        // slots and must not be lit.
        for (int s : SelectAlive(state, row.reach))
            if (s >= 0) slots.push_back(s);
        break;
    }
    return slots;
}

engine::Sequence Cast(Caster* caster, const CareSpell* row, int hero, int slot) {
    combat::Battle& b = caster->battle();
    // The roster must hold the spell, as the result of Find is dereferenced at once.
    const core::Spell& spell = *b.state.spellRoster.Find(row->spell);
    const core::Ally& me = AllyAt(b, hero);
    caster->ShowSpellBlock(true);
    std::vector<int> texts;   // the slots whose texts the closing step hides
    std::vector<int> struck;  // the enemies to settle, by their reached places
    // Done before anything uses `slot`, so that the debuff, its text and the later hiding all
    // concern the enemy who really takes it.
    if (row->kind == Kind::EnemyDebuff) slot = combat::Redirect(b.state.combat, slot);
    caster->RstAtkIndicators();
    b.gui->UpdateSpellInfo(spell.Id);
    switch (row->kind) {
    case Kind::AllyHeal:
        AllyHeal(*caster, *row, spell, hero, slot);
        texts = {row->irregular == "EspirituSanador" ? hero : slot};
        break;
    case Kind::PartyHeal:
        PartyHeal(*caster, *row, spell, hero);
        // All four places are listed, present or not, since the tapped slot says nothing about who
        // was healed.
        texts = {0, 1, 2, 3};
        break;
    case Kind::Guard:
        Guard(*caster, *row, spell, hero, slot);
        texts = {slot, hero};
        break;
    case Kind::EnemyDebuff:
        WeakenOne(*caster, *row, spell, me, hero, slot - 4, true);
        texts = {slot};
        break;
    case Kind::EnemiesDebuff: {
        bool sounded = false;
        bool first = true;
        for (int e : SelectAlive(b.state, row->reach)) {
            if (e >= 0) {
                // The place reached is stored, not the enemy it resolves to; the closing step
                // redirects it again. If places 4 and 5 both resolve to slot 5, enemy 1 is rolled
                // against twice.
                struck.push_back(e);
                const core::Spell& again = *b.state.spellRoster.Find(row->spell);
                WeakenOne(*caster, *row, again, me, hero, combat::Redirect(b.state.combat, e) - 4, first);
                first = false;
            }
            if (!sounded && b.action.hit) {
                caster->ControlSpellSfx(hero, row->sound, false);
                sounded = true;
            }
        }
        break;
    }
    }
    const auto wait = engine::Wait(row->kind == Kind::Guard ? 1.3 : 1.2);
    co_await wait;
    // The pose is undone and the texts are hidden before HandOn, which closes the cast. The
    // enemies of a group debuff are not in `texts`; they go through ClearVictim.
    Casting(b, hero, false);
    for (int t : texts) b.view.HideTexts(t);
    for (int e : struck) ClearVictim(*caster, combat::Redirect(b.state.combat, e) - 4);
    HandOn(*caster);
}

}  // namespace spells::support::care
