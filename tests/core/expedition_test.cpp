/*
 * Covers expeditions from the offer to the reward. An offer lives in one of five text records
 * holding its id, the levels left, the success and a state. Starting one moves it from incomplete
 * to inprogress, countdowns bring it to reward, and a roll then decides between a failed record
 * and a win that may be collected once, which writes done. Party picking supplies the heroes whose
 * tiers set the success. Most random numbers are scripted, so a draw too many throws and a
 * leftover can be counted.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/expedition.h"
#include "core/game_state.h"
#include "core/wallet.h"
#include "engine/services.h"
#include "fixtures.h"

namespace {

using core::Expedition;
using core::ExpeditionState;

TEST(ExpeditionOffers, TitlesIconsAndCountsFollowTheTier) {
    struct Case {
        int id;
        const char* english;
        const char* spanish;
        int icon;
        const char* amount;
        int levels;
    };
    // Eleven ids make up a tier, so the tier is (id - 1) / 11 + 1: id 44 gives 43 / 11 + 1 = 4 and
    // id 45 gives 5. The position within the eleven sets the kind, which is why 11, 44 and 55 are
    // all wise trainings. The levels needed are 2, 3, 4, 5 and 7 for tiers 1 to 5.
    for (const Case& c : {Case{1, "Basic expedition 1*", "Expedición básica 1*", 1, "200", 2},
                          Case{11, "Wise training 1*", "Entrenamiento sabio 1*", 11, "1", 2},
                          Case{12, "Basic expedition 2*", "Expedición básica 2*", 1, "500", 3},
                          Case{26, "STR expedition 3*", "Expedición FUE 3*", 16, "2", 4},
                          Case{35, "Dusty expedition 4*", "Expedición polvorienta 4*", 28, "2", 5},
                          Case{44, "Wise training 4*", "Entrenamiento sabio 4*", 11, "2", 5},
                          Case{45, "Basic expedition 5*", "Expedición básica 5*", 1, "1500", 7},
                          Case{55, "Wise training 5*", "Entrenamiento sabio 5*", 11, "3", 7}}) {
        const auto offer = core::OfferOf(c.id);
        ASSERT_TRUE(offer) << c.id;
        EXPECT_EQ(offer->title.english, c.english);
        EXPECT_EQ(offer->title.spanish, c.spanish);
        EXPECT_EQ(offer->icon, c.icon) << c.id;
        EXPECT_EQ(offer->amount, c.amount) << c.id;
        EXPECT_EQ(core::LevelCount(c.id), c.levels) << c.id;
    }
    // The valid ids are 1 to 55, five tiers of eleven, and both neighbours must give no offer.
    EXPECT_FALSE(core::OfferOf(0));
    EXPECT_FALSE(core::OfferOf(56));
}

TEST(ExpeditionOffers, ANewPlayerGetsFiveDistinctOffersOnce) {
    std::array<std::string, 5> records{};
    // Slot 1 draws slot 0's id first and draws again.
    core_testing::ScriptedRandom random{7, 7, 20, 30, 40, 50};
    ASSERT_TRUE(core::DrawExpeditions(records, random));
    // Six numbers for five slots: the repeated 7 was drawn and rejected, and nothing else was
    // asked for.
    EXPECT_EQ(random.Left(), 0u);
    // The fields have fixed widths of three, two and three digits. Id 7 is tier 1 and needs 2
    // levels, and the success stays 000 until a party is chosen.
    EXPECT_EQ(records[0], "007-02-000-incomplete");
    EXPECT_EQ(records[1], "020-03-000-incomplete");
    EXPECT_EQ(records[4], "050-07-000-incomplete");
    EXPECT_FALSE(core::DrawExpeditions(records, random)) << "offers stay until the renewal empties them";

    // Seeded draws: always distinct, and within each slot's tiers.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        // A scripted sequence shows a single collision; two hundred seeds also exercise repeated
        // collisions and the borders of the ranges.
        engine::SeededRandom seeded(seed);
        std::array<std::string, 5> r{};
        ASSERT_TRUE(core::DrawExpeditions(r, seeded));
        std::set<int> ids;
        for (std::size_t k = 0; k < r.size(); ++k) {
            const auto e = core::ReadOffer(r[k]);
            ASSERT_TRUE(e);
            ids.insert(e->id);
            const int tier = core::ExpeditionTier(e->id);
            // Slot k offers tier k or k + 1. Slot 0 has no tier 0 to offer, so it is limited to
            // tier 1.
            EXPECT_TRUE(tier == static_cast<int>(k) || tier == static_cast<int>(k) + 1 || (k == 0 && tier == 1));
        }
        EXPECT_EQ(ids.size(), 5u);
    }
}

TEST(ExpeditionOffers, AnUnreadableFirstRecordIsDrawnAnew) {
    for (const char* first : {"", "garbage", "000-02-000-incomplete", "099-02-000-incomplete", "007-02-000-lost"}) {
        // The first record alone decides whether to draw. The reward waiting in the second slot is
        // readable, yet it is replaced along with the rest.
        std::array<std::string, 5> records = {first, "031-00-085-reward", "", "", ""};
        core_testing::ScriptedRandom random{3, 15, 25, 35, 45};
        ASSERT_TRUE(core::DrawExpeditions(records, random)) << first;
        EXPECT_EQ(records[1], "015-03-000-incomplete");
    }
    // The form is right here, but id 60 lies beyond the last expedition, 55.
    EXPECT_FALSE(core::ReadOffer("060-02-000-incomplete"));
    EXPECT_FALSE(core::ReadOffer("031-00-150-reward")) << "a success above 100 is not of the form";
    EXPECT_EQ(core::ReadOffer("031-00-085-reward"), (Expedition{31, 0, 85, ExpeditionState::Reward}));
}

/// The first hero of the catalogue of this tier and class.
int HeroOf(const core::GameState& s, int tier, core::HeroClass cls = core::HeroClass::STR) {
    // Record 0 is skipped because an id of 0 stands for an empty cell when picking.
    for (const auto& hero : s.allyRoster)
        if (hero->Id > 0 && hero->Tier == tier && hero->Class == cls) return hero->Id;
    // Throwing stops the test at once; returning 0 would look like an empty slot and give a
    // misleading success.
    throw std::logic_error("no such hero");
}

TEST(ExpeditionParty, SuccessByTheTiersOfTheHerosSentCappedAt100) {
    core::GameState s;
    struct Case {
        int id;
        std::vector<int> heroTiers;
        int success;
    };
    for (const Case& c : {Case{1, {4}, 100}, Case{15, {5, 5}, 100}, Case{50, {1, 1, 1, 1}, 20},
                          Case{25, {2, 0, 0, 5}, 86}, Case{40, {3, 2}, 35}}) {
        core::ExpeditionParty party;
        // A different class for each slot keeps the ids distinct even where tiers repeat, as in
        // {5, 5}; Pick would refuse the same hero twice.
        const std::array<core::HeroClass, 4> classes = {core::HeroClass::STR, core::HeroClass::DEX,
                                                        core::HeroClass::RNG, core::HeroClass::WIS};
        for (std::size_t k = 0; k < c.heroTiers.size(); ++k) {
            // A tier of 0 leaves that slot empty, so {2, 0, 0, 5} fills slots 0 and 3 and shows
            // that gaps do not matter.
            if (c.heroTiers[k] == 0) continue;
            party.slot = static_cast<int>(k);
            ASSERT_TRUE(party.Pick(s, HeroOf(s, c.heroTiers[k], classes[k])));
        }
        EXPECT_EQ(party.Success(s, c.id), c.success) << c.id;
    }
}

TEST(ExpeditionParty, PicksFillTheChosenSlotAndRefuseRepeatsAndHeroesAway) {
    core::GameState s;
    const int a = HeroOf(s, 1), b = HeroOf(s, 2), c = HeroOf(s, 3), d = HeroOf(s, 4);
    core::ExpeditionParty party;
    EXPECT_FALSE(party.Pick(s, 0)) << "an empty cell while slots are empty";
    ASSERT_TRUE(party.Pick(s, a));
    EXPECT_TRUE(party.Pick(s, b)) << "a second pick replaces the first in the same slot";
    EXPECT_EQ(party.ids, (std::array<int, 4>{b, 0, 0, 0}));
    // Hero b stays in slot 0, so picking b for slot 1 would put the same hero in the party twice.
    party.slot = 1;
    EXPECT_FALSE(party.Pick(s, b)) << "already in the party";
    s.Hero(a)->Exhausted = true;
    EXPECT_FALSE(party.Pick(s, a)) << "away on another expedition";
    s.Hero(a)->Exhausted = false;
    for (int k : {1, 2, 3}) {
        party.slot = k;
        // Hero a can be picked again: b replaced it in slot 0, and it is no longer marked
        // Exhausted.
        ASSERT_TRUE(party.Pick(s, std::array{a, c, d}[static_cast<std::size_t>(k - 1)]));
    }
    party.slot = 1;
    EXPECT_TRUE(party.Pick(s, 0)) << "with all four filled, an empty cell empties the slot";
    EXPECT_EQ(party.ids, (std::array<int, 4>{b, 0, c, d}));
    EXPECT_EQ(party.Success(s, 1), 100);
    // Against a tier 5 offer a hero adds five points a star. The two, three and four stars of b, c
    // and d give 45, and the emptied slot adds nothing. The same party reaches the cap on offer 1.
    EXPECT_EQ(party.Success(s, 45), 10 + 15 + 20);
}

TEST(ExpeditionParty, ATrainingOfferPicksOnlyItsClass) {
    core::GameState s;
    // The inventory is emptied first, so that the three cells written below are the whole of what
    // the picker can find.
    s.dataBase.allySlotId = {};
    const int str = HeroOf(s, 1, core::HeroClass::STR), rng = HeroOf(s, 2, core::HeroClass::RNG),
              rng2 = HeroOf(s, 3, core::HeroClass::RNG);
    s.dataBase.allySlotId[0] = str;
    s.dataBase.allySlotId[1] = rng;
    s.dataBase.allySlotId[5] = rng2;
    // The two matching heroes sit in cells 1 and 5 and must come out packed into cells 0 and 1, in
    // inventory order, with zeros after them.
    const core::Inventory ranged = core::PickerCells(s, 21);  // ranged training 2*
    EXPECT_EQ(ranged[0], rng);
    EXPECT_EQ(ranged[1], rng2);
    EXPECT_EQ(std::count(ranged.begin(), ranged.end(), 0), core::kInventoryCells - 2);
    EXPECT_EQ(core::PickerCells(s, 20), (core::Inventory{})) << "no DEX hero owned";
    // Offer 29 is no training, so the cells come back unpacked, gaps included.
    EXPECT_EQ(core::PickerCells(s, 29), s.dataBase.allySlotId) << "other kinds list the inventory";
}

TEST(ExpeditionLife, StartOneAtATimeRollOnceAndCollectOnce) {
    core::GameState s;
    auto& records = s.dataBase.explorationController;
    records = {"001-02-000-incomplete", "029-04-000-incomplete", "", "", ""};
    const int hero = HeroOf(s, 1);
    EXPECT_FALSE(core::StartExpedition(s, 0, {})) << "nobody sent";
    // The success can be written only while the offer is incomplete. After the start the same call
    // leaves the record alone, as the attempt with 90 below shows.
    core::RecordSuccess(s, 0, 25);
    // One hero is enough to start, and it need not stand in the first slot.
    ASSERT_TRUE(core::StartExpedition(s, 0, {0, 0, hero, 0}));
    EXPECT_EQ(records[0], "001-02-025-inprogress");
    EXPECT_TRUE(s.Hero(hero)->Exhausted);
    EXPECT_FALSE(core::StartExpedition(s, 1, {HeroOf(s, 2), 0, 0, 0})) << "one under way at a time";
    core::RecordSuccess(s, 0, 90);
    EXPECT_EQ(records[0], "001-02-025-inprogress") << "the success is fixed once sent";

    // The offer needs two levels: the first countdown leaves 1, the second reaches 0 and turns the
    // state to reward.
    core::CountDownExpeditions(records);
    core::CountDownExpeditions(records);
    EXPECT_EQ(records[0], "001-00-025-reward");
    EXPECT_TRUE(core::AnyRewardWaiting(s));

    // The one number has to last through two rolls and three collections. A roll equal to the
    // success wins, so 25 against 25 is the tightest win.
    core_testing::ScriptedRandom random{25};
    EXPECT_FALSE(core::CollectExpedition(s, 0, random).has_value()) << "not paid before the result is rolled";
    EXPECT_EQ(core::RollExpedition(s, 0, random), core::ExpeditionRoll::Won);
    // The win holds while the game runs: no second roll, and the record waits unchanged.
    EXPECT_EQ(core::RollExpedition(s, 0, random), core::ExpeditionRoll::Won);
    // The win is kept outside the record, which still says reward. Collecting needs both: the
    // record in that state and a roll already won.
    EXPECT_EQ(records[0], "001-00-025-reward");
    const int gold = s.dataBase.currency[core::kGold];
    const auto paid = core::CollectExpedition(s, 0, random);
    ASSERT_TRUE(paid.has_value());
    EXPECT_EQ(paid->currency, core::kGold);
    EXPECT_EQ(paid->amount, 250);
    EXPECT_EQ(s.dataBase.currency[core::kGold], gold + 250) << "expedition 1 pays 250";
    EXPECT_EQ(records[0], "001-00-025-done");
    EXPECT_FALSE(core::CollectExpedition(s, 0, random).has_value());
    // Once the record says done there is nothing to roll, and no number is asked for.
    EXPECT_EQ(core::RollExpedition(s, 0, random), core::ExpeditionRoll::None);

    // A success of 5 wins on rolls 0 to 5 only; a loss is written.
    records[1] = "029-00-005-reward";
    random.Then({6});
    EXPECT_EQ(core::RollExpedition(s, 1, random), core::ExpeditionRoll::Lost);
    EXPECT_EQ(records[1], "029-00-005-failed");
    // The loss was written as failed, so the record has to be set back to reward before the other
    // side of the limit can be tried.
    records[1] = "029-00-005-reward";
    random.Then({5});
    EXPECT_EQ(core::RollExpedition(s, 1, random), core::ExpeditionRoll::Won);
    const auto medals = core::CollectExpedition(s, 1, random);
    ASSERT_TRUE(medals.has_value());
    EXPECT_EQ(medals->currency, 39);
    EXPECT_EQ(s.dataBase.currency[39], 2) << "WIS 3* pays two medium magic medals";
    // Expedition 29 pays a single currency, so collecting it needed no draw to choose one.
    EXPECT_EQ(random.Left(), 0u);
}

TEST(ExpeditionLife, ABossVictoryCountsDownOnlyTheExpeditionsUnderWay) {
    std::array<std::string, 5> records = {"001-05-040-inprogress", "002-00-060-inprogress", "003-01-070-reward",
                                          "004-02-080-done", "005-02-090-failed"};
    // The second record is under way with 00 left: it becomes a reward without falling below zero.
    // The third keeps its 01 because its state is no longer inprogress.
    core::CountDownExpeditions(records);
    EXPECT_EQ(records, (std::array<std::string, 5>{"001-04-040-inprogress", "002-00-060-reward", "003-01-070-reward",
                                                   "004-02-080-done", "005-02-090-failed"}));
    // Empty slots and records of no fixed form are passed over as they are.
    records = {"", "01-2-3-inprogress", "006-0x-050-inprogress", "", "007-01-100-inprogress"};
    // The second record has fields of the wrong width and the third a letter among its digits. The
    // last one still counts down, so bad records do not end the pass.
    core::CountDownExpeditions(records);
    EXPECT_EQ(records,
              (std::array<std::string, 5>{"", "01-2-3-inprogress", "006-0x-050-inprogress", "", "007-00-100-reward"}));
}

TEST(ExpeditionRewards, EachKindPaysItsCurrencyAndAmount) {
    struct Case {
        int id;
        std::array<int, 3> currencies;
        int choices;
        int amount;
    };
    for (const Case& c : {Case{1, {0, -1, -1}, 1, 250}, Case{45, {0, -1, -1}, 1, 1500}, Case{13, {55, 56, 57}, 3, 2},
                          Case{35, {58, 59, 60}, 3, 2}, Case{47, {42, -1, -1}, 1, 6}, Case{4, {22, -1, -1}, 1, 2},
                          Case{29, {39, -1, -1}, 1, 2}, Case{50, {36, -1, -1}, 1, 3}, Case{10, {49, 50, 51}, 3, 1},
                          Case{55, {52, 53, 54}, 3, 3}}) {
        const core::ExpeditionReward r = core::RewardOf(c.id);
        // Unused places hold -1 and choices counts the others: offer 13 lists 55, 56 and 57, hence
        // 3. Offer 29 pays the WIS medal of tier 3, which is 22 + 5 x 3 + 2 = 39.
        EXPECT_EQ(r.currencies, c.currencies) << c.id;
        EXPECT_EQ(r.choices, c.choices) << c.id;
        EXPECT_EQ(r.amount, c.amount) << c.id;
        // The amount shown is the amount paid, but for the first basic expedition.
        if (c.id != 1) {
            EXPECT_EQ(core::OfferOf(c.id)->amount, std::to_string(c.amount)) << c.id;
        }
    }
    EXPECT_EQ(core::ExpeditionDescription(21).english, "Fight with range");
    EXPECT_EQ(core::ExpeditionDescription(12).spanish, "Manda aliados a por recursos, pueden encontrarse enemigos");
}

}  // namespace
