// Expeditions by taps: drawn as the board opens, a party sent, counted down by boss victories,
// rolled, collected, and new offers the next day; each step checked against what a relaunch finds.
#include <gtest/gtest.h>

#include <set>

#include "core/expedition.h"
#include "core/run.h"
#include "core/wallet.h"
#include "engine/widgets.h"
#include "lobby/expeditions/expeditions.h"
#include "support/combat.h"
#include "support/scripted_player.h"
#include "support/scripted_random.h"
#include "ui/hero_grid.h"
#include "ui/icons.h"

namespace {

using core::ExpeditionState;
using testing_support::ScriptedPlayer;
using testing_support::ScriptedRandom;

// Both paths end in a slash so that names can be added to them directly; a test that wants the
// panel itself has to cut the slash off.
const std::string kPanel = "Menus/QuestBoard/Expeditions/";
const std::string kInfo = kPanel + "Info/Box/";
std::string Offer(int slot) { return kPanel + "Offers/Offer" + std::to_string(slot); }

// Looked up at each use, so that after a Relaunch it gives the new game's state.
core::GameState& State(ScriptedPlayer& p) { return p.game().state(); }

// Leaves the list of offers showing. A failed ASSERT returns from this helper alone and the
// calling test carries on, so later failures may stem from this one.
void OpenExpeditions(ScriptedPlayer& p) {
    p.WaitForScene("Lobby", 10);
    p.Tap("Clearing/QuestBoard");
    p.Tap("Menus/QuestBoard/Front/Expeditions");
    ASSERT_TRUE(p.Shown(kPanel + "Offers"));
}

void AwaitUpload(ScriptedPlayer& p) {
    // Both conditions are needed: the saving sign has gone, and the last call to the server
    // succeeded. Relaunching earlier could find the older save.
    p.WaitFor([&] { return !p.Shown("Saving") && State(p).dataBase.lastAPICallIsOk; }, 10, "the upload");
}

/// One tier-4 hero of each class beside hero 1, so that every kind of offer finds a hero.
void OwnStrongHeroes(core::GameState& s) {
    // Cell 0 keeps its hero; the cells after it are overwritten, one for each class.
    int cell = 1;
    for (core::HeroClass cls : core::kClasses)
        for (const auto& hero : s.allyRoster)
            if (hero->Tier == 4 && hero->Class == cls) {
                s.dataBase.allySlotId[static_cast<std::size_t>(cell++)] = hero->Id;
                // One hero of a class is enough, so the search goes on with the next class.
                break;
            }
}

/// The picker cell of the first tier-4 hero it shows.
int StrongCell(ScriptedPlayer& p) {
    const auto& picker = *p.Find(kInfo + "Party/Well/Picker").Get<ui::HeroGrid>();
    for (int k = 0; k < core::kInventoryCells; ++k)
        if (picker.At(k) != 0 && State(p).Hero(picker.At(k))->Tier == 4) return k;
    // A thrown error ends the test here, where a made-up cell would make some later tap fail for
    // no clear reason.
    throw testing_support::ScriptError("no tier-4 hero in the picker");
}

int CellOf(ScriptedPlayer& p, int hero) {
    const auto& picker = *p.Find(kInfo + "Party/Well/Picker").Get<ui::HeroGrid>();
    for (int k = 0; k < core::kInventoryCells; ++k)
        if (picker.At(k) == hero) return k;
    // No cell shows the hero, as happens with a training that takes another class; the caller must
    // check for it before building a path.
    return -1;
}

std::string Cell(int k) { return kInfo + "Party/Well/Picker/Cells/Cell" + std::to_string(k); }

/// The boss of map 1 beaten by hero 1 on the combat scene, and the way back to the lobby, which
/// uploads.
void BeatABoss(ScriptedPlayer& p) {
    // This reference is used through several scenes, which works because the game is not
    // relaunched in between.
    core::GameState& s = p.game().state();
    s.allies = {s.Hero(1), nullptr, nullptr, nullptr};
    s.dataBase.alliesEquiped = {1, 0, 0, 0};
    s.dataBase.difficulty = core::kNormal;
    s.mapSelectedNum = s.dataBase.mapID = 1;
    core::StartRun(s);
    // Set after the run has started and before the fight, so that the victory counts as one over a
    // boss.
    s.bossBattle = true;
    testing_support::FightToEnd(p, testing_support::Ending::Victory);
    p.Wait(3.1);
    p.Tap("Results/ContinueBtnLS");
    p.Wait(1.6);
    p.Tap("Results/BGLastScreen/Panel/BacktolobbyBtn");
    p.WaitForScene("Lobby", 5);
    // The scene's name is emptied when the run's end has been saved. Going on before that could
    // relaunch the game into the middle of the run.
    p.WaitFor([&] { return s.dataBase.lastSceneLoaded.empty(); }, 5, "the upload after the run");
}

TEST(ExpeditionTaps, AnExpeditionsWholeLifeAcrossRelaunchesAndDays) {
    for (auto language : {base::Language::English, base::Language::Spanish}) {
        const bool es = language == base::Language::Spanish;
        ScriptedPlayer p({.language = language});
        p.WaitForScene("Lobby", 10);
        OwnStrongHeroes(State(p));
        OpenExpeditions(p);
        // A copy, to be compared with what the relaunched game loads.
        const auto drawn = State(p).dataBase.explorationController;
        std::set<int> ids;
        for (int slot = 0; slot < 5; ++slot) {
            // A record holds the expedition's id, the boss victories still needed, the chance of
            // success and the state, as in 003-02-000-incomplete.
            const auto e = core::ReadOffer(drawn[static_cast<std::size_t>(slot)]);
            ASSERT_TRUE(e) << drawn[static_cast<std::size_t>(slot)];
            EXPECT_EQ(e->state, ExpeditionState::Incomplete);
            ids.insert(e->id);
            const auto offer = core::OfferOf(e->id);
            EXPECT_EQ(p.Read(Offer(slot) + "/Title"), es ? offer->title.spanish : offer->title.english);
            EXPECT_EQ(p.Read(Offer(slot) + "/Amount"), offer->amount);
        }
        // The set drops repeats, so five ids mean five different offers.
        EXPECT_EQ(ids.size(), 5u);
        const auto first = *core::ReadOffer(drawn[0]);
        // The first offer has to be of tier 1: the steps below count on a single tier-4 hero
        // making it sure and on two victories ending it.
        EXPECT_EQ(core::ExpeditionTier(first.id), 1);
        AwaitUpload(p);
        // The draw went up at once: a restart finds the same offers.
        p.Relaunch();
        p.WaitForScene("Lobby", 10);
        EXPECT_EQ(State(p).dataBase.explorationController, drawn);
        OwnStrongHeroes(State(p));

        // The party: a tier-4 hero makes a tier-1 expedition sure.
        OpenExpeditions(p);
        p.Tap(Offer(0));
        // The last character is the slash, which is no part of the panel's own path.
        ASSERT_TRUE(p.Shown(kInfo.substr(0, kInfo.size() - 1)));
        EXPECT_EQ(p.Read(kInfo + "Description"),
                  es ? core::ExpeditionDescription(first.id).spanish : core::ExpeditionDescription(first.id).english);
        EXPECT_EQ(p.Read(kInfo + "Counter"), es ? "Fases Completadas restantes: 2" : "Stage clear left: 2");
        EXPECT_EQ(p.Read(kInfo + "Percent"), es ? "Éxito: 0%" : "Success: 0%");
        EXPECT_FALSE(p.Shown(kInfo + "Collect"));
        // With no hero chosen the tap must change nothing: the record does not go under way.
        p.Tap(kInfo + "Start");
        EXPECT_NE(core::ReadOffer(State(p).dataBase.explorationController[0])->state, ExpeditionState::InProgress)
            << "nobody to send";
        const int cell = StrongCell(p);
        // The id is noted before the tap, to follow this hero through the other offers later.
        const int hero = p.Find(kInfo + "Party/Well/Picker").Get<ui::HeroGrid>()->At(cell);
        p.Tap(Cell(cell));
        EXPECT_EQ(p.Read(kInfo + "Percent"), es ? "Éxito: 100%" : "Success: 100%");
        // Characters 7 to 9 are the chance, after three digits of id, a dash, two of victories and
        // a dash. Choosing the hero writes it to the record before the party is sent.
        EXPECT_EQ(State(p).dataBase.explorationController[0].substr(7, 3), "100");
        p.Tap(kInfo + "Start");
        const std::string sent = State(p).dataBase.explorationController[0];
        EXPECT_EQ(core::ReadOffer(sent)->state, ExpeditionState::InProgress);
        EXPECT_TRUE(State(p).Hero(hero)->Exhausted);
        EXPECT_FALSE(p.Shown(kInfo + "Start"));
        EXPECT_EQ(p.Find(Offer(0) + "/Running").Get<engine::Image>()->sprite, ui::ExpeditionRunningIcon(1));
        // The hero is away: paled in the picker and refused, and no other offer starts meanwhile.
        int looked = 0;
        for (int slot = 1; slot < 5; ++slot) {
            // The info panel of the offer before is still open, offer 0's on the first pass, and
            // has to be closed to reach the next one.
            p.Tap(kPanel + "Info/Close");
            p.Tap(Offer(slot));
            EXPECT_FALSE(p.Shown(kInfo + "Start"));
            const int away = CellOf(p, hero);
            if (away < 0) continue;  // a training offer of another class
            // An alpha of 64 out of 255 is about a quarter, which is the paling.
            EXPECT_EQ(p.Find(Cell(away) + "/Portrait").tint.a, 64);
            EXPECT_TRUE(p.Shown(Cell(away) + "/Away"));
            p.Tap(Cell(away));
            // A refused hero adds nothing to the chance and does not appear in the party's first
            // slot.
            EXPECT_EQ(p.Read(kInfo + "Percent"), es ? "Éxito: 0%" : "Success: 0%");
            EXPECT_FALSE(p.Find(kPanel + "Info/Box/Party/Slot0/Portrait").ShownInScene());
            ++looked;
        }
        // Passes that skip check nothing, so at least one offer must have shown the hero for the
        // loop to prove anything.
        EXPECT_GT(looked, 0);
        AwaitUpload(p);

        // Across a relaunch it stays under way, and two boss victories bring its result.
        p.Relaunch();
        p.WaitForScene("Lobby", 10);
        EXPECT_EQ(State(p).dataBase.explorationController[0], sent);
        BeatABoss(p);
        BeatABoss(p);
        const std::string waiting = State(p).dataBase.explorationController[0];
        // The first four characters, id and dash, stay as they were. The victories go from 02 to
        // 00, the chance stays 100, and the state becomes reward.
        EXPECT_EQ(waiting, sent.substr(0, 4) + "00-100-reward");
        EXPECT_TRUE(p.Shown("Clearing/QuestBoard/Alert"));

        // A new day keeps offers whose result waits.
        p.today += 1;
        // The day has moved on, yet the record must come back unchanged: an uncollected result
        // holds off the new draw.
        p.Relaunch();
        p.WaitForScene("Lobby", 10);
        EXPECT_EQ(State(p).dataBase.explorationController[0], waiting);
        p.Tap("Clearing/QuestBoard");
        EXPECT_TRUE(p.Shown("Menus/QuestBoard/Front/Expeditions/Alert"));
        p.Tap("Menus/QuestBoard/Front/Expeditions");
        EXPECT_EQ(p.Find(Offer(0) + "/Result").Get<engine::Image>()->sprite, ui::ExpeditionResultIcon(1));
        p.Tap(Offer(0));
        EXPECT_TRUE(p.Shown(kInfo + "Won"));
        ASSERT_TRUE(p.Shown(kInfo + "Collect"));
        // A copy taken before collecting, to measure the gain against.
        const auto wallet = State(p).dataBase.currency;
        p.Tap(kInfo + "Collect");
        EXPECT_EQ(core::ReadOffer(State(p).dataBase.explorationController[0])->state, ExpeditionState::Done);
        const core::ExpeditionReward reward = core::RewardOf(first.id);
        int gained = 0;
        // The reward may be paid in one of several currencies, and the test does not know which.
        // Adding up the gains over all the choices gives the amount whichever it was.
        for (int k = 0; k < reward.choices; ++k) {
            const auto c = static_cast<std::size_t>(reward.currencies[static_cast<std::size_t>(k)]);
            gained += State(p).dataBase.currency[c] - wallet[c];
        }
        EXPECT_EQ(gained, reward.amount);
        const auto collected = State(p).dataBase.currency;
        EXPECT_FALSE(p.Shown(kInfo + "Collect"));
        EXPECT_FALSE(p.Shown("Clearing/QuestBoard/Alert"));
        EXPECT_EQ(p.Read("Counters/Gold/Value"), std::to_string(State(p).dataBase.currency[core::kGold]));
        p.Tap("Home");
        EXPECT_FALSE(p.Shown(kPanel + "Info"));
        AwaitUpload(p);

        // Collected the same day it stays collected; the next day brings five new offers.
        p.Relaunch();
        p.WaitForScene("Lobby", 10);
        EXPECT_EQ(core::ReadOffer(State(p).dataBase.explorationController[0])->state, ExpeditionState::Done);
        // The wallet is compared as a whole, so a reward paid a second time on loading would show.
        EXPECT_EQ(State(p).dataBase.currency, collected);
        p.today += 1;
        p.Relaunch();
        OpenExpeditions(p);
        // The collected offer is no longer kept, so all five records start again as incomplete.
        for (const std::string& record : State(p).dataBase.explorationController)
            EXPECT_EQ(core::ReadOffer(record)->state, ExpeditionState::Incomplete) << record;
    }
}

// A reward says what it is under its amount and, at a tap, on its card; Collect says what came.
TEST(ExpeditionTaps, ARewardNamesItselfAtATapAndCollectSaysWhatCame) {
    for (auto language : {base::Language::English, base::Language::Spanish}) {
        const bool es = language == base::Language::Spanish;
        SCOPED_TRACE(es ? "Spanish" : "English");
        ScriptedPlayer p({.language = language});
        p.WaitForScene("Lobby", 10);
        auto& db = State(p).dataBase;
        // Expedition 1 pays gold and has won; expedition 10 is a training, one of three gear.
        db.explorationController = {"001-00-100-reward", "010-02-000-incomplete", "", "", ""};
        OpenExpeditions(p);
        const std::string card = kPanel + "Info/Card";

        p.Tap(Offer(1));
        const core::ExpeditionReward gear = core::RewardOf(10);
        // The three currencies are indexed below, so the test stops here if there are fewer.
        ASSERT_EQ(gear.choices, 3);
        // The name is read in the language of the current pass, so the same checks serve both.
        auto name = [&](int id) {
            const core::Currency* c = State(p).FindCurrency(id);
            return es ? c->Name.spanish : c->Name.english;
        };
        const std::string three = name(gear.currencies[0]) + ", " + name(gear.currencies[1]) + (es ? " o " : " or ") +
                                  name(gear.currencies[2]);
        EXPECT_EQ(p.Read(kInfo + "RewardName"), three);
        EXPECT_FALSE(p.Shown(card));
        p.Tap(kInfo + "Reward");
        ASSERT_TRUE(p.Shown(card));
        EXPECT_EQ(p.Read(card + "/Box/Title"), es ? "Uno de tres" : "One of three");
        // A match at position 0 means that the text begins with the three names; what follows them
        // is left open.
        EXPECT_EQ(p.Read(card + "/Box/Text").rfind(three, 0), 0u);
        p.Tap(card + "/Dim");
        EXPECT_FALSE(p.Shown(card));
        p.Tap(kPanel + "Info/Close");

        p.Tap(Offer(0));
        EXPECT_EQ(p.Read(kInfo + "RewardName"), name(core::kGold));
        p.Tap(kInfo + "Reward");
        EXPECT_EQ(p.Read(card + "/Box/Title"), name(core::kGold));
        // The card closes by its button as well as by the dimmed area around it, and both ways are
        // used in this test.
        p.Tap(card + "/Box/Close");
        const int gold = db.currency[core::kGold];
        p.Tap(kInfo + "Collect");
        // Expedition 1 pays 250 gold, the same figure the card must then give.
        EXPECT_EQ(db.currency[core::kGold], gold + 250);
        ASSERT_TRUE(p.Shown(card));
        EXPECT_EQ(p.Read(card + "/Box/Title"), name(core::kGold));
        EXPECT_EQ(p.Read(card + "/Box/Text").rfind(es ? "+250, ya en tu baúl." : "+250, now in your chest.", 0), 0u);
        p.Tap(card + "/Dim");
        EXPECT_TRUE(p.Shown(kInfo + "Won"));  // the panel stays, its result collected
        EXPECT_FALSE(p.Shown(kInfo + "Collect"));
    }
}

TEST(ExpeditionTaps, ATrainingNamesTheClassItSendsAndSaysWhenNoHeroCanGo) {
    ScriptedPlayer p;
    p.WaitForScene("Lobby", 10);
    auto& db = State(p).dataBase;
    // Takes away hero 1 as well, so the picker has nobody to show.
    db.allySlotId.fill(0);
    // Expedition 10 is a training for RNG heroes, while expedition 1 takes any class and so names
    // none in its caption.
    db.explorationController = {"010-02-000-incomplete", "001-02-000-incomplete", "", "", ""};
    OpenExpeditions(p);
    p.Tap(Offer(0));
    EXPECT_EQ(p.Read(kInfo + "Party/PickerCaption"), "Your RNG heroes");
    EXPECT_TRUE(p.Shown(kInfo + "Party/Well/NoHero"));
    EXPECT_EQ(p.Read(kInfo + "Party/Well/NoHero/Text"), "You have no RNG hero yet. Summon one at the altar.");

    OwnStrongHeroes(State(p));
    p.Tap(kPanel + "Info/Close");
    // The offer is closed and opened again so that the picker is filled from the changed
    // inventory.
    p.Tap(Offer(0));
    EXPECT_FALSE(p.Shown(kInfo + "Party/Well/NoHero"));
    p.Tap(kPanel + "Info/Close");
    p.Tap(Offer(1));
    EXPECT_EQ(p.Read(kInfo + "Party/PickerCaption"), "Your heroes");
    EXPECT_FALSE(p.Shown(kInfo + "Party/Well/NoHero"));
}

TEST(ExpeditionTaps, WhileOneIsAwayAnOfferSaysWhyItCannotBeSent) {
    ScriptedPlayer p;
    p.WaitForScene("Lobby", 10);
    // The second record is already under way, and that is enough to block the first offer, which
    // has a state of its own.
    State(p).dataBase.explorationController = {"003-02-000-incomplete", "018-02-075-inprogress", "", "", ""};
    OpenExpeditions(p);
    p.Tap(Offer(0));
    EXPECT_FALSE(p.Shown(kInfo + "Start"));
    EXPECT_TRUE(p.Shown(kInfo + "Busy"));
    p.Tap(kPanel + "Info/Close");
    // A result that waits no longer counts as being away, even uncollected, so Start returns when
    // the offer is next opened.
    State(p).dataBase.explorationController[1] = "018-00-075-reward";
    p.Tap(Offer(0));
    EXPECT_TRUE(p.Shown(kInfo + "Start"));
    EXPECT_FALSE(p.Shown(kInfo + "Busy"));
}

TEST(ExpeditionTaps, ALostRollIsSavedAtOnceAndAWinIsKeptWhileTheGameRuns) {
    // Declared before the player, which is given its address and must not outlive it.
    ScriptedRandom random;
    ScriptedPlayer p({.random = &random});
    p.WaitForScene("Lobby", 10);
    State(p).dataBase.explorationController = {"003-02-000-incomplete", "031-00-005-reward", "032-00-005-reward", "",
                                               ""};
    OpenExpeditions(p);
    // The chance is 5, and a roll wins when it is not above the chance: 6 is the lowest that
    // loses, 5 the highest that wins.
    random.Queue({6});
    p.Tap(Offer(1));
    // The roll is made as the offer opens, with no further tap.
    EXPECT_TRUE(random.Empty());
    EXPECT_EQ(State(p).dataBase.explorationController[1], "031-00-005-failed");
    EXPECT_TRUE(p.Shown(kInfo + "Lost"));
    EXPECT_FALSE(p.Shown(kInfo + "Collect"));
    EXPECT_EQ(p.Find(Offer(1) + "/Result").Get<engine::Image>()->sprite, ui::ExpeditionFailedIcon());

    // A success of 5 wins on a roll of 5; opened again, it is not rolled again.
    p.Tap(kPanel + "Info/Close");
    random.Queue({5});
    p.Tap(Offer(2));
    ASSERT_TRUE(p.Shown(kInfo + "Collect"));
    const std::size_t rolls = random.asked.size();
    p.Tap(kPanel + "Info/Close");
    p.Tap(Offer(2));
    // An unchanged count shows that opening the offer again reused the win and made no new roll.
    EXPECT_EQ(random.asked.size(), rolls);
    EXPECT_TRUE(p.Shown(kInfo + "Won"));
    EXPECT_TRUE(p.Shown(kInfo + "Collect"));
    // A win is not written down until it is collected, so the saved record still reads as an
    // unrolled result.
    EXPECT_EQ(State(p).dataBase.explorationController[2], "032-00-005-reward");
    AwaitUpload(p);

    // The loss was uploaded as it was rolled; the win left the record waiting.
    p.Relaunch();
    p.WaitForScene("Lobby", 10);
    EXPECT_EQ(State(p).dataBase.explorationController[1], "031-00-005-failed");
    EXPECT_EQ(State(p).dataBase.explorationController[2], "032-00-005-reward");
    OpenExpeditions(p);
    // The win was held by the earlier launch alone. After the restart the offer rolls afresh, and
    // 50 against a chance of 5 loses.
    random.Queue({50});
    p.Tap(Offer(2));
    EXPECT_EQ(State(p).dataBase.explorationController[2], "032-00-005-failed") << "a new launch rolls again";
}

TEST(ExpeditionTaps, RecordsThatCannotBeReadAreEmptyOffersThatDoNotOpen) {
    ScriptedPlayer p;
    p.WaitForScene("Lobby", 10);
    auto& records = State(p).dataBase.explorationController;
    // The second record has no fields at all. The last three have the right shape but carry the id
    // 070, the state lost and a chance of 150.
    records = {"003-02-000-incomplete", "garbage", "070-05-000-incomplete", "040-05-100-lost", "031-00-150-reward"};
    OpenExpeditions(p);
    EXPECT_EQ(records[0], "003-02-000-incomplete") << "a readable first record keeps the day's offers";
    EXPECT_FALSE(p.Shown("Clearing/QuestBoard/Alert"));
    auto& manager = *p.Find("Menus/QuestBoard/Expeditions").Get<lobby::ExpeditionManager>();
    for (int slot = 1; slot < 5; ++slot) {
        EXPECT_EQ(p.Read(Offer(slot) + "/Status"), "No offer");
        EXPECT_FALSE(p.Shown(Offer(slot) + "/Title"));
        p.Tap(Offer(slot));
        EXPECT_FALSE(p.Shown(kPanel + "Info")) << slot;
        // Called directly as well as by the tap, so the refusal is shown to come from the manager
        // and not from the button alone.
        EXPECT_FALSE(manager.OpenMenuInfoExpedition(slot));
    }
    // In slot 0 such a record is no offer at all: the next opening draws five.
    p.Tap("Home");
    // An id of two digits breaks the fixed widths. Slot 0 decides whether the day has offers, so
    // this one record leads to a new draw of all five.
    records[0] = "07-02-000-incomplete";
    manager.Open();
    EXPECT_TRUE(p.Shown(kPanel + "Offers"));
    for (const std::string& record : records)
        EXPECT_EQ(core::ReadOffer(record)->state, ExpeditionState::Incomplete) << record;
    // The same call that was refused for the unreadable records now succeeds on a freshly drawn
    // one.
    EXPECT_TRUE(manager.OpenMenuInfoExpedition(0));
    EXPECT_TRUE(p.Shown(kInfo + "Start"));
}

}  // namespace
