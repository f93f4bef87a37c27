// Labels whose exact text the game owes the player: each screen is brought to a known state, then
// a table of labels is read in both languages.
#include <gtest/gtest.h>

#include <vector>

#include "core/run.h"
#include "core/wallet.h"
#include "support/combat.h"
#include "support/map_run.h"
#include "support/scripted_player.h"

namespace {

using base::Language;
using testing_support::ScriptedPlayer;

// A null Spanish text makes both languages expect the English one, so {"Level", "4", nullptr}
// wants 4 in either.
struct Row {
    std::string path;
    const char* english;
    const char* spanish;  // nullptr: the same as the English
};

// Runs each test once per language. The player has to be declared before the state, because the
// reference is bound, once, to the game that the player has just started.
class Labels : public ::testing::TestWithParam<Language> {
protected:
    ScriptedPlayer p{{.language = GetParam()}};
    core::GameState& s = p.game().state();

    void Expect(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            // The Spanish text is wanted only when the test runs in Spanish and the row has one; a
            // row with nullptr falls back to the English.
            const char* want = GetParam() == Language::Spanish && r.spanish != nullptr ? r.spanish : r.english;
            EXPECT_EQ(p.Read(r.path), want) << r.path;
        }
    }
    // Fills the inventory from cell 0 and leaves the cells after the list as they were: Own({1,
    // 84}) puts hero 84 in cell 1, which the party grid shows as Cell1.
    void Own(const std::vector<int>& ids) {
        for (std::size_t k = 0; k < ids.size(); ++k) s.dataBase.allySlotId[k] = ids[k];
    }
    // Changes the hero in the state's own roster and returns it, so that a test can go on to set
    // its stats. The id must be in the roster, for the pointer is not checked.
    core::Ally& Hero(int id, int level, int experience) {
        core::Ally& h = *s.Hero(id);
        h.Level = level;
        h.Experience = experience;
        return h;
    }
    // The tap on the training slot opens the picker that the second tap chooses from, so the order
    // matters.
    void Place(int slot, int item) {
        p.Tap("Menus/Keeper/Training/Slot" + std::to_string(slot));
        p.Tap("Menus/Keeper/Picker/Item" + std::to_string(item));
    }
    /// A party of heroes 1 and 4 at the end of a run on map 12, hero 4 at level 9 before it.
    combat::CombatResults& EndRun(testing_support::Ending ending, int purse = 1350) {
        Own({1, 4});
        p.WaitForScene("Lobby", 10);
        s.allies = {s.Hero(1), s.Hero(4), nullptr, nullptr};
        s.dataBase.alliesEquiped = {1, 4, 0, 0};
        Hero(4, 9, 0);
        s.dataBase.difficulty = core::kNormal;
        s.mapSelectedNum = s.dataBase.mapID = 12;
        // The map, difficulty and party are set before this call, as the run starts from them.
        // Experience, boss flag, purse and trash are written after it, so that they stand whatever
        // the start of a run sets.
        core::StartRun(s);
        s.dataBase.experience = 1000;
        // A victory is fought as a boss battle; with another ending the flag is false.
        s.bossBattle = ending == testing_support::Ending::Victory;
        // A purse past a thousand, with one trash item in it.
        s.obtainedGold = purse;
        s.dataBase.trashItems[0] = 1;
        combat::CombatResults& r = testing_support::FightToEnd(p, ending);
        // The pauses here and after the tap give the results time to reach the last panel, where
        // the callers read their labels.
        p.Wait(3.1);
        p.Tap("Results/ContinueBtnLS");
        p.Wait(1.6);
        return r;
    }
};
INSTANTIATE_TEST_SUITE_P(BothLanguages, Labels, ::testing::Values(Language::English, Language::Spanish));

TEST_P(Labels, TheHeaderCountersAndTheHeroSheet) {
    Own({1, 84});  // before the lobby draws its grids
    p.WaitForScene("Lobby", 10);
    s.dataBase.currency[core::kGold] = 1400;
    s.dataBase.currency[core::kSummonStones] = 1400;
    core::Ally& brute = Hero(1, 12, 750);
    brute.Hp = 40;
    brute.MinDamage = 5;
    brute.MaxDamage = 9;
    Hero(84, 50, 0);
    // The wallet was written directly and not by a purchase or reward, so a frame must pass before
    // the counters are read.
    p.Frames(1);
    // Four digits are written without a thousands separator in both languages.
    Expect({{"Counters/Gold/Value", "1400", nullptr}, {"Counters/Stones/Value", "1400", nullptr}});

    p.Tap("Clearing/Party");
    p.Tap("Menus/Party/Grid/Cells/Cell0");
    const std::string card = "Menus/Party/Sheet/Card/";
    Expect({
        {card + "Level", "LvL 12", "Nvl 12"},
        {card + "StatHP/Value", "HP\n40", "PV\n40"},
        {card + "StatDMG/Value", "DMG\n5 - 9", "DAÑO\n5 - 9"},
        {card + "StatINI/Value", "INI\n2", nullptr},
        {card + "StatCRIT/Value", "CRIT\n3", nullptr},
        {card + "StatDODGE/Value", "DODGE\n5", "ESQ\n5"},
        {card + "Experience/Value", "Exp 750", nullptr},
    });
    // At the top level the row gives the experience of 0, over an empty bar.
    p.Tap("Menus/Party/Sheet/Close");
    p.Tap("Menus/Party/Grid/Cells/Cell1");
    Expect({{card + "Level", "LvL 50", "Nvl 50"}, {card + "Experience/Value", "Exp 0", nullptr}});
    EXPECT_EQ(p.Find(card + "Experience/Fill").Get<engine::Image>()->FillAmount(), 0);
}

TEST_P(Labels, TheKeepersTrainingTab) {
    Own({1});
    p.WaitForScene("Lobby", 10);
    Hero(1, 4, 0);
    s.dataBase.currency[core::kGold] = 10000;
    // One of each item of the set, enough for one in each of the three training slots.
    for (int id : {43, 44, 45}) s.dataBase.currency[static_cast<std::size_t>(id)] = 1;
    p.Tap("Clearing/Keeper");
    p.Tap("Menus/Keeper/Grid/Cells/Cell0");
    const std::string page = "Menus/Keeper/Training/";
    Expect({
        {page + "LevelCaption", "LvL", "Nvl"},
        {page + "Level", "4", nullptr},
        {page + "Next", "", nullptr},
        {page + "Remaining", "Remaining Exp : 1000", nullptr},
        {"Menus/Keeper/Info/Card/StatHP/Value", "HP\n33", "PV\n33"},
    });
    // The set gives 2250 and would take the hero from 4 to 6.
    for (int slot = 0; slot < 3; ++slot) Place(slot, 43 + slot);
    // Until Accept the level stays at 4 and Next only previews the 6. Slot 0's item gives 250 of
    // the 2250.
    Expect({
        {page + "Level", "4", nullptr},
        {page + "Next", "6", nullptr},
        {page + "Gained", "Obtained Exp: 2250", "Exp Obtenida: 2250"},
        {page + "Price", "4000", nullptr},
        {page + "SlotExp0", "Exp: 250", nullptr},
    });
    p.Tap(page + "Accept");
    // The numbers fit steps of 1000: from 4 to 6 takes 2000 of the 2250, and the 250 left over
    // leave 750 to go. The label is worded differently here than when the tab opens.
    Expect({{page + "Level", "6", nullptr},
            {page + "Next", "", nullptr},
            {page + "Remaining", "Exp Remaining: 750", nullptr}});
}

TEST_P(Labels, TheRunInventoryPurse) {
    p.WaitForScene("Lobby", 10);
    testing_support::EnterMap(p, 1, core::kNormal, {1});
    s.obtainedGold = 1400;
    p.Tap("Inventory");
    Expect({{"InventoryPanel/Box/Purse/Amount", "1400", nullptr}});
}

TEST_P(Labels, TheEndOfALostRun) {
    // The seeded fight's own loot, 67 gold, joins the purse: 1333 + 67.
    const combat::CombatResults& r = EndRun(testing_support::Ending::Defeat, 1333);
    const std::string panel = "Results/BGLastScreen/Panel/";
    // The count of 1 is the single trash item that EndRun puts in the first place.
    Expect({{panel + "Items/View/Content/Place0/Count", "1", nullptr}, {panel + "ObtainedGoldText", "1400", nullptr}});
    // The next line dereferences the run result, so the test has to stop here without one.
    ASSERT_TRUE(r.runResult());
    EXPECT_EQ(p.Read(panel + "ObtainedExpText"), "Exp: " + std::to_string(r.runResult()->experience));
}

TEST_P(Labels, TheEndOfAWonRun) {
    EndRun(testing_support::Ending::Victory);
    // Places count from 0, so Ally1 is hero 4, the second of the party, whom EndRun set to level
    // 9.
    const std::string line = "Results/BGLastScreen/Panel/Ally1/Levels/";
    Expect({
        {line + "LvlCaption", "LvL", "Nvl"},
        {line + "AlliesLvl", "9", nullptr},
        {line + "AlliesLvlUp", "10", nullptr},
        {"Results/BGLastScreen/Panel/Items/View/Content/Place0/Count", "1", nullptr},
    });
}

}  // namespace
