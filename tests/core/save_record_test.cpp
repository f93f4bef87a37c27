/*
 * Checks the two ways between the live game state and the JSON text of a save. Upload maps a state
 * into a record and writes it as text; the reading tests go back through Load, which parses text
 * into a record, and then FillDatabase, which copies that into a state. The two refuse
 * differently: Load turns down a text of the wrong shape as a whole, while FillDatabase accepts
 * numbers out of range and corrects them one by one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/save_record.h"

namespace {

using core::GameState;
using core::PlayerData;

std::string Upload(const GameState& s) {
    PlayerData record;
    core::MapDataBaseToAPI(s, record);
    return record.ToJson();
}

TEST(SaveRecord, ANewPlayersFirstUploadHasTheKeysInOrder) {
    GameState s;
    s.dataBase.playerToken = "p1";
    s.dataBase.playerName = "Ana";
    const std::string text = Upload(s);
    // The ordered type keeps the keys as they stand in the text; plain nlohmann::json sorts them,
    // and the check of their order would fail.
    const auto j = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "playerToken", "playerName",   "currencySlots", "levelCompleted", "allyLeader",
                        "allySlotId",  "muteSfx",      "muteBgm",       "questActiveNum", "questCompleted",
                        "questInt",    "canOpenChest", "dco",           "dqid",           "dqint",
                        "dqc",         "dof",          "expCont",       "alliesEquiped",  "level",
                        "levelSpell1", "levelSpell2",  "levelSpell3",   "promoted",       "experience"}));
    EXPECT_EQ(j["currencySlots"].size(), 69u);
    EXPECT_EQ(j["questCompleted"].size(), 150u);
    EXPECT_EQ(j["level"].size(), 85u);
    EXPECT_EQ(j["expCont"], nlohmann::json::parse(R"(["","","","",""])"));
    EXPECT_EQ(text.find(' '), std::string::npos);  // compact
    EXPECT_EQ(Upload(s), text);                    // the same state writes the same text
}

TEST(SaveRecord, AValidRecordComesBackUnchanged) {
    GameState a;
    a.dataBase.currency[0] = 12500;
    a.dataBase.allySlotId[0] = 1;
    a.dataBase.allySlotId[1] = 31;
    a.dataBase.alliesEquiped = {1, 31, 0, 0};
    a.dataBase.allyLeader = 1;
    a.dataBase.muteBGM = true;
    a.dataBase.explorationController[0] = "012-03-075-inprogress";
    a.Hero(31)->Level = 17;
    a.Hero(31)->LevelSpell = {2, 3, 5};
    a.Hero(31)->Experience = 420;
    const std::string text = Upload(a);

    GameState b;
    PlayerData record;
    ASSERT_TRUE(record.Load(text));
    core::FillDatabase(record, b);
    EXPECT_EQ(b.Hero(31)->LevelSpell, (std::array<int, 3>{2, 3, 5}));
    EXPECT_TRUE(b.dataBase.muteBGM);
    // Set by hand, so that the comparison of the whole texts does not hang on FillDatabase
    // carrying the token over.
    b.dataBase.playerToken = a.dataBase.playerToken;
    EXPECT_EQ(Upload(b), text);
}

TEST(SaveRecord, ARecordOfTheWrongShapeChangesNothing) {
    // Each text fails in its own way: not an object, cut off, a wrong type for a key or inside an
    // array, a fraction for an integer, or brackets nested 100 deep. 3000000000 is a whole number
    // but above the 32-bit limit of 2147483647.
    const std::vector<std::string> refused = {
        "",
        "[]",
        "42",
        "{\"currencySlots\": [1, 2,",
        R"({"allyLeader": "two"})",
        R"({"currencySlots": [1, "x"]})",
        R"({"muteSfx": 1})",
        R"({"level": [1.5]})",
        R"({"dqid": 3000000000})",
        R"({"expCont": [1, 2]})",
        std::string(100, '[') + std::string(100, ']'),
    };
    for (const std::string& text : refused) {
        PlayerData record;
        record.playerName = "kept";
        EXPECT_FALSE(record.Load(text)) << text;
        EXPECT_EQ(record.playerName, "kept") << text;
    }
}

TEST(SaveRecord, MissingKeysShortArraysAndNullsAreTakenAsTheyCome) {
    GameState s;
    s.dataBase.currency.fill(7);
    s.dataBase.playerName = "from sign-in";
    s.Hero(5)->Level = 9;
    PlayerData record;
    // Null empties a string rather than keeping the old one, an unknown key is passed over, and
    // three currencies overwrite only the first three of the sevens.
    ASSERT_TRUE(record.Load(R"({"playerName": null, "currencySlots": [1,2,3], "unknown": {"a": 1}, "level": []})"));
    core::FillDatabase(record, s);
    EXPECT_EQ(s.dataBase.playerName, "");
    EXPECT_EQ(s.dataBase.currency[2], 3);
    EXPECT_EQ(s.dataBase.currency[3], 7);
    EXPECT_EQ(s.Hero(5)->Level, 9);  // an empty level array changes no hero
}

TEST(SaveRecord, NumbersThatWouldBreakTheGameAreBroughtIntoRange) {
    GameState s;
    PlayerData record;
    ASSERT_TRUE(record.Load(R"({
        "allySlotId": [1, 85, -3, 1, 12, 12, 84],
        "alliesEquiped": [12, 12, 99, 4],
        "allyLeader": 7,
        "currencySlots": [2000000000, -2000000000, 5],
        "questInt": [1500000000],
        "level": [1, 0, 99, 50],
        "levelSpell1": [1, 9, -1, 3],
        "experience": [0, 2147483647]
    })"));
    core::FillDatabase(record, s);
    const auto& db = s.dataBase;
    // Ids out of range (85, -3) and repeats of an earlier id become 0 in place; later entries do
    // not move up.
    EXPECT_EQ((std::vector<int>(db.allySlotId.begin(), db.allySlotId.begin() + 7)),
              (std::vector<int>{1, 0, 0, 0, 12, 0, 84}));
    EXPECT_EQ(db.alliesEquiped, (std::array<int, 4>{12, 0, 0, 4}));
    EXPECT_EQ(db.allyLeader, -1);
    EXPECT_EQ(db.currency[0], core::kMaxCount);
    EXPECT_EQ(db.currency[1], -core::kMaxCount);
    EXPECT_EQ(db.questInt[0], core::kMaxCount);
    // These arrays are indexed by hero id, so entry 0 is not hero 1's: hero 1 reads level 0,
    // raised to 1, and hero 2 reads 99, lowered to 50.
    EXPECT_EQ(s.Hero(1)->Level, 1);
    EXPECT_EQ(s.Hero(2)->Level, 50);
    EXPECT_EQ(s.Hero(1)->LevelSpell[0], 5);
    EXPECT_EQ(s.Hero(2)->LevelSpell[0], 1);
    EXPECT_EQ(s.Hero(1)->Experience, core::kMaxCount);
}

}  // namespace
