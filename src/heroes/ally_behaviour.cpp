/*
 * Runs the heroes' half of a fight from button presses to finished actions. A press on a spell or
 * item arms it in the shared heroTurn, and listeners go on the buttons of fighters that may be
 * tapped; a tap there, or a second press for an item, marks the turn as acting and starts a
 * sequence. The phase decides what a press means, so it has to change in step with the listeners
 * and markers. An enemy's death is handled apart from this: its slot is emptied at once, and the
 * remaining figures move up after a pause.
 */
#include "heroes/ally_behaviour.h"

#include <algorithm>
#include <string>

#include "combat/gui_behaviour.h"
#include "combat/look.h"
#include "combat/quest_reports.h"
#include "combat/turn_behaviour.h"
#include "core/spell_icons.h"
#include "heroes/items.h"
#include "spells/spell_book.h"

namespace heroes {

namespace {

using Phase = core::HeroTurn::Phase;

}  // namespace

AllyBehaviour::AllyBehaviour(combat::Battle& battle, std::array<engine::AudioSource*, 4> charAS,
                             engine::AudioSource& deathAS)
    : battle_(battle), charAS_(charAS), deathAS_(deathAS) {
    battle.heroes = this;
}

void AllyBehaviour::Start() {
    core::GameState& state = battle_.state;
    state.dataBase.lastSceneLoaded = "Game";
    for (int k = 0; k < 4; ++k) {
        const core::Ally* hero = state.allies[static_cast<std::size_t>(k)];
        engine::Object* figure = battle_.view.Fighter(k).figure;
        if (hero != nullptr && hero->AscensionLvl == 1 && figure != nullptr) combat::look::AscensionAura(*figure);
    }
    // The bears stand on a wider shadow.
    for (int i = 0; i < 4; ++i) {
        const auto& enemy = state.enemies[static_cast<std::size_t>(i)];
        if (!enemy || (enemy->Id != 12 && enemy->Id != 13)) continue;
        // Fighters 0 to 3 are the heroes and 4 to 7 the enemies, so enemy slot i is fighter i + 4.
        engine::Object& shadow = *battle_.view.Fighter(i + 4).shadow;
        shadow.Get<engine::Image>()->sprite = "ui/shadow_wide";
        shadow.rect = {0, shadow.rect.y - 2, 240, 44};
    }
}

// ---- Spells ----------------------------------------------------------------------------------

void AllyBehaviour::Spell(int k) {
    if (!battle_.HeroMayAct()) return;
    core::CombatState& c = battle_.state.combat;
    if (c.heroTurn.phase == Phase::AimingSpell) {
        // Read before CancelSpell disarms the turn. With spell 0 armed, pressing 0 again stops
        // here, while pressing 1 disarms 0 and goes on to aim 1.
        const bool same = c.heroTurn.button == k;
        CancelSpell();
        if (same) return;  // a second press on the armed spell disarms it
    }
    // Light adds a listener on each call without removing earlier ones, so aiming starts from bare
    // fighter buttons.
    RemoveListeners();
    const core::Ally* hero = battle_.state.allies[static_cast<std::size_t>(c.activeTurn)];
    if (hero->Id < 1 || hero->Id > 84 || c.notYourTurn) return;
    const int spellId = hero->IdSpell[static_cast<std::size_t>(k)];
    // Spells number their buttons from 1 and this class from 0; a spell is aimed only from the
    // button it belongs to.
    if (spells::ButtonOf(spellId) != k + 1) return;
    spells::Aim(*this, spellId);
    c.heroTurn = {Phase::AimingSpell, k, false};
    battle_.view.hud.spellButtons[static_cast<std::size_t>(k)].cancelMark->SetShown(true);
}

void AllyBehaviour::Light(int slot) {
    combat::FighterView& f = battle_.view.Fighter(slot);
    f.targetMarker->SetShown(true);
    f.button->AddListener([this, slot] { Confirm(slot); });
}

void AllyBehaviour::Confirm(int slot) {
    core::CombatState& c = battle_.state.combat;
    // The state is checked again at the tap, since it may have changed after the fighter was lit.
    if (!battle_.HeroMayAct() || c.heroTurn.phase != Phase::AimingSpell) return;
    const int hero = c.activeTurn;
    const int spellId =
        battle_.state.allies[static_cast<std::size_t>(hero)]->IdSpell[static_cast<std::size_t>(c.heroTurn.button)];
    c.heroTurn.phase = Phase::Acting;
    c.heroTurn.item = false;
    // This can run inside one of the listeners being removed, which works because Button::Click
    // calls copies. The phase is already Acting, so another tap fails the check above.
    RemoveListeners();
    // The caster and the struck fighter are fixed from here to the hand-over.
    StartSequence(spells::Cast(this, spellId, hero, slot));
}

// Disarms only an aimed spell, so calling it doesn't drop a held item from heroTurn or end an
// action. Listeners and target markers are cleared in any phase, those of an item included.
void AllyBehaviour::CancelSpell() {
    core::HeroTurn& turn = battle_.state.combat.heroTurn;
    if (turn.phase == Phase::AimingSpell) turn.Disarm();
    RemoveListeners();
    RstAtkIndicators();
    HideCancelMarks(true, false);
}

void AllyBehaviour::RstAtkIndicators() {
    for (combat::FighterView& f : battle_.view.fighters) f.targetMarker->SetShown(false);
}

void AllyBehaviour::RemoveListeners() {
    for (combat::FighterView& f : battle_.view.fighters) f.button->RemoveAllListeners();
}

void AllyBehaviour::HideCancelMarks(bool spells, bool items) {
    combat::HudView& h = battle_.view.hud;
    for (std::size_t k = 0; k < 3; ++k) {
        if (spells) h.spellButtons[k].cancelMark->SetShown(false);
        if (items) h.itemButtons[k].cancelMark->SetShown(false);
    }
}

void AllyBehaviour::ShowSpellBlock(bool shown) { battle_.view.hud.spellBlock->SetShown(shown); }

void AllyBehaviour::ShowItemBlock(bool shown) { battle_.view.hud.itemBlock->SetShown(shown); }

void AllyBehaviour::ControlSpellSfx(int party, int audio, bool repetido) {
    battle_.PlayEffectSound(*charAS_[static_cast<std::size_t>(party)],
                            repetido ? combat::look::SpellSoundSecond(audio) : combat::look::SpellSound(audio));
}

void AllyBehaviour::EndAction() {
    battle_.state.combat.heroTurn.Disarm();
    HideCancelMarks(true, true);
    ShowSpellBlock(false);
}

void AllyBehaviour::ActuImgSpells(int party) {
    const core::Ally* hero = battle_.state.allies[static_cast<std::size_t>(party)];
    if (hero == nullptr) return;
    const std::string frame = combat::look::SpellFrame(hero->Class);
    const std::array<int, 3> icons = core::SpellIcons(hero->Id);
    for (std::size_t k = 0; k < 3; ++k) {
        combat::ActionButton& b = battle_.view.hud.spellButtons[k];
        if (!frame.empty()) b.frame->sprite = frame;
        if (icons[k] == 0) continue;
        b.icon->sprite = combat::look::SpellIcon(icons[k]);
        // An Image without a sprite draws a plain rectangle, so an icon with no picture has to be
        // hidden.
        b.icon->object().SetShown(!b.icon->sprite.empty());
    }
}

// ---- Items -----------------------------------------------------------------------------------

void AllyBehaviour::Item(int k) {
    if (!battle_.HeroMayAct()) return;
    core::CombatState& c = battle_.state.combat;
    if (c.heroTurn.phase == Phase::HoldingItem) {
        if (c.heroTurn.button == k) {
            UseItem(k);  // a second press uses the held item
            return;
        }
        CancelItem();
    }
    RemoveListeners();
    const core::Item* item = battle_.state.items[static_cast<std::size_t>(k)];
    // Beyond an empty slot, this turns away items with no combat use and those used up.
    // ItemSequence reads the slot and its combat entry without checking, so it relies on this.
    if (item == nullptr || FindCombatItem(item->Id) == nullptr || c.notYourTurn || item->Uses < 1) return;
    RstAtkIndicators();
    const int hero = c.activeTurn;
    battle_.view.Fighter(hero).targetMarker->SetShown(true);
    battle_.view.Fighter(hero).button->AddListener([this, k] {
        const core::HeroTurn& turn = battle_.state.combat.heroTurn;
        if (battle_.HeroMayAct() && turn.phase == Phase::HoldingItem && turn.button == k) UseItem(k);
    });
    battle_.gui->UpdateItemInfo(item->Id);
    c.heroTurn = {Phase::HoldingItem, k, false};
    battle_.view.hud.itemButtons[static_cast<std::size_t>(k)].cancelMark->SetShown(true);
}

void AllyBehaviour::CancelItem() {
    core::HeroTurn& turn = battle_.state.combat.heroTurn;
    if (turn.phase == Phase::HoldingItem) turn.Disarm();
    RemoveListeners();
    RstAtkIndicators();
    HideCancelMarks(false, true);
}

void AllyBehaviour::UseItem(int k) {
    core::CombatState& c = battle_.state.combat;
    c.heroTurn = {Phase::Acting, k, true};
    RemoveListeners();
    StartSequence(ItemSequence(k, c.activeTurn));
}

engine::Sequence AllyBehaviour::ItemSequence(int k, int hero) {
    combat::Battle& b = battle_;
    core::GameState& state = b.state;
    core::DataBase& db = state.dataBase;
    combat::ActionBehaviour& a = b.action;
    ShowItemBlock(true);
    RstAtkIndicators();
    const int id = state.items[static_cast<std::size_t>(k)]->Id;
    const CombatItem& use = *FindCombatItem(id);
    core::Item* item = nullptr;
    for (core::Item* carried : state.items)
        if (item == nullptr && carried != nullptr && carried->Id == id) item = carried;
    core::Ally& me = *state.allies[static_cast<std::size_t>(hero)];
    combat::FighterView& view = b.view.Fighter(hero);

    b.gui->UpdateItemInfo(id);
    const int heal = item->Heal;
    b.view.Pose(hero, "spell", true);
    if (view.figure != nullptr) {
        combat::look::CastEffect(*view.figure);
        combat::look::Effect(*view.figure, combat::look::Side::Hero, 2);
    }
    me.Hp += heal;
    if (use.cures != core::DotState::None) {
        const combat::Status st = combat::DotStatus(use.cures);
        int& counter = a.Turns(st, hero);
        // A count of 0 or more is an active state, and below 0 there is none. A state with 3 turns
        // left goes to 0, then is cleared and reported; at -1 nothing is touched and no cure is
        // reported.
        if (counter > 0) counter = 0;
        if (counter == 0) {
            ReportCure(db, b.quests, use);
            a.DesactivaNumberTurnsStates(hero, st);
            a.States(hero, 0, use.cures, 0);
            a.DesactiveStatesImage(hero, st);
        }
    }
    // The cap comes before the bar is refreshed. With 90 of 100 and a heal of 30, Hp ends at 100,
    // while the text still shows 30.
    const int max = db.maxHP[static_cast<std::size_t>(hero)];
    if (me.Hp >= max) me.Hp = max;
    b.gui->UpdateAllyHP(hero, false);
    b.PlayEffectSound(*charAS_[static_cast<std::size_t>(hero)], combat::look::ItemSound(use.sound));
    b.ShowText(combat::TextSide::Hero, hero, 17, {.amount = heal});
    --item->Uses;
    ReportUse(db, b.quests, use);
    ActuImgItems();

    // Health and uses are settled before the pause; after it only the pose, texts, marks and turn
    // are dealt with. The turn is disarmed before ChangeTurn, so the hand-over starts with nothing
    // armed.
    const auto wait = engine::Wait(1.2);
    co_await wait;
    b.view.Pose(hero, "spell", false);
    b.view.HideTexts(hero);
    state.combat.heroTurn.Disarm();
    HideCancelMarks(true, true);
    ShowItemBlock(false);
    b.turn->ChangeTurn();
}

void AllyBehaviour::ActuImgItems() {
    for (std::size_t k = 0; k < 3; ++k) {
        const core::Item* item = battle_.state.items[k];
        if (item == nullptr) continue;
        combat::ActionButton& b = battle_.view.hud.itemButtons[k];
        const bool some = item->Uses >= 1;
        b.icon->sprite = some ? combat::look::ItemIcon(item->Id) : "";
        b.icon->object().SetShown(!b.icon->sprite.empty());
        b.uses->SetString(some ? "x" + std::to_string(item->Uses) : "");
    }
}

// ---- Enemy death -----------------------------------------------------------------------------

void AllyBehaviour::EnemyDead(int side) {
    core::GameState& state = battle_.state;
    // This copy keeps the enemy alive after its slot is reset. With the slot empty, a second call
    // for the same death returns on the next line.
    const std::shared_ptr<core::Enemy> enemy = state.enemies[static_cast<std::size_t>(side)];
    if (!enemy || enemy->Hp > 0) return;
    const int p = side + 4;
    combat::ActionBehaviour& a = battle_.action;
    auto& c = state.combat;

    // The tracker still finds the dying enemy in its slot.
    combat::ReportKill(state.dataBase, battle_.quests, enemy->Id);

    auto guardedBy = [&c, p](int i) { return c.targetProtector[static_cast<std::size_t>(i)] == p; };
    // Ends a guard still counting: the fighters it covers lose its counter and picture before
    // being released. The later pass releases those still naming p as protector, whatever the
    // count.
    if (a.turnsProtect(p) >= 0) {
        for (int i = 0; i < 8; ++i) {
            if (!guardedBy(i)) continue;
            a.DesactivaNumberTurnsStates(i, combat::Status::Guard);
            a.DesactiveStatesImage(i, combat::Status::Guard);
            a.Release(p, i);
        }
    }
    battle_.PlayEffectSound(deathAS_, combat::look::DeathSound());
    battle_.view.Fall(p);
    enemy->Hp = 0;
    state.enemies[static_cast<std::size_t>(side)].reset();
    c.passedTurn[static_cast<std::size_t>(p)] = true;
    StartSequence(MoveEnemies(side));
    for (int i = 0; i < 8; ++i)
        if (guardedBy(i)) a.Release(p, i);
    for (combat::Status st :
         {combat::Status::AtkDown, combat::Status::Poison, combat::Status::Fire, combat::Status::Bleed})
        a.Turns(st, p) = -1;
}

// Moves figures only; enemies keep their slots, so slot k stays fighter k + 4. With slot 0 dead
// and the others in places 1, 2 and 3, they end in 0, 1 and 2. Slots are checked after the pause,
// so an enemy that died meanwhile isn't moved.
engine::Sequence AllyBehaviour::MoveEnemies(int target) {
    const auto wait = engine::Wait(0.3);
    co_await wait;
    combat::CombatView& view = battle_.view;
    const auto& enemies = battle_.state.enemies;
    auto occupied = [&enemies](int k) { return enemies[static_cast<std::size_t>(k)] != nullptr; };
    if (target <= 2 && occupied(3)) {
        const int at = view.PlaceOf(7);
        if (at >= 1 && at <= 3) view.PlaceAt(7, at - 1);
    }
    // If slot 1 died earlier, enemy 2 already stands in place 1 and goes to 0; otherwise it goes
    // to 1.
    if (target <= 1 && occupied(2)) view.PlaceAt(6, view.PlaceOf(6) == 1 ? 0 : 1);
    if (target == 0 && occupied(1)) view.PlaceAt(5, 0);
}

}  // namespace heroes
