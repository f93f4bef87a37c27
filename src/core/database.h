#pragma once

#include <array>
#include <string>

namespace core {

/// Everything the game keeps between scenes about the player and the current run: the saved
/// progress, the sound settings, the flags that pace sign-in and saving, and the run's state.
/// Fields keep the names the rest of the game knows them by.
struct DataBase {
    // Sign-in and the save server.
    std::string identityToken;  // empty: fetch one before the next request
    int getApiRetries = 0;
    bool lastAPICallIsOk = false;
    bool lastIdentityCallIsMade = false;
    bool waitUntilAPICallIsMade = false;
    bool googleLoginIsMade = false;
    bool appleLoginIsMade = false;
    bool lastSceneInicio = false;
    std::string playerToken;  // the player's id, the last part of the save path
    std::string playerName;
    std::string lastSceneLoaded;  // "Map" or "Game" while a run is under way
    std::string rateScene;

    // The run chosen in the lobby.
    std::string difficulty;  // "Fácil", "Normal" or "Difícil"
    int mapID = 0;
    int pbl = 0;  // interstitials show only while it is 0

    // The run's loot and state.
    std::array<int, 15> trashItems{};
    std::array<int, 24> expItems{};  // by ExpItemIndex, the Christmas scrolls last
    std::array<int, 21> ascendItems{};
    int experience = 0;
    std::array<int, 4> alliesAlive{-1, -1, -1, -1};  // hero id by slot at the run's start, -1 none
    std::array<int, 8> maxHP{};
    std::array<bool, 4> alliesDeadOnce{};

    // The leader passive's run modifiers.
    int healingIncrease = 0;
    int avoidTrap = 0;
    int lessDmgTrap = 0;
    int extraGold = 0;
    int healAfterLoot = 0;
    int extraLoot = 0;
    int combatAfterEvent = 0;
    int noCombatAfterEvent = 0;
    int randomAvoidTrap = 0;
    int randomHealAfterLoot = 0;
    int randomExtraLoot = 0;

    // Saved progress and settings.
    bool canOpenChest = false;
    std::array<int, 69> currency{};         // the wallet, by currency id
    std::array<int, 87> levelCompleted{};   // completion code by map id 1 to 86
    std::array<int, 150> questCompleted{};  // quest states; slot 149 the rating prompt's
    std::array<int, 122> questInt{};        // quest counters; slots 0 and 99 the daily chest's
    std::array<int, 84> allySlotId{};       // the hero inventory, 0 empty
    int allyLeader = 0;                     // party slot of the leader, -1 none
    int questActiveNum = 0;
    int dqid = 0;
    int dqint = 0;
    int dqc = 0;
    int dof = 0;
    bool muteSFX = false;
    bool muteBGM = false;
    bool dco = false;
    std::array<int, 4> alliesEquiped{};                  // the party: hero id per slot, 0 empty
    std::array<std::string, 5> explorationController{};  // the expedition records
};

/// Difficulty words as they are stored.
inline constexpr const char* kEasy = "Fácil";
inline constexpr const char* kNormal = "Normal";
inline constexpr const char* kHard = "Difícil";

}  // namespace core
