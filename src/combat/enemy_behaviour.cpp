/*
 * Plays an enemy's turn: after a short wait it chooses a spell, then runs it as a strike on the
 * heroes or as a support spell. Both sequences roll through the shared ActionBehaviour, whose
 * flags steer sounds, poses, icons and texts until the next roll replaces them, so the order of
 * rolls and texts matters. Each ends with a pause, a clean-up of the screen and ChangeTurn, which
 * passes the turn on. Strikes also remove fallen heroes before that and close the gaps they leave.
 */
#include "combat/enemy_behaviour.h"

#include "combat/gui_behaviour.h"
#include "combat/look.h"
#include "combat/turn_behaviour.h"

namespace combat {

namespace {

// How long a spell's poses and texts stay up before the clean-up; the turn does not pass until it
// is over.
constexpr double kSpellWait = 1.2;

}  // namespace

EnemyBehaviour::EnemyBehaviour(Battle& battle, std::array<engine::AudioSource*, 4> charAS, engine::AudioSource& deathAS)
    : battle_(battle), charAS_(charAS), deathAS_(&deathAS) {
    // Registers this object with the battle, which calls it through that pointer when a hero dies.
    battle.enemies = this;
}

void EnemyBehaviour::Start() {
    core::GameState& state = battle_.state;
    // The flag lets the setup run once per raising: a later Start with it down keeps the recorded
    // maxima instead of taking wounded hit points for full ones.
    if (!state.enemyFlag) return;
    firstTurn_ = true;
    for (int i = 0; i < 4; ++i) {
        const auto& enemy = state.enemies[static_cast<std::size_t>(i)];
        // Enemy maxima follow the party's in the array, at 4 to 7; -1 marks a slot that was empty
        // at the start.
        state.dataBase.maxHP[static_cast<std::size_t>(4 + i)] = enemy ? enemy->Hp : -1;
    }
    state.enemyFlag = false;
}

void EnemyBehaviour::StartSpells(int num) { StartSequence(Spells(num)); }

// Draws slots until one holds a hero, which gives each present hero the same chance. The check
// beforehand returns -1 for an empty party, where the loop could not end.
int EnemyBehaviour::GetTarget() {
    const auto& allies = battle_.state.allies;
    if (std::ranges::none_of(allies, [](const core::Ally* a) { return a != nullptr; })) return -1;
    int target = 0;
    do {
        target = battle_.random.Range(0, 4);
    } while (allies[static_cast<std::size_t>(target)] == nullptr);
    return target;
}

// Needs at least one enemy present, since only a filled slot ends the loop. The result is a side
// index, 0 to 3, and may be the caster's own.
int EnemyBehaviour::GetTargetEnemy() {
    const auto& enemies = battle_.state.enemies;
    int target = 0;
    do {
        target = battle_.random.Range(0, 4);
    } while (!enemies[static_cast<std::size_t>(target)]);
    return target;
}

// Reads the flags of the latest roll at the moment of the call, so calling it before or after a
// rider's roll changes what the text reports.
void EnemyBehaviour::ManageTexts(int textCase, int slot, int amount, bool guard) {
    core::Character* f = battle_.Fighter(slot);
    battle_.ShowText(
        TextSide::Enemy, slot, textCase,
        {.roll = battle_.LastRoll(), .amount = amount, .armor = f != nullptr ? f->Armor : 0, .guard = guard});
}

void EnemyBehaviour::ControlSpellSfx(int c, int sound) {
    battle_.PlayEffectSound(*charAS_[static_cast<std::size_t>(c)], look::EnemySpellSound(sound));
}

// Takes a fighter slot, 0 to 7, while CastEffect below takes the enemy's side index and adds 4
// itself.
void EnemyBehaviour::Effect(int slot, int number) {
    if (engine::Object* figure = battle_.view.Fighter(slot).figure) look::Effect(*figure, look::Side::Enemy, number);
}

void EnemyBehaviour::CastEffect(int c) {
    if (engine::Object* figure = battle_.view.Fighter(c + 4).figure) look::CastEffect(*figure);
}

engine::Sequence EnemyBehaviour::Spells(int num) {
    co_await engine::Wait(1);
    core::GameState& state = battle_.state;
    const auto& c = state.combat;
    const auto& enemy = state.enemies[static_cast<std::size_t>(num)];
    // Checked after the wait, because the turn may have moved on or the enemy may have gone in the
    // meantime.
    if (!c.enemyTurn || c.activeTurn != num || !enemy) co_return;

    ChoiceInputs in;
    // Passed as a function, so a roll is drawn only when the choice asks for one.
    in.roll = [this] { return battle_.action.PercentRoll(); };
    in.firstTurn = firstTurn_;
    in.twoHeroesStand = state.allies[0] != nullptr && state.allies[1] != nullptr;
    in.enemiesPresent =
        static_cast<int>(std::ranges::count_if(state.enemies, [](const auto& e) { return e != nullptr; }));
    if (enemy->Id == 6) {
        // The highest side index at half its hit points or less, the healer itself included.
        for (int i = 0; i < 4; ++i) {
            const auto& other = state.enemies[static_cast<std::size_t>(i)];
            const int max = state.dataBase.maxHP[static_cast<std::size_t>(4 + i)];
            if (max == -1 || !other) continue;
            // The half is truncated: with a maximum of 21, an enemy at 10 counts as wounded and
            // one at 11 does not.
            if (other->Hp <= max / 2) in.wounded = i;
        }
    }
    const std::optional<ChoiceResult> choice = ChooseSpell(enemy->Id, in);
    if (!choice) co_return;
    // The opener is spent once taken, and later choices see firstTurn false until Start sets it
    // again.
    if (choice->tookOpener) firstTurn_ = false;
    if (const EnemyStrike* strike = FindStrike(choice->spell)) {
        StartSequence(Strike(strike, num));
    } else if (const EnemySupport* support = FindSupport(choice->spell)) {
        // The wounded index matters only to a heal; without one, index 0 is passed.
        StartSequence(Support(support, num, in.wounded.value_or(0)));
    }
}

engine::Sequence EnemyBehaviour::Strike(const EnemyStrike* row, int c) {
    Battle& b = battle_;
    ActionBehaviour& a = b.action;
    core::GameState& state = b.state;
    CombatView& view = b.view;
    // A shared pointer of its own keeps the caster alive across the wait, even if its slot is
    // emptied.
    const std::shared_ptr<core::Enemy> caster = state.enemies[static_cast<std::size_t>(c)];
    const DamageRange range = DamageBounds(*caster);
    const int sound = StrikeSound(*row, caster->Id);
    const int casterSlot = c + 4;
    auto hero = [&state](int slot) -> core::Ally& { return *state.allies[static_cast<std::size_t>(slot)]; };
    // Takes the hit points before refreshing the bar, so that the bar shows the new value.
    auto hit = [&](int slot, int dmg) {
        LoseHp(hero(slot), dmg);
        b.gui->UpdateAllyHP(slot, true);
    };

    if (row->kind == StrikeKind::TwoHeroes || row->kind == StrikeKind::AllHeroes) {
        // Holds the slot each blow lands on, for the clean-up after the wait. A guard can make
        // entries repeat: if hero 1 guards hero 0, a two-hero strike ends with targets 1 and 1.
        std::array<int, 4> targets = {0, 1, 2, 3};
        bool sounded = false;
        const int count = row->kind == StrikeKind::TwoHeroes ? 2 : 4;
        if (row->kind == StrikeKind::AllHeroes) view.Pose(casterSlot, "attack", true);
        for (int k = 0; k < count; ++k) {
            if (state.allies[static_cast<std::size_t>(k)] == nullptr) continue;
            const bool two = row->kind == StrikeKind::TwoHeroes;
            // Two heroes are redirected before the roll, all heroes after it.
            if (two) targets[static_cast<std::size_t>(k)] = Redirect(state.combat, k);
            const int t0 = two ? targets[static_cast<std::size_t>(k)] : k;
            // For two heroes the protector's Dodge counts, as the redirect is already done; for
            // all heroes it is the Dodge of the hero first aimed at.
            a.AccuracyController(caster->Critical, caster->Accuracy + row->acc, hero(t0).Dodge);
            if (two && k == 0) view.Pose(casterSlot, "attack", true);
            int dmg = 0;
            if (a.hit) {
                // The sound plays for the first hit only, however many heroes are struck.
                if (!sounded) ControlSpellSfx(c, sound);
                sounded = true;
                if (!two) targets[static_cast<std::size_t>(k)] = Redirect(state.combat, k);
                const int t = targets[static_cast<std::size_t>(k)];
                if (two) {
                    view.Pose(t, "hurt", true);
                    Effect(t, row->effect);
                }
                dmg = a.Damage(row->percent, range.low, range.high);
                hit(t, dmg);
                if (row->state != core::DotState::None) {
                    // The rider has its own roll, with the row's chance as accuracy and a dodge
                    // chance of 0. It replaces the strike's flags, so the damage must be worked
                    // out before it.
                    a.AccuracyController(caster->Critical, row->riderChance, 0);
                    a.States(t, row->stateDmg, row->state, 3);
                    a.ActiveStatesImage(t, DotStatus(row->state));
                }
                if (!two) {
                    ManageTexts(0, t, dmg);
                    view.Pose(t, "hurt", true);
                    Effect(t, row->effect);
                }
            }
            if (two) ManageTexts(0, targets[static_cast<std::size_t>(k)], dmg);
        }
        const auto wait = engine::Wait(kSpellWait);
        co_await wait;
        view.Pose(casterSlot, "attack", false);
        for (int k = 0; k < count; ++k) view.Pose(targets[static_cast<std::size_t>(k)], "hurt", false);
        for (int k = 0; k < count; ++k) view.HideTexts(targets[static_cast<std::size_t>(k)]);
        // Deaths wait until the loop and the pause are over, so slots stay filled while blows are
        // still being dealt. A repeated target is harmless: the second call finds the slot already
        // empty.
        for (int k = 0; k < count; ++k) AllyDead(targets[static_cast<std::size_t>(k)]);
        b.turn->ChangeTurn();
        co_return;
    }

    int target = GetTarget();
    if (target < 0) {
        // With no hero to strike the turn must still be passed, or the combat would stay on this
        // enemy.
        b.turn->ChangeTurn();
        co_return;
    }
    // Redirected before the victim is fetched, so the protector's Dodge is rolled against and the
    // protector takes the damage.
    target = Redirect(state.combat, target);
    core::Ally& victim = hero(target);
    a.AccuracyController(caster->Critical + row->crit, caster->Accuracy + row->acc, victim.Dodge);
    // Called before the cases because it clears hit on a dodge; each case then needs to test hit
    // alone. On a miss the damage is 0, and taking it changes no hit points.
    const int dmg = a.Damage(row->percent, range.low, range.high);
    switch (row->kind) {
    case StrikeKind::Single:
        view.Pose(casterSlot, "attack", true);
        if (a.hit) {
            ControlSpellSfx(c, sound);
            view.Pose(target, "hurt", true);
            Effect(target, row->effect);
        }
        hit(target, dmg);
        ManageTexts(0, target, dmg);
        break;
    case StrikeKind::StateRider:
        LoseHp(victim, dmg);
        // Shown before the rider's roll, so that the text reports the strike's own hit, critical
        // or dodge.
        ManageTexts(0, target, dmg);
        view.Pose(casterSlot, "attack", true);
        if (a.hit) {
            ControlSpellSfx(c, sound);
            a.AccuracyController(caster->Critical, row->riderChance, 0);
            a.States(target, row->stateDmg, row->state, 3);
            Effect(target, row->effect);
            view.Pose(target, "hurt", true);
            a.ActiveStatesImage(target, DotStatus(row->state));
        }
        b.gui->UpdateAllyHP(target, true);
        break;
    default:  // a stun rider, rolled with the struck hero's own critical chance
        // The row chooses which roll the text reports: before the rider it is the strike's, after
        // it the stun's.
        if (!row->textAfterRider) ManageTexts(0, target, dmg);
        view.Pose(casterSlot, "attack", true);
        if (a.hit) {
            ControlSpellSfx(c, sound);
            a.AccuracyController(victim.Critical, row->riderChance, 0);
            a.Stun(target);
            view.Pose(target, "hurt", true);
            Effect(target, row->effect);
            // Shows the icon only if the stun roll hit, since that roll has replaced the strike's
            // flags.
            a.ActiveStatesImage(target, Status::Stun);
        }
        hit(target, dmg);
        if (row->textAfterRider) ManageTexts(0, target, dmg);
        break;
    }
    const auto wait = engine::Wait(kSpellWait);
    co_await wait;
    view.Pose(casterSlot, "attack", false);
    view.Pose(target, "hurt", false);
    view.HideTexts(target);
    // Must come before ChangeTurn, so that the next turn starts with a fallen hero already out of
    // the party.
    AllyDead(target);
    b.turn->ChangeTurn();
}

engine::Sequence EnemyBehaviour::Support(const EnemySupport* row, int c, int healTarget) {
    Battle& b = battle_;
    ActionBehaviour& a = b.action;
    core::GameState& state = b.state;
    CombatView& view = b.view;
    const std::shared_ptr<core::Enemy> caster = state.enemies[static_cast<std::size_t>(c)];
    const int casterSlot = c + 4;
    const int sound = SupportSound(*row, caster->Id);
    auto castOn = [&] {
        view.Pose(casterSlot, "spell", true);
        CastEffect(c);
    };
    // The slots whose texts the clean-up hides.
    std::array<int, 4> shown = {-1, -1, -1, -1};

    switch (row->kind) {
    case SupportKind::DebuffOne:
    case SupportKind::Terror: {
        int target = GetTarget();
        // Leaves the switch but still reaches the clean-up and ChangeTurn below.
        if (target < 0) break;
        target = Redirect(state.combat, target);
        core::Ally& victim = *state.allies[static_cast<std::size_t>(target)];
        shown[0] = target;
        if (row->kind == SupportKind::DebuffOne) {
            a.AccuracyController(caster->Critical, caster->Accuracy + row->acc, victim.Dodge);
            // A dodge clears hit inside Debuff, so the test below covers misses and dodges alike.
            const int debuff = a.Debuff(target, row->value, row->modifier);
            view.Pose(casterSlot, "spell", true);
            if (a.hit) {
                ControlSpellSfx(c, sound);
                CastEffect(c);
                Effect(target, row->effect);
                // The amount replaces an earlier one instead of adding to it: a second debuff of
                // 20 leaves 20, or 30 on a critical.
                DebuffField(victim, row->modifier) = debuff;
                a.ActiveStatesImage(target, row->status);
            }
            ManageTexts(row->textCase, target, debuff);
        } else {
            a.AccuracyController(caster->Critical, caster->Accuracy + row->acc, victim.Dodge);
            view.Pose(casterSlot, "spell", true);
            // A missed roll shows its own miss, not what an earlier spell left behind.
            int debuff = 0;
            if (a.hit) {
                debuff = a.Debuff(target, row->value, Modifier::Dmg);
                // Both debuffs use the same roll but keep separate counters, so a critical turns a
                // value of 20 into 30 for each.
                const int debuff2 = a.Debuff(target, row->value, Modifier::Armor);
                ControlSpellSfx(c, sound);
                Effect(target, row->effect);
                victim.DebuffDmg = debuff;
                victim.DebuffArmor = debuff2;
                a.ActiveStatesImage(target, Status::AtkDown);
                a.ActiveStatesImage(target, Status::DefDown);
            }
            ManageTexts(row->textCase, target, debuff);
        }
        break;
    }
    case SupportKind::DebuffAll:
        view.Pose(casterSlot, "spell", true);
        for (int k = 0; k < 4; ++k) {
            if (state.allies[static_cast<std::size_t>(k)] == nullptr) continue;
            a.AccuracyController(caster->Critical, caster->Accuracy + row->acc, 0);
            if (!a.hit) continue;
            // Two heroes can lead to the same protector; the later debuff then overwrites the
            // earlier one and restarts its counter.
            const int t = Redirect(state.combat, k);
            const int debuff = a.Debuff(t, row->value, row->modifier);
            DebuffField(*state.allies[static_cast<std::size_t>(t)], row->modifier) = debuff;
            a.ActiveStatesImage(t, row->status);
            ManageTexts(row->textCase, t, debuff);
            Effect(t, row->effect);
        }
        // Any of the four slots may have received a text, directly or through a guard, so all are
        // cleared.
        shown = {0, 1, 2, 3};
        if (a.hit) {
            CastEffect(c);
            ControlSpellSfx(c, sound);
        }
        break;
    case SupportKind::BuffSelf: {
        a.AccuracyController(caster->Critical, caster->Accuracy + row->acc, 0);
        const int boost = a.Buff(casterSlot, row->value, row->modifier);
        castOn();
        if (a.hit) {
            ControlSpellSfx(c, sound);
            Effect(casterSlot, row->effect);
            // Written only on a hit, so a failed cast leaves a buff that is still running
            // untouched.
            BuffField(*caster, row->modifier) = boost;
            a.ActiveStatesImage(casterSlot, row->status);
        }
        ManageTexts(row->textCase, casterSlot, boost);
        shown[0] = casterSlot;
        break;
    }
    case SupportKind::BuffAll: {
        const bool armour = row->modifier == Modifier::Armor;
        view.Pose(casterSlot, "spell", true);
        if (armour) CastEffect(c);
        for (int k = 0; k < 4; ++k) {
            const auto& enemy = state.enemies[static_cast<std::size_t>(k)];
            if (!enemy) continue;
            a.AccuracyController(caster->Critical, caster->Accuracy + row->acc, 0);
            // Each enemy has its own roll; one that fails keeps its current buff and gets no text.
            if (!a.hit) continue;
            const int boost = a.Buff(k + 4, row->value, row->modifier);
            BuffField(*enemy, row->modifier) = boost;
            a.ActiveStatesImage(k + 4, row->status);
            ManageTexts(row->textCase, k + 4, boost);
            Effect(k + 4, row->effect);
        }
        shown = {4, 5, 6, 7};
        if (a.hit) {
            if (!armour) CastEffect(c);
            ControlSpellSfx(c, sound);
        }
        break;
    }
    case SupportKind::Heal: {
        const int slot = healTarget + 4;
        a.AccuracyController(caster->Critical, caster->Accuracy + row->acc, 0);
        // Gives 0 on a miss, so the code below can add it without a test.
        const int heal = a.Healing(row->value);
        castOn();
        if (a.hit) {
            ControlSpellSfx(c, sound);
            Effect(slot, row->effect);
        }
        if (const auto& healed = state.enemies[static_cast<std::size_t>(healTarget)]) {
            const int max = state.dataBase.maxHP[static_cast<std::size_t>(slot)];
            healed->Hp += heal;
            // Caps the heal at the maximum recorded by Start: 25 hit points plus 12 with a maximum
            // of 30 end at 30.
            if (healed->Hp >= max) healed->Hp = max;
        }
        ManageTexts(row->textCase, slot, heal);
        b.gui->UpdateEnemyHP(healTarget);
        shown[0] = slot;
        break;
    }
    case SupportKind::Guard: {
        int target = GetTargetEnemy();
        // Steps to a neighbour when the draw gives the caster itself: 0 takes 1, 2 takes 3, and 3
        // turns back to 2. That slot may be empty, which the check further down settles.
        if (target == c) target = c <= 2 ? c + 1 : 2;
        for (int i = 0; i < 4; ++i) {
            const auto& enemy = state.enemies[static_cast<std::size_t>(i)];
            // A WIS enemy overrides the draw; with several, the highest index wins.
            if (enemy && enemy->Class == core::HeroClass::WIS) target = i;
        }
        // Never an empty slot: the first other enemy standing, or nobody.
        if (!state.enemies[static_cast<std::size_t>(target)]) {
            target = -1;
            for (int i = 0; i < 4 && target < 0; ++i)
                if (i != c && state.enemies[static_cast<std::size_t>(i)]) target = i;
        }
        // With nobody to guard, no roll is made: the cast is shown and the text appears over the
        // caster.
        if (target < 0) {
            castOn();
            ManageTexts(row->textCase, casterSlot, 0, false);
            shown[0] = casterSlot;
            break;
        }
        a.AccuracyController(caster->Critical, caster->Accuracy + row->acc, 0);
        // Protect takes fighter slots, hence the 4 added to the side index.
        const bool guard = a.Protect(casterSlot, target + 4);
        castOn();
        if (guard) {
            ControlSpellSfx(c, sound);
            Effect(target + 4, row->effect);
            a.ActiveStatesImage(target + 4, Status::Guard);
            a.NumberTurnsStatesController(target + 4, Status::Guard);
        }
        ManageTexts(row->textCase, target + 4, 0, guard);
        shown[0] = target + 4;
        break;
    }
    }

    const auto wait = engine::Wait(kSpellWait);
    co_await wait;
    view.Pose(casterSlot, "spell", false);
    for (int slot : shown)
        if (slot >= 0) view.HideTexts(slot);
    // Every kind of support ends here, whether it hit, missed or found no target.
    b.turn->ChangeTurn();
}

// Removes a hero whose hit points fell below 1; an empty slot or a living hero is left alone, so
// it can be called for every target of a strike. The order matters: guards are undone while the
// links still name the hero, and the slot is emptied before the others move up.
void EnemyBehaviour::AllyDead(int target) {
    core::GameState& state = battle_.state;
    core::Ally* hero = state.allies[static_cast<std::size_t>(target)];
    if (hero == nullptr || hero->Hp >= 1) return;
    ActionBehaviour& a = battle_.action;
    auto& c = state.combat;
    auto protectedBy = [&c, target](int s) { return c.targetProtector[static_cast<std::size_t>(s)] == target; };

    if (a.turnsProtect(target) >= 0) {
        for (int s = 0; s < 8; ++s) {
            if (!protectedBy(s)) continue;
            a.DesactivaNumberTurnsStates(s, Status::Guard);
            a.DesactiveStatesImage(s, Status::Guard);
            // Comes after the icon is cleared, and resets the link to the guarded slot itself, so
            // protectedBy no longer finds it.
            a.Release(target, s);
        }
    }
    battle_.PlayEffectSound(*deathAS_, look::DeathSound());
    state.dataBase.alliesDeadOnce[static_cast<std::size_t>(target)] = true;
    hero->Hp = 0;
    // What the fallen hero was given or suffered in this fight does not follow it out.
    hero->BuffDmg = hero->DebuffDmg = hero->BuffArmor = hero->DebuffArmor = hero->BuffCritic = hero->DebuffCritic = 0;
    // Empties the party slot without destroying the hero; a second call for this slot then stops
    // at the null check.
    state.allies[static_cast<std::size_t>(target)] = nullptr;
    c.passedTurn[static_cast<std::size_t>(target)] = true;
    battle_.view.Fall(target);
    MoveAllies(target);
    // Sweeps the links again whatever the guard counter said, so that no strike is redirected to
    // the empty slot.
    for (int s = 0; s < 8; ++s)
        if (protectedBy(s)) a.Release(target, s);
    for (Status st : {Status::AtkDown, Status::Poison, Status::Fire, Status::Bleed}) a.Turns(st, target) = -1;
}

// Moves the heroes in higher slots one place forward on screen; their slots in the party stay the
// same. If places start equal to slots and hero 0 falls, heroes 3, 2 and 1 go to places 2, 1 and
// 0. If hero 1 falls next, hero 3 goes from 2 to 1 and hero 2 from 1 to 0.
void EnemyBehaviour::MoveAllies(int target) {
    CombatView& view = battle_.view;
    const auto& allies = battle_.state.allies;
    auto present = [&allies](int n) { return allies[static_cast<std::size_t>(n)] != nullptr; };
    if (target <= 2 && present(3)) {
        const int at = view.PlaceOf(3);
        if (at >= 1 && at <= 3) view.PlaceAt(3, at - 1);
    }
    if (target <= 1 && present(2)) view.PlaceAt(2, view.PlaceOf(2) == 1 ? 0 : 1);
    if (target == 0 && present(1)) view.PlaceAt(1, 0);
}

}  // namespace combat
