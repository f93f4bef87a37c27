/*
 * Joins the parts of a combat and holds the small rules they share: finding a fighter by slot,
 * scaling damage, taking hit points and following a guard. Start readies the combat state and the
 * rule book, LateUpdate hands the status board to the view, and a death goes to the side object
 * that handles that fighter.
 */
#include "combat/battle.h"

#include "combat/enemy_behaviour.h"
#include "combat/look.h"
#include "combat/turn_behaviour.h"

namespace combat {

Battle::Battle(core::GameState& state, base::Random& random, CombatView view, CombatOutcome& outcome,
               QuestTracker& quests, engine::AudioSource& missSound)
    : state(state),
      random(random),
      action(state, random),
      view(std::move(view)),
      outcome(outcome),
      quests(quests),
      missSound_(missSound) {
    action.onMiss = [this] { missSound_.Play(look::MissSound()); };
}

void Battle::Start() {
    state.combat.StartCombat();
    action.Reset();
}

void Battle::LateUpdate(double) { view.DrawStatuses(action.board()); }

core::Character* Battle::Fighter(int slot) const {
    if (slot < 0 || slot >= 8) return nullptr;
    if (slot < 4) return state.allies[static_cast<std::size_t>(slot)];
    return state.enemies[static_cast<std::size_t>(slot - 4)].get();
}

void Battle::ShowText(TextSide side, int slot, int textCase, TextValues values) {
    if (textCase == -1) {
        view.HideTexts(slot);
        return;
    }
    if (const std::optional<FloatText> text = CaseText(side, textCase, values)) view.ShowText(slot, *text);
}

void Battle::IsDead(int slot) {
    const core::Character* f = Fighter(slot);
    if (f == nullptr || f->Hp >= 1) return;
    if (slot < 4)
        enemies->AllyDead(slot);
    else
        heroes->EnemyDead(slot - 4);
}

bool Battle::HeroMayAct() const {
    const core::CombatState& c = state.combat;
    if (turn == nullptr || !turn->Started() || turn->Decided() || c.enemyTurn) return false;
    // The range check must precede the uses of activeTurn as an index below.
    if (c.activeTurn < 0 || c.activeTurn > 3 || c.heroTurn.Acting()) return false;
    const core::Ally* hero = state.allies[static_cast<std::size_t>(c.activeTurn)];
    return hero != nullptr && hero->Hp >= 1 && !c.stuned[static_cast<std::size_t>(c.activeTurn)];
}

void Battle::PlayEffectSound(engine::AudioSource& source, const std::string& clip) const {
    if (state.dataBase.muteSFX || clip.empty()) return;
    source.Play(clip);
}

// Each term truncates separately: a base of 15 with a buff of 10 and a debuff of 25 gives 15 + 1 -
// 3 = 13.
DamageRange DamageBounds(const core::Character& c) {
    auto scaled = [&c](int base) { return base + base * c.BuffDmg / 100 - base * c.DebuffDmg / 100; };
    return {scaled(c.MinDamage), scaled(c.MaxDamage)};
}

// With d 15 and an armour buff of 25 the loss is 15 - 3 = 12. A d of 0 costs nothing.
void LoseHp(core::Character& c, int d) { c.Hp = c.Hp - d - d * c.DebuffArmor / 100 + d * c.BuffArmor / 100; }

// Follows one link only; a guard on the protector itself is not looked up.
int Redirect(const core::CombatState& c, int slot) {
    return c.targetToProtect[static_cast<std::size_t>(slot)] ? c.targetProtector[static_cast<std::size_t>(slot)] : slot;
}

}  // namespace combat
