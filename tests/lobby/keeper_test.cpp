// The hero keeper driven by taps: the grid, its sorts, and the hero panel held by hero id.
#include <gtest/gtest.h>

#include <tuple>

#include "core/growth.h"
#include "core/quests.h"
#include "core/save_record.h"
#include "core/spell_levels.h"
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
    EXPECT_TRUE(p.Shown("Menus/Keeper/Training"));
    EXPECT_FALSE(p.Shown("Menus/Keeper/Hint"));
    EXPECT_EQ(keeper.Selected(), 4);
    EXPECT_EQ(p.Read("Menus/Keeper/Info/Card/Name"), p.game().state().Hero(4)->Name.In(engine::Language::English));
    // A redraw of the grid under the open panel, as after a summon, moves the cells, not the hero.
    keeper.ButtonClassifybyRating();
    EXPECT_EQ(keeper.Selected(), 4);
    p.Tap("Menus/Keeper/Info/Close");
    EXPECT_EQ(keeper.Selected(), 0);
    EXPECT_FALSE(p.Shown("Menus/Keeper/Training"));

    // The sort panel: tier first, then one class with the other cells empty.
    p.Tap("Menus/Keeper/Heroes/Sort");
    ASSERT_TRUE(p.Shown("Menus/Keeper/Sort"));
    p.Tap("Menus/Keeper/Sort/Tier");
    p.Tap("Menus/Keeper/Sort/Close");
    EXPECT_FALSE(p.Shown("Menus/Keeper/Sort"));
    const auto& shown = p.Find("Menus/Keeper/Grid").Get<ui::HeroGrid>()->Shown();
    EXPECT_EQ(shown[0], three);
    p.Tap(Cell(0));
    EXPECT_EQ(keeper.Selected(), three);
    p.Tap("Menus/Keeper/Info/Close");
    p.Tap("Menus/Keeper/Heroes/Sort");
    p.Tap("Menus/Keeper/Sort/DEX");
    EXPECT_EQ(shown[0], 4);
    EXPECT_EQ(shown[1], 0);
    p.Tap("Menus/Keeper/Sort/Close");
    p.Tap(Cell(1));  // empty
    EXPECT_EQ(keeper.Selected(), 0);
    EXPECT_FALSE(p.Shown("Menus/Keeper/Info"));

    // Home closes the panel; the grid is plain again after the next redraw.
    p.Tap(Cell(0));
    EXPECT_EQ(keeper.Selected(), 4);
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

const std::string kPage = "Menus/Keeper/Training/";

void Place(ScriptedPlayer& p, int slot, int item) {
    p.Tap(kPage + "Slot" + std::to_string(slot));
    p.Tap("Menus/Keeper/Picker/Item" + std::to_string(item));
}

// A strength hero (hero 1) with its class gear and a dexterity hero (hero 4) beside it.
struct Stocked {
    ScriptedPlayer p;
    core::GameState& s = p.game().state();
    std::array<int, 69>& wallet = s.dataBase.currency;
    Stocked() {
        Own(s, {1, 4});
        wallet[core::kGold] = 10000;
        for (int id : {43, 44, 45, 55, 56}) wallet[static_cast<std::size_t>(id)] = 1;
        OpenKeeper(p);
    }
};

TEST(Keeper, ASetAcrossAMilestoneTrainsTheOpenHeroAndTheRelaunchKeepsIt) {
    Stocked k;
    auto& p = k.p;
    core::Ally& brute = *k.s.Hero(1);
    brute.Level = 4;
    brute.Experience = 0;
    const core::Character before = brute;
    k.s.dataBase.questCompleted[8] = static_cast<int>(core::QuestState::Active);
    k.s.dataBase.questInt[8] = 4;
    p.Tap(Cell(0));
    Place(p, 0, 43);
    Place(p, 1, 44);
    EXPECT_FALSE(p.Shown("Menus/Keeper/Picker"));
    Place(p, 2, 45);
    // 250 + 500 + 750 and half again: 2250 takes a tier-1 hero from 4 to 6, past level 5.
    EXPECT_EQ(p.Read(kPage + "Price"), "4000");
    EXPECT_EQ(p.Read(kPage + "Gained"), "Obtained Exp: 2250");
    EXPECT_EQ(p.Read(kPage + "Level"), "LvL 4  >  6");
    EXPECT_EQ(k.wallet[core::kGold], 10000);  // nothing is paid before the accept

    // A redraw of the grid under the panel does not change whom the training is for.
    Keeper(p).ButtonClassify(core::HeroClass::DEX);
    p.Tap(kPage + "Accept");
    EXPECT_EQ(k.s.Hero(4)->Level, 1);
    EXPECT_EQ(brute.Level, 6);
    EXPECT_EQ(brute.Experience, 250);
    EXPECT_EQ(k.wallet[core::kGold], 6000);
    EXPECT_EQ(k.wallet[43] + k.wallet[44] + k.wallet[45], 0);
    EXPECT_EQ(k.wallet[core::RewardCurrency(core::Reward::Orb, core::HeroClass::STR, 1)], 5);  // level 5's orbs
    EXPECT_GT(brute.Hp + brute.MinDamage + brute.MaxDamage + brute.Initiative + brute.Critical + brute.Dodge,
              before.Hp + before.MinDamage + before.MaxDamage + before.Initiative + before.Critical + before.Dodge);
    EXPECT_EQ(k.s.dataBase.questCompleted[8], static_cast<int>(core::QuestState::GoalMet));
    EXPECT_FALSE(p.Shown(kPage + "Accept"));
    const core::Character trained = brute;

    p.Tap("Menus/Keeper/Close");
    p.WaitFor([&] { return !p.Shown("Saving"); }, 5, "the upload as the keeper closes");
    p.Relaunch();
    p.WaitForScene("Lobby", 10);
    const core::Ally& again = *p.game().state().Hero(1);
    EXPECT_EQ(again.Level, 6);
    EXPECT_EQ(again.Experience, 250);
    EXPECT_EQ(std::tie(again.Hp, again.MinDamage, again.MaxDamage, again.Initiative, again.Critical, again.Dodge),
              std::tie(trained.Hp, trained.MinDamage, trained.MaxDamage, trained.Initiative, trained.Critical,
                       trained.Dodge));
}

TEST(Keeper, NoOrderOfTapsSpendsWhatTheWalletLacks) {
    Stocked k;
    auto& p = k.p;
    p.Tap(Cell(0));
    // Gear of another class and an item held once in two slots are refused; the picker stays.
    p.Tap(kPage + "Slot0");
    p.Tap("Menus/Keeper/Picker/Item46");
    EXPECT_TRUE(p.Shown("Menus/Keeper/Picker"));
    p.Tap("Menus/Keeper/Picker/Item55");
    Place(p, 1, 55);
    EXPECT_EQ(Keeper(p).itemIdSlotTraining(), (lobby::TrainingSlots{55, 0, 0}));
    p.Tap("Menus/Keeper/Picker/Close");
    Place(p, 1, 56);
    // Two of the scrolls in their places: 200 + 400, no bonus, 2000 gold.
    EXPECT_EQ(p.Read(kPage + "Price"), "2000");
    EXPECT_EQ(p.Read(kPage + "Gained"), "Obtained Exp: 600");

    // The gold spent elsewhere after the placing: the accept looks again and changes nothing.
    k.wallet[core::kGold] = 1999;
    p.Tap(kPage + "Accept");
    EXPECT_EQ(k.wallet[55], 1);
    EXPECT_EQ(k.s.Hero(1)->Experience, 0);
    EXPECT_EQ(k.wallet[core::kGold], 1999);

    // Another hero drops the training made for the first.
    k.wallet[core::kGold] = 10000;
    p.Tap("Menus/Keeper/Info/Close");
    p.Tap(Cell(1));
    EXPECT_EQ(Keeper(p).itemIdSlotTraining(), (lobby::TrainingSlots{}));
    EXPECT_FALSE(p.Shown(kPage + "Accept"));
    Place(p, 0, 55);
    p.Tap(kPage + "Cancel");
    EXPECT_EQ(Keeper(p).itemIdSlotTraining(), (lobby::TrainingSlots{}));
    EXPECT_EQ(k.wallet[55], 1);

    // Too little gold shows the price and hides the accept.
    k.wallet[core::kGold] = 999;
    Place(p, 0, 55);
    EXPECT_FALSE(p.Shown(kPage + "Accept"));
    EXPECT_EQ(p.Read(kPage + "Price"), "1000");
}

TEST(Keeper, TheTopLevelShowsAnEmptyBarAndOpensNoPicker) {
    Stocked k;
    k.s.Hero(4)->Level = 50;
    k.s.Hero(4)->Experience = 0;
    k.p.Tap(Cell(1));
    EXPECT_EQ(k.p.Find(kPage + "Experience/Fill").Get<engine::Image>()->FillAmount(), 0);
    EXPECT_EQ(k.p.Read(kPage + "Remaining"), "");
    EXPECT_EQ(k.p.Read(kPage + "Experience/Value"), "");
    k.p.Tap(kPage + "Slot0");
    EXPECT_FALSE(k.p.Shown("Menus/Keeper/Picker"));
}

TEST(Keeper, AscensionTakesItsPriceOnceAndCountsAnyFiveStarHeroForQuest81) {
    Stocked k;
    auto& p = k.p;
    core::GameState& s = k.s;
    // Hero 4 is a one-star DEX hero: 5 goblin medals, 5 of its class's first medal, 10000 gold.
    core::Ally& hero = *s.Hero(4);
    hero.Level = 49;
    k.wallet[core::kGoblinMedal] = 5;
    const int medal = core::Medal(core::HeroClass::DEX, 1);
    k.wallet[static_cast<std::size_t>(medal)] = 5;
    k.wallet[core::kGold] = 10000;
    s.dataBase.questCompleted[7] = static_cast<int>(core::QuestState::Active);
    p.Tap(Cell(1));
    p.Tap("Menus/Keeper/Tabs/Ascension");
    const std::string page = "Menus/Keeper/Ascension/";
    EXPECT_TRUE(p.Shown(page + "LevelRequired"));
    EXPECT_FALSE(p.Shown(page + "Accept"));
    EXPECT_EQ(p.Read(page + "Material0/Count"), "5/5");
    EXPECT_FALSE(p.Shown(page + "Material2"));

    hero.Level = 50;
    k.wallet[core::kGold] = 9999;
    p.Tap("Menus/Keeper/Tabs/Ascension");
    EXPECT_FALSE(p.Shown(page + "Accept"));
    k.wallet[core::kGold] = 10000;
    p.Tap("Menus/Keeper/Tabs/Ascension");
    ASSERT_TRUE(p.Shown(page + "Accept"));
    const core::Character before = hero;
    // Medals spent elsewhere while the tab stood open: the accept looks again.
    k.wallet[static_cast<std::size_t>(medal)] = 4;
    p.Tap(page + "Accept");
    EXPECT_EQ(hero.AscensionLvl, 0);
    EXPECT_EQ(k.wallet[core::kGold], 10000);
    k.wallet[static_cast<std::size_t>(medal)] = 5;
    p.Tap(page + "Accept");
    EXPECT_EQ(hero.AscensionLvl, 1);
    EXPECT_EQ(hero.Hp, before.Hp + 8);
    EXPECT_EQ(hero.Dodge, before.Dodge + 4);
    EXPECT_EQ(k.wallet[core::kGold], 0);
    EXPECT_EQ(k.wallet[core::kGoblinMedal], 0);
    EXPECT_EQ(k.wallet[static_cast<std::size_t>(medal)], 0);
    EXPECT_TRUE(p.Shown("Menus/Keeper/AscensionNotice"));
    EXPECT_EQ(s.dataBase.questCompleted[7], static_cast<int>(core::QuestState::GoalMet));
    p.Tap("Menus/Keeper/AscensionNotice/Ok");
    EXPECT_TRUE(p.Shown(page + "Done"));
    EXPECT_FALSE(p.Shown(page + "Accept"));
    Keeper(p).ButtonAcceptAscension();  // as a stray call would: the hero has ascended already
    EXPECT_EQ(hero.AscensionLvl, 1);

    // Quest 81 counts a five-star hero other than the two it once named.
    core::Ally* five = nullptr;
    for (int id = 1; id <= 84 && five == nullptr; ++id)
        if (s.Hero(id)->Tier == 5 && id != 33 && id != 64) five = s.Hero(id);
    ASSERT_NE(five, nullptr);
    five->Level = 50;
    lobby::AscensionPrice price = lobby::AscensionCost(five->Class, 5);
    EXPECT_EQ(price[0].count, 25);  // no goblin medals at five stars
    for (const lobby::Material& m : price) k.wallet[static_cast<std::size_t>(m.currency)] = m.count;
    k.wallet[core::kGold] = 10000;
    s.dataBase.questCompleted[81] = static_cast<int>(core::QuestState::Active);
    bool met = false;
    EXPECT_TRUE(lobby::Ascend(s, *five, met));
    EXPECT_TRUE(met);
    EXPECT_EQ(s.dataBase.questCompleted[81], static_cast<int>(core::QuestState::GoalMet));
    for (const lobby::Material& m : price) EXPECT_EQ(k.wallet[static_cast<std::size_t>(m.currency)], 0);
}

TEST(Keeper, SpellStepsArePaidAtOnceAndAChangeOfHeroDeclinesThemForTheirOwnHero) {
    Stocked k;
    auto& p = k.p;
    core::GameState& s = k.s;
    core::Ally& brute = *s.Hero(1);
    const int orb = core::Orb(brute.Class, brute.Tier);
    k.wallet[static_cast<std::size_t>(orb)] = 15;
    k.wallet[core::kGold] = 1000;
    const std::string page = "Menus/Keeper/Spells/";
    p.Tap(Cell(0));
    p.Tap("Menus/Keeper/Tabs/Spells");
    EXPECT_FALSE(p.Shown(page + "Accept"));
    p.Tap(page + "Spell1/Upgrade");
    p.Tap(page + "Spell1/Upgrade");
    p.Tap(page + "Spell3/Upgrade");  // 5 + 5 + 5 orbs and 200 + 400 + 200 gold
    EXPECT_EQ(brute.LevelSpell, (std::array<int, 3>{3, 1, 2}));
    EXPECT_EQ(k.wallet[static_cast<std::size_t>(orb)], 0);
    EXPECT_EQ(k.wallet[core::kGold], 200);
    EXPECT_EQ(p.Read(page + "Spent"), "Paid: 15 orbs, 800 gold");
    p.Tap(page + "Spell3/Upgrade");  // no orbs left: nothing
    EXPECT_EQ(brute.LevelSpell[2], 2);

    // Another hero: the steps go back to the hero they were bought for.
    p.Tap("Menus/Keeper/Info/Close");
    EXPECT_EQ(brute.LevelSpell, (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(k.wallet[static_cast<std::size_t>(orb)], 15);
    EXPECT_EQ(k.wallet[core::kGold], 1000);

    // Accepted steps stay, write the spell, and survive a tab change.
    p.Tap(Cell(0));
    p.Tap("Menus/Keeper/Tabs/Spells");
    p.Tap(page + "Spell2/Upgrade");
    p.Tap(page + "Accept");
    EXPECT_FALSE(p.Shown(page + "Accept"));
    const core::Spell& second = *s.FindSpell(brute.IdSpell[1]);
    EXPECT_EQ(second.Accuracy, core::SpellAtLevel(second.Id, 2).Accuracy);
    p.Tap(page + "Spell2/Upgrade");
    p.Tap("Menus/Keeper/Tabs/Training");
    EXPECT_EQ(brute.LevelSpell, (std::array<int, 3>{1, 2, 1}));
    EXPECT_EQ(k.wallet[static_cast<std::size_t>(orb)], 10);
    EXPECT_EQ(k.wallet[core::kGold], 800);

    // Pending steps do not outlive the menu, and an upload while they wait holds none of them.
    p.Tap("Menus/Keeper/Tabs/Spells");
    p.Tap(page + "Spell1/Upgrade");
    core::PlayerData record;
    core::MapDataBaseToAPI(s, record);
    lobby::CountAsDeclined(Keeper(p).Pending(), record);
    EXPECT_EQ(record.levelSpell1[1], 1);
    EXPECT_EQ(record.currencySlots[static_cast<std::size_t>(orb)], 10);
    EXPECT_EQ(record.currencySlots[core::kGold], 800);
    EXPECT_EQ(brute.LevelSpell[0], 2);  // the screen keeps them
    p.Tap("Menus/Keeper/Close");
    EXPECT_EQ(brute.LevelSpell, (std::array<int, 3>{1, 2, 1}));
    EXPECT_EQ(k.wallet[static_cast<std::size_t>(orb)], 10);
}

}  // namespace
