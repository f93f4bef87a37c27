/*
 * Plays quests through simulated combats and runs, and checks when progress counts and when a
 * quest is met. The tables hold Cases; Check turns a Case into Drive calls, the first with every
 * condition right and the others with one condition broken. Drive builds a fresh GameState, sends
 * one event per round and reads the outcome back from dataBase. Story quests keep their state in
 * questActiveNum, questCompleted and questInt, daily ones in dqid, dqc and dqint; in both, 1 means
 * under way and 2 means met. The later tests set that state by hand for situations the tables
 * cannot express.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/combat_end.h"
#include "combat/quest_reports.h"
#include "core/quests.h"
#include "core/run.h"
#include "fixtures.h"
#include "heroes/items.h"
#include "spells/riders.h"

namespace {

using core::GameState;
using core::kHard;
using core::kNormal;
using core::QuestProgress;

/// How a case reports its events.
enum class Ev { Kill, Effect, Item, Win, RunEnd, MapEvent, LootBox };

/// A way to drive one quest to its goal, and the ways that must not get it there.
struct Case {
    // Indexes questCompleted and questInt for a story quest, or goes into dqid for a daily one.
    // The same number can name one of each, so the `daily` flag passed to Check and Drive decides
    // which is meant.
    int num;
    int goal;  // events until the goal is met
    Ev ev;
    int param = 0;  // the enemy killed, the code, the item used
    int map = 0;    // story quests: a map of theirs, and one of another realm
    int wrongMap = 0;
    // The party that counts. Drive also starts the run with it while testing wrongParty, so the
    // two differ only at the end of the run.
    std::vector<int> party = {1, 2};
    // An unset optional skips the party check. An optional that holds an empty vector, as kAlone
    // gives, does run the check, with no hero left in the party.
    std::optional<std::vector<int>> wrongParty = {};
    const char* difficulty = kNormal;
    // Null skips the difficulty check.
    const char* wrongDifficulty = nullptr;
    // Item ids for the run's slots, filled from slot 0. The run has three slots, so a row may list
    // no more than three.
    std::vector<int> items = {};
    // 0 skips this check, so 0 itself cannot be tried as a wrong value.
    int wrongParam = 0;  // a kill or code that does not count
};

struct Run {
    std::unique_ptr<GameState> s = std::make_unique<GameState>();
    bool daily;
};

/// A hero spell's state or buff has landed, reported as the spells report it.
void ReportEffect(const core::DataBase& db, combat::QuestTracker& quests, int code) {
    // Takes the story and daily fields from the spells' own event constants, so a quest sees the
    // same values a spell would send. A code that matches none of the six sends nothing, and the
    // quest then simply shows no progress.
    for (const spells::QuestEvent& e : {spells::kPoisoned, spells::kBled, spells::kBurnt, spells::kDamageRaised,
                                        spells::kArmorRaised, spells::kCriticRaised})
        if (e.code == code) combat::ReportEvent(db, quests, e.story, e.daily, e.code);
}

/// A run item has done its work in combat: drunk, and its state cured where it cures one.
void ReportItem(const core::DataBase& db, combat::QuestTracker& quests, int item) {
    const heroes::CombatItem* use = heroes::FindCombatItem(item);
    // A failed ASSERT leaves this helper before `use` is dereferenced, but it does not stop Drive,
    // which goes on with its loop.
    ASSERT_NE(use, nullptr);
    // An item that cures sends two reports in a round, the cure first and then the use. Goals are
    // counted in rounds, not reports: quest 31 must take ten rounds with item 3, however many
    // reports each round holds.
    if (use->cures != core::DotState::None) heroes::ReportCure(db, quests, *use);
    heroes::ReportUse(db, quests, *use);
}

/// Plays `limit` combats (or runs, for the run-end quests) with the case's event in each, and
/// answers after how many the goal was met, or 0.
int Drive(const Case& c, bool daily, int map, const std::vector<int>& party, const char* difficulty, int param,
          int limit, int* counter = nullptr) {
    // A new state for each call keeps the counts of one check out of the next, since Check calls
    // Drive several times for the same quest.
    GameState s;
    s.RebuildEnemies();
    s.mapSelectedNum = s.dataBase.mapID = map;
    s.dataBase.difficulty = difficulty;
    s.dataBase.allyLeader = -1;
    core_testing::Party(s, c.party);
    core::StartRun(s);  // the run starts with the case's party...
    s.allies = {};      // ...and ends with this one
    // Slots beyond the end of `party` stay null after the reset above. With c.party {1, 2} and
    // `party` {1}, the run starts with two heroes and ends with hero 1 alone in slot 0.
    for (std::size_t k = 0; k < party.size(); ++k) s.allies[k] = s.Hero(party[k]);
    for (std::size_t k = 0; k < c.items.size(); ++k) {
        s.items[k] = s.FindItem(c.items[k]);
        s.items[k]->Uses = 1;
    }
    // Uses the argument rather than c.param, so a wrongParam check has the wrong enemy both in the
    // slot and in the kill report.
    if (c.ev == Ev::Kill) s.enemies[1] = s.enemyRoster.Share(param);
    if (daily) {
        s.dataBase.dqid = c.num;
        s.dataBase.dqc = 1;
        // With no active story quest, a reported event can move the daily counter alone.
        s.dataBase.questActiveNum = -1;
    } else {
        // A story quest needs both: state 1 marks it as taken, and questActiveNum picks it as the
        // one that progresses.
        s.dataBase.questCompleted[static_cast<std::size_t>(c.num)] = 1;
        s.dataBase.questActiveNum = c.num;
    }
    int met = 0;
    // Ends at the first round that meets the goal, so the result is the exact number of events
    // needed. For a goal of 10 the limit is 13: a quest met one event late returns 11, which tells
    // it apart from one that is not met at all.
    for (int i = 1; i <= limit && met == 0; ++i) {
        // Progress has to be kept in s.dataBase, because the tracker and its checkBool are gone
        // when the round ends.
        app::GameQuests tracker(s);  // every combat is a fresh scene
        QuestProgress& q = tracker.progress;
        q.StartCombat();
        // Kills, effects and items go through the reporting functions of the combat and hero code,
        // while map events and loot boxes go to QuestProgress directly. Win and RunEnd send
        // nothing here, as the closing call below is itself their event.
        switch (c.ev) {
        case Ev::Kill: combat::ReportKill(s.dataBase, tracker, param); break;
        case Ev::Effect: ReportEffect(s.dataBase, tracker, param); break;
        case Ev::Item: ReportItem(s.dataBase, tracker, param); break;
        case Ev::MapEvent: q.MapEventChosen(param); break;
        case Ev::LootBox: q.LootBoxOpened(); break;
        case Ev::Win:
        case Ev::RunEnd: break;
        }
        // A RunEnd quest gets no CombatWon, and the other kinds get no RunEnded, so each has to
        // advance by its own route. The state is read after this call, so it makes no difference
        // whether the report or the win marks the quest as met.
        if (c.ev == Ev::RunEnd)
            q.RunEnded();
        else
            q.CombatWon();
        const int state = daily ? s.dataBase.dqc : s.dataBase.questCompleted[static_cast<std::size_t>(c.num)];
        if (state == 2) met = i;
    }
    // Written whether or not the goal was met, which lets the caller tell no progress from
    // progress that fell short.
    if (counter != nullptr) *counter = daily ? s.dataBase.dqint : s.dataBase.questInt[static_cast<std::size_t>(c.num)];
    return met;
}

// Breaks one condition at a time and leaves the rest right, so a failure points to the condition
// that was not enforced. A broken variant must return 0 and also leave the counter at 0; the
// return value alone would miss a quest that counted some wrong events without reaching its goal.
void Check(const Case& c, bool daily) {
    const std::string what = (daily ? "daily kind " : "quest ") + std::to_string(c.num);
    // A map event is identified by the number of its quest, so those rows leave param at 0.
    const int param = c.ev == Ev::MapEvent ? c.num : c.param;
    // Demands the exact round: a quest with goal 20 that is met after 19 or 21 events fails here.
    EXPECT_EQ(Drive(c, daily, c.map, c.party, c.difficulty, param, c.goal + 3), c.goal) << what;
    int counted = -1;
    // Daily rows leave map and wrongMap at 0, so a wrong-map drive would just repeat the right
    // one, reach the goal and fail.
    if (!daily) {
        EXPECT_EQ(Drive(c, daily, c.wrongMap, c.party, c.difficulty, param, c.goal + 3, &counted), 0) << what;
        EXPECT_EQ(counted, 0) << what << " on another realm's map";
    }
    if (c.wrongParty) {
        EXPECT_EQ(Drive(c, daily, c.map, *c.wrongParty, c.difficulty, param, c.goal + 3, &counted), 0) << what;
        EXPECT_EQ(counted, 0) << what << " with the wrong party";
    }
    if (c.wrongDifficulty) {
        EXPECT_EQ(Drive(c, daily, c.map, c.party, c.wrongDifficulty, param, c.goal + 3, &counted), 0) << what;
        EXPECT_EQ(counted, 0) << what << " at the wrong difficulty";
    }
    if (c.wrongParam != 0) {
        EXPECT_EQ(Drive(c, daily, c.map, c.party, c.difficulty, c.wrongParam, c.goal + 3, &counted), 0) << what;
        EXPECT_EQ(counted, 0) << what << " with the wrong event";
    }
}

// Maps: realm 1 map 5, realm 2 map 25, Halloween 42, realm 3 map 50, winter 65, realm 4 map 70.
// Heroes: tier 1: 1 STR, 2 RNG "1", 3 WIS, 4 DEX "2", 7 STR "5", 25 STR "6"; tier 2: 9 STR, 10 RNG;
// tier 3: 13, 14; tier 4: 29, 63 "0,3,5,a", 61 "5,7", 74; tier 5: 33, 64; Halloween 54, 55; winter 65, 66.
const std::vector<int> kAlone = {};

TEST(Quests, EveryStoryQuestReachesItsGoalOnItsOwnMapsPartyAndDifficultyOnly) {
    // Quest 10 shows how a row is read. On map 5 with heroes 1 and 4, ten reports of code 2 must
    // return 10; then map 25, hero 1 alone, and code 1 instead of 2 are tried for up to 13 rounds
    // each and must return 0. Some quests are tied to a narrower set of maps, so their wrongMap is
    // a neighbour: quest 83 counts on map 20 but not on 21.
    const std::vector<Case> cases = {
        {.num = 1, .goal = 20, .ev = Ev::Kill, .param = 2, .map = 5, .wrongMap = 25},
        {.num = 2, .goal = 40, .ev = Ev::Kill, .param = 5, .map = 5, .wrongMap = 25},
        {.num = 19, .goal = 20, .ev = Ev::Kill, .param = 9, .map = 5, .wrongMap = 25},
        {.num = 83, .goal = 16, .ev = Ev::Kill, .param = 8, .map = 20, .wrongMap = 21},
        {.num = 29, .goal = 40, .ev = Ev::Kill, .param = 14, .map = 25, .wrongMap = 5},
        {.num = 30, .goal = 20, .ev = Ev::Kill, .param = 13, .map = 25, .wrongMap = 5},
        {.num = 44, .goal = 20, .ev = Ev::Kill, .param = 16, .map = 40, .wrongMap = 44},
        {.num = 84, .goal = 21, .ev = Ev::Kill, .param = 16, .map = 25, .wrongMap = 5},
        {.num = 68, .goal = 40, .ev = Ev::Kill, .param = 18, .map = 50, .wrongMap = 70},
        {.num = 69, .goal = 20, .ev = Ev::Kill, .param = 23, .map = 50, .wrongMap = 70},
        {.num = 85, .goal = 26, .ev = Ev::Kill, .param = 24, .map = 63, .wrongMap = 64},
        {.num = 100, .goal = 40, .ev = Ev::Kill, .param = 21, .map = 44, .wrongMap = 43},
        {.num = 108, .goal = 40, .ev = Ev::Kill, .param = 28, .map = 70, .wrongMap = 50},
        {.num = 109, .goal = 20, .ev = Ev::Kill, .param = 32, .map = 86, .wrongMap = 50},
        {.num = 9, .goal = 10, .ev = Ev::Effect, .param = 1, .map = 5, .wrongMap = 25, .wrongParty = {{1, 8}}},
        {.num = 10,
         .goal = 10,
         .ev = Ev::Effect,
         .param = 2,
         .map = 5,
         .wrongMap = 25,
         .party = {1, 4},
         .wrongParty = {{1}},
         .wrongParam = 1},
        {.num = 70,
         .goal = 10,
         .ev = Ev::Effect,
         .param = 3,
         .map = 50,
         .wrongMap = 70,
         .party = {63},
         .wrongParty = {{1}}},
        {.num = 71,
         .goal = 10,
         .ev = Ev::Effect,
         .param = 5,
         .map = 50,
         .wrongMap = 70,
         .party = {7, 63},
         .wrongParty = {{1}},
         .wrongParam = 6},
        {.num = 72,
         .goal = 10,
         .ev = Ev::Effect,
         .param = 6,
         .map = 50,
         .wrongMap = 70,
         .party = {25},
         .wrongParty = {{1}}},
        {.num = 110,
         .goal = 20,
         .ev = Ev::Effect,
         .param = 3,
         .map = 70,
         .wrongMap = 50,
         .party = {63},
         .wrongParty = {{1}}},
        {.num = 111,
         .goal = 10,
         .ev = Ev::Effect,
         .param = 7,
         .map = 70,
         .wrongMap = 50,
         .party = {61},
         .wrongParty = {{1}}},
        {.num = 3, .goal = 1, .ev = Ev::Win, .map = 5, .wrongMap = 25, .items = {4, 5}},
        {.num = 31, .goal = 10, .ev = Ev::Item, .param = 3, .map = 25, .wrongMap = 5, .items = {3}},
        {.num = 77, .goal = 10, .ev = Ev::Item, .param = 13, .map = 50, .wrongMap = 70, .items = {13}},
        {.num = 78, .goal = 10, .ev = Ev::Item, .param = 12, .map = 50, .wrongMap = 70, .items = {12}},
        {.num = 117, .goal = 10, .ev = Ev::Item, .param = 14, .map = 70, .wrongMap = 50, .items = {1, 14}},
        {.num = 20, .goal = 30, .ev = Ev::LootBox, .map = 5, .wrongMap = 25},
        {.num = 21, .goal = 15, .ev = Ev::Win, .map = 5, .wrongMap = 25},
        {.num = 22, .goal = 3, .ev = Ev::RunEnd, .map = 5, .wrongMap = 25, .wrongParty = {{1, 2, 3}}},
        {.num = 23,
         .goal = 5,
         .ev = Ev::RunEnd,
         .map = 5,
         .wrongMap = 25,
         .wrongParty = {{1}},
         .wrongDifficulty = kHard},
        {.num = 24,
         .goal = 3,
         .ev = Ev::RunEnd,
         .map = 5,
         .wrongMap = 25,
         .wrongParty = {{2}},
         .difficulty = kHard,
         .wrongDifficulty = kNormal},
        {.num = 25, .goal = 5, .ev = Ev::RunEnd, .map = 5, .wrongMap = 25, .wrongParty = {{1, 9}}},
        {.num = 26,
         .goal = 3,
         .ev = Ev::RunEnd,
         .map = 5,
         .wrongMap = 25,
         .wrongParty = {{1, 9}},
         .wrongDifficulty = core::kEasy},
        {.num = 27, .goal = 5, .ev = Ev::RunEnd, .map = 5, .wrongMap = 25, .party = {9, 10}, .wrongParty = {{9, 1}}},
        {.num = 28,
         .goal = 3,
         .ev = Ev::RunEnd,
         .map = 5,
         .wrongMap = 25,
         .party = {9, 10},
         .wrongParty = {{9, 1}},
         .wrongDifficulty = kHard},
        {.num = 45, .goal = 3, .ev = Ev::RunEnd, .map = 25, .wrongMap = 5, .wrongParty = {{1}}},
        {.num = 46,
         .goal = 5,
         .ev = Ev::RunEnd,
         .map = 25,
         .wrongMap = 5,
         .wrongParty = {{1}},
         .wrongDifficulty = core::kEasy},
        {.num = 47,
         .goal = 3,
         .ev = Ev::RunEnd,
         .map = 25,
         .wrongMap = 5,
         .wrongParty = {{1}},
         .difficulty = kHard,
         .wrongDifficulty = kNormal},
        {.num = 48, .goal = 5, .ev = Ev::RunEnd, .map = 25, .wrongMap = 5, .party = {1, 9}, .wrongParty = kAlone},
        {.num = 49, .goal = 5, .ev = Ev::RunEnd, .map = 25, .wrongMap = 5, .party = {4, 6}, .wrongParty = {{4, 1}}},
        {.num = 50, .goal = 5, .ev = Ev::RunEnd, .map = 25, .wrongMap = 5, .party = {2, 5}, .wrongParty = kAlone},
        {.num = 51, .goal = 5, .ev = Ev::RunEnd, .map = 25, .wrongMap = 5, .party = {3, 8}, .wrongParty = {{3, 4}}},
        {.num = 52, .goal = 5, .ev = Ev::RunEnd, .map = 25, .wrongMap = 5, .wrongParty = kAlone},
        {.num = 53,
         .goal = 3,
         .ev = Ev::RunEnd,
         .map = 25,
         .wrongMap = 5,
         .wrongParty = {{2, 10}},
         .wrongDifficulty = kHard},
        {.num = 54, .goal = 5, .ev = Ev::RunEnd, .map = 25, .wrongMap = 5, .party = {9, 10}, .wrongParty = {{13}}},
        {.num = 55,
         .goal = 3,
         .ev = Ev::RunEnd,
         .map = 25,
         .wrongMap = 5,
         .party = {9, 10},
         .wrongParty = {{1}},
         .wrongDifficulty = kHard},
        {.num = 58, .goal = 1, .ev = Ev::RunEnd, .map = 42, .wrongMap = 65, .party = {54, 1}, .wrongParty = {{1}}},
        {.num = 59,
         .goal = 5,
         .ev = Ev::RunEnd,
         .map = 42,
         .wrongMap = 65,
         .wrongParty = {{1}},
         .wrongDifficulty = core::kEasy},
        {.num = 60,
         .goal = 3,
         .ev = Ev::RunEnd,
         .map = 43,
         .wrongMap = 44,
         .wrongParty = {{2}},
         .difficulty = kHard,
         .wrongDifficulty = kNormal},
        {.num = 61,
         .goal = 3,
         .ev = Ev::RunEnd,
         .map = 41,
         .wrongMap = 40,
         .party = {54, 59},
         .wrongParty = {{54, 65}}},
        {.num = 90, .goal = 1, .ev = Ev::RunEnd, .map = 65, .wrongMap = 42, .party = {1, 66}, .wrongParty = {{1}}},
        {.num = 91,
         .goal = 5,
         .ev = Ev::RunEnd,
         .map = 64,
         .wrongMap = 63,
         .wrongParty = {{1}},
         .wrongDifficulty = kHard},
        {.num = 92,
         .goal = 3,
         .ev = Ev::RunEnd,
         .map = 66,
         .wrongMap = 67,
         .wrongParty = {{1}},
         .difficulty = kHard,
         .wrongDifficulty = kNormal},
        {.num = 93,
         .goal = 3,
         .ev = Ev::RunEnd,
         .map = 65,
         .wrongMap = 42,
         .party = {65, 69},
         .wrongParty = {{65, 54}}},
        {.num = 101, .goal = 3, .ev = Ev::RunEnd, .map = 50, .wrongMap = 70, .wrongParty = {{1, 2, 3, 4}}},
        {.num = 102,
         .goal = 5,
         .ev = Ev::RunEnd,
         .map = 50,
         .wrongMap = 70,
         .wrongParty = {{1}},
         .wrongDifficulty = kHard},
        {.num = 103,
         .goal = 3,
         .ev = Ev::RunEnd,
         .map = 50,
         .wrongMap = 70,
         .wrongParty = {{1}},
         .difficulty = kHard,
         .wrongDifficulty = core::kEasy},
        {.num = 104, .goal = 5, .ev = Ev::RunEnd, .map = 50, .wrongMap = 70, .wrongParty = {{1, 29}}},
        {.num = 105,
         .goal = 3,
         .ev = Ev::RunEnd,
         .map = 50,
         .wrongMap = 70,
         .wrongParty = {{1, 29}},
         .wrongDifficulty = kHard},
        {.num = 106, .goal = 5, .ev = Ev::RunEnd, .map = 50, .wrongMap = 70, .party = {9}, .wrongParty = {{9, 33}}},
        {.num = 107,
         .goal = 3,
         .ev = Ev::RunEnd,
         .map = 50,
         .wrongMap = 70,
         .party = {9},
         .wrongParty = {{1}},
         .wrongDifficulty = kHard},
    };
    for (const Case& c : cases) Check(c, false);

    // The map-event quests, which count no events but the one they ask for.
    std::vector<Case> events;
    // Both ends of a range are included: {13, 16, 5, 25} makes quests 13, 14, 15 and 16, and the
    // six rows make 25 quests in all. Quest 66 stays out of the {62, 65} row because the chosen
    // event is not enough for it; a later test covers it.
    for (auto [first, last, map, wrongMap] : std::vector<std::array<int, 4>>{
             {13, 16, 5, 25}, {32, 35, 25, 5}, {62, 65, 42, 5}, {73, 76, 50, 70}, {94, 97, 65, 42}, {112, 116, 70, 50}})
        for (int q = first; q <= last; ++q)
            events.push_back({.num = q, .goal = 1, .ev = Ev::MapEvent, .map = map, .wrongMap = wrongMap});
    for (const Case& c : events) Check(c, false);
}

TEST(Quests, EveryDailyKindReachesItsGoalWithItsPartyAndDifficultyOnly) {
    // No row sets a map, so these runs take place on map 0 and the kinds must count there. For
    // kind 1, twenty kills of enemy 1 must return 20, and up to 23 kills of enemy 4 must leave
    // dqint at 0.
    const std::vector<Case> cases = {
        {.num = 1, .goal = 20, .ev = Ev::Kill, .param = 1, .wrongParam = 4},
        {.num = 2, .goal = 20, .ev = Ev::Kill, .param = 7, .wrongParam = 8},
        {.num = 3, .goal = 10, .ev = Ev::Kill, .param = 8, .wrongParam = 12},
        {.num = 4, .goal = 10, .ev = Ev::Kill, .param = 12, .wrongParam = 14},
        {.num = 5, .goal = 20, .ev = Ev::Kill, .param = 15, .wrongParam = 16},
        {.num = 6, .goal = 10, .ev = Ev::Kill, .param = 16, .wrongParam = 18},
        {.num = 7, .goal = 20, .ev = Ev::Kill, .param = 19, .wrongParam = 20},
        {.num = 8, .goal = 20, .ev = Ev::Kill, .param = 20, .wrongParam = 22},
        {.num = 9, .goal = 10, .ev = Ev::Kill, .param = 22, .wrongParam = 24},
        {.num = 10, .goal = 10, .ev = Ev::Kill, .param = 24, .wrongParam = 1},
        {.num = 11, .goal = 10, .ev = Ev::Effect, .param = 1, .wrongParty = {{1}}, .wrongParam = 2},
        {.num = 12, .goal = 10, .ev = Ev::Effect, .param = 2, .party = {4}, .wrongParty = {{1}}, .wrongParam = 1},
        {.num = 13, .goal = 10, .ev = Ev::Effect, .param = 3, .party = {63}, .wrongParty = {{1}}, .wrongParam = 5},
        {.num = 14, .goal = 10, .ev = Ev::Effect, .param = 5, .party = {7}, .wrongParty = {{1}}, .wrongParam = 3},
        {.num = 15, .goal = 10, .ev = Ev::Effect, .param = 6, .party = {25}, .wrongParty = {{1}}, .wrongParam = 5},
        {.num = 16, .goal = 5, .ev = Ev::Item, .param = 13, .items = {13}, .wrongParam = 12},
        {.num = 17, .goal = 5, .ev = Ev::Item, .param = 12, .items = {2, 12}, .wrongParam = 13},
        {.num = 18, .goal = 3, .ev = Ev::RunEnd, .wrongParty = {{1}}},
        {.num = 19, .goal = 3, .ev = Ev::RunEnd, .party = {1, 9}, .wrongParty = kAlone},
        {.num = 20, .goal = 3, .ev = Ev::RunEnd, .party = {4}, .wrongParty = {{4, 2}}},
        {.num = 21, .goal = 3, .ev = Ev::RunEnd, .party = {2, 10}, .wrongParty = kAlone},
        {.num = 22, .goal = 3, .ev = Ev::RunEnd, .party = {3}, .wrongParty = {{1}}},
        {.num = 23,
         .goal = 4,
         .ev = Ev::RunEnd,
         .wrongParty = {{1}},
         .difficulty = core::kEasy,
         .wrongDifficulty = kNormal},
        {.num = 24, .goal = 3, .ev = Ev::RunEnd, .wrongParty = {{2}}, .wrongDifficulty = kHard},
        {.num = 25,
         .goal = 2,
         .ev = Ev::RunEnd,
         .wrongParty = {{1}},
         .difficulty = kHard,
         .wrongDifficulty = core::kEasy},
        {.num = 26, .goal = 4, .ev = Ev::RunEnd, .wrongParty = {{1, 9}}, .difficulty = core::kEasy},
        {.num = 27, .goal = 2, .ev = Ev::RunEnd, .wrongParty = kAlone, .difficulty = core::kEasy},
        {.num = 28, .goal = 4, .ev = Ev::RunEnd, .party = {9, 10}, .wrongParty = {{9, 13}}},
        {.num = 29, .goal = 2, .ev = Ev::RunEnd, .party = {9}, .wrongParty = {{1}}},
        {.num = 30, .goal = 4, .ev = Ev::RunEnd, .party = {13, 14}, .wrongParty = {{13, 9}}},
        {.num = 31, .goal = 2, .ev = Ev::RunEnd, .party = {13}, .wrongParty = {{29}}},
        // Four stars go by tier: hero 74 counts with hero 29.
        {.num = 32, .goal = 4, .ev = Ev::RunEnd, .party = {29, 74}, .wrongParty = {{29, 33}}},
        {.num = 33, .goal = 2, .ev = Ev::RunEnd, .party = {74}, .wrongParty = {{13}}},
        {.num = 34, .goal = 4, .ev = Ev::RunEnd, .party = {33, 64}, .wrongParty = {{33, 29}}},
        {.num = 35, .goal = 2, .ev = Ev::RunEnd, .party = {84}, .wrongParty = kAlone},
    };
    for (const Case& c : cases) Check(c, true);
}

TEST(Quests, EventsCountOncePerReportAndOnlyForTheActiveQuest) {
    GameState s;
    s.RebuildEnemies();
    s.mapSelectedNum = 20;
    core_testing::Party(s, {6, 7});  // "2,5" and "5"
    // Enemies 4 and 5 both count for quest 2, which is used further down. Slot 1 between them
    // stays empty.
    s.enemies[0] = s.enemyRoster.Share(4);
    s.enemies[2] = s.enemyRoster.Share(5);
    app::GameQuests tracker(s);
    QuestProgress& q = tracker.progress;

    // No active quest: nothing counts, nothing completes, nothing breaks.
    s.dataBase.questActiveNum = -1;
    q.StartCombat();
    combat::ReportKill(s.dataBase, tracker, 4);
    // These ids must be turned away before they are used as an index; -1 turned into an unsigned
    // index would point far outside the arrays. The expectation below compares the whole questInt
    // array with zeros, so a stray write to another quest shows up too.
    q.CompleteQuest(-1);
    q.CompleteQuest(0);
    q.CompleteQuest(149);
    q.CompleteQuest(1000);
    q.ContinueQuest(-1, -1);
    q.ContinueQuest(5000, -1);
    EXPECT_EQ(s.dataBase.questInt, decltype(s.dataBase.questInt){});

    // Two goblins in the slots count once.
    s.dataBase.questCompleted[2] = 1;
    // The quest becomes active after StartCombat has already run for this tracker, and the kill
    // reported next must still count.
    s.dataBase.questActiveNum = 2;
    combat::ReportKill(s.dataBase, tracker, 4);
    EXPECT_EQ(s.dataBase.questInt[2], 1);

    // Two heroes able to bleed count once per report.
    s.dataBase.questCompleted[2] = 0;
    s.dataBase.questCompleted[10] = 1;
    s.dataBase.questActiveNum = 10;
    ReportEffect(s.dataBase, tracker, core::kBleedEvent);
    // A report of another kind while quest 10 is active must add nothing, so the count of 1 comes
    // from the bleed report alone.
    ReportEffect(s.dataBase, tracker, core::kDamageBuffEvent);
    EXPECT_EQ(s.dataBase.questInt[10], 1);

    // Quest 58 counts each Halloween hero.
    s.mapSelectedNum = 42;
    core_testing::Party(s, {54, 57});
    s.dataBase.questCompleted[10] = 0;
    s.dataBase.questCompleted[58] = 1;
    s.dataBase.questActiveNum = 58;
    // The tracker was started on map 20 with heroes 6 and 7. StartCombat runs again after the map,
    // party and active quest have changed, and before the run ends.
    q.StartCombat();
    q.RunEnded();
    // Heroes 54 and 57 add one each in a single RunEnded. The table shows that one such hero is
    // enough to meet the quest, so a count of 2 goes past the goal and must still complete it.
    EXPECT_EQ(s.dataBase.questInt[58], 2);
    EXPECT_EQ(s.dataBase.questCompleted[58], 2);
}

TEST(Quests, AWipedOutPartyIsOfNoClass) {
    // No Party call is made, so the ally slots are empty. A rule of the form "all heroes are of
    // this class" holds for zero heroes, so these kinds need at least one hero before a finished
    // run may count.
    for (int kind : {19, 20, 21, 22}) {
        GameState s;
        s.dataBase.dqid = kind;
        s.dataBase.dqc = 1;
        QuestProgress q(s);
        q.StartCombat();
        q.RunEnded();
        EXPECT_EQ(s.dataBase.dqint, 0) << kind;
    }
    GameState s;
    s.mapSelectedNum = 30;
    s.dataBase.questCompleted[48] = 1;
    // The same rule on the story side, where the progress is kept in questInt instead of dqint.
    s.dataBase.questActiveNum = 48;
    QuestProgress q(s);
    q.StartCombat();
    q.RunEnded();
    EXPECT_EQ(s.dataBase.questInt[48], 0);
}

TEST(Quests, OnlyTwoOfTheRightItemsMakeQuest3Relevant) {
    // The number of items matters as well as their kind. Two copies of item 4 are accepted, but a
    // third fitting item in {4, 5, 4} spoils it, and so does pairing item 4 with item 1.
    for (auto [items, relevant] : std::vector<std::pair<std::vector<int>, bool>>{
             {{4, 5}, true}, {{4, 4}, true}, {{4, 5, 4}, false}, {{4}, false}, {{4, 1}, false}}) {
        GameState s;
        s.mapSelectedNum = 5;
        for (std::size_t k = 0; k < items.size(); ++k) s.items[k] = s.FindItem(items[k]);
        s.dataBase.questCompleted[3] = 1;
        s.dataBase.questActiveNum = 3;
        QuestProgress q(s);
        q.StartCombat();
        EXPECT_EQ(q.checkBool, relevant);
        q.CombatWon();
        // When the items do not fit, a won combat must leave the quest at 1, so it can still be
        // completed later.
        EXPECT_EQ(s.dataBase.questCompleted[3], relevant ? 2 : 1);
    }
}

TEST(Quests, AMapEventCountsForItsOwnQuestAcrossRunsButNotForTheNextAccepted) {
    GameState s;
    s.mapSelectedNum = 5;
    s.dataBase.questCompleted[13] = 1;
    s.dataBase.questActiveNum = 13;
    // The temporary QuestProgress is destroyed at the end of this line. The event is remembered
    // because the flag sits in the GameState, which is also why it can outlast a run.
    QuestProgress(s).MapEventChosen(13);
    EXPECT_TRUE(s.checkBoolEvents);

    core::ResetRun(s);  // running away keeps it
    EXPECT_TRUE(s.checkBoolEvents);
    core::QuestAccepted(s, 13);  // the same quest taken again keeps it too
    EXPECT_TRUE(s.checkBoolEvents);

    // Another map-event quest accepted: the old event does not complete it.
    s.dataBase.questCompleted[13] = 0;
    s.dataBase.questCompleted[14] = 1;
    s.dataBase.questActiveNum = 14;
    // Without this reset, the event chosen for quest 13 would still be set when quest 14 looks for
    // its own, and the next won combat could complete it.
    core::QuestAccepted(s, 14);
    EXPECT_FALSE(s.checkBoolEvents);
    QuestProgress(s).CombatWon();
    EXPECT_EQ(s.dataBase.questCompleted[14], 1);

    // Quest 66 needs the summoning fight as well.
    s.mapSelectedNum = 42;
    s.dataBase.questCompleted[66] = 1;
    s.dataBase.questActiveNum = 66;
    QuestProgress q(s);
    q.MapEventChosen(66);
    q.CombatWon();
    EXPECT_EQ(s.dataBase.questCompleted[66], 1);
    s.eventDone = true;
    // MapEventChosen is not called again: the first win must leave the chosen event in place, so
    // that setting eventDone is all that was lacking.
    q.CombatWon();
    EXPECT_EQ(s.dataBase.questCompleted[66], 2);
}

TEST(Quests, ADailyQuestNotActiveNeverCompletes) {
    for (int dqc : {0, 2, 3}) {
        GameState s;
        s.dataBase.dqid = 18;
        s.dataBase.dqc = dqc;
        // A count of 99 is far past the 3 that kind 18 needs, and checkBool is set as well, so dqc
        // is the one thing left to hold the completion back.
        s.dataBase.dqint = 99;
        QuestProgress q(s);
        q.checkBool = true;
        q.CompleteDailyQuest(18);
        EXPECT_EQ(s.dataBase.dqc, dqc);
    }
    GameState s;
    s.dataBase.dqc = 1;
    s.dataBase.dqint = 99;
    QuestProgress q(s);
    q.checkBool = true;
    // The kinds in the daily table run from 1 to 35, so these are the neighbours on both sides and
    // a negative one. The daily quest is under way this time, so the kind itself has to be what
    // stops both calls.
    for (int kind : {0, 36, -1}) {
        q.CompleteDailyQuest(kind);
        q.ContinueDailyQuest(kind, -1);
    }
    EXPECT_EQ(s.dataBase.dqc, 1);
    EXPECT_EQ(s.dataBase.dqint, 99);
}

}  // namespace
