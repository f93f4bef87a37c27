#pragma once

#include <array>
#include <span>

#include "core/wallet.h"

namespace core {

struct GameState;
struct Ally;

/// The quests that the lobby finds met by looking at what the player has, rather than by counting
/// a run: the heroes' levels, the wallet, the summons made. Each is one row behind one routine.
enum class Measure {
    LevelSum,       // the levels of the owned heroes added up
    HeroesAtLevel,  // owned heroes at `param` or above
    Wallet,         // the wallet's count of currency `param`
    Counter,        // the quest's own progress counter
};
struct PassiveQuest {
    int quest;
    Measure measure;
    int param;
    int goal;  // met once the measure reaches it
    /// After a training only the hero just trained is counted.
    bool byTrainedHero = false;
};

/// Checked by the party menu as the lobby starts, and by the keeper after a training.
inline constexpr std::array<PassiveQuest, 7> kHeroLevelQuests = {{
    {4, Measure::LevelSum, 0, 20},
    {5, Measure::HeroesAtLevel, 10, 1, true},
    {36, Measure::HeroesAtLevel, 10, 2},
    {37, Measure::HeroesAtLevel, 20, 2},
    {42, Measure::LevelSum, 0, 50},
    {79, Measure::HeroesAtLevel, 30, 1, true},
    {118, Measure::HeroesAtLevel, 50, 2},
}};
/// Checked by the wallet as the lobby starts.
inline constexpr std::array<PassiveQuest, 6> kWealthQuests = {{
    {11, Measure::Wallet, kGold, 10000},
    {39, Measure::Wallet, kGold, 25000},
    {56, Measure::Wallet, kCandy, 25000},
    {86, Measure::Wallet, kFrozenGift, 10},
    {87, Measure::Wallet, kFrozenGift, 50},
    {88, Measure::Wallet, kFrozenGift, 100},
}};

/// What the row measures now; `trained` is the hero just trained, if any.
int Measured(const GameState& state, const PassiveQuest& row, const Ally* trained = nullptr);
/// Every active quest of the rows whose goal is met goes to "goal met". Answers whether any did,
/// so that the screen can raise the quest board's alert.
bool MeetGoals(GameState& state, std::span<const PassiveQuest> rows, const Ally* trained = nullptr);

}  // namespace core
