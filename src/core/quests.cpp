/*
 * Follows the player's story quest and daily quest through a map run, with two constant tables
 * saying what each one asks. At a combat's start the line-up, party and items are compared with
 * the quest's row, and `checkBool` is raised if the quest applies. Reports then go through the
 * Continue methods, which add what `Count` returns to a saved counter, and the Complete methods
 * turn an Active quest into GoalMet once flag and counter allow it. Map-event quests use flags in
 * the game state instead of a counter. The event methods near the end decide which of these steps
 * run.
 */
#include "core/quests.h"

#include <algorithm>
#include <span>
#include <string>

#include "core/game_state.h"

namespace core {

namespace {

using T = QuestTest;
constexpr MapSet kR1 = MapSet::Realm1;
constexpr MapSet kR2 = MapSet::Realm2;
constexpr MapSet kR3 = MapSet::Realm3;
constexpr MapSet kR4 = MapSet::Realm4;
constexpr MapSet kHalloween = MapSet::Halloween;
constexpr MapSet kWinter = MapSet::Winter;
// Both ends are included, so 54 to 59 is six ids. Each range serves an EachOfGroup row, which
// counts members, and a Group row, which accepts nobody else in the party.
constexpr IdRange kHalloweenHeroes = {54, 59};
constexpr IdRange kWinterHeroes = {65, 69};

// Rows are grouped by test, not sorted by number, and a number must fall in one row only because
// the first match wins. A row without a goal has 0, which a counter at 0 already meets, so its
// flag alone decides. Two id ranges leave a gap: quest 109 counts enemies 29 and 32 but not 30 or
// 31.
constexpr auto kStory = std::to_array<QuestRow>({
    // Kills.
    {.num = 1, .maps = kR1, .test = T::Enemy, .goal = 20, .ids = {{1, 3}}},
    {.num = 2, .maps = kR1, .test = T::Enemy, .goal = 40, .ids = {{4, 11}}},
    {.num = 19, .maps = kR1, .test = T::Enemy, .goal = 20, .ids = {{8, 9}}},
    {.num = 83, .maps = kR1, .test = T::Enemy, .goal = 16, .ids = {{8, 9}}},
    {.num = 29, .maps = kR2, .test = T::Enemy, .goal = 40, .ids = {{14, 15}}},
    {.num = 30, .maps = kR2, .test = T::Enemy, .goal = 20, .ids = {{12, 13}}},
    {.num = 44, .maps = kR2, .test = T::Enemy, .goal = 20, .ids = {{16, 16}}},
    {.num = 84, .maps = kR2, .test = T::Enemy, .goal = 21, .ids = {{16, 16}}},
    {.num = 68, .maps = kR3, .test = T::Enemy, .goal = 40, .ids = {{18, 19}}},
    {.num = 69, .maps = kR3, .test = T::Enemy, .goal = 20, .ids = {{22, 23}}},
    {.num = 85, .maps = kR3, .test = T::Enemy, .goal = 26, .ids = {{24, 24}}},
    {.num = 100, .maps = kR3, .test = T::Enemy, .goal = 40, .ids = {{20, 21}}},
    {.num = 108, .maps = kR4, .test = T::Enemy, .goal = 40, .ids = {{28, 28}}},
    {.num = 109, .maps = kR4, .test = T::Enemy, .goal = 20, .ids = {{29, 29}, {32, 32}}},
    // Effects of the heroes' spells.
    {.num = 9, .maps = kR1, .test = T::Effect, .goal = 10, .param = kPoisonEvent},
    {.num = 10, .maps = kR1, .test = T::Effect, .goal = 10, .param = kBleedEvent},
    {.num = 70, .maps = kR3, .test = T::Effect, .goal = 10, .param = kBurnEvent},
    {.num = 71, .maps = kR3, .test = T::Effect, .goal = 10, .param = kDamageBuffEvent},
    {.num = 72, .maps = kR3, .test = T::Effect, .goal = 10, .param = kArmorBuffEvent},
    {.num = 110, .maps = kR4, .test = T::Effect, .goal = 20, .param = kBurnEvent},
    {.num = 111, .maps = kR4, .test = T::Effect, .goal = 10, .param = kCriticalBuffEvent},
    // Items.
    {.num = 3, .maps = kR1, .test = T::ItemPair},
    {.num = 31, .maps = kR2, .test = T::Item, .goal = 10, .param = 3},
    {.num = 77, .maps = kR3, .test = T::Item, .goal = 10, .param = 13},
    {.num = 78, .maps = kR3, .test = T::Item, .goal = 10, .param = 12},
    {.num = 117, .maps = kR4, .test = T::Item, .goal = 10, .param = 14},
    // Loot boxes opened and combats won.
    {.num = 20, .maps = kR1, .test = T::Every, .goal = 30},
    {.num = 21, .maps = kR1, .test = T::Every, .goal = 15},
    // Runs ended with a party of a kind.
    {.num = 22, .maps = kR1, .test = T::TwoHeroes, .goal = 3},
    {.num = 23, .maps = kR1, .test = T::NoLoss, .goal = 5, .difficulty = Difficulty::Normal},
    {.num = 24, .maps = kR1, .test = T::NoLoss, .goal = 3, .difficulty = Difficulty::Hard},
    {.num = 25, .maps = kR1, .test = T::Tier, .goal = 5, .param = 1},
    {.num = 26, .maps = kR1, .test = T::Tier, .goal = 3, .param = 1, .difficulty = Difficulty::Normal},
    {.num = 27, .maps = kR1, .test = T::Tier, .goal = 5, .param = 2},
    {.num = 28, .maps = kR1, .test = T::Tier, .goal = 3, .param = 2, .difficulty = Difficulty::Normal},
    {.num = 45, .maps = kR2, .test = T::TwoHeroes, .goal = 3},
    {.num = 46, .maps = kR2, .test = T::NoLoss, .goal = 5, .difficulty = Difficulty::Normal},
    {.num = 47, .maps = kR2, .test = T::NoLoss, .goal = 3, .difficulty = Difficulty::Hard},
    {.num = 48, .maps = kR2, .test = T::Class, .goal = 5, .cls = HeroClass::STR},
    {.num = 49, .maps = kR2, .test = T::Class, .goal = 5, .cls = HeroClass::DEX},
    {.num = 50, .maps = kR2, .test = T::Class, .goal = 5, .cls = HeroClass::RNG},
    {.num = 51, .maps = kR2, .test = T::Class, .goal = 5, .cls = HeroClass::WIS},
    {.num = 52, .maps = kR2, .test = T::Tier, .goal = 5, .param = 1},
    {.num = 53, .maps = kR2, .test = T::Tier, .goal = 3, .param = 1, .difficulty = Difficulty::Normal},
    {.num = 54, .maps = kR2, .test = T::Tier, .goal = 5, .param = 2},
    {.num = 55, .maps = kR2, .test = T::Tier, .goal = 3, .param = 2, .difficulty = Difficulty::Normal},
    {.num = 58, .maps = kHalloween, .test = T::EachOfGroup, .goal = 1, .ids = {kHalloweenHeroes}},
    {.num = 59, .maps = kHalloween, .test = T::NoLoss, .goal = 5, .difficulty = Difficulty::Normal},
    {.num = 60, .maps = kHalloween, .test = T::NoLoss, .goal = 3, .difficulty = Difficulty::Hard},
    {.num = 61, .maps = kHalloween, .test = T::Group, .goal = 3, .ids = {kHalloweenHeroes}},
    {.num = 90, .maps = kWinter, .test = T::EachOfGroup, .goal = 1, .ids = {kWinterHeroes}},
    {.num = 91, .maps = kWinter, .test = T::NoLoss, .goal = 5, .difficulty = Difficulty::Normal},
    {.num = 92, .maps = kWinter, .test = T::NoLoss, .goal = 3, .difficulty = Difficulty::Hard},
    {.num = 93, .maps = kWinter, .test = T::Group, .goal = 3, .ids = {kWinterHeroes}},
    {.num = 101, .maps = kR3, .test = T::TwoHeroes, .goal = 3},
    {.num = 102, .maps = kR3, .test = T::NoLoss, .goal = 5, .difficulty = Difficulty::Normal},
    {.num = 103, .maps = kR3, .test = T::NoLoss, .goal = 3, .difficulty = Difficulty::Hard},
    {.num = 104, .maps = kR3, .test = T::Tier, .goal = 5, .param = 1},
    {.num = 105, .maps = kR3, .test = T::Tier, .goal = 3, .param = 1, .difficulty = Difficulty::Normal},
    {.num = 106, .maps = kR3, .test = T::Tier, .goal = 5, .param = 2},
    {.num = 107, .maps = kR3, .test = T::Tier, .goal = 3, .param = 2, .difficulty = Difficulty::Normal},
    // Map events.
    {.num = 13, .last = 16, .maps = kR1, .test = T::MapEvent},
    {.num = 32, .last = 35, .maps = kR2, .test = T::MapEvent},
    {.num = 62, .last = 65, .maps = kHalloween, .test = T::MapEvent},
    {.num = 66, .maps = kHalloween, .test = T::SummonEvent},
    {.num = 73, .last = 76, .maps = kR3, .test = T::MapEvent},
    {.num = 94, .last = 97, .maps = kWinter, .test = T::MapEvent},
    {.num = 112, .last = 116, .maps = kR4, .test = T::MapEvent},
});

// Daily kinds have their own numbering: kind 1 and story quest 1 are different rows. Kind 2 leaves
// out ids 8 and 9, which count for kind 3.
constexpr auto kDaily = std::to_array<QuestRow>({
    {.num = 1, .test = T::Enemy, .goal = 20, .ids = {{1, 3}}},
    {.num = 2, .test = T::Enemy, .goal = 20, .ids = {{4, 7}, {10, 11}}},
    {.num = 3, .test = T::Enemy, .goal = 10, .ids = {{8, 9}}},
    {.num = 4, .test = T::Enemy, .goal = 10, .ids = {{12, 13}}},
    {.num = 5, .test = T::Enemy, .goal = 20, .ids = {{14, 15}}},
    {.num = 6, .test = T::Enemy, .goal = 10, .ids = {{16, 16}}},
    {.num = 7, .test = T::Enemy, .goal = 20, .ids = {{18, 19}}},
    {.num = 8, .test = T::Enemy, .goal = 20, .ids = {{20, 21}}},
    {.num = 9, .test = T::Enemy, .goal = 10, .ids = {{22, 23}}},
    {.num = 10, .test = T::Enemy, .goal = 10, .ids = {{24, 24}}},
    {.num = 11, .test = T::Effect, .goal = 10, .param = kPoisonEvent},
    {.num = 12, .test = T::Effect, .goal = 10, .param = kBleedEvent},
    {.num = 13, .test = T::Effect, .goal = 10, .param = kBurnEvent},
    {.num = 14, .test = T::Effect, .goal = 10, .param = kDamageBuffEvent},
    {.num = 15, .test = T::Effect, .goal = 10, .param = kArmorBuffEvent},
    {.num = 16, .test = T::Item, .goal = 5, .param = 13},
    {.num = 17, .test = T::Item, .goal = 5, .param = 12},
    {.num = 18, .test = T::TwoHeroes, .goal = 3},
    {.num = 19, .test = T::Class, .goal = 3, .cls = HeroClass::STR},
    {.num = 20, .test = T::Class, .goal = 3, .cls = HeroClass::DEX},
    {.num = 21, .test = T::Class, .goal = 3, .cls = HeroClass::RNG},
    {.num = 22, .test = T::Class, .goal = 3, .cls = HeroClass::WIS},
    {.num = 23, .test = T::NoLoss, .goal = 4, .difficulty = Difficulty::Easy},
    {.num = 24, .test = T::NoLoss, .goal = 3, .difficulty = Difficulty::Normal},
    {.num = 25, .test = T::NoLoss, .goal = 2, .difficulty = Difficulty::Hard},
    {.num = 26, .test = T::Tier, .goal = 4, .param = 1},
    {.num = 27, .test = T::Tier, .goal = 2, .param = 1},
    {.num = 28, .test = T::Tier, .goal = 4, .param = 2},
    {.num = 29, .test = T::Tier, .goal = 2, .param = 2},
    {.num = 30, .test = T::Tier, .goal = 4, .param = 3},
    {.num = 31, .test = T::Tier, .goal = 2, .param = 3},
    {.num = 32, .test = T::Tier, .goal = 4, .param = 4},
    {.num = 33, .test = T::Tier, .goal = 2, .param = 4},
    {.num = 34, .test = T::Tier, .goal = 4, .param = 5},
    {.num = 35, .test = T::Tier, .goal = 2, .param = 5},
});

/// The story quests whose progress the end of a run reports.
constexpr auto kRunEndQuests = std::to_array<IdRange>({{22, 28}, {45, 55}, {58, 61}, {66, 66}, {90, 93}, {101, 107}});

// Returns the first row whose number range holds `num`: 15 gives the row 13 to 16. Numbers in no
// row, such as -1, 0 or 99, give null, which the callers below test before use.
const QuestRow* Find(std::span<const QuestRow> rows, int num) {
    // `last` is 0 for a single quest, so taking the larger value shrinks the range to `num`
    // itself: row 19 spans 19 to 19.
    for (const QuestRow& r : rows)
        if (num >= r.num && num <= std::max(r.num, r.last)) return &r;
    return nullptr;
}

// An unset range keeps its default of 0 to -1 and holds no id, so rows with one range need no
// special case.
bool InIds(const QuestRow& row, int id) {
    return std::ranges::any_of(row.ids, [id](const IdRange& r) { return r.Holds(id); });
}

}  // namespace

// The row lives in a constant table, so the pointer stays valid for the whole program and nobody
// frees it.
const QuestRow* FindStoryQuest(int num) { return Find(kStory, num); }
const QuestRow* FindDailyQuest(int kind) { return Find(kDaily, kind); }

// The bounds are tested before the index, so a number such as -1 reads as not active instead of
// reaching outside the saved states.
bool QuestProgress::Active(int quest) const {
    const auto& states = state_.dataBase.questCompleted;
    return quest >= 0 && quest < static_cast<int>(states.size()) &&
           states[static_cast<std::size_t>(quest)] == static_cast<int>(QuestState::Active);
}

bool QuestProgress::DailyActive(int kind) const {
    return state_.dataBase.dqc == static_cast<int>(QuestState::Active) && state_.dataBase.dqid == kind;
}

bool QuestProgress::InMaps(const QuestRow& row) const { return !row.maps || SetOf(state_.mapSelectedNum) == row.maps; }

bool QuestProgress::Present(const QuestRow& row) const {
    const GameState& s = state_;
    switch (row.test) {
    case T::Enemy:
        return std::ranges::any_of(s.enemies, [&row](const auto& e) { return e != nullptr && InIds(row, e->Id); });
    case T::Effect:
        // The code is searched as text, so 5 is found in "2,5". This holds while codes have one
        // digit: a 12 in the list would also match 1 and 2.
        return std::ranges::any_of(s.allies, [&row](const Ally* a) {
            return a != nullptr && a->QuestStates.find(std::to_string(row.param)) != std::string::npos;
        });
    case T::Item:
        return std::ranges::any_of(s.items, [&row](const Item* i) { return i != nullptr && i->Id == row.param; });
    // The other tests have nothing to look for in the slots, so any combat on the row's maps
    // raises their flag.
    default: return true;
    }
}

// Not a pure query: ItemPair adds to `checkCounter`, so `StartCombat` must zero it first. A second
// call without that would take 2 to 4 and fail.
bool QuestProgress::Relevant(const QuestRow& row) {
    switch (row.test) {
    case T::ItemPair:
        for (const Item* i : state_.items)
            if (i != nullptr && (i->Id == 4 || i->Id == 5)) ++checkCounter;
        return checkCounter == 2;
    // `checkBool` stays down for these; `CompleteQuest` takes their flag from the game state.
    case T::MapEvent:
    case T::SummonEvent: return false;
    default: return Present(row);
    }
}

// Works out what one report adds, without changing anything. The loop counts the heroes still in
// slots and those that fit the row. With three heroes, two of them of tier 1, `heroes` is 3 and
// `ofRow` is 2, so a tier 1 row adds 0.
int QuestProgress::Count(const QuestRow& row, int state) const {
    const GameState& s = state_;
    int heroes = 0;
    int ofRow = 0;
    for (const Ally* a : s.allies) {
        if (a == nullptr) continue;
        ++heroes;
        // Tests other than Tier and Class fall through to the id check. For Enemy rows that
        // compares hero ids with enemy ids, which is harmless because only the Tier, Group, Class
        // and EachOfGroup cases read `ofRow`.
        const bool fits = row.test == T::Tier    ? a->Tier == row.param
                          : row.test == T::Class ? a->Class == row.cls
                                                 : InIds(row, a->Id);
        ofRow += fits;
    }
    // A row without a difficulty accepts any. Otherwise it must match exactly, so a Hard run adds
    // nothing to a Normal row.
    const bool difficulty = !row.difficulty || ParseDifficulty(s.dataBase.difficulty) == row.difficulty;
    // A group or class test asks for at least one hero: a fallen party is of no group.
    const bool onlyOfRow = heroes >= 1 && ofRow == heroes;
    switch (row.test) {
    case T::Enemy: return Present(row) ? 1 : 0;
    case T::Effect: return state == row.param && Present(row) ? 1 : 0;
    // Reads the flag from the combat's start rather than the slots, so an item used up during the
    // fight still counts.
    case T::Item: return checkBool ? 1 : 0;
    case T::Every: return 1;
    case T::TwoHeroes: return heroes == 2 ? 1 : 0;
    case T::NoLoss: {
        // `StartRun` stores -1 for an empty slot, so this is the party's size at the start. Four
        // at the start and three now add 0.
        const auto atStart = std::ranges::count_if(s.dataBase.alliesAlive, [](int id) { return id != -1; });
        return difficulty && atStart == heroes ? 1 : 0;
    }
    case T::Tier:
    case T::Group:
    case T::Class: return difficulty && onlyOfRow ? 1 : 0;
    // Can add more than 1, so a counter may pass its goal; `CompleteQuest` therefore tests for
    // below the goal, not for equality.
    case T::EachOfGroup: return ofRow;
    default: return 0;
    }
}

// The checks can raise the flag but not lower it, so it must be cleared first. A flag left from
// the last combat would let a quest pass whose target is absent from this one.
void QuestProgress::StartCombat() {
    checkBool = false;
    checkCounter = 0;
    CheckQuest(state_.dataBase.questActiveNum);
    if (state_.dataBase.dqc == static_cast<int>(QuestState::Active)) CheckDailyQuest(state_.dataBase.dqid);
}

void QuestProgress::CheckQuest(int num) {
    const QuestRow* row = FindStoryQuest(num);
    if (row == nullptr || !InMaps(*row)) return;
    if (Relevant(*row)) checkBool = true;
}

// Does not ask whether the quest is Active; that is left to the caller, as the event methods below
// do.
void QuestProgress::ContinueQuest(int num, int state) {
    const QuestRow* row = FindStoryQuest(num);
    if (row == nullptr || !InMaps(*row)) return;
    // The report is kept in the game state, so it outlasts this tracker, which belongs to one
    // scene.
    if (row->test == T::MapEvent || row->test == T::SummonEvent) {
        RaiseMapEvent(state_, num);
        return;
    }
    // Indexed only after a row was found, which rules out -1 and 99.
    state_.dataBase.questInt[static_cast<std::size_t>(num)] += Count(*row, state);
}

// The Active test keeps a Rewarded quest from going back to GoalMet, since its counter is not
// reset here and may still meet the goal.
void QuestProgress::CompleteQuest(int num) {
    const QuestRow* row = FindStoryQuest(num);
    if (row == nullptr || !Active(num) || !InMaps(*row)) return;
    bool flag = checkBool;
    // A summon quest needs `eventDone` as well; the raised event alone does not complete it.
    if (row->test == T::MapEvent || row->test == T::SummonEvent)
        flag = state_.checkBoolEvents && (row->test == T::MapEvent || state_.eventDone);
    if (!flag || state_.dataBase.questInt[static_cast<std::size_t>(num)] < row->goal) return;
    state_.dataBase.questCompleted[static_cast<std::size_t>(num)] = static_cast<int>(QuestState::GoalMet);
}

void QuestProgress::CheckDailyQuest(int num) {
    const QuestRow* row = FindDailyQuest(num);
    if (row != nullptr && Relevant(*row)) checkBool = true;
}

void QuestProgress::ContinueDailyQuest(int num, int state) {
    if (const QuestRow* row = FindDailyQuest(num)) state_.dataBase.dqint += Count(*row, state);
}

void QuestProgress::CompleteDailyQuest(int num) {
    const QuestRow* row = FindDailyQuest(num);
    DataBase& db = state_.dataBase;
    // Without the Active test a daily quest already paid could return to GoalMet while `dqint`
    // still meets the goal.
    if (row == nullptr || db.dqc != static_cast<int>(QuestState::Active)) return;
    if (checkBool && db.dqint >= row->goal) db.dqc = static_cast<int>(QuestState::GoalMet);
}

// Counting comes before completing, so the win that takes quest 21 from 14 to 15 meets its goal at
// once. The Complete calls follow every win because reports during the fight may have moved the
// counters.
void QuestProgress::CombatWon() {
    const DataBase& db = state_.dataBase;
    if (Active(21)) ContinueQuest(db.questActiveNum, kPlainEvent);
    CompleteQuest(db.questActiveNum);
    CompleteDailyQuest(db.dqid);
}

// Must run before `FinishRun`, whose `ResetRun` puts fallen heroes back into their slots and
// clears `eventDone`. After that, NoLoss would see a full party and quest 66 would lose its
// summoning fight.
void QuestProgress::RunEnded() {
    const DataBase& db = state_.dataBase;
    // Without this filter a run's end would add 1 to quest 20 or 21, whose test accepts every
    // report.
    const bool runEndQuest = std::ranges::any_of(kRunEndQuests, [this](const IdRange& r) {
        for (int q = r.lo; q <= r.hi; ++q)
            if (Active(q)) return true;
        return false;
    });
    if (runEndQuest) {
        ContinueQuest(db.questActiveNum, kPlainEvent);
        CompleteQuest(db.questActiveNum);
    }
    // Kinds 18 to 35 are judged by the party and count once a run: the third run with two heroes
    // takes kind 18 from 2 to its goal of 3.
    if (db.dqid >= 18 && db.dqid <= 35 && db.dqc == static_cast<int>(QuestState::Active)) {
        ContinueDailyQuest(db.dqid, kPlainEvent);
        CompleteDailyQuest(db.dqid);
    }
    // Boxes opened after the last won combat get no other check, so quest 20 is completed here.
    if (Active(20)) CompleteQuest(db.questActiveNum);
}

// Only counts; the quest's state changes at the next `CombatWon` or `RunEnded`.
void QuestProgress::LootBoxOpened() {
    if (Active(20)) ContinueQuest(state_.dataBase.questActiveNum, kPlainEvent);
}

// An outcome belonging to quest 14 does nothing while 13 is the active one.
void QuestProgress::MapEventChosen(int quest) {
    if (Active(quest)) ContinueQuest(state_.dataBase.questActiveNum, kPlainEvent);
}

void RaiseMapEvent(GameState& state, int quest) {
    state.checkBoolEvents = true;
    state.checkBoolEventsQuest = quest;
}

// `CompleteQuest` reads the flag but not whose it is, so an event raised for quest 13 could
// otherwise complete 14. Accepting 13 again keeps it.
void QuestAccepted(GameState& state, int num) {
    if (state.checkBoolEvents && state.checkBoolEventsQuest != num) {
        state.checkBoolEvents = false;
        state.checkBoolEventsQuest = -1;
    }
}

}  // namespace core
