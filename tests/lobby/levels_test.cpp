/*
 * Drives the lobby's level selection through a scripted player and checks the widgets and game
 * state that result. Open comes first in each test: it waits for the lobby, writes the wanted
 * progress into the database, reloads the lobby so the screen reads it, and taps the door. From
 * there the tests tap cards by the paths Card builds, or call the screen's component directly
 * through Levels. Saved progress is a numeric code per map and per quest, so the expectations
 * depend on how the screen reads those codes.
 */
#include <gtest/gtest.h>

#include "core/database.h"
#include "engine/widgets.h"
#include "lobby/levels/levels.h"
#include "support/scripted_player.h"

namespace {

using testing_support::ScriptedPlayer;

const std::string kMenu = "Menus/Levels";

// The page comes from the map number: 1 to 20 lie on page 1, 21 to 43 on page 2, 44 to 66 on page
// 3 and the rest on page 4. Card(41) gives "Menus/Levels/Page2/Content/Map41".
std::string Card(int map) {
    const int page = map <= 20 ? 1 : map <= 43 ? 2 : map <= 66 ? 3 : 4;
    return kMenu + "/Page" + std::to_string(page) + "/Content/Map" + std::to_string(map);
}

lobby::SelecMapManager& Levels(ScriptedPlayer& p) { return *p.Find(kMenu).Get<lobby::SelecMapManager>(); }

/// A lobby whose saved progress is `setup`'s, with the rating prompt answered.
void Open(ScriptedPlayer& p, const std::function<void(core::DataBase&)>& setup = {}) {
    p.WaitForScene("Lobby", 10);
    core::DataBase& db = p.game().state().dataBase;
    // Written before setup runs, so a test's own progress is added on top of it.
    db.questCompleted[149] = 2;
    if (setup) {
        setup(db);
        // The screen reads the progress as the lobby starts.
        p.engine().LoadScene("Lobby");
        // Exists is tested first because Levels dereferences the component, which needs the menu
        // to be there while the scene is being replaced.
        p.WaitFor([&] { return p.Exists(kMenu) && Levels(p).mapactive() == 0; }, 2, "the lobby again");
        p.Frames(1);
    }
    p.Tap("Door");
}

TEST(Levels, StarsAndLocksFollowTheMapsCleared) {
    ScriptedPlayer p;
    Open(p, [](core::DataBase& db) {
        db.levelCompleted[1] = 3;   // "Difícil" alone: one star, and map 2 opens
        db.levelCompleted[40] = 1;  // the third realm opens after the second, not after Halloween
        db.levelCompleted[63] = 9;  // a code the game never writes opens nothing
    });
    // The picture is chosen by the saved code, not by the number of stars: code 3 is worth one
    // star but shows picture 3. The unknown code 9 falls back to picture 0.
    EXPECT_EQ(p.Find(Card(1) + "/Stars").Get<engine::Image>()->sprite, "icon/stars/3");
    EXPECT_EQ(p.Find(Card(63) + "/Stars").Get<engine::Image>()->sprite, "icon/stars/0");
    // Map 44 is open although 43 was not cleared, and 67 stays shut although 63 holds a nonzero
    // code.
    for (int open : {1, 2, 41, 44, 64}) EXPECT_FALSE(p.Find(Card(open) + "/Lock").Shown()) << open;
    for (int shut : {3, 42, 65, 67}) EXPECT_TRUE(p.Find(Card(shut) + "/Lock").Shown()) << shut;
}

TEST(Levels, PagesTurnBothWaysAndWrap) {
    ScriptedPlayer p;
    Open(p);
    EXPECT_EQ(p.Read(kMenu + "/Header/Title"), "Realm 1: Forgotten Mountains");
    EXPECT_TRUE(p.Shown(kMenu + "/Page1"));
    p.Tap(kMenu + "/Header/Previous");
    EXPECT_EQ(p.Read(kMenu + "/Header/Title"), "Realm 4: Smouldering River");
    EXPECT_TRUE(p.Shown(kMenu + "/Page4"));
    EXPECT_FALSE(p.Shown(kMenu + "/Page1"));
    // From page 4 the first tap wraps to page 1 and the second reaches page 2.
    p.Tap(kMenu + "/Header/Next");
    p.Tap(kMenu + "/Header/Next");
    EXPECT_EQ(p.Read(kMenu + "/Header/Title"), "Realm 2: Snowy Ruins");
    EXPECT_TRUE(p.Shown(Card(41) + "/Season"));  // the Halloween maps are marked on it
}

TEST(Levels, APressChoosesARunOnlyOnAnOpenMapWithAHero) {
    ScriptedPlayer p;
    Open(p);
    core::GameState& s = p.game().state();
    lobby::SelecMapManager& levels = Levels(p);
    // No hero: the notice, and nothing chosen.
    p.Tap(Card(1) + "/Hard");
    EXPECT_TRUE(p.Shown("LevelsInfo"));
    EXPECT_EQ(levels.mapselected(), 0);
    p.Tap("LevelsInfo/Box/Ok");
    EXPECT_FALSE(p.Shown("LevelsInfo"));
    // The start button does nothing before a run is chosen.
    levels.Ready();
    p.Frames(2);
    EXPECT_EQ(p.SceneName(), "Lobby");
    s.allies[3] = s.Hero(1);
    // A locked map is ignored.
    levels.ButtonMode(2, core::Difficulty::Easy);
    // A hero is in the party by now, so only the lock on map 2 can explain why nothing was chosen.
    EXPECT_EQ(levels.mapselected(), 0);
    p.Tap(Card(1) + "/Nightmare");
    EXPECT_EQ(levels.mapselected(), 1);
    EXPECT_EQ(s.mapSelectedNum, 1);
    EXPECT_EQ(p.Read(kMenu + "/Chosen/Map"), "Map 1\nNightmare");
    // Choosing a run does not make it startable at once, so the tap on Start has to wait until
    // CanStart turns true.
    p.WaitFor([&] { return levels.CanStart(); }, 10, "the save");
    p.Tap("Menus/Shop/Bag/Start");  // the shop lies over the level selection and starts the run
    p.WaitForScene("Map", 2);
    // The card's Nightmare button is stored as kHard, although the card also has a button called
    // Hard.
    EXPECT_EQ(s.dataBase.difficulty, core::kHard);
    EXPECT_EQ(s.dataBase.mapID, 1);
    EXPECT_FALSE(s.sceneLobby);  // the new run has begun
}

TEST(Levels, TheShopShowsTheListOfTheMapsCurrencyAndTheQuestItems) {
    ScriptedPlayer p;
    Open(p, [](core::DataBase& db) {
        db.currency[61] = 340;
        db.questCompleted[64] = 1;
    });
    core::GameState& s = p.game().state();
    s.allies[0] = s.Hero(1);
    lobby::SelecMapManager& levels = Levels(p);
    engine::Object& root = p.engine().scene()->root();
    engine::Object& gold = root.Add("TestGold");
    engine::Object& candy = root.Add("TestCandy");
    engine::Label& candies = root.Add("TestCandies").AddComponent<engine::Label>();
    std::array<engine::Object*, 4> quest{};
    for (auto& q : quest) q = &root.Add("TestQuestItem");
    // Replaces the screen's shop pointers with plain objects owned by the scene root, so the test
    // can see what the screen shows and hides.
    levels.shop = {&gold, &candy, &candies, quest};
    p.Tap(kMenu + "/Header/Next");
    p.Tap(Card(41) + "/Normal");
    EXPECT_FALSE(gold.Shown());
    EXPECT_TRUE(candy.Shown());
    EXPECT_EQ(candies.Shown(), "340");
    // Quest 64 in state 1 shows the first two items. Comparing whole arrays reports the four flags
    // together.
    EXPECT_EQ((std::array<bool, 4>{quest[0]->Shown(), quest[1]->Shown(), quest[2]->Shown(), quest[3]->Shown()}),
              (std::array<bool, 4>{true, true, false, false}));
    // Map 1 is called directly while page 2 is open; the list follows the chosen map, not the
    // page.
    levels.ButtonMode(1, core::Difficulty::Easy);
    EXPECT_TRUE(gold.Shown());
    EXPECT_FALSE(candy.Shown());
}

TEST(Levels, QuestsThatAskForStarsMeetTheirGoalsWhenTheLobbyOpens) {
    struct Case {
        int quest;
        std::function<void(core::DataBase&)> progress;
        bool met;
    };
    // The returned function captures the range and code by value, since it runs after this call
    // has ended.
    auto all = [](int first, int last, int code) {
        return [=](core::DataBase& db) {
            for (int id = first; id <= last; ++id) db.levelCompleted[static_cast<std::size_t>(id)] = code;
        };
    };
    // Code 7 counts three stars and 6 counts two: twenty maps at 7 give 60, and lowering map 20 to
    // 6 gives 59, one too few for quest 18.
    const std::vector<Case> cases = {
        {18, all(1, 20, 7), true},
        {18, [&](core::DataBase& db) { all(1, 20, 7)(db), db.levelCompleted[20] = 6; }, false},  // 59 stars
        {17, all(10, 10, 2), true},
        {6, all(1, 10, 7), true},
        {121, all(67, 86, 7), true},  // which nothing else completes
        {121, all(44, 63, 7), false},
        {98, all(64, 66, 7), true},
    };
    for (const Case& c : cases) {
        ScriptedPlayer p;
        Open(p, [&](core::DataBase& db) {
            c.progress(db);
            db.questCompleted[static_cast<std::size_t>(c.quest)] = 1;
            db.questCompleted[5] = 2;  // a quest in another state is left alone
        });
        // State 1 becomes 2 when the goal is met as the lobby starts, and otherwise stays 1.
        EXPECT_EQ(p.game().state().dataBase.questCompleted[static_cast<std::size_t>(c.quest)], c.met ? 2 : 1)
            << c.quest;
        EXPECT_EQ(p.game().state().dataBase.questCompleted[5], 2);
    }
}

}  // namespace
