// The hero keeper, with a new player's collection and with a full one.
#include "core/wallet.h"
#include "lobby/keeper/keeper.h"
#include "lobby/keeper/training.h"
#include "support/collections.h"
#include "tour.h"
#include "ui/hero_grid.h"

namespace tour {

using testing_support::ScriptedPlayer;

namespace {

// Adds nothing to the state, so the keeper opens with whatever collection a fresh game starts
// with.
void New(ScriptedPlayer& p) { p.WaitForScene("Lobby", 10); }

void Full(ScriptedPlayer& p) {
    // The collection is handed over before the lobby is awaited, so the scene and the keeper
    // opened from it find it in place.
    testing_support::GiveFullCollection(p.game().state());
    p.WaitForScene("Lobby", 10);
}

void Open(ScriptedPlayer& p) { p.Tap("Clearing/Keeper"); }

// A new player with every training item, the first hero open.
void Stocked(ScriptedPlayer& p) {
    New(p);
    // The wallet is indexed by item id, and gold is simply one of its entries. It is filled before
    // the keeper is opened, so the pages start from these amounts.
    auto& wallet = p.game().state().dataBase.currency;
    wallet[core::kGold] = 20000;
    for (int id : lobby::kTrainingItems) wallet[static_cast<std::size_t>(id)] = 3;
    Open(p);
    // In a new player's unsorted grid the first cell is taken to be hero 1. The stops built on
    // this helper change Hero(1) and expect the open page to be that hero's.
    p.Tap("Menus/Keeper/Grid/Cells/Cell0");
}

// A full collection with the hero who holds `spell` open on its spells page; answers its slot.
int OpenHeroWithSpell(ScriptedPlayer& p, int spell) {
    Full(p);
    Open(p);
    auto& s = p.game().state();
    // The grid's order is not that of the hero ids, so the cells are walked and At is asked who
    // stands in them. The bound of 84 cells is used by the ascension search too.
    for (int cell = 0; cell < 84; ++cell) {
        const int id = p.Find("Menus/Keeper/Grid").Get<ui::HeroGrid>()->At(cell);
        // An id of 0 marks a cell without a hero. It is turned into a null pointer here without
        // calling Hero, and the next line skips it.
        const core::Ally* hero = id != 0 ? s.Hero(id) : nullptr;
        if (hero == nullptr) continue;
        for (int k = 0; k < 3; ++k) {
            if (hero->IdSpell[static_cast<std::size_t>(k)] != spell) continue;
            // Far down the grid: opened as its cell's tap would.
            p.Find("Menus/Keeper").Get<lobby::MenuKepperManager>()->ButtonOpenInfo(cell);
            p.Tap("Menus/Keeper/Tabs/Spells");
            // The slot counts from 0, while the widgets are named from Spell1. The first match in
            // grid order wins, even if further heroes hold the same spell.
            return k;
        }
    }
    // Reached when no cell's hero holds the spell. The answer is then the same as for a first
    // slot, but no hero has been opened.
    return 0;
}

void SpellSheet(ScriptedPlayer& p, int spell) {
    const int slot = OpenHeroWithSpell(p, spell);
    // Slot 2, for example, becomes Spell3. The icon can be tapped because OpenHeroWithSpell has
    // already brought up the spells page.
    p.Tap("Menus/Keeper/Spells/Spell" + std::to_string(slot + 1) + "/Icon");
}

// The first hero trained from `level` with experience enough for `experience` more.
void TrainedFrom(ScriptedPlayer& p, int level, int experience) {
    Stocked(p);
    core::Ally& hero = *p.game().state().Hero(1);
    // Level and experience are written straight into the hero, after Stocked has opened the page
    // and before training begins. The gain itself comes from the taps: a slot opens the picker,
    // the picker gives item 55, and Accept applies it.
    hero.Level = level;
    hero.Experience = experience;
    p.Tap("Menus/Keeper/Training/Slot0");
    p.Tap("Menus/Keeper/Picker/Item55");
    p.Tap("Menus/Keeper/Training/Accept");
}

}  // namespace

std::vector<Stop> KeeperStops() {
    std::vector<Stop> stops;
    stops.push_back({"keeper-new", [](ScriptedPlayer& p) {
                         New(p);
                         Open(p);
                     }});
    stops.push_back({"keeper-info-new", [](ScriptedPlayer& p) {
                         New(p);
                         Open(p);
                         p.Tap("Menus/Keeper/Grid/Cells/Cell0");
                     }});
    stops.push_back({"keeper-full", [](ScriptedPlayer& p) {
                         Full(p);
                         Open(p);
                     }});
    stops.push_back({"keeper-sort", [](ScriptedPlayer& p) {
                         Full(p);
                         Open(p);
                         p.Tap("Menus/Keeper/Heroes/Sort");
                     }});
    stops.push_back({"keeper-sorted-tier-info", [](ScriptedPlayer& p) {
                         Full(p);
                         Open(p);
                         p.Tap("Menus/Keeper/Heroes/Sort");
                         p.Tap("Menus/Keeper/Sort/Tier");
                         // The sort panel is closed before the grid is touched. Cell0 is now the
                         // first hero in tier order, who need not be hero 1.
                         p.Tap("Menus/Keeper/Sort/Close");
                         p.Tap("Menus/Keeper/Grid/Cells/Cell0");
                     }});
    stops.push_back({"keeper-picker", [](ScriptedPlayer& p) {
                         Stocked(p);
                         p.Tap("Menus/Keeper/Training/Slot0");
                     }});
    // Hero 1 is a strength hero: its class gear makes a set, and the preview crosses level 5.
    stops.push_back({"keeper-training-set", [](ScriptedPlayer& p) {
                         Stocked(p);
                         // The picker opens for the slot just tapped, so slot and item alternate.
                         // Slots 0, 1 and 2 receive items 43, 44 and 45.
                         for (int k = 0; k < 3; ++k) {
                             p.Tap("Menus/Keeper/Training/Slot" + std::to_string(k));
                             p.Tap("Menus/Keeper/Picker/Item" + std::to_string(43 + k));
                         }
                     }});
    stops.push_back({"keeper-training-too-dear", [](ScriptedPlayer& p) {
                         Stocked(p);
                         // Stocked has just set 20000 gold, so the lower sum must come after it
                         // and before the item whose training cost is to exceed it.
                         p.game().state().dataBase.currency[core::kGold] = 500;
                         p.Tap("Menus/Keeper/Training/Slot1");
                         p.Tap("Menus/Keeper/Picker/Item68");
                     }});
    stops.push_back({"keeper-ascension-short", [](ScriptedPlayer& p) {
                         Stocked(p);
                         p.Tap("Menus/Keeper/Tabs/Ascension");
                     }});
    stops.push_back({"keeper-ascension-ready", [](ScriptedPlayer& p) {
                         // Together with New this does the same as Full: the collection first,
                         // then the wait for the lobby.
                         testing_support::GiveFullCollection(p.game().state());
                         New(p);
                         auto& s = p.game().state();
                         s.dataBase.currency[core::kGold] = 50000;
                         // Fills the 21 ids from 22 to 42 with 30 each, before the keeper is
                         // opened.
                         for (int id = 22; id <= 42; ++id) s.dataBase.currency[static_cast<std::size_t>(id)] = 30;
                         Open(p);
                         for (int cell = 0; cell < 84; ++cell) {
                             const int id = p.Find("Menus/Keeper/Grid").Get<ui::HeroGrid>()->At(cell);
                             const core::Ally* hero = id != 0 ? s.Hero(id) : nullptr;
                             // Looks for the first hero in grid order who has not ascended and is
                             // of tier 3. Empty cells are passed over before any field is read.
                             if (hero == nullptr || hero->AscensionLvl != 0 || hero->Tier != 3) continue;
                             // The pointer above is const, so the write goes through a second
                             // lookup. The level is raised before the cell is tapped, so the page
                             // opens on a hero at 50.
                             s.Hero(id)->Level = 50;
                             p.Tap("Menus/Keeper/Grid/Cells/Cell" + std::to_string(cell));
                             // One hero is enough, and going on would tap cells of a grid that the
                             // opened page has replaced.
                             break;
                         }
                         p.Tap("Menus/Keeper/Tabs/Ascension");
                     }});
    stops.push_back({"keeper-ascension-notice", [](ScriptedPlayer& p) {
                         Stocked(p);
                         auto& s = p.game().state();
                         // Hero 1 is of the strength class, so the medals given are the goblin
                         // medal and the class medal for STR. All of this is in place before the
                         // ascension tab is opened and Accept tapped.
                         s.Hero(1)->Level = 50;
                         s.dataBase.currency[core::kGoblinMedal] = 5;
                         s.dataBase.currency[static_cast<std::size_t>(core::Medal(core::HeroClass::STR, 1))] = 5;
                         p.Tap("Menus/Keeper/Tabs/Ascension");
                         p.Tap("Menus/Keeper/Ascension/Accept");
                     }});
    stops.push_back({"keeper-spells-pending", [](ScriptedPlayer& p) {
                         Stocked(p);
                         auto& s = p.game().state();
                         // The twelve orbs are shared by both upgrades below. No tap confirms
                         // them, so the stop ends with the two still pending.
                         s.dataBase.currency[static_cast<std::size_t>(core::Orb(core::HeroClass::STR, 1))] = 12;
                         p.Tap("Menus/Keeper/Tabs/Spells");
                         p.Tap("Menus/Keeper/Spells/Spell1/Upgrade");
                         p.Tap("Menus/Keeper/Spells/Spell3/Upgrade");
                     }});
    stops.push_back({"keeper-training-sets", [](ScriptedPlayer& p) {
                         Stocked(p);
                         p.Tap("Menus/Keeper/Training/Rune");
                     }});
    stops.push_back({"keeper-spells", [](ScriptedPlayer& p) {
                         Full(p);
                         Open(p);
                         p.Tap("Menus/Keeper/Grid/Cells/Cell3");
                         p.Tap("Menus/Keeper/Tabs/Spells");
                     }});
    stops.push_back({"keeper-rewards-new", [](ScriptedPlayer& p) {
                         Stocked(p);
                         p.Tap("Menus/Keeper/Training/Rewards");
                     }});
    stops.push_back({"keeper-rewards-level-23", [](ScriptedPlayer& p) {
                         Full(p);
                         Open(p);
                         auto& s = p.game().state();
                         // The hero is looked up by grid position, since the level has to go on
                         // the one whose cell is tapped next. It is changed before that tap, so
                         // the page and its rewards start from level 23.
                         const int id = p.Find("Menus/Keeper/Grid").Get<ui::HeroGrid>()->At(12);
                         s.Hero(id)->Level = 23;
                         p.Tap("Menus/Keeper/Grid/Cells/Cell12");
                         p.Tap("Menus/Keeper/Training/Rewards");
                     }});
    // The two popups differ in the hero's starting point: level 4 with 900 experience for one
    // reward, level 1 with 60000 for many.
    stops.push_back({"keeper-reward-popup-one", [](ScriptedPlayer& p) { TrainedFrom(p, 4, 900); }});
    stops.push_back({"keeper-reward-popup-many", [](ScriptedPlayer& p) { TrainedFrom(p, 1, 60000); }});
    // A strike, a spell on its caster, a heal and a spell whose sheet fixes many cells.
    stops.push_back({"keeper-spell-sheet-strike", [](ScriptedPlayer& p) { SpellSheet(p, 5); }});
    stops.push_back({"keeper-spell-sheet-self", [](ScriptedPlayer& p) { SpellSheet(p, 18); }});
    stops.push_back({"keeper-spell-sheet-heal", [](ScriptedPlayer& p) { SpellSheet(p, 136); }});
    stops.push_back({"keeper-spell-sheet-debuff", [](ScriptedPlayer& p) { SpellSheet(p, 118); }});
    return stops;
}

}  // namespace tour
