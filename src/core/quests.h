#pragma once

#include <optional>

#include "core/maps.h"
#include "core/records.h"

namespace core {

struct GameState;

/// A quest's state, as saved by quest number (the daily quest's in `DataBase.dqc`).
enum class QuestState { NotTaken = 0, Active = 1, GoalMet = 2, Rewarded = 3 };

/// Quest event codes: what a report says happened. The same digits stand in the heroes'
/// `QuestStates` texts, which tell what their spells can cause.
inline constexpr int kPlainEvent = -1;  // a kill, a cure, a won combat, a run's end, a map event
inline constexpr int kPoisonEvent = 1;
inline constexpr int kBleedEvent = 2;
inline constexpr int kBurnEvent = 3;
inline constexpr int kDamageBuffEvent = 5;
inline constexpr int kArmorBuffEvent = 6;
inline constexpr int kCriticalBuffEvent = 7;

/// What a quest asks of a run. Story quests and daily kinds are rows of one table each, and
/// one evaluator reads both.
enum class QuestTest {
    Enemy,        // an enemy of the row's ids in an enemy slot
    Effect,       // a report of the row's event code, with a party hero able to cause it
    Item,         // the row's item carried; then every report counts
    ItemPair,     // exactly two item slots hold item 4 or 5; no counter
    Every,        // every report counts
    TwoHeroes,    // exactly two party heroes
    NoLoss,       // nobody of the run's start has fallen, at the row's difficulty
    Tier,         // party heroes of the row's tier only, at the row's difficulty if it has one
    Group,        // party heroes of the row's ids only
    Class,        // party heroes of the row's class only
    EachOfGroup,  // one for every party hero of the row's ids
    MapEvent,     // the map event the quest asks for; no counter
    SummonEvent,  // the same, and the summoning fight chosen
};

/// Inclusive range of ids; the default holds none.
struct IdRange {
    int lo = 0;
    int hi = -1;
    [[nodiscard]] constexpr bool Holds(int id) const { return id >= lo && id <= hi; }
};

struct QuestRow {
    int num;
    /// The last quest number of a run of equal rows; 0 for one quest.
    int last = 0;
    /// A story quest's maps; daily kinds count on every map.
    std::optional<MapSet> maps;
    QuestTest test;
    /// The counter that meets the goal; 0 for the quests without a counter.
    int goal = 0;
    /// An event code, an item id or a tier, by test.
    int param = 0;
    IdRange ids[2] = {};
    std::optional<Difficulty> difficulty;
    std::optional<HeroClass> cls;
};

/// The rows of a story quest number or a daily kind; none for numbers the tracker ignores.
const QuestRow* FindStoryQuest(int num);
const QuestRow* FindDailyQuest(int kind);

/// Counts quest progress during a map run. One lives with each map and combat scene; its
/// relevance flag `checkBool` says whether the active quest applies to this combat, and serves
/// the story quest and the daily quest alike, since only one of them is ever active.
class QuestProgress {
public:
    explicit QuestProgress(GameState& state) : state_(state) {}

    /// A combat's start: the flag is found afresh from the line-up, the party and the items.
    void StartCombat();

    // The story quest `num` (callers pass `DataBase.questActiveNum`).
    void CheckQuest(int num);
    /// One reported event; adds at most 1, or 1 for every matching hero where the quest says so.
    void ContinueQuest(int num, int state);
    /// Moves an active quest whose goal is met to GoalMet.
    void CompleteQuest(int num);

    // The daily quest of kind `num`, 1 to 35.
    void CheckDailyQuest(int num);
    void ContinueDailyQuest(int num, int state);
    void CompleteDailyQuest(int num);

    // The game's events, each reported only while a quest that counts it is active.
    /// A combat won, ordinary or the boss.
    void CombatWon();
    /// The end-of-run screen's first step, after the boss victory or a defeat.
    void RunEnded();
    /// A loot box opened on the map.
    void LootBoxOpened();
    /// The outcome that map-event quest `quest` asks for was chosen.
    void MapEventChosen(int quest);

    bool checkBool = false;
    /// How many item slots hold item 4 or 5; read for quest 3 only.
    int checkCounter = 0;

private:
    [[nodiscard]] bool Active(int quest) const;
    [[nodiscard]] bool DailyActive(int kind) const;
    [[nodiscard]] bool InMaps(const QuestRow& row) const;
    /// The row's enemy, hero effect or item is in the slots; true for the other tests.
    [[nodiscard]] bool Present(const QuestRow& row) const;
    [[nodiscard]] bool Relevant(const QuestRow& row);
    [[nodiscard]] int Count(const QuestRow& row, int state) const;

    GameState& state_;
};

/// Counts the event of map-event quest `quest`; the map's summoning fight raises it itself.
void RaiseMapEvent(GameState& state, int quest);
/// The quest board accepts quest `num` (-1 for the daily quest): a map event counted for
/// another quest no longer counts.
void QuestAccepted(GameState& state, int num);

}  // namespace core
