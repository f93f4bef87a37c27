// The party menu driven by taps: forming the party, the hero sheet, sorting, and what is saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "core/growth.h"
#include "engine/widgets.h"
#include "lobby/party/party_menu.h"
#include "support/pictures.h"
#include "support/scripted_player.h"
#include "ui/figures.h"
#include "ui/spell_views.h"

namespace {

using testing_support::ScriptedPlayer;

// The index is the grid cell and the value the hero's id, with 0 for an empty cell. Cells past the
// end of ids keep what they had.
void Own(core::GameState& s, const std::vector<int>& ids) {
    for (std::size_t k = 0; k < ids.size(); ++k) s.dataBase.allySlotId[k] = ids[k];
}

// ASSERT_TRUE needs a function that returns void, and on failure it leaves only this helper; the
// calling test goes on.
void OpenParty(ScriptedPlayer& p) {
    p.WaitForScene("Lobby", 10);
    p.Tap("Clearing/Party");
    ASSERT_TRUE(p.Shown("Menus/Party"));
}

// Looked up afresh on each call and dereferenced at once, so the lobby must be loaded.
lobby::MenuAlliesManager& Party(ScriptedPlayer& p) { return *p.Find("Menus/Party").Get<lobby::MenuAlliesManager>(); }

// Cells and slots count from 0, in step with the indexes of allySlotId and alliesEquiped.
std::string Cell(int k) { return "Menus/Party/Grid/Cells/Cell" + std::to_string(k); }
std::string Slot(int k) { return "Menus/Party/Slots/Slot" + std::to_string(k); }

// A hero counts as standing only when its figure has been built and the stage holding it is shown.
bool Standing(ScriptedPlayer& p, int slot) {
    return p.Exists(Slot(slot) + "/Stage/Figure") && p.Shown(Slot(slot) + "/Stage");
}

TEST(Party, TapsFormThePartyMoveTheLeaderWithItsHeroAndTheCloseSavesIt) {
    ScriptedPlayer p;
    Own(p.game().state(), {1, 9, 33});
    OpenParty(p);
    const auto& db = p.game().state().dataBase;
    EXPECT_FALSE(p.Shown("Menus/Party/Unequip"));  // slot 0 is selected and empty

    // Cell 1 holds hero 9, the second id given to Own.
    p.Tap(Cell(1));
    ASSERT_TRUE(p.Shown("Menus/Party/Sheet"));
    EXPECT_EQ(p.Read("Menus/Party/Sheet/Card/Name"), "Seasoned Knight");
    // Equip fills the selected slot. No slot has been tapped yet, so that is slot 0, selected when
    // the menu opened.
    p.Tap("Menus/Party/Sheet/Equip");
    EXPECT_FALSE(p.Shown("Menus/Party/Sheet"));
    EXPECT_EQ(db.alliesEquiped[0], 9);
    // The party is held twice, as ids in alliesEquiped and as hero pointers in allies. Both must
    // change together.
    EXPECT_EQ(p.game().state().allies[0], p.game().state().Hero(9));
    EXPECT_TRUE(Standing(p, 0));
    // A new player's leader slot is 0: its first hero leads, and its buttons stay as they were.
    EXPECT_EQ(db.allyLeader, 0);
    EXPECT_TRUE(p.Shown(Slot(0) + "/Leader"));
    EXPECT_FALSE(p.Shown("Menus/Party/MakeLeader"));
    // Selecting the slot again refreshes its buttons. Unequip now appears, while MakeLeader stays
    // hidden because this hero already leads.
    p.Tap(Slot(0));
    EXPECT_TRUE(p.Shown("Menus/Party/Unequip"));
    EXPECT_FALSE(p.Shown("Menus/Party/MakeLeader"));

    // The leader equipped into another slot moves there, and leads from there.
    p.Tap(Slot(2));
    EXPECT_EQ(p.Find(Slot(2)).Get<engine::Image>()->sprite, "ui/slot_selected");
    EXPECT_EQ(p.Find(Slot(0)).Get<engine::Image>()->sprite, "ui/slot");
    p.Tap(Cell(1));
    p.Tap("Menus/Party/Sheet/Equip");
    // A hero stands in one slot at a time, so equipping it elsewhere clears the slot it came from,
    // both the id and the pointer.
    EXPECT_EQ(db.alliesEquiped[0], 0);
    EXPECT_EQ(p.game().state().allies[0], nullptr);
    EXPECT_FALSE(Standing(p, 0));
    EXPECT_EQ(db.alliesEquiped[2], 9);
    EXPECT_EQ(db.allyLeader, 2);
    EXPECT_FALSE(p.Shown(Slot(0) + "/Leader"));
    EXPECT_TRUE(p.Shown(Slot(2) + "/Leader"));

    // A new hero into the leader's slot leads; the old one simply leaves.
    p.Tap(Cell(2));
    p.Tap("Menus/Party/Sheet/Equip");
    EXPECT_EQ(db.alliesEquiped[2], 33);
    // The leader is stored as a slot index, not a hero id, so replacing the hero in slot 2 leaves
    // the value at 2.
    EXPECT_EQ(db.allyLeader, 2);
    // Compared with the hero's own ascension level, so the check holds whether or not hero 33
    // starts out ascended.
    EXPECT_TRUE(p.Exists(Slot(2) + "/Stage/Figure/AuraSlot/AscensionAura") ==
                (p.game().state().Hero(33)->AscensionLvl > 0));

    p.Tap(Slot(1));
    p.Tap(Cell(0));
    p.Tap("Menus/Party/Sheet/Equip");
    // Hero 1 now fills slot 1 while slot 2 leads, so the selected slot can be offered the lead.
    EXPECT_TRUE(p.Shown("Menus/Party/MakeLeader"));
    EXPECT_FALSE(p.Shown(Slot(1) + "/Leader"));
    p.Tap("Menus/Party/Close");
    // The relaunch below checks what was saved, so the upload has to finish first.
    p.WaitFor([&] { return !p.Shown("Saving"); }, 5, "the upload as the party closes");

    p.Relaunch();
    p.WaitForScene("Lobby", 10);
    // The checks go through p.game() again instead of db, which was bound before the relaunch.
    // Slot 0 was emptied by the move, slot 1 took hero 1 and slot 2 took hero 33.
    EXPECT_EQ(p.game().state().dataBase.alliesEquiped, (std::array<int, 4>{0, 1, 33, 0}));
    EXPECT_EQ(p.game().state().dataBase.allyLeader, 2);
    // Only ids are compared above; this shows that the hero pointers are set up again from them
    // after a launch.
    EXPECT_EQ(p.game().state().allies[2], p.game().state().Hero(33));
    // The party menu has not been opened since the relaunch, so the leader signs are looked up by
    // path and asked directly.
    EXPECT_TRUE(p.Find(Slot(2) + "/Leader").Shown());
    EXPECT_FALSE(p.Find(Slot(1) + "/Leader").Shown());
    // The party stands at its camp in the clearing.
    p.Frames(1);
    EXPECT_FALSE(p.Exists("Clearing/Party/Hero0"));
    EXPECT_TRUE(p.Shown("Clearing/Party/Hero1"));
    EXPECT_TRUE(p.Shown("Clearing/Party/Hero2"));

    // Emptying the leader's slot leaves no leader.
    p.Tap("Clearing/Party");
    p.Tap(Slot(2));
    p.Tap("Menus/Party/Unequip");
    // The value for no leader is -1, because 0 would name the first slot, as it does for a new
    // player.
    EXPECT_EQ(p.game().state().dataBase.allyLeader, -1);
    EXPECT_EQ(p.game().state().dataBase.alliesEquiped[2], 0);
    EXPECT_FALSE(p.Shown(Slot(2) + "/Leader"));
    EXPECT_FALSE(p.Shown("Menus/Party/Unequip"));
    // The figures at the camp are checked one frame after the change, not at once.
    p.Frames(1);
    EXPECT_FALSE(p.Exists("Clearing/Party/Hero2"));  // and leaves it with the party
    EXPECT_TRUE(p.Shown("Clearing/Party/Hero1"));
}

TEST(Party, EquipWithNoSheetOpenedAndEmptyCellsDoNothing) {
    ScriptedPlayer p;
    Own(p.game().state(), {1, 4});
    OpenParty(p);
    auto& party = Party(p);
    party.ButtonEquip();  // as the tutorial may, before any sheet
    EXPECT_EQ(p.game().state().dataBase.alliesEquiped, (std::array<int, 4>{}));
    EXPECT_EQ(p.game().state().allies[0], nullptr);

    p.Tap(Cell(1));
    p.Tap("Menus/Party/Sheet/Close");
    // Own filled only cells 0 and 1, so this tap finds no hero and must not open a sheet.
    p.Tap(Cell(5));  // empty
    EXPECT_FALSE(p.Shown("Menus/Party/Sheet"));
    // Neither closing the sheet nor tapping an empty cell clears the remembered hero. Cell 1 was
    // the last sheet opened, so hero 4 goes into slot 0.
    party.ButtonEquip();
    EXPECT_EQ(p.game().state().dataBase.alliesEquiped[0], 4);  // the last sheet's hero
}

TEST(Party, TheSheetShowsTheHeroInBothLanguages) {
    for (auto language : {base::Language::English, base::Language::Spanish}) {
        const bool es = language == base::Language::Spanish;
        // A new player for each language keeps the hero values changed in one pass out of the
        // other.
        ScriptedPlayer p({.language = language});
        Own(p.game().state(), {1, 84, 50});
        OpenParty(p);
        // The values are changed after the menu opens but before the cell is tapped, so the sheet
        // has to read the hero at the moment it opens.
        core::Ally& hero = *p.game().state().Hero(1);
        hero.Level = 12;
        hero.Hp = 40;
        hero.MinDamage = 5;
        hero.MaxDamage = 9;
        hero.Experience = 300;
        p.Tap(Cell(0));
        const std::string card = "Menus/Party/Sheet/Card/";
        EXPECT_EQ(p.Read(card + "Name"), es ? "Bruto del Bosque" : "Forest Brute");
        EXPECT_EQ(p.Read(card + "Level"), es ? "Nvl 12" : "LvL 12");
        EXPECT_EQ(p.Read(card + "StatHP/Value"), es ? "PV\n40" : "HP\n40");
        EXPECT_EQ(p.Read(card + "StatDMG/Value"), es ? "DAÑO\n5 - 9" : "DMG\n5 - 9");
        EXPECT_EQ(p.Read(card + "StatDODGE/Value"), es ? "ESQ\n5" : "DODGE\n5");
        // Tier 1 at level 12 needs 1250.
        EXPECT_EQ(p.Read(card + "Experience/Value"), "Exp 300");
        // The bar is experience over the amount the level needs: 300 of 1250 fills 0.24 of it.
        EXPECT_FLOAT_EQ(p.Find(card + "Experience/Fill").Get<engine::Image>()->FillAmount(), 300.f / 1250);
        EXPECT_EQ(p.Read(card + "Passive"), es ? "+2 AR a todos" : "+2 AR to all");
        EXPECT_FALSE(p.Shown(card + "Ascended"));
        EXPECT_EQ(p.Find("Menus/Party/Sheet/Spell1/Icon/Icon").Get<engine::Image>()->sprite, "icon/spell/22");
        EXPECT_EQ(p.Find("Menus/Party/Sheet/Spell1/Icon").Get<engine::Image>()->sprite, "icon/frame/STR");
        // The expected name comes from the spell roster, so the check follows the data if the
        // hero's first spell is renamed.
        const core::Spell& first = *p.game().state().FindSpell(hero.IdSpell[0]);
        EXPECT_EQ(p.Read("Menus/Party/Sheet/Spell1/Name"), first.Name.In(language));

        // A hero at the top level shows an empty bar and its experience of 0; an ascended one its aura.
        p.Tap("Menus/Party/Sheet/Close");
        // Hero 84 is in cell 1. Its sheet opens after hero 1's, so values left over from the
        // previous hero would show up here.
        core::Ally& top = *p.game().state().Hero(84);
        top.Level = 50;
        top.Experience = 0;
        top.AscensionLvl = 1;
        p.Tap(Cell(1));
        EXPECT_EQ(p.Find(card + "Experience/Fill").Get<engine::Image>()->FillAmount(), 0);
        EXPECT_EQ(p.Read(card + "Experience/Value"), "Exp 0");
        EXPECT_TRUE(p.Shown(card + "Ascended"));
        EXPECT_TRUE(p.Exists(card + "Stage/Figure/AuraSlot/AscensionAura"));
        EXPECT_EQ(p.Find("Menus/Party/Sheet/Spell3/Icon/Icon").Get<engine::Image>()->sprite, "icon/spell/118");
        EXPECT_EQ(p.Find("Menus/Party/Sheet/Spell1/Icon").Get<engine::Image>()->sprite, "icon/frame/DEX");
    }
}

TEST(Party, ASpellOnItsCasterShowsItsSignAndLightsNoMarker) {
    ScriptedPlayer p;
    // The first hero with a spell that acts on its caster, and the slot of that spell.
    const core::GameState& s = p.game().state();
    // Hero ids start at 1, so 0 can stand for "none found".
    int heroId = 0;
    int slot = 0;
    // The break leaves only the inner loop; the heroId == 0 condition then ends the outer one,
    // which keeps the first match.
    for (int id = 1; id <= 84 && heroId == 0; ++id)
        for (int k = 0; k < 3; ++k)
            if (s.FindSpell(s.Hero(id)->IdSpell[static_cast<std::size_t>(k)])->RangeIndicators == 10) {
                heroId = id;
                slot = k;
                break;
            }
    // Without a match the cell below would be empty and the sheet would never open, so the test
    // stops here.
    ASSERT_NE(heroId, 0);
    Own(p.game().state(), {1, heroId});
    OpenParty(p);
    p.Tap(Cell(1));
    // Spell slots count from 0 in the hero's data and from 1 in the sheet, so slot 0 is read under
    // Spell1.
    const std::string range = "Menus/Party/Sheet/Spell" + std::to_string(slot + 1) + "/Range/";
    EXPECT_TRUE(p.Shown(range + "Self"));
    EXPECT_FALSE(p.Shown(range + "Markers"));
    // The whole marker group is hidden, so each marker is also asked for its own state, in case
    // one was left lit inside it.
    for (int m = 0; m < 4; ++m)
        EXPECT_FALSE(p.Find(range + "Markers/Marker" + std::to_string(m) + "/Lit").Shown()) << m;
}

TEST(Party, RangeMarksByValueAndTheCastersOwnOnlyInsideACombat) {
    // The row index is the range value: 0 to 3 mark one place, 4 to 6 two neighbours, 7 and 8
    // three in a row, and 9 all four. Value 5, for example, marks places 1 and 2.
    const std::vector<std::array<bool, 4>> byValue = {{true, false, false, false}, {false, true, false, false},
                                                      {false, false, true, false}, {false, false, false, true},
                                                      {true, true, false, false},  {false, true, true, false},
                                                      {false, false, true, true},  {true, true, true, false},
                                                      {false, true, true, true},   {true, true, true, true}};
    for (int v = 0; v < 10; ++v) EXPECT_EQ(ui::RangeMarks(v), byValue[static_cast<std::size_t>(v)]) << v;
    EXPECT_EQ(ui::RangeMarks(10), (std::array<bool, 4>{}));
    // With a position given, value 10 marks the caster's own place, counted from the other end:
    // position 0 lights mark 3 and position 3 lights mark 0. Without a position it marks nothing.
    EXPECT_EQ(ui::RangeMarks(10, 0), (std::array<bool, 4>{false, false, false, true}));
    EXPECT_EQ(ui::RangeMarks(10, 3), (std::array<bool, 4>{true, false, false, false}));
    // Values outside 0 to 10 give no result at all, which differs from the empty set of marks that
    // 10 gives outside a combat.
    EXPECT_EQ(ui::RangeMarks(11), std::nullopt);
    EXPECT_EQ(ui::RangeMarks(-1), std::nullopt);
    // The spells that act on their caster are exactly these.
    core::GameState s;
    std::vector<int> self;
    for (const auto& spell : s.spellRoster)
        if (ui::ActsOnCaster(*spell)) self.push_back(spell->Id);
    // The vectors are compared in roster order, so adding, removing or moving such a spell means
    // updating this list.
    EXPECT_EQ(self, (std::vector<int>{18, 21, 25, 52, 55, 83, 87, 93, 103, 112, 129, 135, 136, 139}));
}

TEST(Party, SortedViewsOpenTheHeroTheyShowUntilTheGridIsRedrawn) {
    ScriptedPlayer p;
    // The order matters: hero 33 sits in inventory cell 2, so a sorted view that puts it first
    // differs from the stored order.
    Own(p.game().state(), {1, 9, 33, 4, 13});
    OpenParty(p);
    p.Tap("Menus/Party/Heroes/Sort");
    p.Tap("Menus/Party/Sort/Tier");
    p.Tap("Menus/Party/Sort/Close");
    // At gives the hero id shown in a cell of the current view, not the one stored at that
    // inventory index.
    EXPECT_EQ(Party(p).object().Find("Grid")->Get<ui::HeroGrid>()->At(0), 33);
    // In the inventory cell 0 belongs to hero 1, so the name read next proves that the tap follows
    // the sorted view.
    p.Tap(Cell(0));
    EXPECT_EQ(p.Read("Menus/Party/Sheet/Card/Name"), "Wandering Hero");
    EXPECT_FALSE(p.Shown("Menus/Party/Sort"));
    p.Tap("Menus/Party/Sheet/Close");

    p.Tap("Menus/Party/Heroes/Sort");
    p.Tap("Menus/Party/Sort/WIS");
    p.Tap("Menus/Party/Sort/Close");
    // This view leaves cell 0 without a hero, and the tap below must not fall back to hero 1 from
    // the inventory.
    EXPECT_FALSE(p.Shown(Cell(0) + "/Portrait"));
    p.Tap(Cell(0));
    EXPECT_FALSE(p.Shown("Menus/Party/Sheet"));

    // Closing and opening the menu keeps the view; a grid redraw ends it.
    p.Tap("Menus/Party/Close");
    p.Tap("Clearing/Party");
    EXPECT_FALSE(p.Shown(Cell(0) + "/Portrait"));
    // Redraws the grid from the inventory, which puts a hero back in cell 0.
    Party(p).ActuImgInvt();
    EXPECT_TRUE(p.Shown(Cell(0) + "/Portrait"));
    EXPECT_EQ(p.game().state().dataBase.allySlotId[2], 33);  // the inventory kept its order
}

TEST(Party, TheFirstLobbyReplaysStatsOnceAndFindsTheLevelQuestsMet) {
    ScriptedPlayer p;
    core::GameState& s = p.game().state();
    Own(s, {0, 9, 13});  // cell 0 comes back as hero 1
    s.Hero(9)->Level = 10;
    s.Hero(13)->Level = 10;
    s.dataBase.questCompleted[5] = 1;
    s.dataBase.questCompleted[36] = 1;
    s.dataBase.questCompleted[37] = 1;
    // Read before the lobby starts, because the stat replay that happens there changes it.
    const int hp = s.Hero(9)->Hp;
    p.WaitForScene("Lobby", 10);
    EXPECT_EQ(s.dataBase.allySlotId[0], 1);
    // The two points of STR show up as two points of HP.
    EXPECT_EQ(s.Hero(9)->Hp, hp + 2);  // levels 5 and 10 give STR one each
    EXPECT_FALSE(s.dataBase.lastSceneInicio);
    EXPECT_EQ(s.dataBase.questCompleted[5], 2);
    EXPECT_EQ(s.dataBase.questCompleted[36], 2);
    // The same two heroes at level 10 do not meet this quest's goal, so it stays in state 1.
    EXPECT_EQ(s.dataBase.questCompleted[37], 1);

    p.engine().LoadScene("Lobby");  // back in the lobby in the same launch
    // There may be no scene during the load, so the pointer is checked before Exists looks inside
    // it.
    p.WaitFor([&] { return p.engine().scene() != nullptr && p.Exists("Menus/Party"); }, 5, "the lobby again");
    p.Frames(2);
    // A second replay would have added another 2, giving hp + 4.
    EXPECT_EQ(s.Hero(9)->Hp, hp + 2);
}

// Every hero stands within the frame of its slot, weapon, hat and ascension aura included, as its
// baked pictures are really drawn and through the idle sway and the aura's turning.
TEST(Party, EveryHeroStandsWithinItsSlotAscendedOrNot) {
    ScriptedPlayer p;
    core::GameState& s = p.game().state();
    // Holds ids 1 to 84 in order, so grid cell n holds hero n + 1.
    std::vector<int> all(84);
    std::iota(all.begin(), all.end(), 1);
    Own(s, all);
    // Set before any hero is equipped, so that each figure is built with its aura.
    for (int id : all) s.Hero(id)->AscensionLvl = 1;
    OpenParty(p);
    auto& party = Party(p);
    constexpr float kFrame = 10;  // the width of the slot's drawn frame
    testing_support::OpaquePixels pixels;
    // Four heroes stand at once, one in each slot, and each round replaces the previous four. 84
    // divides evenly by 4, so the last round starts at 80 and ends with cell 83.
    for (std::size_t first = 0; first < all.size(); first += 4) {
        for (int k = 0; k < 4; ++k) {
            // The order of the three calls matters: Equip puts the hero of the last opened sheet
            // into the selected slot. With first at 4 and k at 2, cell 6 opens and hero 7 goes
            // into slot 2.
            party.ButtonSelecSlot(k);
            party.ButtonOpenInfo(static_cast<int>(first) + k);
            party.ButtonEquip();
        }
        // How far each slot's figure and its aura reach past its frame: left, right, top, bottom.
        using Past = std::array<float, 4>;
        std::array<Past, 4> figures{};
        std::array<Past, 4> auras{};
        // Eighteen waits of 0.15 cover 2.7 seconds of animation. The overshoot is kept over all
        // the samples, so a figure that leaves its frame in just one of them still fails.
        for (int step = 0; step < 18; ++step) {
            p.Wait(0.15);
            for (std::size_t k = 0; k < 4; ++k) {
                const engine::Rect slot = p.Find(Slot(static_cast<int>(k))).CanvasRect();
                // Keeps the largest overshoot on each side. The values start at 0 and pixels
                // inside the frame give negative distances, so they stay at 0. With slot.x at 100,
                // a pixel at 107 lies 3 past the left limit of 110.
                auto reach = [&](const engine::Object& o, Past& out) {
                    pixels.OnCanvas(o, [&](engine::Vec2 at) {
                        out[0] = std::max(out[0], slot.x + kFrame - at.x);
                        out[1] = std::max(out[1], at.x - (slot.x + slot.w - kFrame));
                        out[2] = std::max(out[2], slot.y + kFrame - at.y);
                        out[3] = std::max(out[3], at.y - (slot.y + slot.h - kFrame));
                    });
                };
                const engine::Object& figure = p.Find(Slot(static_cast<int>(k)) + "/Stage/Figure");
                // The layers of the pose are measured apart from the aura, so a failure tells
                // which of the two reached out.
                for (const auto& layer : figure.Find("Pose")->children()) reach(*layer, figures[k]);
                const engine::Object* aura = figure.Find("AscensionAura");
                ASSERT_NE(aura, nullptr);
                reach(*aura, auras[k]);
            }
        }
        auto say = [](const Past& out) {
            return std::to_string(out[0]) + ", " + std::to_string(out[1]) + ", " + std::to_string(out[2]) + ", " +
                   std::to_string(out[3]);
        };
        for (std::size_t k = 0; k < 4; ++k) {
            const core::Ally* hero = s.allies[k];
            ASSERT_NE(hero, nullptr);
            // Exact comparison of floats works here because a side that was never passed still
            // holds its initial 0.
            EXPECT_EQ(figures[k], Past{})
                << hero->Name.english << " in slot " << k << " reaches past its frame by (left, right, top, bottom) "
                << say(figures[k]);
            EXPECT_EQ(auras[k], Past{}) << hero->Name.english << "'s aura in slot " << k
                                        << " reaches past its frame by " << say(auras[k]);
        }
    }
}

}  // namespace
