// The hero keeper driven by taps: the grid, its sorts, and the hero panel held by hero id.
#include <gtest/gtest.h>

#include "core/quests.h"
#include "core/wallet.h"
#include "lobby/keeper/keeper.h"
#include "support/scripted_player.h"

namespace {

using testing_support::ScriptedPlayer;

void Own(core::GameState& s, const std::vector<int>& ids) {
    for (std::size_t k = 0; k < ids.size(); ++k) s.dataBase.allySlotId[k] = ids[k];
}

void OpenKeeper(ScriptedPlayer& p) {
    p.WaitForScene("Lobby", 10);
    p.Tap("Clearing/Keeper");
    ASSERT_TRUE(p.Shown("Menus/Keeper"));
}

lobby::MenuKepperManager& Keeper(ScriptedPlayer& p) { return *p.Find("Menus/Keeper").Get<lobby::MenuKepperManager>(); }

std::string Cell(int k) { return "Menus/Keeper/Grid/Cells/Cell" + std::to_string(k); }

int FirstOfTier(const core::GameState& s, int tier, int other = 0) {
    for (int id = 1; id <= 84; ++id)
        if (s.Hero(id)->Tier == tier && id != other) return id;
    return 0;
}

TEST(Keeper, ACellOpensItsHeroAndTheSelectionFollowsTheHeroThroughSorts) {
    ScriptedPlayer p;
    // Heroes 1 and 4 are STR and DEX; a tier-3 hero in the last place.
    const int three = FirstOfTier(p.game().state(), 3);
    Own(p.game().state(), {1, 4, three});
    OpenKeeper(p);
    auto& keeper = Keeper(p);
    EXPECT_TRUE(p.Shown("Menus/Keeper/Hint"));
    EXPECT_FALSE(p.Shown("Menus/Keeper/Info"));

    p.Tap(Cell(1));
    ASSERT_TRUE(p.Shown("Menus/Keeper/Info"));
    EXPECT_FALSE(p.Shown("Menus/Keeper/Hint"));
    EXPECT_EQ(keeper.Selected(), 4);
    EXPECT_EQ(p.Read("Menus/Keeper/Info/Card/Name"), p.game().state().Hero(4)->Name.In(engine::Language::English));

    // Sorting moves the cells, not the opened hero; the sort panel closes as a hero opens.
    p.Tap("Menus/Keeper/Heroes/Sort");
    ASSERT_TRUE(p.Shown("Menus/Keeper/Sort"));
    p.Tap("Menus/Keeper/Sort/Tier");
    EXPECT_EQ(p.game().state().Hero(keeper.Selected())->Id, 4);
    EXPECT_EQ(Keeper(p).Selected(), 4);
    p.Tap("Menus/Keeper/Sort/Close");
    EXPECT_FALSE(p.Shown("Menus/Keeper/Sort"));
    const auto& shown = p.Find("Menus/Keeper/Grid").Get<ui::HeroGrid>()->Shown();
    EXPECT_EQ(shown[0], three);
    p.Tap(Cell(0));
    EXPECT_EQ(keeper.Selected(), three);

    // A class sort leaves the other cells empty, and an empty cell opens nothing.
    p.Tap("Menus/Keeper/Heroes/Sort");
    p.Tap("Menus/Keeper/Sort/DEX");
    EXPECT_EQ(shown[0], 4);
    EXPECT_EQ(shown[1], 0);
    p.Tap("Menus/Keeper/Sort/Close");
    p.Tap(Cell(1));
    EXPECT_EQ(keeper.Selected(), three);
    p.Tap("Menus/Keeper/Info/Close");
    EXPECT_EQ(keeper.Selected(), 0);
    p.Tap(Cell(5));
    EXPECT_EQ(keeper.Selected(), 0);
    EXPECT_FALSE(p.Shown("Menus/Keeper/Info"));

    // Home closes the panel and the sort; the grid is plain again after the next redraw.
    p.Tap(Cell(0));
    p.Tap("Home");
    EXPECT_EQ(keeper.Selected(), 0);
    keeper.ActuImgInvtKepper();
    EXPECT_EQ(shown[0], 1);
    EXPECT_EQ(shown[2], three);
}

TEST(Keeper, TheStartCapsGoldAndMeetsQuest81ForAnyAscendedFiveStarHero) {
    for (const bool ascended : {false, true}) {
        ScriptedPlayer p;
        core::GameState& s = p.game().state();
        // Heroes 33 and 64 are not the only five-star heroes that count.
        const int five = FirstOfTier(s, 5, 33) == 64 ? FirstOfTier(s, 5, 64) : FirstOfTier(s, 5, 33);
        ASSERT_NE(five, 0);
        s.Hero(five)->AscensionLvl = ascended ? 1 : 0;
        s.dataBase.questCompleted[81] = static_cast<int>(core::QuestState::Active);
        s.dataBase.currency[core::kGold] = 1'500'000;
        p.WaitForScene("Lobby", 10);
        EXPECT_EQ(s.dataBase.currency[core::kGold], 999999);
        EXPECT_EQ(s.dataBase.questCompleted[81],
                  static_cast<int>(ascended ? core::QuestState::GoalMet : core::QuestState::Active));
    }
}

}  // namespace
