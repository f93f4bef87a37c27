/*
 * Keeps the combat screen in step with the battle state: music, hit point bars, turn markers, the
 * hero panel and the info panels. Most methods read battle_.state and write widgets in
 * battle_.view. They also share a few flags: ButtonOpenInfoAllies sets notYourTurn, which
 * LateUpdate reads to dim the panel, and enemyFlag2 asks LateUpdate to set up the bars once.
 * Fighter slots 0 to 3 are heroes and 4 to 7 are enemies, so an enemy's side index is its slot
 * minus 4.
 */
#include "combat/gui_behaviour.h"

#include <string>

#include "combat/look.h"
#include "combat/regions.h"
#include "ui/spell_views.h"
#include "ui/theme.h"

namespace combat {

namespace {

using base::Text;

/// The hero panel's buttons while a press on them starts nothing.
constexpr engine::Color kOutOfTurn{120, 120, 135, 255};

std::string N(int n) { return std::to_string(n); }

/// A stat line: its label in both languages followed by the same value.
Text Stat(const char* english, const char* spanish, const std::string& value) {
    return {english + value, spanish + value};
}

// The emptiness test has to come before the move, since a moved-from string has no dependable
// content. An empty name hides the image.
void SetPicture(engine::Image& image, std::string sprite) {
    image.object().SetShown(!sprite.empty());
    image.sprite = std::move(sprite);
}

}  // namespace

// The battle keeps a plain pointer to this object, so the object must not move or be destroyed
// while the battle may still use it.
GuiBehaviour::GuiBehaviour(Battle& battle, engine::AudioSource& music) : battle_(battle), music_(music) {
    battle.gui = this;
}

void GuiBehaviour::Start() {
    if (battle_.state.dataBase.muteBGM) return;
    const std::optional<int> region = CombatRegion(battle_.state.mapSelectedNum);
    // Without a region for the selected map the source keeps the clip it already has, and is still
    // looped and played.
    if (region) music_.clip = look::Music("combat" + N(*region));
    music_.loop = true;
    music_.Play();
}

void GuiBehaviour::LateUpdate(double) {
    // The hero panel's buttons look pressable while a press may start something: not on an
    // enemy's turn, nor while the panel shows a hero whose turn it is not.
    const core::CombatState& c = battle_.state.combat;
    const bool live = (battle_.HeroMayAct() || c.heroTurn.Acting()) && !c.notYourTurn;
    const engine::Color page = live ? engine::kWhite : kOutOfTurn;
    battle_.view.hud.spells->tint = page;
    battle_.view.hud.items->tint = page;
    // The tints above are refreshed on every call; the bars below are set up only when the flag
    // asks, and clearing it stops the work from being repeated.
    if (!battle_.state.enemyFlag2) return;
    InitHP();
    battle_.state.enemyFlag2 = false;
}

void GuiBehaviour::InitHP() {
    for (int slot = 0; slot < 8; ++slot) {
        if (battle_.Fighter(slot) == nullptr) continue;
        FighterView& f = battle_.view.Fighter(slot);
        f.shadow->SetShown(true);
        f.bar->SetShown(true);
        // Passing true keeps the hero panel out of it: only the bars over the figures are filled.
        // Slot 6, for example, becomes enemy 2.
        if (slot < 4)
            UpdateAllyHP(slot, true);
        else
            UpdateEnemyHP(slot - 4);
    }
}

void GuiBehaviour::GUIActive() {
    battle_.view.hud.heroPanel->SetShown(true);
    battle_.view.hud.infoPanel->SetShown(true);
    // The panel shows a hero from the start, also while an enemy opens the round.
    for (int slot = 0; slot < 4; ++slot) {
        // Opens the first occupied slot only, then stops.
        if (battle_.state.allies[static_cast<std::size_t>(slot)] == nullptr) continue;
        ButtonOpenInfoAllies(slot);
        break;
    }
}

// Clears every marker first so that at most one is lit. `num` is a fighter slot from 0 to 7, and a
// fallen fighter gets no marker.
void GuiBehaviour::TurnBarController(int num) {
    for (FighterView& f : battle_.view.fighters) f.turnMarker->SetShown(false);
    battle_.view.Fighter(num).turnMarker->SetShown(!battle_.view.Fighter(num).fallen);
}

// Refuses while a spell is activated, so the panel does not switch heroes in the middle of a cast.
// On any early return notYourTurn keeps its previous value.
void GuiBehaviour::ButtonOpenInfoAllies(int numAlly) {
    core::GameState& state = battle_.state;
    const core::Ally* slotted = state.allies[static_cast<std::size_t>(numAlly)];
    if (slotted == nullptr || slotted->Id < 1 || state.combat.heroTurn.spellActivated()) return;
    // The statistics come from the roster entry with this Id, while hit points and portrait are
    // read through the party slot.
    const core::Ally* hero = state.allyRoster.Find(slotted->Id);
    if (hero == nullptr) return;
    // No spell is activated at this point, so this call also writes the panel's own hit point bar.
    UpdateAllyHP(numAlly, false);

    // The buff and the debuff are each cut to whole numbers on their own. A base of 10 with 20 up
    // and 15 down gives 10 + 2 - 1 = 11, whereas a net 5 per cent would give 10.
    auto scaled = [](int base, int up, int down) { return base + base * up / 100 - base * down / 100; };
    HudView& h = battle_.view.hud;
    const std::string damage = N(scaled(hero->MinDamage, hero->BuffDmg, hero->DebuffDmg)) + " - " +
                               N(scaled(hero->MaxDamage, hero->BuffDmg, hero->DebuffDmg));
    h.dmg->SetText(Stat("DMG: ", "DAÑO: ", damage));
    h.acc->SetText(Stat("ACC: ", "PRE: ", N(hero->Accuracy)));
    h.crit->SetText(Stat("CRIT: ", "CRIT: ", N(hero->Critical)));
    h.arm->SetText(Stat("ARM: ", "ARM: ", N(hero->Armor + hero->BuffArmor - hero->DebuffArmor)));
    h.init->SetText(Stat("INIT: ", "INI: ", N(hero->Initiative)));
    h.dodge->SetText(Stat("DODGE: ", "ESQ: ", N(hero->Dodge)));

    UpdatePortraitImg(numAlly);
    battle_.heroes->ActuImgSpells(numAlly);
    battle_.heroes->ActuImgItems();
    // Looking at a hero who is not the active one makes LateUpdate dim the buttons; opening the
    // active hero again lights them.
    state.combat.notYourTurn = numAlly != state.combat.activeTurn;
}

// The slot must hold a hero, because it is dereferenced directly; ButtonOpenInfoAllies checks this
// before calling. A Tier of 2 shows the first two stars and hides the others.
void GuiBehaviour::UpdatePortraitImg(int target) {
    const core::Ally& hero = *battle_.state.allies[static_cast<std::size_t>(target)];
    HudView& h = battle_.view.hud;
    SetPicture(*h.portrait, look::Portrait(look::Side::Hero, hero.Id));
    for (std::size_t i = 0; i < h.stars.size(); ++i)
        SetPicture(*h.stars[i], static_cast<int>(i) < hero.Tier ? look::StarIcon() : "");
    h.portraitBack->color = ui::ClassColor(hero.Class);
    SetPicture(*h.classIcon, look::ClassIcon(hero.Class));
}

// Shows at most one of the three panels. A null panel hides them all and brings back the hint.
void GuiBehaviour::ShowInfo(engine::Object* panel) {
    HudView& h = battle_.view.hud;
    for (engine::Object* p : {h.objInfoSpells, h.objInfoItems, h.objInfoEnemies}) p->SetShown(p == panel);
    h.infoHint->SetShown(panel == nullptr);
}

void GuiBehaviour::ButtonOpenInfoEnemies(int numEnem) {
    core::GameState& state = battle_.state;
    const auto& slotted = state.enemies[static_cast<std::size_t>(numEnem)];
    // An empty slot is ignored, and so is a click made while a spell is activated, which leaves
    // the spell's information on screen.
    if (!slotted || slotted->Id < 1 || state.combat.heroTurn.spellActivated()) return;
    HudView& h = battle_.view.hud;
    ShowInfo(h.objInfoEnemies);
    // The kind as the catalogue has it, with no buff or debuff.
    const core::Enemy* kind = state.enemyRoster.Find(slotted->Id);
    if (kind == nullptr) return;
    h.nameEnemy->SetText(kind->Name);
    h.dmgEnemy->SetText(Stat("DMG: ", "DAÑO: ", N(kind->MinDamage) + " - " + N(kind->MaxDamage)));
    h.accEnemy->SetText(Stat("ACC: ", "PRE: ", N(kind->Accuracy)));
    h.critEnemy->SetText(Stat("CRIT: ", "CRIT: ", N(kind->Critical)));
    h.armEnemy->SetText(Stat("ARM: ", "ARM: ", N(kind->Armor)));
    h.initEnemy->SetText(Stat("INIT: ", "INI: ", N(kind->Initiative)));
    h.dodgeEnemy->SetText(Stat("DODGE: ", "ESQ: ", N(kind->Dodge)));
}

// Works only while a hero may act. If neither page is shown, nothing changes.
void GuiBehaviour::ButtonChangeSpellsItems() {
    if (!battle_.HeroMayAct()) return;
    HudView& h = battle_.view.hud;
    if (h.spells->Shown()) {
        h.items->SetShown(true);
        h.spells->SetShown(false);
        // The icon shows the page that the next press will open, not the current one.
        h.switchIcon->sprite = "icon/ui/spells";
        // Leaving a page cancels what was selected on it, so that a hidden spell or item does not
        // stay pending.
        battle_.heroes->CancelSpell();
    } else if (h.items->Shown()) {
        h.spells->SetShown(true);
        // Returns the panel to the hero whose turn it is, which also clears notYourTurn if another
        // hero was being viewed.
        ButtonOpenInfoAllies(battle_.state.combat.activeTurn);
        h.items->SetShown(false);
        h.switchIcon->sprite = "icon/ui/items";
        battle_.heroes->CancelItem();
    }
}

void GuiBehaviour::UpdateAllyHP(int ally, bool enemyTurn) {
    const core::GameState& state = battle_.state;
    const core::Ally* hero = state.allies[static_cast<std::size_t>(ally)];
    if (hero == nullptr) return;
    const int max = state.dataBase.maxHP[static_cast<std::size_t>(ally)];
    // The panel describes one hero, so while a spell is activated only the active hero may change
    // it. A heal on another hero then moves just the bar over that hero's figure.
    if (!enemyTurn && (!state.combat.heroTurn.spellActivated() || ally == state.combat.activeTurn)) {
        battle_.view.hud.hpBarText->SetString(N(hero->Hp) + " / " + N(max));
        battle_.view.hud.hpFill->SetFill(static_cast<float>(hero->Hp) / static_cast<float>(max));
    }
    // Both values are cast because integer division would give 0 for any hero below full health:
    // 15 of 60 has to fill 0.25.
    battle_.view.Fighter(ally).barFill->SetFill(static_cast<float>(hero->Hp) / static_cast<float>(max));
}

void GuiBehaviour::UpdateEnemyHP(int enemy) {
    const core::GameState& state = battle_.state;
    const auto& e = state.enemies[static_cast<std::size_t>(enemy)];
    if (!e) return;
    // Maxima for both sides share one array indexed by fighter slot, hence the offset of 4.
    const int max = state.dataBase.maxHP[static_cast<std::size_t>(enemy + 4)];
    battle_.view.Fighter(enemy + 4).barFill->SetFill(static_cast<float>(e->Hp) / static_cast<float>(max));
}

void GuiBehaviour::UpdateSpellInfo(int spellSelectedID) {
    HudView& h = battle_.view.hud;
    ShowInfo(h.objInfoSpells);
    const core::Spell* spell = battle_.state.spellRoster.Find(spellSelectedID);
    if (spell == nullptr) return;
    // Clears the texts of the last item shown; UpdateItemInfo does the same for the spell texts.
    for (engine::Label* l : {h.itemName, h.itemDescription, h.itemHeal, h.itemBoost, h.itemDebuff}) l->SetText({});
    h.spellName->SetText(spell->Name);
    h.spellDmg->SetText(Stat("DMG: ", "DAÑO: ", N(spell->Damage)));
    h.spellAcc->SetText(Stat("ACC: ", "PRE: ", N(spell->Accuracy)));
    h.spellCrit->SetText(Stat("CRIT: ", "CRIT: ", N(spell->Critical)));
    h.spellState->SetText(spell->Description);
    // The reach is worked out from the active hero's slot, not from the hero being viewed.
    h.ShowReach(*spell, battle_.state.combat.activeTurn);
}

void GuiBehaviour::UpdateItemInfo(int itemSelectedID) {
    HudView& h = battle_.view.hud;
    ShowInfo(h.objInfoItems);
    const core::Item* item = battle_.state.itemRoster.Find(itemSelectedID);
    if (item == nullptr) return;
    for (engine::Label* l : {h.spellName, h.spellDmg, h.spellAcc, h.spellCrit, h.spellState}) l->SetText({});
    // Hides the range display that a spell viewed earlier may have left on.
    h.attackRange->SetShown(false);
    h.itemName->SetText(item->Name);
    h.itemDescription->SetText(item->Description);
    h.itemHeal->SetText(Stat("HEALING: ", "CURA: ", N(item->Heal)));
    h.itemBoost->SetText(Stat("BOOST: ", "MEJORA: ", N(item->Boost)));
    h.itemDebuff->SetText(Stat("DEBUFF: ", "MERMA: ", N(item->Debuff)));
}

}  // namespace combat
