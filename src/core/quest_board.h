#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/quests.h"
#include "core/records.h"

namespace base {
class Random;
}

namespace core {

struct GameState;

/// What a reward pays: `amount` of each of `count` currencies, `stride` ids apart.
struct Grant {
    int currency = -1;  // none
    int amount = 0;
    int count = 1;
    int stride = 1;
};

/// How a quest's objective line reads its counter.
enum class Objective {
    None,            // the description states the goal
    Counter,         // the quest's own counter
    CounterLessOne,  // the counter starts at 1 when the quest is unlocked
    FrozenGifts,     // the frozen gifts in the wallet
};

/// The words of a reward line, with the picture shown beside it.
struct RewardLine {
    Words words;
    int picture;
};

/// A story quest as the board shows and pays it. The goal of a counted quest comes from the
/// run tracker's row where it has one; `goal` is only for the quests that the lobby counts.
struct StoryQuest {
    int num;
    Words title;
    Words description;
    Objective objective = Objective::None;
    int goal = 0;
    int line;       // index into `RewardLines()`
    int count = 0;  // the amount beside the reward line; 0 shows none
    Grant grant = {};
    int sheet = -1;  // a board sheet pair turned over: 0 second page, 1 fourth, 2 sixth
    int lock = -1;   // a quest lock opened
    int hero = 0;    // a hero that joins
};

/// A daily quest kind: it pays the stones and the gold its panel shows.
struct DailyKind {
    int kind;
    Words title;
    Words description;
    int stones;
    int gold;
};

std::span<const RewardLine> RewardLines();
std::span<const StoryQuest> StoryQuests();
std::span<const DailyKind> DailyKinds();
/// The row of a quest number or a daily kind; none for 99 and numbers outside the catalogue.
const StoryQuest* FindBoardQuest(int num);
const DailyKind* FindDailyKind(int kind);

inline constexpr int kDailyKinds = 35;
inline constexpr int kLastQuest = 121;

/// Reward line 2 and its picture: a quest that opens a lock points to the quest it opens.
inline constexpr Words kNextQuest = {"Next quest", "Siguiente misión"};
inline constexpr int kNextQuestPicture = 13;
inline constexpr int kNoSecondPicture = 8;
inline Words SecondLine(const StoryQuest& quest) { return quest.lock >= 0 ? kNextQuest : Words{}; }
inline int SecondPicture(const StoryQuest& quest) { return quest.lock >= 0 ? kNextQuestPicture : kNoSecondPicture; }

/// The goal the objective line shows; 0 for none.
int ShownGoal(const StoryQuest& quest);
/// "7/20", or empty for a quest without a counted objective. Number 0 is the daily quest.
std::string ObjectiveLine(const GameState& state, int num);

/// A page of the board's quest list, with the alert mark its quests raise (-1 for none).
struct QuestPage {
    IdRange quests;
    int alert;
    Words name;
};
std::span<const QuestPage> QuestPages();
/// The alert mark of quest `num`'s section, -1 for none; 0 is the daily quest.
int SectionAlert(int num);
inline constexpr int kDailyAlert = 7;
/// A page can be opened once the player's progress has shown it.
bool PageOpen(const GameState& state, int page);

/// Accepting returns these to "not taken" unless they are the one accepted.
bool IsExclusive(int num);

/// The board's set-up each time the lobby loads: draws the day's daily quest if none is held and
/// activates the passive quests. Nothing is uploaded; the changes go with the next upload.
void SetUpBoard(GameState& state, base::Random& random);
/// Alerts of the board: the quests whose reward waits, and the section marks they raise; and
/// an expedition whose result waits, which marks the board but no section.
struct BoardAlerts {
    bool board = false;
    bool sections[9] = {};
    bool expeditions = false;
};
BoardAlerts ScanAlerts(const GameState& state);

/// The player accepts story quest `num`, or the daily quest for 0. Every other exclusive quest
/// and an active daily quest go back to "not taken"; their counters stay.
void AcceptQuest(GameState& state, int num);
/// Pays the reward of quest `num` (0 the daily quest) and closes it. The caller shows the
/// reward button only while the reward waits; the rule checks again so that nothing pays twice.
bool PayReward(GameState& state, int num);

}  // namespace core
