// The hero keeper driven by taps: the grid, its sorts, and the hero panel held by hero id.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

#include "core/growth.h"
#include "core/quests.h"
#include "core/save_record.h"
#include "core/spell_levels.h"
#include "core/wallet.h"
#include "lobby/keeper/keeper.h"
#include "support/scripted_player.h"
#include "ui/icons.h"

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
    EXPECT_EQ(p.Read("Menus/Keeper/Info/Card/Name"), p.game().state().Hero(4)->Name.In(base::Language::English));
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
const std::string kRewards = "Menus/Keeper/Rewards/Panel/";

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
    EXPECT_EQ(p.Read(kPage + "Level"), "4");
    EXPECT_EQ(p.Read(kPage + "Next"), "6");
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
    EXPECT_EQ(p.audio().last, "sfx/levelup");
    // Level 5's reward on the pop-up, alone; one press closes it.
    ASSERT_TRUE(p.Shown("Menus/Keeper/Rewards"));
    EXPECT_TRUE(p.Shown(kRewards + "Cell0"));
    EXPECT_FALSE(p.Shown(kRewards + "Cell1"));
    EXPECT_EQ(p.Read(kRewards + "Cell0/Name"), "Power Dwarf Orb");
    p.Tap(kRewards + "Ok");
    EXPECT_FALSE(p.Shown("Menus/Keeper/Rewards"));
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

// Quest 5 asks for the trained hero's level: training hero 1 from 1 to 3 meets nothing, though
// hero 4 stands at 15; the grid's badge follows the level the training gave.
TEST(Keeper, TheTrainedHerosLevelMeetsItsQuestsAndShowsOnTheGrid) {
    Stocked k;
    auto& p = k.p;
    k.s.Hero(4)->Level = 15;
    k.s.Hero(1)->Level = 1;
    k.s.Hero(1)->Experience = 0;
    auto& quests = k.s.dataBase.questCompleted;
    quests[5] = quests[79] = static_cast<int>(core::QuestState::Active);
    EXPECT_EQ(p.Read(Cell(0) + "/Level"), "1");
    p.Tap(Cell(0));
    for (int slot = 0; slot < 3; ++slot) Place(p, slot, 43 + slot);
    p.Tap(kPage + "Accept");
    ASSERT_EQ(k.s.Hero(1)->Level, 3);
    EXPECT_EQ(quests[5], static_cast<int>(core::QuestState::Active));
    EXPECT_EQ(quests[79], static_cast<int>(core::QuestState::Active));
    p.Tap("Menus/Keeper/Info/Close");
    EXPECT_EQ(p.Read(Cell(0) + "/Level"), "3");

    // Scrolls take hero 1 on to level 10, which meets quest 5 and leaves 79.
    k.s.Hero(1)->Experience = 0;
    k.s.Hero(1)->Level = 9;
    k.wallet[57] = 1;
    p.Tap(Cell(0));
    for (int slot = 0; slot < 3; ++slot) Place(p, slot, 55 + slot);
    p.Tap(kPage + "Accept");
    EXPECT_EQ(k.s.Hero(1)->Level, 10);
    EXPECT_EQ(quests[5], static_cast<int>(core::QuestState::GoalMet));
    EXPECT_EQ(quests[79], static_cast<int>(core::QuestState::Active));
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

// The picker's look-alike pictures and the reward sheet's cells say what they are, in the
// player's language.
TEST(Keeper, ThePickerAndTheRewardSheetNameTheirItems) {
    for (const auto language : {base::Language::English, base::Language::Spanish}) {
        ScriptedPlayer p({.language = language});
        Own(p.game().state(), {1});
        OpenKeeper(p);
        p.Tap(Cell(0));
        p.Tap(kPage + "Slot0");
        ASSERT_TRUE(p.Shown("Menus/Keeper/Picker"));
        for (const int item : {43, 46, 55, 68})
            EXPECT_EQ(p.Read("Menus/Keeper/Picker/Item" + std::to_string(item) + "/Name"),
                      p.game().state().FindCurrency(item)->Name.In(language));
        p.Tap("Menus/Keeper/Picker/Close");
        p.Tap(kPage + "Rewards");
        ASSERT_TRUE(p.Shown("Menus/Keeper/RewardSheet"));
        // Hero 1 is a tier-1 strength hero: its level 10 brings summon stones.
        EXPECT_EQ(p.Read("Menus/Keeper/RewardSheet/Panel/Milestone1/Name"),
                  p.game().state().FindCurrency(core::kSummonStones)->Name.In(language));
    }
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
    EXPECT_EQ(p.audio().last, "sfx/holy_1");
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
    // A step the wallet cannot pay shows so before the tap.
    EXPECT_EQ(p.Find(page + "Spell3/Upgrade").Get<engine::Image>()->sprite, "ui/button_grey");

    // Another hero: the steps go back to the hero they were bought for.
    p.Tap("Menus/Keeper/Info/Close");
    EXPECT_EQ(brute.LevelSpell, (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(k.wallet[static_cast<std::size_t>(orb)], 15);
    EXPECT_EQ(k.wallet[core::kGold], 1000);

    // Accepted steps stay, write the spell, and survive a tab change.
    p.Tap(Cell(0));
    p.Tap("Menus/Keeper/Tabs/Spells");
    EXPECT_EQ(p.Find(page + "Spell2/Upgrade").Get<engine::Image>()->sprite, "ui/button_blue");
    p.Tap(page + "Spell2/Upgrade");
    const int plays = p.audio().plays;
    p.Tap(page + "Accept");
    EXPECT_FALSE(p.Shown(page + "Accept"));
    EXPECT_EQ(p.audio().plays, plays + 1);
    EXPECT_EQ(p.audio().last, "sfx/magic_0");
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

int FindHero(const core::GameState& s, core::HeroClass cls, int tier) {
    for (int id = 1; id <= 84; ++id)
        if (s.Hero(id)->Class == cls && s.Hero(id)->Tier == tier) return id;
    return 0;
}

const std::string kSheet = "Menus/Keeper/RewardSheet/Panel/";

std::string Milestone(int k) { return kSheet + "Milestone" + std::to_string(k) + "/"; }

TEST(KeeperRewards, TheSheetShowsTheOpenHerosRewardsAndItsLocksFollowEachHerosLevel) {
    ScriptedPlayer p;
    core::GameState& s = p.game().state();
    const int dex3 = FindHero(s, core::HeroClass::DEX, 3);
    ASSERT_NE(dex3, 0);
    Own(s, {1, dex3});
    s.Hero(dex3)->Level = 23;
    OpenKeeper(p);
    p.Tap(Cell(1));
    p.Tap(kPage + "Rewards");
    ASSERT_TRUE(p.Shown("Menus/Keeper/RewardSheet"));
    // A three-star DEX hero: its orb 9, summon stones, its medal 29, in the order they pay.
    const std::array<int, 10> icons = {9, 1, 29, 9, 1, 9, 29, 9, 9, 1};
    const std::array<const char*, 10> amounts = {"5", "5", "2", "5", "10", "5", "3", "5", "5", "20"};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(p.Find(Milestone(k) + "Icon").Get<engine::Image>()->sprite, ui::CurrencyIcon(icons[k])) << k;
        EXPECT_EQ(p.Read(Milestone(k) + "Amount"), amounts[k]);
        EXPECT_EQ(p.Shown(Milestone(k) + "Lock"), k >= 4) << k;  // level 23 has reached 5 to 20
    }
    EXPECT_EQ(p.Read(Milestone(9) + "Level"), "LvL 50");
    EXPECT_TRUE(p.Shown(kSheet + "Stars/Star2"));
    EXPECT_FALSE(p.Shown(kSheet + "Stars/Star3"));

    // A weaker hero after it: the locks come back. One at the top: none.
    p.Tap(kSheet + "Close");
    EXPECT_FALSE(p.Shown("Menus/Keeper/RewardSheet"));
    p.Tap("Menus/Keeper/Info/Close");
    for (const auto& [level, locked] : {std::pair{1, 10}, {5, 9}, {49, 1}, {50, 0}}) {
        s.Hero(1)->Level = level;
        p.Tap(Cell(0));
        p.Tap(kPage + "Rewards");
        int shown = 0;
        for (int k = 0; k < 10; ++k) shown += p.Shown(Milestone(k) + "Lock") ? 1 : 0;
        EXPECT_EQ(shown, locked) << "level " << level;
        EXPECT_EQ(p.Shown(Milestone(0) + "Lock"), level < 5);
        p.Tap(kSheet + "Close");
        p.Tap("Menus/Keeper/Info/Close");
    }

    // Home closes the sheet. The rune tells of the training sets.
    p.Tap(Cell(1));
    p.Tap(kPage + "Rewards");
    p.Tap("Home");
    EXPECT_FALSE(p.Shown("Menus/Keeper/RewardSheet"));
    OpenKeeper(p);
    p.Tap(Cell(1));
    p.Tap(kPage + "Rune");
    EXPECT_TRUE(p.Shown("Menus/Keeper/TrainingSets/Panel/Books"));
    p.Tap("Menus/Keeper/TrainingSets/Panel/Close");
    EXPECT_FALSE(p.Shown("Menus/Keeper/TrainingSets"));
}

TEST(KeeperRewards, ATrainingAcrossMilestonesShowsACellForEachInTheLanguageOfTheGame) {
    ScriptedPlayer p({.language = base::Language::Spanish});
    core::GameState& s = p.game().state();
    const int dex3 = FindHero(s, core::HeroClass::DEX, 3);
    Own(s, {1, dex3});
    auto& wallet = s.dataBase.currency;
    wallet[core::kGold] = 5000;
    wallet[55] = 2;
    const auto before = wallet;
    core::Ally& hero = *s.Hero(dex3);
    // From level 9, 3000 to reach 10 and 3250 a level after it: a scroll's 200 more takes it to 16.
    hero.Level = 9;
    hero.Experience = 3000 + 6 * 3250 - 200;
    OpenKeeper(p);
    p.Tap(Cell(1));
    Place(p, 0, 55);
    p.Tap(kPage + "Accept");
    EXPECT_EQ(hero.Level, 16);
    ASSERT_TRUE(p.Shown("Menus/Keeper/Rewards"));
    for (int k = 0; k < 10; ++k) EXPECT_EQ(p.Shown(kRewards + "Cell" + std::to_string(k)), k == 1 || k == 2) << k;
    EXPECT_EQ(p.Read(kRewards + "Cell1/Name"), "Piedra de invocación");
    EXPECT_EQ(p.Read(kRewards + "Cell2/Name"), "Medalla mediana de Habilidad");
    EXPECT_EQ(p.Read(kRewards + "Cell2/Level"), "Nvl 15");
    EXPECT_EQ(wallet[core::kSummonStones], before[core::kSummonStones] + 5);
    EXPECT_EQ(wallet[29], before[29] + 2);
    p.Tap(kRewards + "Ok");
    EXPECT_FALSE(p.Shown("Menus/Keeper/Rewards"));
    EXPECT_FALSE(p.Shown(kRewards + "Cell1"));

    // A training that crosses no milestone opens nothing; muted, it is silent.
    s.dataBase.muteSFX = true;
    const int plays = p.audio().plays;
    Place(p, 0, 55);
    p.Tap(kPage + "Accept");
    EXPECT_EQ(wallet[55], 0);
    EXPECT_FALSE(p.Shown("Menus/Keeper/Rewards"));
    EXPECT_EQ(p.audio().plays, plays);
}

const std::string kSpellSheet = "Menus/Keeper/SpellSheet/Panel/";

// The first hero holding `spell`, and the slot it holds it in.
std::pair<int, int> HolderOf(const core::GameState& s, int spell) {
    for (int id = 1; id <= 84; ++id)
        for (int k = 0; k < 3; ++k)
            if (s.Hero(id)->IdSpell[static_cast<std::size_t>(k)] == spell) return {id, k};
    return {0, 0};
}

std::string SheetCell(int row, int level) {
    return kSpellSheet + "Table/Row" + std::to_string(row) + "/Level" + std::to_string(level);
}

std::vector<std::string> SheetRow(ScriptedPlayer& p, int row) {
    std::vector<std::string> out;
    for (int l = 1; l <= 5; ++l) out.push_back(p.Read(SheetCell(row, l)));
    return out;
}

TEST(KeeperSpellSheet, ASpellIconOpensItsSheetAtTheHerosLevelUnlessStepsWait) {
    ScriptedPlayer p;
    core::GameState& s = p.game().state();
    const auto [striker, slot] = HolderOf(s, 1);
    const auto [selfish, selfSlot] = HolderOf(s, 18);
    ASSERT_NE(striker, 0);
    ASSERT_NE(selfish, 0);
    Own(s, {striker, selfish});
    s.Hero(striker)->LevelSpell[static_cast<std::size_t>(slot)] = 3;
    OpenKeeper(p);  // the first lobby writes the spell at the level its holder has
    p.Tap(Cell(0));
    p.Tap("Menus/Keeper/Tabs/Spells");
    const std::string icon = "Menus/Keeper/Spells/Spell" + std::to_string(slot + 1) + "/Icon";
    p.Tap(icon);
    ASSERT_TRUE(p.Shown("Menus/Keeper/SpellSheet"));
    EXPECT_EQ(p.Read(kSpellSheet + "Name"), s.FindSpell(1)->Name.english);
    using Row = std::vector<std::string>;
    EXPECT_EQ(SheetRow(p, 0), (Row{"95", "100", "105", "110", "115"}));
    EXPECT_EQ(SheetRow(p, 1), (Row{"0", "-", "1", "2", "3"}));
    EXPECT_EQ(SheetRow(p, 2), (Row{"100", "105", "110", "115", "120"}));
    EXPECT_EQ(SheetRow(p, 8), (Row{"-", "-", "-", "-", "-"}));
    EXPECT_EQ(p.Read(kSpellSheet + "Table/Row0/Heading"), "Accuracy");
    EXPECT_EQ(p.Read(kSpellSheet + "Table/Level3"), "LvL 3");
    for (int l = 1; l <= 5; ++l) EXPECT_EQ(p.Shown(kSpellSheet + "Table/Mark" + std::to_string(l)), l == 3);
    EXPECT_FALSE(p.Shown(kSpellSheet + "Range/Self"));
    EXPECT_TRUE(p.Shown(kSpellSheet + "Range/Markers"));
    p.Tap(kSpellSheet + "Close");
    EXPECT_FALSE(p.Shown("Menus/Keeper/SpellSheet"));

    // With a step waiting, the icon opens nothing.
    s.dataBase.currency[static_cast<std::size_t>(core::Orb(s.Hero(striker)->Class, s.Hero(striker)->Tier))] = 5;
    s.dataBase.currency[core::kGold] = 1000;
    const int other = slot == 0 ? 1 : 0;
    p.Tap("Menus/Keeper/Spells/Spell" + std::to_string(other + 1) + "/Upgrade");
    ASSERT_TRUE(p.Shown("Menus/Keeper/Spells/Accept"));
    p.Tap(icon);
    EXPECT_FALSE(p.Shown("Menus/Keeper/SpellSheet"));
    p.Tap("Menus/Keeper/Spells/Decline");

    // A spell on its caster shows its sign and lights no place, even after a combat's turns.
    s.combat.activeTurn = 2;
    p.Tap("Menus/Keeper/Info/Close");
    p.Tap(Cell(1));
    p.Tap("Menus/Keeper/Tabs/Spells");
    p.Tap("Menus/Keeper/Spells/Spell" + std::to_string(selfSlot + 1) + "/Icon");
    EXPECT_TRUE(p.Shown(kSpellSheet + "Range/Self"));
    for (int m = 0; m < 4; ++m)
        EXPECT_FALSE(p.Find(kSpellSheet + "Range/Markers/Marker" + std::to_string(m) + "/Lit").Shown()) << m;
    // Home closes the sheet.
    p.Tap("Home");
    EXPECT_FALSE(p.Shown("Menus/Keeper/SpellSheet"));
}

TEST(KeeperSpellSheet, TheSheetShowsItsOwnIconWhereTheSpellButtonsDiffer) {
    ScriptedPlayer p({.language = base::Language::Spanish});
    core::GameState& s = p.game().state();
    Own(s, {1, 27});
    OpenKeeper(p);
    p.Tap(Cell(1));
    p.Tap("Menus/Keeper/Tabs/Spells");
    EXPECT_EQ(p.Find("Menus/Keeper/Spells/Spell2/Icon/Icon").Get<engine::Image>()->sprite, ui::SpellIcon(67));
    p.Tap("Menus/Keeper/Spells/Spell2/Icon");
    EXPECT_EQ(p.Find(kSpellSheet + "Icon/Icon").Get<engine::Image>()->sprite, ui::SpellIcon(17));
    EXPECT_EQ(p.Read(kSpellSheet + "Name"), s.FindSpell(s.Hero(27)->IdSpell[1])->Name.spanish);
    EXPECT_EQ(p.Read(kSpellSheet + "Table/Row0/Heading"), "Precisión");
    EXPECT_EQ(p.Read(kSpellSheet + "Table/Level1"), "Nvl 1");
}

// What a tap may change of a hero.
auto Progress(const core::Ally& h) {
    return std::tuple(h.Level, h.Experience, h.LevelSpell, h.AscensionLvl, h.Hp, h.MinDamage, h.MaxDamage, h.Initiative,
                      h.Critical, h.Dodge);
}

TEST(Keeper, NoOrderOfTapsTakesAWalletCountBelowZeroOrChangesAHeroNotShown) {
    const std::string k = "Menus/Keeper/";
    std::vector<std::string> taps = {k + "Info/Close",       k + "Tabs/Training",
                                     k + "Tabs/Ascension",   k + "Tabs/Spells",
                                     k + "Picker/Close",     kPage + "Accept",
                                     kPage + "Cancel",       kPage + "Rewards",
                                     kSheet + "Close",       kRewards + "Ok",
                                     k + "Ascension/Accept", k + "AscensionNotice/Ok",
                                     k + "Spells/Accept",    k + "Spells/Decline",
                                     kSpellSheet + "Close",  k + "Heroes/Sort",
                                     k + "Sort/Tier",        k + "Sort/DEX",
                                     k + "Sort/Close",       k + "Close",
                                     "Clearing/Keeper",      "Home"};
    for (int c = 0; c < 4; ++c) taps.push_back(Cell(c));
    for (int slot = 0; slot < 3; ++slot) {
        taps.push_back(kPage + "Slot" + std::to_string(slot));
        taps.push_back(k + "Spells/Spell" + std::to_string(slot + 1) + "/Upgrade");
        taps.push_back(k + "Spells/Spell" + std::to_string(slot + 1) + "/Icon");
    }
    for (int item : {43, 44, 45, 46, 55, 56, 58}) taps.push_back(k + "Picker/Item" + std::to_string(item));

    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        ScriptedPlayer p;
        core::GameState& s = p.game().state();
        // A hero near the top, one at it that can just ascend, and one fresh; a wallet that runs out.
        Own(s, {1, 4, FindHero(s, core::HeroClass::DEX, 3)});
        s.Hero(1)->Level = 48;
        s.Hero(4)->Level = 50;
        auto& wallet = s.dataBase.currency;
        wallet[core::kGold] = 14000;
        for (int id : {43, 44, 45, 46, 55, 56, 58}) wallet[static_cast<std::size_t>(id)] = 1;
        wallet[core::kGoblinMedal] = 5;
        wallet[static_cast<std::size_t>(core::Medal(core::HeroClass::DEX, 1))] = 5;
        wallet[static_cast<std::size_t>(core::Orb(core::HeroClass::STR, 1))] = 12;
        wallet[static_cast<std::size_t>(core::Orb(core::HeroClass::DEX, 1))] = 7;
        OpenKeeper(p);
        std::mt19937 rng(seed);
        int done = 0;
        for (int step = 0; step < 600; ++step) {
            // Among the controls on screen; one covered by another is refused below.
            std::vector<const std::string*> shown;
            for (const std::string& t : taps)
                if (p.Shown(t)) shown.push_back(&t);
            const std::string& tap = *shown[std::uniform_int_distribution<std::size_t>(0, shown.size() - 1)(rng)];
            std::map<int, decltype(Progress(*s.Hero(1)))> before;
            for (int id : s.dataBase.allySlotId)
                if (id != 0) before[id] = Progress(*s.Hero(id));
            const int shownBefore = Keeper(p).Selected();
            try {
                p.Tap(tap);
                ++done;
            } catch (const testing_support::ScriptError&) {
                continue;  // hidden or covered: not a tap a player could make
            }
            for (std::size_t c = 0; c < wallet.size(); ++c)
                ASSERT_GE(wallet[c], 0) << "wallet " << c << " after " << tap << ", seed " << seed;
            for (const auto& [id, was] : before) {
                if (id == shownBefore || id == Keeper(p).Selected()) continue;
                ASSERT_EQ(Progress(*s.Hero(id)), was) << "hero " << id << " after " << tap << ", seed " << seed;
            }
        }
        EXPECT_GT(done, 300);  // enough of the taps landed to mean something
    }
}

}  // namespace
