/*
 * Runs the quest board on the saved quest numbers: it opens pages, starts the quests that need no
 * accepting, switches the accepted quest, pays rewards and reports what waits to be collected. A
 * quest's state goes from 0 through active and goal met to rewarded; reaching the goal is not
 * decided here. Number 0 stands for the daily quest, whose state lives in its own fields, `dqid`,
 * `dqc` and `dqint`, instead of the `questCompleted` array.
 */
#include <algorithm>
#include <array>

#include "base/random.h"
#include "core/expedition.h"
#include "core/game_state.h"
#include "core/heroes.h"
#include "core/quest_board.h"
#include "core/wallet.h"

namespace core {

namespace {

constexpr int kActive = static_cast<int>(QuestState::Active);
constexpr int kGoalMet = static_cast<int>(QuestState::GoalMet);
constexpr int kRewarded = static_cast<int>(QuestState::Rewarded);

/// The pages of the quest list in the order of the quest menu's buttons; the seasonal ones last.
const auto kPages = std::to_array<QuestPage>({
    {{1, 18}, 0, {"Forgotten Mountains", "Montañas Olvidadas"}},
    {{19, 28}, 1, {"Mountain trials", "Pruebas de la montaña"}},
    {{29, 43}, 2, {"Snowy Ruins", "Ruinas Nevadas"}},
    {{44, 55}, 3, {"Ruin trials", "Pruebas de las ruinas"}},
    {{68, 85}, 4, {"Dark Catacombs", "Catacumbas Oscuras"}},
    {{100, 107}, 5, {"Catacomb trials", "Pruebas de las catacumbas"}},
    {{108, 121}, 8, {"Smouldering River", "Río Ardiente"}},
    {{56, 67}, -1, {"Halloween", "Halloween"}},
    {{86, 98}, 6, {"Winter", "Invierno"}},
});

/// What opens each page: a quest rewarded, or a map finished; neither for the always open ones.
struct PageKey {
    // Zero means no condition of that kind; PageOpen looks at `rewarded` first and at `map` only
    // when that is 0.
    int rewarded = 0;
    int map = 0;
};
// Matched to kPages by position, so the two lists must be reordered together. Index 3, the Ruin
// trials, opens once quest 43 is rewarded; the first page and the last two have no key.
constexpr auto kPageKeys = std::to_array<PageKey>(
    {{}, {.rewarded = 18}, {.map = 20}, {.rewarded = 43}, {.map = 40}, {.rewarded = 82}, {.map = 63}, {}, {}});

// SetUpBoard makes these active without the player accepting them.
constexpr auto kPassive = std::to_array<int>({4, 5, 6, 7, 8, 11, 12, 17, 18, 56, 57, 67, 86, 87, 88, 89, 98});
/// Passive quests of a realm, active once the map that opens the realm is finished.
struct RealmPassives {
    // Both ends belong to the range.
    IdRange quests;
    int map;
};
constexpr auto kRealmPassives = std::to_array<RealmPassives>({{{36, 43}, 20}, {{79, 82}, 40}, {{118, 121}, 63}});

// The number is used as an index without a check, so it must be a real quest number. The daily's 0
// is handled before getting here.
int& StateOf(GameState& state, int num) { return state.dataBase.questCompleted[static_cast<std::size_t>(num)]; }
int StateOf(const GameState& state, int num) { return state.dataBase.questCompleted[static_cast<std::size_t>(num)]; }

bool MapFinished(const GameState& state, int map) {
    return state.dataBase.levelCompleted[static_cast<std::size_t>(map)] > 0;
}

// Pays `count` currencies that lie `stride` apart: currency 4, count 3, stride 2 and amount 5 add
// 5 each to 4, 6 and 8. A negative currency means there is nothing to pay.
void Pay(DataBase& db, const Grant& g) {
    if (g.currency < 0) return;
    for (int i = 0; i < g.count; ++i) db.currency[static_cast<std::size_t>(g.currency + i * g.stride)] += g.amount;
}

}  // namespace

// A goal of 0 on the board falls back to the tracked row, less one for CounterLessOne: a tracked
// 11 shows as 10.
int ShownGoal(const StoryQuest& quest) {
    if (quest.objective == Objective::None) return 0;
    const QuestRow* tracked = FindStoryQuest(quest.num);
    if (quest.goal == 0 && tracked != nullptr)
        return tracked->goal - (quest.objective == Objective::CounterLessOne ? 1 : 0);
    return quest.goal;
}

std::string ObjectiveLine(const GameState& state, int num) {
    const DataBase& db = state.dataBase;
    if (num == 0) {
        const QuestRow* kind = FindDailyQuest(db.dqid);
        return kind == nullptr ? std::string() : std::to_string(db.dqint) + "/" + std::to_string(kind->goal);
    }
    const StoryQuest* quest = FindBoardQuest(num);
    if (quest == nullptr || quest->objective == Objective::None) return {};
    int counter = db.questInt[static_cast<std::size_t>(num)];
    // Lowered like the goal in ShownGoal, so a counter of 4 against a tracked 11 reads 3/10.
    if (quest->objective == Objective::CounterLessOne) counter -= 1;
    // Progress here is the balance held, so spending gifts lowers it.
    if (quest->objective == Objective::FrozenGifts) counter = db.currency[kFrozenGift];
    return std::to_string(counter) + "/" + std::to_string(ShownGoal(*quest));
}

std::span<const QuestPage> QuestPages() { return kPages; }

// Answers -1 when there is no mark to light, as for quest 60 on the Halloween page; quest 110
// gives 8.
int SectionAlert(int num) {
    if (num == 0) return kDailyAlert;
    for (const QuestPage& p : kPages)
        if (p.quests.Holds(num)) return num == 99 ? -1 : p.alert;
    return -1;
}

bool PageOpen(const GameState& state, int page) {
    if (page < 0 || page >= static_cast<int>(kPageKeys.size())) return false;
    const PageKey& key = kPageKeys[static_cast<std::size_t>(page)];
    // Reaching the goal is not enough; the reward must have been collected.
    if (key.rewarded != 0) return StateOf(state, key.rewarded) == kRewarded;
    if (key.map != 0) return MapFinished(state, key.map);
    return true;
}

bool IsExclusive(int num) { return FindStoryQuest(num) != nullptr; }

// Can be called again at any time: only a `dqid` or a state still at 0 is changed, so progress and
// collected rewards stay.
void SetUpBoard(GameState& state, base::Random& random) {
    DataBase& db = state.dataBase;
    if (db.dqid == 0) {
        db.dqid = random.Range(1, kDailyKinds + 1);
        db.dqc = 0;
        db.dqint = 0;
    }
    for (int num : kPassive)
        if (StateOf(state, num) == 0) StateOf(state, num) = kActive;
    for (const RealmPassives& realm : kRealmPassives) {
        // With map 20 finished, quests 36 to 43 start; the later ranges wait for maps 40 and 63.
        if (!MapFinished(state, realm.map)) continue;
        for (int num = realm.quests.lo; num <= realm.quests.hi; ++num)
            if (StateOf(state, num) == 0) StateOf(state, num) = kActive;
    }
}

BoardAlerts ScanAlerts(const GameState& state) {
    BoardAlerts alerts;
    for (int num = 1; num <= kLastQuest; ++num) {
        if (StateOf(state, num) != kGoalMet) continue;
        alerts.board = true;
        // A quest without a section mark still lights the board, and the test keeps -1 from being
        // used as an index.
        if (int mark = SectionAlert(num); mark >= 0) alerts.sections[mark] = true;
    }
    if (state.dataBase.dqc == kGoalMet) {
        alerts.board = true;
        alerts.sections[kDailyAlert] = true;
    }
    alerts.expeditions = AnyRewardWaiting(state);
    return alerts;
}

// Drops the running daily and exclusive quests before starting the new one. Only active ones go
// back to 0, so a met goal keeps its reward waiting.
void AcceptQuest(GameState& state, int num) {
    DataBase& db = state.dataBase;
    if (db.dqc == kActive) db.dqc = 0;
    for (int n = 1; n <= kLastQuest; ++n)
        if (IsExclusive(n) && StateOf(state, n) == kActive) StateOf(state, n) = 0;
    if (num == 0) {
        db.dqc = kActive;
        db.questActiveNum = -1;
    } else {
        db.questActiveNum = num;
        StateOf(state, num) = kActive;
    }
    // Called last, when the states already show the new choice; the daily is passed as -1.
    QuestAccepted(state, num == 0 ? -1 : num);
}

// Pays only from the goal met state and then moves to rewarded, so a second call returns false and
// pays nothing.
bool PayReward(GameState& state, int num) {
    DataBase& db = state.dataBase;
    if (num == 0) {
        const DailyKind* kind = FindDailyKind(db.dqid);
        if (db.dqc != kGoalMet || kind == nullptr) return false;
        db.currency[kSummonStones] += kind->stones;
        db.currency[kGold] += kind->gold;
        db.dqc = kRewarded;
        // A story quest still active keeps counting: the daily reward clears only a stale number.
        const int counted = db.questActiveNum;
        // The range is tested first because the number may be -1, which must not reach the array.
        const bool storyCounted = counted > 0 && counted <= kLastQuest && StateOf(state, counted) == kActive;
        if (!storyCounted) db.questActiveNum = -1;
        return true;
    }
    const StoryQuest* quest = FindBoardQuest(num);
    if (quest == nullptr || StateOf(state, num) != kGoalMet) return false;
    Pay(db, quest->grant);
    // A hero already owned or an inventory without room gives nothing in its place.
    if (quest->hero != 0) AddHero(db, quest->hero);
    StateOf(state, num) = kRewarded;
    // Another quest's number is left alone, so collecting an old reward does not stop the current
    // quest.
    if (db.questActiveNum == num) db.questActiveNum = -1;
    return true;
}

}  // namespace core
