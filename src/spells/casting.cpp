/*
 * Turns a spell's nominal places into lit targets, then carries a strike through two halves and a
 * close. StrikeHit makes the rolls and returns a Struck, and later steps must work from that,
 * since the guard can move the target and a rider can roll again. CloseStrike clears the victim
 * and ends in HandOn, which passes the turn.
 */
#include "spells/casting.h"

#include "combat/gui_behaviour.h"
#include "combat/look.h"
#include "combat/turn_behaviour.h"

namespace spells {

std::array<int, 4> SelectAlive(const core::GameState& state, std::array<int, 4> nominal) {
    for (int& r : nominal) {
        if (r == -1) continue;
        // Slots are scanned upward so that a place pushed past one dead enemy is tested against
        // the next: with slots 4 and 6 dead, place 5 becomes 6, then 7.
        for (int j = 4; j < 8; ++j)
            if (!state.enemies[static_cast<std::size_t>(j - 4)] && r >= j) ++r;
        if (r > 7) r = -1;
    }
    return nominal;
}

void Aim(Caster& caster, int spellId, std::span<const int> slots) {
    caster.RstAtkIndicators();
    for (int s : slots)
        if (s >= 0) caster.Light(s);
    caster.battle().gui->UpdateSpellInfo(spellId);
}

int EffectFor(std::span<const HeroEffect> byHero, int effect, int heroId) {
    // A first hero of 0 marks a table that names nobody, as in rows that leave byHero out.
    if (byHero.empty() || byHero[0].hero == 0) return effect;
    for (const HeroEffect& e : byHero)
        if (e.hero == heroId) return e.effect;
    return -1;
}

void ShowEffect(combat::Battle& b, int slot, int effect) {
    if (effect < 0) return;
    if (engine::Object* figure = b.view.Fighter(slot).figure)
        combat::look::Effect(*figure, combat::look::Side::Hero, effect);
}

Struck StrikeHit(Caster& caster, const core::Spell& spell, int hero, int target, StrikeLook look) {
    combat::Battle& b = caster.battle();
    caster.ShowSpellBlock(true);
    // Redirect works on fighter slots, where the enemies are 4 to 7, hence the shift both ways.
    // The dodge, pose and effect below all use the new target.
    target = combat::Redirect(b.state.combat, target + 4) - 4;
    caster.RstAtkIndicators();
    core::Ally& me = *b.state.allies[static_cast<std::size_t>(hero)];
    const core::Enemy& victim = *b.state.enemies[static_cast<std::size_t>(target)];
    b.gui->UpdateSpellInfo(spell.Id);

    combat::ActionBehaviour& a = b.action;
    a.AccuracyController(me.Critical, me.Accuracy + spell.Accuracy, victim.Dodge);
    const combat::DamageRange range = combat::DamageBounds(me);
    const int dmg = a.Damage(spell.Damage, range.low, range.high);
    b.view.Pose(hero, look.pose, true);
    if (a.hit) {
        if (look.sound >= 0) caster.ControlSpellSfx(hero, look.sound, false);
        ShowEffect(b, target + 4, look.effect);
        b.view.Pose(target + 4, "hurt", true);
    }
    return {target, dmg, b.LastRoll()};
}

void StrikeLoss(Caster& caster, const Struck& struck) {
    combat::Battle& b = caster.battle();
    core::Enemy& victim = *b.state.enemies[static_cast<std::size_t>(struck.target)];
    combat::LoseHp(victim, struck.dmg);
    b.gui->UpdateEnemyHP(struck.target);
    b.ShowText(combat::TextSide::Hero, struck.target + 4, 0,
               {.roll = struck.roll, .amount = struck.dmg, .armor = victim.Armor});
}

void CloseStrike(Caster& caster, int hero, int target) {
    combat::Battle& b = caster.battle();
    b.view.Pose(hero, "attack", false);
    // The victim's death is settled before HandOn changes the turn.
    ClearVictim(caster, target);
    HandOn(caster);
}

void HandOn(Caster& caster) {
    combat::Battle& b = caster.battle();
    for (int slot = 0; slot < 8; ++slot)
        if (engine::Object* figure = b.view.Fighter(slot).figure) combat::look::HideEffects(*figure);
    caster.EndAction();
    b.turn->ChangeTurn();
}

}  // namespace spells

namespace spells {

void ClearVictim(Caster& caster, int target) {
    combat::Battle& b = caster.battle();
    b.view.Pose(target + 4, "hurt", false);
    b.view.HideTexts(target + 4);
    caster.EnemyDead(target);
}

}  // namespace spells
