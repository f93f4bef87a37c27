#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"

namespace core {

/// The player's saved progress as it travels to and from the save server: one JSON object
/// of 25 keys in a fixed order. A transfer buffer; the truth is the GameState.
struct PlayerData {
    std::string playerToken;
    std::string playerName;
    std::vector<int> currencySlots;
    std::vector<int> levelCompleted;
    int allyLeader = 0;
    std::vector<int> allySlotId;
    bool muteSfx = false;
    bool muteBgm = false;
    int questActiveNum = 0;
    std::vector<int> questCompleted;
    std::vector<int> questInt;
    bool canOpenChest = false;
    bool dco = false;
    int dqid = 0;
    int dqint = 0;
    int dqc = 0;
    int dof = 0;
    std::vector<std::string> expCont;
    std::vector<int> alliesEquiped;
    // Per hero, indexed by hero id.
    std::vector<int> level;
    std::vector<int> levelSpell1;
    std::vector<int> levelSpell2;
    std::vector<int> levelSpell3;
    std::vector<int> promoted;
    std::vector<int> experience;

    /// The compact JSON text that is uploaded.
    [[nodiscard]] std::string ToJson() const;
    /// Overwrites the fields present in a downloaded text. A text that is not one JSON object,
    /// or has a known key of the wrong type, changes nothing and answers false.
    bool Load(std::string_view json);
};

/// Fills a record from the game for an upload.
void MapDataBaseToAPI(const GameState& state, PlayerData& record);
/// Copies a downloaded record into the game. Ids, levels and counts that would break the game
/// are brought into range; everything valid is taken as it stands.
void FillDatabase(const PlayerData& record, GameState& state);

/// Bounds that downloaded numbers are held to.
inline constexpr int kMaxCount = 1'000'000'000;
inline constexpr int kMaxLevel = 50;
inline constexpr int kMaxSpellLevel = 5;

}  // namespace core
