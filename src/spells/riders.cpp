/*
 * Applies the secondary results of a hit: states, stuns, debuffs and buffs. Each step leaves its
 * outcome in the shared action rules, so a new roll replaces the one before it. Steps without a
 * roll of their own, such as Empower, must therefore run while the roll they ride on is still the
 * latest.
 */
#include "spells/riders.h"

#include "combat/quest_reports.h"

namespace spells {

void Report(combat::Battle& b, const QuestEvent& e) {
    combat::ReportEvent(b.state.dataBase, b.quests, e.story, e.daily, e.code);
}

namespace {

const QuestEvent& StateEvent(core::DotState s) {
    if (s == core::DotState::Poison) return kPoisoned;
    // Whatever is neither poison nor fire counts as a bleed.
    return s == core::DotState::Fire ? kBurnt : kBled;
}

}  // namespace

void LayState(combat::Battle& b, const core::Spell& spell, const core::Ally& me, int slot, StateRoll how) {
    combat::ActionBehaviour& a = b.action;
    // The last argument is 0 where a strike passes the victim's dodge, so dodge plays no part in
    // this roll.
    a.AccuracyController(me.Critical, (how.withCasterAccuracy ? me.Accuracy : 0) + spell.StateAcc, 0);
    if (!how.stateFirst && a.hit) Report(b, StateEvent(spell.State));
    a.States(slot, spell.StateDmg, spell.State, spell.turnsState);
    if (how.stateFirst && a.hit) Report(b, StateEvent(spell.State));
    a.ActiveStatesImage(slot, combat::DotStatus(spell.State));
}

void StunRider(combat::Battle& b, const core::Spell& spell, const core::Ally& me, int slot) {
    combat::ActionBehaviour& a = b.action;
    a.AccuracyController(me.Critical, spell.StateAcc, 0);
    a.Stun(slot);
    a.ActiveStatesImage(slot, combat::Status::Stun);
}

void Weaken(combat::Battle& b, const core::Spell& spell, const core::Ally& me, int target, combat::Modifier kind,
            bool alsoArmor, bool rolled) {
    combat::ActionBehaviour& a = b.action;
    core::Enemy& victim = *b.state.enemies[static_cast<std::size_t>(target)];
    if (rolled) a.AccuracyController(me.Critical, me.Accuracy + spell.Accuracy, 0);
    // Both debuffs are worked out before either is written. The writes assign rather than add, so
    // an earlier debuff of that kind is replaced.
    const int first = a.Debuff(target + 4, spell.Debuff, kind);
    const int armor = alsoArmor ? a.Debuff(target + 4, spell.Debuff, combat::Modifier::Armor) : 0;
    combat::DebuffField(victim, kind) = first;
    if (alsoArmor) victim.DebuffArmor = armor;
    a.ActiveStatesImage(target + 4, combat::DebuffStatus(kind));
    if (alsoArmor) a.ActiveStatesImage(target + 4, combat::Status::DefDown);
}

void Empower(combat::Battle& b, const core::Spell& spell, core::Ally& me, int hero, combat::Modifier kind) {
    combat::BuffField(me, kind) = b.action.Buff(hero, spell.Boosting, kind);
    b.action.ActiveStatesImage(hero, combat::BuffStatus(kind));
}

}  // namespace spells
