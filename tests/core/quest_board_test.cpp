/*
 * Covers the quest board from its catalogue to the payout of rewards. A quest moves from 0 through
 * Active and GoalMet to Rewarded, and PayReward acts on GoalMet and closes the quest so that it
 * cannot pay again. Quest number 0 stands for the daily quest, whose kind, state and progress live
 * in dqid, dqc and dqint instead of the questCompleted array. Passive quests run beside the one
 * accepted story quest, which questActiveNum names.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/heroes.h"
#include "core/lobby_quests.h"
#include "core/quest_board.h"
#include "core/wallet.h"
#include "fixtures.h"

namespace {

using core::GameState;
using core::QuestState;

// Returns a reference, so the tests use it both to set a quest's state and to read it.
int& Quest(GameState& s, int n) { return s.dataBase.questCompleted[static_cast<std::size_t>(n)]; }
int Wallet(const GameState& s, int id) { return s.dataBase.currency[static_cast<std::size_t>(id)]; }

TEST(QuestCatalogue, EveryQuestHasBothLanguagesAndAShownReward) {
    std::set<int> nums;
    for (const core::StoryQuest& q : core::StoryQuests()) {
        nums.insert(q.num);
        SCOPED_TRACE(q.num);
        EXPECT_FALSE(q.title.english.empty());
        EXPECT_FALSE(q.title.spanish.empty());
        EXPECT_FALSE(q.description.english.empty());
        EXPECT_FALSE(q.description.spanish.empty());
        // The line is used as an index into RewardLines, so it must stay below the table's size.
        ASSERT_LT(q.line, static_cast<int>(core::RewardLines().size()));
        if (q.objective != core::Objective::None) {
            EXPECT_GT(core::ShownGoal(q), 0);
        }
    }
    // The numbers run from 1 to 121 with 99 left out, which makes 120; the set would also expose a
    // number used twice.
    EXPECT_EQ(nums.size(), 120u);
    EXPECT_EQ(nums.count(99), 0u);
    EXPECT_EQ(*nums.begin(), 1);
    EXPECT_EQ(*nums.rbegin(), 121);
    for (int kind = 1; kind <= core::kDailyKinds; ++kind) ASSERT_NE(core::FindDailyKind(kind), nullptr) << kind;
    EXPECT_EQ(core::FindDailyKind(0), nullptr);
    EXPECT_EQ(core::FindDailyKind(36), nullptr);
}

TEST(QuestCatalogue, FrozenGiftGoalsAreTheWalletsOwn) {
    // These goals stand in two tables, the quest catalogue and kWealthQuests. A goal changed in
    // only one of them would show the player a different target from the one in the other.
    for (const core::PassiveQuest& row : core::kWealthQuests) {
        const core::StoryQuest* q = core::FindBoardQuest(row.quest);
        ASSERT_NE(q, nullptr);
        if (q->objective == core::Objective::FrozenGifts) {
            EXPECT_EQ(core::ShownGoal(*q), row.goal) << row.quest;
        }
    }
}

TEST(QuestCatalogue, ObjectiveLines) {
    GameState s;
    auto& db = s.dataBase;
    // The stored counts do not all appear as they are: quest 83 holds 1 and shows 0/15, and quest
    // 84 holds 21 and shows 20/20.
    db.questInt[1] = 7;
    db.questInt[83] = 1;
    db.questInt[84] = 21;
    db.questInt[8] = 2;
    // Quests 86 and 88 read this wallet entry instead of a counter, and the count is not held at
    // the goal: 12 gifts show as 12/10.
    db.currency[core::kFrozenGift] = 12;
    db.dqid = 25;
    db.dqint = 1;
    struct Case {
        int num;
        const char* line;
    };
    for (const Case& c : {Case{1, "7/20"}, Case{83, "0/15"}, Case{84, "20/20"}, Case{86, "12/10"}, Case{88, "12/100"},
                          Case{8, "2/5"}, Case{23, "0/5"}, Case{3, ""}, Case{17, ""}, Case{0, "1/2"}})
        EXPECT_EQ(core::ObjectiveLine(s, c.num), c.line) << c.num;
    // Without a daily kind there is no line to show, even though dqint still holds a count.
    db.dqid = 0;
    EXPECT_EQ(core::ObjectiveLine(s, 0), "");
}

TEST(QuestCatalogue, TextsAsShown) {
    const core::StoryQuest& q1 = *core::FindBoardQuest(1);
    EXPECT_EQ(q1.title.spanish, "Exterminación ósea");
    // A quest stores only the index of its reward line; the words and the picture number come from
    // the shared table.
    EXPECT_EQ(core::RewardLines()[static_cast<std::size_t>(q1.line)].words.spanish, "500 Oro");
    EXPECT_EQ(core::RewardLines()[static_cast<std::size_t>(q1.line)].picture, 0);
    const core::StoryQuest& q62 = *core::FindBoardQuest(62);
    EXPECT_EQ(core::RewardLines()[static_cast<std::size_t>(q62.line)].picture, 15);
    EXPECT_EQ(core::SecondLine(q62).spanish, "Siguiente misión");
    EXPECT_EQ(core::SecondPicture(q62), 13);
    EXPECT_EQ(core::SecondPicture(*core::FindBoardQuest(66)), 8);
    EXPECT_EQ(core::FindBoardQuest(114)->description.english, "Try to sneak in");
    const core::DailyKind& k25 = *core::FindDailyKind(25);
    EXPECT_EQ(k25.title.english, "Perfect");
    EXPECT_EQ(k25.stones, 4);
    EXPECT_EQ(k25.gold, 1000);
}

/// Each reward pays what its panel shows, once.
TEST(QuestRewards, PayWhatIsShownOnce) {
    struct Case {
        int num;
        int currency;
        int gained;
        int untouched = -1;  // a currency the reward leaves alone
    };
    // Scrolls and books are counted from the first id of their family, so kFirstScroll + 2 is the
    // third scroll. The fourth column guards against paying a neighbouring family, such as
    // ordinary books in place of Halloween ones.
    const Case cases[] = {
        {1, core::kGold, 500},
        {6, core::kSummonStones, 25},
        {19, core::kGoblinMedal, 15},
        {4, core::kFirstScroll + 2, 1},
        {21, core::kFirstBook, 2},
        {14, core::Gear(core::HeroClass::STR, 2), 1, core::Gear(core::HeroClass::DEX, 0)},
        {36, core::Medal(core::HeroClass::WIS, 1), 5},
        {65, core::Medal(core::HeroClass::RNG, 4), 2},
        {27, core::Medal(core::HeroClass::STR, 5), 5, core::Medal(core::HeroClass::DEX, 5)},
        {79, core::kFirstHalloweenBook + 1, 2, core::kFirstBook},  // kept: pays the Halloween books
        {86, core::kFirstChristmasScroll, 1, core::kSummonStones},
        {87, core::kFirstChristmasScroll + 2, 3},
        {92, core::kFirstChristmasScroll + 1, 2, core::kFirstHalloweenBook},
        {62, core::kCandy, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        GameState s;
        // PayReward needs the quest to have met its goal, so the state is set directly instead of
        // playing the quest through.
        Quest(s, c.num) = static_cast<int>(QuestState::GoalMet);
        ASSERT_TRUE(core::PayReward(s, c.num));
        EXPECT_EQ(Wallet(s, c.currency), c.gained);
        if (c.untouched >= 0) {
            EXPECT_EQ(Wallet(s, c.untouched), 0);
        }
        EXPECT_EQ(Quest(s, c.num), static_cast<int>(QuestState::Rewarded));
        // The first call has set the quest to Rewarded, so a repeated one must refuse and leave
        // the wallet as it was.
        EXPECT_FALSE(core::PayReward(s, c.num));
        EXPECT_EQ(Wallet(s, c.currency), c.gained);
    }
}

TEST(QuestRewards, DailyKindPaysItsPanel) {
    GameState s;
    auto& db = s.dataBase;
    db.dqid = 29;
    db.dqc = static_cast<int>(QuestState::GoalMet);
    db.questActiveNum = 30;
    Quest(s, 30) = static_cast<int>(QuestState::Active);
    ASSERT_TRUE(core::PayReward(s, 0));
    EXPECT_EQ(Wallet(s, core::kSummonStones), 4);
    EXPECT_EQ(Wallet(s, core::kGold), 1000);
    EXPECT_EQ(db.dqc, static_cast<int>(QuestState::Rewarded));
    EXPECT_EQ(db.questActiveNum, 30) << "the active story quest keeps counting";
    EXPECT_FALSE(core::PayReward(s, 0));

    db.dqc = static_cast<int>(QuestState::GoalMet);
    // Once quest 30 is no longer under way, paying the daily quest also resets the stale active
    // number to -1.
    Quest(s, 30) = 0;
    ASSERT_TRUE(core::PayReward(s, 0));
    EXPECT_EQ(db.questActiveNum, -1);
}

TEST(QuestRewards, CountedQuestClearedOnlyByItsOwnReward) {
    GameState s;
    s.dataBase.questActiveNum = 20;
    // Quest 6 is passive and quest 20 is the active one. Paying 6 must not end the tracking of 20.
    Quest(s, 6) = Quest(s, 20) = static_cast<int>(QuestState::GoalMet);
    core::PayReward(s, 6);
    EXPECT_EQ(s.dataBase.questActiveNum, 20);
    core::PayReward(s, 20);
    EXPECT_EQ(s.dataBase.questActiveNum, -1);
    EXPECT_EQ(Wallet(s, core::kFirstBook + 1), 1);
}

TEST(QuestRewards, HeroJoinsOnlyWhenNewAndThereIsRoom) {
    GameState s;
    auto& slots = s.dataBase.allySlotId;
    slots[0] = 1;
    slots[3] = 58;
    Quest(s, 66) = static_cast<int>(QuestState::GoalMet);
    ASSERT_TRUE(core::PayReward(s, 66));
    // Hero 58 was already in slot 3, so the reward must not add a second copy to one of the free
    // slots.
    EXPECT_EQ(std::count(slots.begin(), slots.end(), 58), 1);

    GameState full;
    for (std::size_t i = 0; i < full.dataBase.allySlotId.size(); ++i)
        full.dataBase.allySlotId[i] = static_cast<int>(i) + 1;
    // Slot 57 held hero 58. Overwriting it leaves the hero missing while the roster stays full.
    full.dataBase.allySlotId[57] = 85;  // 58 is not among them
    Quest(full, 66) = static_cast<int>(QuestState::GoalMet);
    ASSERT_TRUE(core::PayReward(full, 66));
    EXPECT_FALSE(core::Owns(full.dataBase, 58));
    // The quest is closed even though there was no room for the hero, so making room later will
    // not bring the hero in.
    EXPECT_EQ(Quest(full, 66), static_cast<int>(QuestState::Rewarded));
}

TEST(QuestBoard, SetUpDrawsOnceAndActivatesPassives) {
    GameState s;
    // The script holds a single number, which becomes the daily kind. Any further draw would find
    // the script empty.
    core_testing::ScriptedRandom random{12};
    core::SetUpBoard(s, random);
    EXPECT_EQ(s.dataBase.dqid, 12);
    for (int n : {4, 5, 6, 7, 8, 11, 12, 17, 18, 56, 57, 67, 86, 87, 88, 89, 98})
        EXPECT_EQ(Quest(s, n), static_cast<int>(QuestState::Active)) << n;
    // Quest 36 needs progress that a new game does not have, so it stays inactive.
    EXPECT_EQ(Quest(s, 36), 0);
    EXPECT_EQ(s.dataBase.questActiveNum, 0);
    EXPECT_FALSE(core::ScanAlerts(s).board);

    s.dataBase.dqc = static_cast<int>(QuestState::Rewarded);
    s.dataBase.levelCompleted[20] = 1;
    // Setting up the board again must not turn a rewarded quest back to Active, or its reward
    // could be earned twice. The new clear of map 20 still has to activate quest 43.
    Quest(s, 6) = static_cast<int>(QuestState::Rewarded);
    core::SetUpBoard(s, random);  // draws nothing: the script has no number left
    EXPECT_EQ(s.dataBase.dqid, 12);
    EXPECT_EQ(s.dataBase.dqc, static_cast<int>(QuestState::Rewarded));
    EXPECT_EQ(Quest(s, 6), static_cast<int>(QuestState::Rewarded));
    EXPECT_EQ(Quest(s, 43), static_cast<int>(QuestState::Active));
    EXPECT_EQ(Quest(s, 79), 0);
}

TEST(QuestBoard, Quest121IsPassiveWithTheLastRealm) {
    GameState s;
    core_testing::ScriptedRandom random{3};
    core::SetUpBoard(s, random);
    EXPECT_EQ(Quest(s, 121), 0);
    // Clearing map 63 is what brings in quests 118 to 121; before it, 121 stays at 0.
    s.dataBase.levelCompleted[63] = 1;
    core::SetUpBoard(s, random);
    for (int n = 118; n <= 121; ++n) EXPECT_EQ(Quest(s, n), static_cast<int>(QuestState::Active)) << n;
    EXPECT_FALSE(core::IsExclusive(121));
    core::AcceptQuest(s, 108);
    EXPECT_EQ(Quest(s, 121), static_cast<int>(QuestState::Active)) << "accepting another quest leaves it";
    EXPECT_EQ(s.dataBase.questActiveNum, 108);
}

TEST(QuestBoard, AlertsRaiseTheirSections) {
    GameState s;
    Quest(s, 60) = Quest(s, 5) = Quest(s, 90) = static_cast<int>(QuestState::GoalMet);
    // Entry 149 lies beyond the last story quest, so a value left there must not raise a section.
    s.dataBase.questCompleted[149] = 2;
    s.dataBase.dqc = static_cast<int>(QuestState::GoalMet);
    const core::BoardAlerts a = core::ScanAlerts(s);
    EXPECT_TRUE(a.board);
    const bool expected[9] = {true, false, false, false, false, false, true, true, false};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(a.sections[i], expected[i]) << i;
    EXPECT_EQ(core::SectionAlert(121), 8);
    // Number 99 is not in the catalogue and gets -1, which must not be used as an index into
    // sections.
    EXPECT_EQ(core::SectionAlert(99), -1);
    EXPECT_FALSE(a.expeditions);

    // An expedition's waiting result marks the board alone; a record that cannot be read marks nothing.
    GameState t;
    // The record with 150 in its third field raises no alert although it ends in reward, while the
    // one with 085 below does. A record still incomplete raises none either.
    t.dataBase.explorationController = {"003-02-000-incomplete", "", "031-00-150-reward", "", ""};
    EXPECT_FALSE(core::ScanAlerts(t).expeditions);
    t.dataBase.explorationController[4] = "045-00-085-reward";
    const core::BoardAlerts b = core::ScanAlerts(t);
    EXPECT_TRUE(b.expeditions);
    EXPECT_FALSE(b.board);
    for (bool section : b.sections) EXPECT_FALSE(section);
}

TEST(QuestBoard, AcceptingReturnsTheOthers) {
    GameState s;
    auto& db = s.dataBase;
    Quest(s, 19) = static_cast<int>(QuestState::Active);
    db.questInt[19] = 12;
    Quest(s, 6) = static_cast<int>(QuestState::Active);
    db.questActiveNum = 19;
    db.dqc = static_cast<int>(QuestState::Active);
    db.dqint = 4;
    core::AcceptQuest(s, 20);
    // The story quest that was under way goes back to 0 but keeps its count of 12, so the player
    // can take it up again without losing progress.
    EXPECT_EQ(Quest(s, 19), 0);
    EXPECT_EQ(db.questInt[19], 12);
    EXPECT_EQ(Quest(s, 6), static_cast<int>(QuestState::Active)) << "passive quests stay";
    EXPECT_EQ(Quest(s, 20), static_cast<int>(QuestState::Active));
    // The running daily quest is returned in the same way, and its count of 4 is kept as well.
    EXPECT_EQ(db.dqc, 0);
    EXPECT_EQ(db.dqint, 4);
    EXPECT_EQ(db.questActiveNum, 20);

    db.dqc = static_cast<int>(QuestState::GoalMet);
    core::AcceptQuest(s, 19);
    EXPECT_EQ(db.dqc, static_cast<int>(QuestState::GoalMet)) << "a met daily quest is left alone";
    core::AcceptQuest(s, 0);
    // The daily quest has to be back at 0 before it can be accepted again, because its goal was
    // met above.
    db.dqc = 0;
    core::AcceptQuest(s, 0);
    EXPECT_EQ(db.dqc, static_cast<int>(QuestState::Active));
    EXPECT_EQ(Quest(s, 19), 0);
    // Accepting the daily quest returns story quest 19 and leaves no story quest active.
    EXPECT_EQ(db.questActiveNum, -1);
}

TEST(QuestBoard, AcceptingAnotherQuestDropsItsMapEvent) {
    GameState s;
    s.checkBoolEvents = true;
    s.checkBoolEventsQuest = 13;
    // Accepting the very quest that the map event belongs to keeps the event; only a different
    // quest drops it.
    core::AcceptQuest(s, 13);
    EXPECT_TRUE(s.checkBoolEvents);
    core::AcceptQuest(s, 14);
    EXPECT_FALSE(s.checkBoolEvents);
}

TEST(QuestBoard, PagesOpenWithProgress) {
    GameState s;
    // A new game opens pages 0, 7 and 8. The others wait for progress, and 9 is past the last page
    // and stays shut.
    const bool fresh[9] = {true, false, false, false, false, false, false, true, true};
    for (int p = 0; p < 9; ++p) EXPECT_EQ(core::PageOpen(s, p), fresh[p]) << p;
    Quest(s, 18) = static_cast<int>(QuestState::Rewarded);
    s.dataBase.levelCompleted[40] = 2;
    EXPECT_TRUE(core::PageOpen(s, 1));
    EXPECT_TRUE(core::PageOpen(s, 4));
    EXPECT_FALSE(core::PageOpen(s, 9));
}

}  // namespace

namespace {

// Every story quest and daily kind: its reward goes into the wallet once, as the grant and the
// panel say; a second collection changes nothing.
TEST(QuestRewards, EveryRowPaysItsGrantOnce) {
    // Builds the expected wallet from each catalogue row itself, so a newly added quest is tested
    // without a new case.
    for (const core::StoryQuest& q : core::StoryQuests()) {
        SCOPED_TRACE(q.num);
        GameState s;
        Quest(s, q.num) = static_cast<int>(QuestState::GoalMet);
        const auto before = s.dataBase.currency;
        ASSERT_TRUE(core::PayReward(s, q.num));
        auto expected = before;
        // A grant can cover several currencies, stride ids apart, each receiving the full amount.
        // With currency 10, count 3, stride 6 and amount 2, ids 10, 16 and 22 would each gain 2. A
        // negative currency means that nothing goes into the wallet.
        for (int k = 0; q.grant.currency >= 0 && k < q.grant.count; ++k)
            expected[static_cast<std::size_t>(q.grant.currency + k * q.grant.stride)] += q.grant.amount;
        EXPECT_EQ(s.dataBase.currency, expected);
        // The panel shows the amount for one currency, not the total over all of them; rows
        // without a shown count are skipped.
        if (q.grant.currency >= 0 && q.count > 0) {
            EXPECT_EQ(q.count, q.grant.amount) << "the panel shows another amount";
        }
        if (q.hero != 0) {
            EXPECT_TRUE(core::Owns(s.dataBase, q.hero));
        }
        EXPECT_EQ(Quest(s, q.num), static_cast<int>(QuestState::Rewarded));
        // A full copy of the database taken after the first payout, so the refused second call can
        // be checked for changes to both wallet and roster.
        const auto paid = s.dataBase;
        EXPECT_FALSE(core::PayReward(s, q.num));
        EXPECT_EQ(s.dataBase.currency, paid.currency);
        EXPECT_EQ(s.dataBase.allySlotId, paid.allySlotId);
    }
    for (const core::DailyKind& d : core::DailyKinds()) {
        SCOPED_TRACE("daily kind " + std::to_string(d.kind));
        GameState s;
        s.dataBase.dqid = d.kind;
        s.dataBase.dqc = static_cast<int>(QuestState::GoalMet);
        ASSERT_TRUE(core::PayReward(s, 0));
        EXPECT_EQ(Wallet(s, core::kSummonStones), d.stones);
        EXPECT_EQ(Wallet(s, core::kGold), d.gold);
        EXPECT_FALSE(core::PayReward(s, 0));
        EXPECT_EQ(Wallet(s, core::kGold), d.gold);
    }
}

}  // namespace
