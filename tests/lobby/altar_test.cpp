// The summoning altar driven by taps, with scripted rolls: what a summon costs, gives and saves.
#include <gtest/gtest.h>

#include "core/wallet.h"
#include "engine/widgets.h"
#include "lobby/altar/altar.h"
#include "support/scripted_player.h"
#include "support/scripted_rolls.h"
#include "ui/hero_grid.h"

namespace {

using testing_support::ScriptedPlayer;
using testing_support::ScriptedRolls;

// The rolls on banner 12: its five-star hero, one of its one-star heroes.
constexpr float kLoneWolf = 0.5f;
// On banner 12 a roll over 37 gives a one-star hero; which one is left to the draws after it.
constexpr float kOneStar = 80;

// The rolls are declared before the player, which keeps a pointer to them: they are built first
// and destroyed last.
struct Altar {
    ScriptedRolls rolls{11};
    ScriptedPlayer p{{.random = &rolls}};
    // Looked up at every call, so that it reads the running game's data after a Relaunch too.
    core::DataBase& db() { return p.game().state().dataBase; }
    lobby::InvocationManager& altar() { return *p.Find("Menus/Altar").Get<lobby::InvocationManager>(); }
    // Sets the stones once the lobby is up and before the altar opens. Tests that need other saved
    // data write it before this call or straight after it.
    void Open(int stones) {
        p.WaitForScene("Lobby", 10);
        db().currency[core::kSummonStones] = stones;
        p.Tap("Clearing/Altar");
    }
    // The summon scene has five places, 0 to 4, filled in the order of the rolls.
    std::string Place(int k) { return "SummonScene/Place" + std::to_string(k); }
    // Needs a summon scene still waiting to be revealed. The Close button marks the end of the
    // reveal and must appear within 3 seconds.
    void Reveal() {
        p.Tap("SummonScene/Reveal");
        p.WaitFor([&] { return p.Shown("SummonScene/Close"); }, 3, "the reveal");
        p.Wait(1.5);  // the last place has popped in
    }
    // Counts cells and does not just look for the hero, so a hero added twice gives 2 and fails
    // the test.
    int Owned(int hero) {
        const auto& inv = db().allySlotId;
        return static_cast<int>(std::count(inv.begin(), inv.end(), hero));
    }
};

// Twelve stones pay for two summons, 12 to 7 to 2, and the 2 left are too few for a third. The
// same roll twice shows both outcomes, a new hero and then orbs.
TEST(Altar, ASummonPaysFiveStonesANewHeroJoinsAndAnOwnedOneComesAsOrbs) {
    Altar a;
    a.Open(12);
    // A roll of 0.5 falls in the five-star band, whose one hero is 84, so no further draw has to
    // be queued.
    a.rolls.QueueReal({kLoneWolf});
    a.p.Tap("Menus/Altar/Summon");
    // The price and the hero are settled at the tap on Summon; the reveal that follows only shows
    // them.
    EXPECT_EQ(a.db().currency[core::kSummonStones], 7);
    EXPECT_EQ(a.Owned(84), 1);
    EXPECT_EQ(a.db().allySlotId[1], 84);  // the first empty cell
    EXPECT_EQ(a.p.Read("Counters/Stones/Value"), "7");
    ASSERT_TRUE(a.p.Shown("SummonScene"));
    EXPECT_TRUE(a.p.Shown("SummonScene/Reveal"));
    EXPECT_FALSE(a.p.Shown(a.Place(0)));
    // The party's grid has the new hero already.
    EXPECT_EQ(a.p.Find("Menus/Party/Grid").Get<ui::HeroGrid>()->At(1), 84);

    a.Reveal();
    EXPECT_TRUE(a.p.Shown(a.Place(0)));
    for (int k = 1; k < 5; ++k) EXPECT_FALSE(a.p.Shown(a.Place(k))) << k;
    EXPECT_EQ(a.p.Read(a.Place(0) + "/Name"), "Lone Wolf");
    EXPECT_EQ(a.p.Read(a.Place(0) + "/New"), "New!");
    EXPECT_FALSE(a.p.Shown(a.Place(0) + "/Orb"));
    // Stars count from 0, so Star4 is the fifth.
    EXPECT_TRUE(a.p.Shown(a.Place(0) + "/Stars/Star4"));
    EXPECT_TRUE(a.p.Exists(a.Place(0) + "/Stage/Figure/AuraSlot/SummonAura"));
    a.p.Tap("SummonScene/Close");
    EXPECT_FALSE(a.p.Shown("SummonScene"));

    // The same hero again: five DEX five-star orbs.
    a.rolls.QueueReal({kLoneWolf});
    a.p.Tap("Menus/Altar/Summon");
    // The hero takes no second cell; the orbs come in its place, of its class and its five stars.
    EXPECT_EQ(a.Owned(84), 1);
    EXPECT_EQ(a.db().currency[core::Orb(core::HeroClass::DEX, 5)], 5);
    a.Reveal();
    EXPECT_EQ(a.p.Read(a.Place(0) + "/New"), "");
    EXPECT_TRUE(a.p.Shown(a.Place(0) + "/Orb"));
    EXPECT_EQ(a.p.Read(a.Place(0) + "/OrbCount"), "5");
    a.p.Tap("SummonScene/Close");

    // Two stones left: nothing happens.
    a.p.Tap("Menus/Altar/Summon");
    EXPECT_EQ(a.db().currency[core::kSummonStones], 2);
    EXPECT_FALSE(a.p.Shown("SummonScene"));

    // The reveal uploaded it all.
    a.p.Relaunch();
    // The state is read from the save now, so these values show that the hero, the stones and the
    // orbs all reached it.
    a.p.WaitForScene("Lobby", 10);
    EXPECT_EQ(a.Owned(84), 1);
    EXPECT_EQ(a.db().currency[core::kSummonStones], 2);
    EXPECT_EQ(a.db().currency[core::Orb(core::HeroClass::DEX, 5)], 5);
}

TEST(Altar, FiveSummonsFillFivePlacesTakeAHeroOnceAndCountForTheQuest) {
    Altar a;
    // The quest is active at 9, one step short of the 10 that completes it.
    a.db().questCompleted[12] = 1;
    a.db().questInt[12] = 9;
    a.Open(24);
    a.p.Tap("Menus/Altar/Summon5");
    // Five summons cost 25, so 24 stones, one too few, buy none at all.
    EXPECT_EQ(a.db().currency[core::kSummonStones], 24);
    EXPECT_FALSE(a.p.Shown("SummonScene"));

    a.db().currency[core::kSummonStones] = 25;
    // The third roll repeats the first. Its hero joined only moments before in the same purchase,
    // yet it must count as owned and turn into orbs, shown at place 2.
    a.rolls.QueueReal({kLoneWolf, kOneStar, kLoneWolf, kOneStar, kOneStar});
    a.p.Tap("Menus/Altar/Summon5");
    EXPECT_EQ(a.db().currency[core::kSummonStones], 0);
    EXPECT_EQ(a.Owned(84), 1);
    EXPECT_EQ(a.db().currency[core::Orb(core::HeroClass::DEX, 5)], 5);
    // The five summons count once for the quest, 9 to 10 and not to 14, and its state moves from 1
    // to 2.
    EXPECT_EQ(a.db().questInt[12], 10);
    EXPECT_EQ(a.db().questCompleted[12], 2);
    a.Reveal();
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(a.p.Shown(a.Place(k))) << k;
    EXPECT_EQ(a.p.Read(a.Place(0) + "/New"), "New!");
    EXPECT_EQ(a.p.Read(a.Place(2) + "/New"), "");
    EXPECT_EQ(a.p.Read(a.Place(2) + "/OrbCount"), "5");
}

TEST(Altar, SingleSummonsAndOtherBannersLeaveTheSummoningQuestsAlone) {
    Altar a;
    a.db().questCompleted[12] = 1;
    a.db().questCompleted[57] = 1;
    a.db().questCompleted[89] = 1;
    // Exactly enough for both purchases: 5 for the single summon and 25 for the five.
    a.Open(30);
    a.p.Tap("Menus/Altar/Summon");
    a.Reveal();
    a.p.Tap("SummonScene/Close");
    // The quest is active, but a single summon does not advance it.
    EXPECT_EQ(a.db().questInt[12], 0);
    a.p.Tap("Menus/Altar/Summon5");
    EXPECT_EQ(a.db().questInt[12], 1);
    EXPECT_EQ(a.db().questInt[57], 0);  // banners 3 and 5 only, which paging never shows
    EXPECT_EQ(a.db().questInt[89], 0);
}

TEST(Altar, TheLockOfBannerOneCoversItsSummonButtonsUntilItsQuestIsRewarded) {
    Altar a;
    a.Open(50);
    EXPECT_EQ(a.altar().BannerActive(), 12);
    EXPECT_EQ(a.p.Read("Menus/Altar/BannerName"), "The Lone Wolf");
    a.p.Tap("Menus/Altar/Right");
    EXPECT_EQ(a.altar().BannerActive(), 0);
    EXPECT_FALSE(a.p.Shown("Menus/Altar/Lock"));
    a.p.Tap("Menus/Altar/Right");
    EXPECT_EQ(a.altar().BannerActive(), 1);
    EXPECT_TRUE(a.p.Shown("Menus/Altar/Lock"));
    // Tap throws when something lies over its target, so the exception shows that the lock covers
    // the button. The stones below confirm that nothing was bought.
    EXPECT_THROW(a.p.Tap("Menus/Altar/Summon"), testing_support::ScriptError);
    EXPECT_THROW(a.p.Tap("Menus/Altar/Summon5"), testing_support::ScriptError);
    EXPECT_EQ(a.db().currency[core::kSummonStones], 50);
    a.p.Tap("Menus/Altar/Right");  // the arrows still page
    EXPECT_EQ(a.altar().BannerActive(), 2);

    // State 3 of quest 17 opens banner 1. The quest is changed while banner 2 is showing, so the
    // lock is seen gone when the player pages back.
    a.db().questCompleted[17] = 3;
    a.p.Tap("Menus/Altar/Left");
    EXPECT_FALSE(a.p.Shown("Menus/Altar/Lock"));
    a.p.Tap("Menus/Altar/Summon");
    EXPECT_EQ(a.db().currency[core::kSummonStones], 45);
}

TEST(Altar, AHeroWithNoCellFreeComesAsOrbsAndNothingIsWrittenPastTheInventory) {
    Altar a;
    a.Open(5);
    // Every cell taken, the first hero twice.
    for (int k = 0; k < 84; ++k) a.db().allySlotId[static_cast<std::size_t>(k)] = k + 1;
    // The loop gave this last cell hero 84, the one about to be summoned. A second hero 1 keeps
    // the inventory full with 84 still not owned.
    a.db().allySlotId[83] = 1;
    const auto before = a.db().allySlotId;
    a.rolls.QueueReal({kLoneWolf});
    a.p.Tap("Menus/Altar/Summon");
    // The whole array is compared, so a hero written over another in any cell would show.
    EXPECT_EQ(a.db().allySlotId, before);
    EXPECT_EQ(a.db().currency[core::Orb(core::HeroClass::DEX, 5)], 5);
    a.Reveal();
    EXPECT_EQ(a.p.Read(a.Place(0) + "/OrbCount"), "5");
}

TEST(Altar, TheTutorialsSummonsShowTheirOwnHeroesAndNoOrb) {
    Altar a;
    a.Open(5);
    a.rolls.QueueReal({kLoneWolf});
    // This first summon leaves orbs, their count and five stars on place 0. The tutorial's reveal
    // must clear them, or the checks on Orb, OrbCount and Star1 fail.
    a.db().allySlotId[1] = 84;  // owned: the summon shows orbs and five stars
    a.p.Tap("Menus/Altar/Summon");
    a.Reveal();
    a.p.Tap("SummonScene/Close");
    a.db().allySlotId[2] = 3;  // hero 3 owned already
    // The three calls give heroes 2, 3 and 4. Hero 3, already in cell 2, is not added again but is
    // still shown as new.
    for (int k = 0; k < 3; ++k) a.altar().ButtonInvocationTutorial(k);
    EXPECT_EQ(a.Owned(2), 1);
    EXPECT_EQ(a.Owned(3), 1);
    EXPECT_EQ(a.Owned(4), 1);
    // The ordinary summon spent the 5 stones, and the tutorial's three were made with none left.
    EXPECT_EQ(a.db().currency[core::kSummonStones], 0);
    a.Reveal();
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(a.p.Shown(a.Place(k))) << k;
        EXPECT_EQ(a.p.Read(a.Place(k) + "/New"), "New!") << k;
        EXPECT_FALSE(a.p.Shown(a.Place(k) + "/Orb")) << k;
        EXPECT_EQ(a.p.Read(a.Place(k) + "/OrbCount"), "") << k;
        EXPECT_TRUE(a.p.Shown(a.Place(k) + "/Stars/Star0")) << k;
        EXPECT_FALSE(a.p.Shown(a.Place(k) + "/Stars/Star1")) << k;  // heroes 2 to 4 have one star
    }
    EXPECT_FALSE(a.p.Shown(a.Place(3)));
    EXPECT_FALSE(a.p.Shown(a.Place(4)));
}

TEST(Altar, TheSummonSceneLiesOverEverythingButTheErrorPanel) {
    Altar a;
    a.Open(5);
    a.p.Tap("Menus/Altar/Summon");
    // Home lies under the summon scene, so the tap cannot reach it.
    EXPECT_THROW(a.p.Tap("Home"), testing_support::ScriptError);
    const auto& top = a.p.engine().scene()->root().children();
    // Later children are drawn over earlier ones, so the last is on top and the summon scene comes
    // right under it.
    EXPECT_EQ(top.back()->name(), "ErrorPanel");
    EXPECT_EQ(top[top.size() - 2]->name(), "SummonScene");
}

TEST(Altar, TheInformationPageShowsTheBannersHeroesOwnedOnesInColour) {
    Altar a;
    // Hero 70 is on banner 6's page and hero 71 is not: the first must show in full colour, the
    // second must not show at all, though owned.
    a.db().allySlotId[1] = 70;
    a.db().allySlotId[2] = 71;
    a.Open(0);
    for (int i = 0; i < 5; ++i) a.p.Tap("Menus/Altar/Right");  // 0, 1, 2, 4, 6
    EXPECT_EQ(a.altar().BannerActive(), 6);
    a.p.Tap("Menus/Altar/OpenInfo");
    const std::string rows = "Menus/Altar/Info/Box/View/Rows/";
    a.p.Frames(2);  // the faces' buttons have settled, and must leave the shades as they are
    EXPECT_EQ(a.p.Find(rows + "Tier5/Hero70/Portrait").tint, engine::kWhite);
    EXPECT_EQ(a.p.Find(rows + "Tier1/Hero1/Portrait").tint, engine::kWhite);  // hero 1 is always owned
    EXPECT_NE(a.p.Find(rows + "Tier1/Hero7/Portrait").tint, engine::kWhite);
    EXPECT_FALSE(a.p.Exists(rows + "Tier5/Hero71"));
    EXPECT_EQ(a.p.Read(rows + "Tier4/Share"), "4 %");

    // A face names its hero at a tap, owned or not, in the player's language.
    const std::string card = "Menus/Altar/Info/Card/Box/";
    a.p.Tap(rows + "Tier5/Hero70");
    ASSERT_TRUE(a.p.Shown("Menus/Altar/Info/Card"));
    EXPECT_EQ(a.p.Read(card + "Title"), a.p.game().state().Hero(70)->Name.english);
    EXPECT_NE(a.p.Read(card + "Text").find("You have this hero."), std::string::npos);
    a.p.Tap("Menus/Altar/Info/Card/Dim");
    EXPECT_FALSE(a.p.Shown("Menus/Altar/Info/Card"));
    // One of the row below it, near the top of the page, is not owned.
    const auto& faces = a.p.Find(rows + "Tier4").children();
    // The row also holds children that are not faces, such as its share, so the name has to begin
    // with Hero.
    const auto other = std::ranges::find_if(
        faces, [](const auto& f) { return f->name().starts_with("Hero") && f->name() != "Hero70"; });
    ASSERT_NE(other, faces.end());
    // The number follows the four letters of Hero, so Hero30 would give 30.
    const int id = std::stoi((*other)->name().substr(4));
    a.p.Tap(rows + "Tier4/" + (*other)->name());
    const core::Ally& hero = *a.p.game().state().Hero(id);
    EXPECT_EQ(a.p.Read(card + "Title"), hero.Name.english);
    EXPECT_EQ(a.p.Read(card + "Text"),
              "A " + std::string(core::ClassCode(hero.Class)) + " hero of 4 stars.\nNot yours yet.");
    a.p.Tap(card + "Close");
    a.p.Tap("Home");
    EXPECT_FALSE(a.p.Shown("Menus/Altar/Info"));
}

}  // namespace
