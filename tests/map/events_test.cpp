/*
 * Follows a map event from the roll that opens it, through the panel it shows, to what the chosen
 * option does to the run. EventFor turns a map and a roll into an event, ShowEvent fits that event
 * to the run's gold, items, heroes and quests, and ApplyOutcome carries out an option by its code.
 * The tests take these stages one by one, each on a fresh state, and are tied together by the
 * option codes and by state such as quest flags, which one stage sets and another reads. Dice are
 * scripted, so the outcome cases also fix how many rolls each code draws.
 */
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/quests.h"
#include "core/wallet.h"
#include "map/events.h"
#include "support/scripted_random.h"

namespace {

using core::GameState;
using testing_support::ScriptedRandom;

/// A hero of the class, found in the catalogue.
core::Ally* HeroOf(GameState& s, core::HeroClass c, int after = 0) {
    // Goes through the roster in its own order and returns the first match with an id above
    // `after`. Passing the id of a hero already found gives another one of the same class; null
    // means there is none.
    for (const auto& h : s.allyRoster)
        if (h->Id > after && h->Class == c) return h.get();
    return nullptr;
}

// Reads the plain form, as EventFor knows nothing of the run; the quest forms come only from
// ShowEvent. An empty string stands for no event, which is what map 87 expects.
std::string Title(int map, int roll) {
    const map::Event* e = map::EventFor(map, roll);
    return e != nullptr ? std::string(e->plain.title.english) : "";
}

TEST(Events, ARollOpensTheEventOfItsBandInTheMapsSet) {
    struct Case {
        int map, roll;
        const char* title;
    };
    // Many rows come in pairs around the edge of a band: in the first realm 76 opens the Forgotten
    // Knight and 75 the Thorny Chest, in the second the edge lies between 25 and 26, in the third
    // between 20 and 21. Different maps of one set are mixed on purpose, since they must share the
    // same bands, and map 0 uses those of the first realm.
    const std::vector<Case> cases = {
        {1, 76, "Forgotten Knight"},
        {20, 75, "Thorny Chest"},
        {5, 0, "Unknown Mage"},
        {0, 100, "Forgotten Knight"},
        {30, 26, "Sanctuary"},
        {30, 25, "Howls"},
        {50, 21, "The forgotten"},
        {50, 20, "Forgotten Knight"},
        {70, 81, "The door"},
        {70, 80, "Mysterious Cave"},
        {86, 0, "Ambush"},
        {41, 85, "Forgotten Knight"},
        {42, 84, "Thorny Chest"},
        {43, 70, "Ambush"},
        {41, 56, "Unknown Mage"},
        {41, 42, "The voiceless Alchemist"},
        {41, 28, "Headless Statue"},
        {41, 14, "Summon Symbols"},
        {64, 76, "Mysterious Cave"},
        {65, 75, "The forgotten"},
        {66, 50, "Sanctuary"},
        {66, 25, "Forgotten Knight"},
        {87, 50, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Title(c.map, c.roll), c.title) << "map " << c.map << " roll " << c.roll;
    // The title alone does not identify an event: sets may carry the same title with a picture of
    // their own, 11 here and 0 in the first realm.
    EXPECT_EQ(map::EventFor(50, 0)->picture, 11);  // the Forgotten Knight of the third realm
    EXPECT_EQ(map::EventFor(1, 100)->picture, 0);
    // Twenty-nine events in all.
    std::size_t n = 0;
    for (auto set : {core::MapSet::Realm1, core::MapSet::Realm2, core::MapSet::Halloween, core::MapSet::Realm3,
                     core::MapSet::Winter, core::MapSet::Realm4})
        n += map::EventsOf(set).size();
    EXPECT_EQ(n, 29u);
}

/// What a panel shows for a run set up by `setup` on map `map` with roll `roll`.
map::ShownEvent Show(int map, int roll, const std::function<void(GameState&)>& setup) {
    GameState s;
    s.mapSelectedNum = map;
    // Runs after the map is set, so a setup can rely on the map number or replace it.
    setup(s);
    // The panel is returned by value because the state it was made from ends with this function.
    // The map and roll must open an event, as the result is dereferenced unchecked.
    return *map::ShowEvent(s, roll);
}

std::array<bool, 3> Greyed(const map::ShownEvent& e) {
    return {e.options[0].greyed, e.options[1].greyed, e.options[2].greyed};
}

TEST(Events, OptionsTheRunCannotPayOrMeetAreGreyed) {
    // Realm 1's mage at his price and one gold short.
    EXPECT_EQ(Greyed(Show(1, 0, [](GameState& s) { s.obtainedGold = 200; })),
              (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(Greyed(Show(1, 0, [](GameState& s) { s.obtainedGold = 199; })),
              (std::array<bool, 3>{true, false, false}));
    // The ambush names the purse it takes, or is greyed with nothing to take.
    const auto rich = Show(1, 30, [](GameState& s) { s.obtainedGold = 37; });
    // The amount is put into the label when the panel is made, in both languages, so it follows
    // the purse: 37 gold reads as -37.
    EXPECT_EQ(rich.options[1].label.english, "You gave them all of your money and you run away. (-37 Gold)");
    EXPECT_EQ(rich.options[1].label.spanish, "Das todo tu dinero y huyes. (-37 Oro)");
    EXPECT_FALSE(rich.options[1].greyed);
    const auto poor = Show(1, 30, [](GameState&) {});
    // With an empty purse the bracket is left out altogether instead of showing a zero.
    EXPECT_EQ(poor.options[1].label.english, "You gave them all of your money and you run away.");
    EXPECT_TRUE(poor.options[1].greyed);
    // The keys count in any item slot, not only the first occupied one.
    const auto keysBehind = Show(70, 90, [](GameState& s) {
        // Item 11 sits behind another item and the hero stands in the last slot, so a search that
        // stopped at the first occupied slot would grey both options.
        s.items = {s.FindItem(1), s.FindItem(11), nullptr};
        s.allies[3] = HeroOf(s, core::HeroClass::STR);  // in the last slot
    });
    EXPECT_EQ(Greyed(keysBehind), (std::array<bool, 3>{false, false, false}));
    // Without the item or the hero the first two options are closed, but the third stays open, so
    // the player can still leave the panel.
    EXPECT_EQ(Greyed(Show(70, 90, [](GameState&) {})), (std::array<bool, 3>{true, true, false}));
    // The forgotten: once her payments are made, her potions, the healing one at 300 gold.
    const auto paid = Show(50, 30, [](GameState& s) {
        // Each flag turns its own option: 83 changes the first to code 66, and the second stays at
        // 64 until 84 is set too, when it becomes 67. 299 gold is one short of the healing
        // potion's price.
        s.dataBase.questInt[83] = 1;
        s.obtainedGold = 299;
    });
    EXPECT_EQ(paid.options[0].code, 66);
    EXPECT_TRUE(paid.options[0].greyed);
    EXPECT_EQ(paid.options[1].code, 64);
    EXPECT_TRUE(paid.options[1].greyed);
    const auto both = Show(50, 30, [](GameState& s) {
        s.dataBase.questInt[83] = s.dataBase.questInt[84] = 1;
        s.obtainedGold = 300;
    });
    EXPECT_EQ(both.options[1].code, 67);
    EXPECT_EQ(Greyed(both), (std::array<bool, 3>{false, false, false}));
}

TEST(Events, TheHalloweenQuestsShowTheirFormsAndAskForTheirItems) {
    auto active = [](int q) {
        // The quest number is captured by value because the returned function runs after `active`
        // has ended. A value of 1 marks the quest as under way.
        return [q](GameState& s) { s.dataBase.questCompleted[static_cast<std::size_t>(q)] = 1; };
    };
    // Quest 62 under way swaps the first option to code 47. Once checkBoolEvents says the event
    // has been counted, the same map and roll show code 33 again.
    EXPECT_EQ(Show(41, 50, active(62)).options[0].code, 47);
    EXPECT_EQ(Show(41, 50,
                   [&](GameState& s) {
                       active(62)(s);
                       s.checkBoolEvents = true;
                   })
                  .options[0]
                  .code,
              33);
    // The chest's form does not care whether an event was counted.
    EXPECT_EQ(Show(41, 75,
                   [&](GameState& s) {
                       active(63)(s);
                       s.checkBoolEvents = true;
                   })
                  .options[0]
                  .code,
              45);
    // The alchemist wants exactly the recipe and the dust.
    const auto alchemist = Show(41, 35, [&](GameState& s) {
        active(64)(s);
        // Recipe and dust lie in the outer slots with a gap between them, so neither order nor
        // neighbouring slots matter. The 199 candies are what leaves the second option greyed.
        s.items = {s.FindItem(8), nullptr, s.FindItem(7)};
        s.obtainedCandy = 199;
    });
    EXPECT_EQ(alchemist.title.english, "The Alchemist");
    EXPECT_EQ(Greyed(alchemist), (std::array<bool, 3>{false, true, false}));
    // One of the two items is not enough. Assigning a single element leaves the other slots null.
    EXPECT_TRUE(Show(41, 35,
                     [&](GameState& s) {
                         active(64)(s);
                         s.items = {s.FindItem(7)};
                     })
                    .options[0]
                    .greyed);
    // The summoning needs the book and no candies.
    const auto summon = Show(43, 3, [&](GameState& s) {
        active(66)(s);
        // The fresh state holds no candies, so the book alone must open the option, even from the
        // last slot.
        s.items = {nullptr, nullptr, s.FindItem(10)};
    });
    EXPECT_EQ(summon.options[0].code, 50);
    EXPECT_FALSE(summon.options[0].greyed);
    // The winter lady takes gold.
    EXPECT_EQ(Greyed(Show(64, 60, [](GameState& s) { s.obtainedGold = 100; })),
              (std::array<bool, 3>{false, true, false}));
}

// One option code run from start to end: setup shapes the run, rolls are the draws in order, and
// check sees the state afterwards together with the returned outcome.
struct OutcomeCase {
    const char* what;
    int code;
    std::function<void(GameState&)> setup;
    std::vector<int> rolls;
    std::function<void(const GameState&, const map::Outcome&)> check;
};

TEST(Events, EachOutcomeDoesWhatItsOptionSays) {
    // Four heroes at 20 of 30 hit points: low enough for healing to show, with only 10 to spare,
    // so that a heal of 15 has to stop at the cap. A case that needs something else calls this
    // first and then changes single slots.
    auto party = [](GameState& s) {
        for (int i = 0; i < 4; ++i) {
            s.allies[static_cast<std::size_t>(i)] = s.Hero(i + 1);
            s.allies[static_cast<std::size_t>(i)]->Hp = 20;
            s.dataBase.maxHP[static_cast<std::size_t>(i)] = 30;
        }
    };
    const std::vector<OutcomeCase> cases = {
        {"a refused price changes nothing",
         9,
         [](GameState& s) { s.obtainedGold = 199; },
         {},
         [](const GameState& s, const map::Outcome& o) {
             // A refusal is reported in the outcome and must leave the run as it was, so the price
             // is tested before anything is taken or drawn.
             EXPECT_TRUE(o.refused);
             EXPECT_EQ(s.obtainedGold, 199);
         }},
        {"a price paid heals",
         9,
         [&](GameState& s) { party(s), s.obtainedGold = 200; },
         {},
         [](const GameState& s, const map::Outcome& o) {
             EXPECT_EQ(s.obtainedGold, 0);
             EXPECT_EQ(s.allies[0]->Hp, 30);  // 20 + 15, up to the cap
             EXPECT_EQ(o.healed.size(), 4u);
             EXPECT_EQ(o.result->english, "You give a bag of Gold to the Wizard and heals you 15 health points.");
         }},
        {"giving everything away runs",
         7,
         [](GameState& s) { s.obtainedGold = 350; },
         {},
         [](const GameState& s, const map::Outcome& o) {
             EXPECT_EQ(s.obtainedGold, 0);
             EXPECT_TRUE(o.runAway);
         }},
        {"damage never kills",
         3,
         [&](GameState& s) { party(s), s.allies[1]->Hp = 7; },
         {},
         [](const GameState& s, const map::Outcome&) {
             // The blow is 7, as the first hero's fall from 20 to 13 shows. It would bring this
             // one to 0, so the loss stops at 1.
             EXPECT_EQ(s.allies[1]->Hp, 1);
             EXPECT_EQ(s.allies[0]->Hp, 13);
             EXPECT_EQ(s.obtainedGold, 100);
         }},
        {"the cave fights at 50",
         13,
         [](GameState&) {},
         {50},
         [](const GameState&, const map::Outcome& o) {
             // A fight takes the place of a result text: the panel is shut and the outcome only
             // names which event fight comes next.
             EXPECT_EQ(o.fight, 1);
             EXPECT_TRUE(o.shut);
             EXPECT_FALSE(o.result);
         }},
        {"and pays at 51",
         13,
         [](GameState&) {},
         {51},
         [](const GameState& s, const map::Outcome& o) {
             EXPECT_FALSE(o.fight);
             EXPECT_EQ(s.obtainedGold, 200);
         }},
        {"the nest spares at 40",
         61,
         party,
         {40},
         [](const GameState& s, const map::Outcome&) { EXPECT_EQ(s.allies[0]->Hp, 20); }},
        {"and bites at 41",
         61,
         party,
         {41},
         [](const GameState& s, const map::Outcome&) { EXPECT_EQ(s.allies[0]->Hp, 1); }},
        {"the statue pays into the wallet",
         40,
         [](GameState& s) { s.obtainedCandy = 250; },
         {},
         [](const GameState& s, const map::Outcome&) {
             // Goes straight into the lasting wallet, not into the gold gathered on this run,
             // while the run's candies are used up.
             EXPECT_EQ(s.dataBase.currency[core::kGold], 150);
             EXPECT_EQ(s.obtainedCandy, 0);
         }},
        {"the mage takes the candy bags",
         47,
         [](GameState& s) {
             s.obtainedCandy = 500;
             s.items = {s.FindItem(6), nullptr, s.FindItem(6)};
             // Uses left on a bag do not save it: the slots are emptied, not counted down.
             s.FindItem(6)->Uses = 2;
         },
         {},
         [](const GameState& s, const map::Outcome&) {
             EXPECT_EQ(s.items, (std::array<core::Item*, 3>{}));
             EXPECT_EQ(s.obtainedCandy, 0);
         }},
        {"the alchemist takes the recipe and the dust and counts the quest",
         48,
         [](GameState& s) {
             // Counting needs the quest under way, chosen as the active one, and a map it belongs
             // to; the setup provides all three before the outcome runs. checkBoolEvents then
             // shows that it was counted.
             s.dataBase.questCompleted[64] = 1;
             s.dataBase.questActiveNum = 64;
             s.mapSelectedNum = 41;
             s.items = {s.FindItem(7), nullptr, s.FindItem(8)};
         },
         {},
         [](const GameState& s, const map::Outcome&) {
             EXPECT_EQ(s.items, (std::array<core::Item*, 3>{}));
             EXPECT_TRUE(s.checkBoolEvents);
         }},
        {"the lady's first payment sets her flag",
         63,
         [](GameState& s) { s.obtainedGold = 200; },
         {},
         [](const GameState& s, const map::Outcome&) { EXPECT_EQ(s.dataBase.questInt[83], 1); }},
        {"the summoning starts the Dullahan's fight",
         50,
         [](GameState&) {},
         {},
         [](const GameState& s, const map::Outcome& o) {
             // Selects the event line-up of the same number, the one that holds enemy 17. The two
             // flags are already set when the fight is handed over, not after it is won.
             EXPECT_EQ(o.fight, 5);
             EXPECT_TRUE(s.eventDone);
             EXPECT_TRUE(s.checkBoolEvents);
         }},
        {"a strong hero's name leads the door's text",
         75,
         [](GameState& s) {
             s.allies[0] = HeroOf(s, core::HeroClass::STR);
             s.allies[1] = HeroOf(s, core::HeroClass::WIS);
             // Starts the search after the hero in slot 0, so that slot must be filled first. The
             // two strong heroes then differ, and the text shows which of them was picked.
             s.allies[2] = HeroOf(s, core::HeroClass::STR, s.allies[0]->Id);
         },
         {},
         [](const GameState& s, const map::Outcome& o) {
             const std::string name = s.allies[2]->Name.english;  // the last one of the class
             EXPECT_EQ(o.result->english, name +
                                              " open the door with all the strength, breaking them and entering "
                                              "without problems. You have found 1000 of Gold.");
             EXPECT_EQ(s.obtainedGold, 1000);
         }},
        {"the ambush spares the ally at 70",
         84,
         party,
         {70, 2},
         [](const GameState& s, const map::Outcome& o) {
             // The hero's slot is drawn even when the party is spared: the queued 2 has to be used
             // up, though nobody is hurt.
             EXPECT_TRUE(o.hurt.empty());
             EXPECT_EQ(s.allies[2]->Hp, 20);
             EXPECT_TRUE(o.runAway);
         }},
        {"and catches one at 71, drawing again past an empty slot",
         84,
         [&](GameState& s) {
             party(s);
             // Slot 1 is emptied so that the first pick, 1, finds nobody and the draw is repeated.
             // The 3 then hits, and the hurt list names that slot.
             s.allies[1] = nullptr;
         },
         {71, 1, 3},
         [](const GameState& s, const map::Outcome& o) {
             EXPECT_EQ(o.hurt, std::vector<int>{3});
             EXPECT_EQ(s.allies[3]->Hp, 1);
         }},
        {"with nobody to catch the draw ends",
         84,
         [](GameState&) {},
         {90, 0},
         [](const GameState&, const map::Outcome& o) {
             // Drawing again past empty slots would never end with no heroes at all, so the draw
             // stops after one pick. The result text is still given.
             EXPECT_TRUE(o.hurt.empty());
             EXPECT_TRUE(o.result);
         }},
        {"a code without an outcome does nothing",
         52,
         [](GameState&) {},
         {},
         [](const GameState&, const map::Outcome& o) { EXPECT_TRUE(o.refused); }},
    };
    for (const OutcomeCase& c : cases) {
        GameState s;
        c.setup(s);
        ScriptedRandom random;
        for (int v : c.rolls) random.Queue({v});
        // Built on the same state, and only after setup has run, so that it works with the quests
        // the case has prepared.
        core::QuestProgress quests(s);
        const map::Outcome o = map::ApplyOutcome(c.code, s, random, quests);
        // The checks are lambdas that do not print their case, so the trace puts its name on a
        // failure inside them.
        SCOPED_TRACE(c.what);
        c.check(s, o);
        // A leftover roll fails the case, which is how the spared ambush proves its second draw
        // and a refused option proves that it draws none.
        EXPECT_TRUE(random.Empty());
        EXPECT_TRUE(random.mismatches.empty());
    }
}

}  // namespace
