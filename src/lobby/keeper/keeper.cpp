/*
 * Runs the lobby menu where a hero is trained with items, ascended and given stronger spells.
 * BuildKeeper lays out the objects, hands them to the controller as a KeeperView and then binds
 * the taps to it. The open hero is held as an id and looked up again at each step. Training items
 * only stand in their slots until the training is accepted and charged, while spell steps are
 * bought at once and wait in pending_ to be kept or undone. Changing hero or closing the menu
 * therefore clears the slots and undoes the waiting steps.
 */
#include "lobby/keeper/keeper.h"

#include <algorithm>

#include "core/growth.h"
#include "core/lobby_quests.h"
#include "core/quests.h"
#include "core/spell_levels.h"
#include "core/wallet.h"
#include "engine/layout.h"
#include "ui/icons.h"
#include "ui/sounds.h"
#include "ui/theme.h"

namespace lobby {

using base::Text;
using engine::Object;

namespace {

// The purse never shows more than six figures; a larger count from older saves is cut back here.
constexpr int kGoldCap = 999999;
// The quest that asks for an ascended five-star hero.
constexpr int kAscendFiveStarQuest = 81;
constexpr int kFiveStars = 5;

// The preview's colour for a stat that the training would raise.
constexpr engine::Color kPreviewBlue{107, 148, 255, 255};
// A light red that reads on the plum panels as well as the other captions do.
constexpr engine::Color kTooDear = engine::Color::Hex(0xff8a7d);

// The quests that count trainings paid at the set price, and how many each asks for.
struct SetTrainingQuest {
    // Index into both questCompleted, which holds the quest's state, and questInt, which holds its
    // running count.
    int quest;
    int goal;
};
// Quest 8 asks for 5 such trainings and quest 40 for 10. While both are active, one training
// counts for both.
constexpr std::array<SetTrainingQuest, 2> kSetTrainingQuests = {{{8, 5}, {40, 10}}};

// The keeper's sounds.
constexpr int kSpellsKeptSound = 1;
constexpr int kTrainedSound = 2;
constexpr int kAscendedSound = 3;

// The remaining experience's label, as each place of the tab words it.
const Text kRemainingOnOpen{"Remaining Exp : ", "Remaining Exp : "};
const Text kRemainingOnTab{"Remaining Exp: ", "Exp Requerida: "};
const Text kRemainingOnAccept{"Exp Remaining: ", "Exp Remaining: "};

// Puts the same value after the label in both languages; the label brings its own space before it.
Text Joined(const Text& label, const std::string& value) { return Text{label.english + value, label.spanish + value}; }

// Looks through the whole roster, not only the heroes in slots, and passes over entries whose Id
// is 0.
bool AnyAscendedFiveStar(const core::GameState& state) {
    return std::any_of(state.allyRoster.begin(), state.allyRoster.end(), [](const auto& hero) {
        return hero->Id != 0 && hero->Tier == kFiveStars && hero->AscensionLvl > 0;
    });
}

/// "LvL 4 > 6" as it reads, each part where the one before it ends.
void PlaceLevels(TrainingView& t) {
    // The order here is the order on screen. Call this after each change of the numbers, since the
    // width of one part decides where the next begins: a level going from 9 to 10 pushes the arrow
    // to the right.
    const std::array<engine::Object*, 4> row{&t.levelCaption, &t.level.object(), &t.arrow, &t.next.object()};
    engine::FlowRow(row, t.levelCaption.rect.x, 12);
}

}  // namespace

MenuKepperManager::MenuKepperManager(const Context& context, KeeperView view)
    : context_(context), state_(context.state), view_(view) {}

// Puts the loaded state in order before the grid is drawn from it, then catches up the five-star
// quest. Ascend looks at quests only at the moment of an ascension, so a hero ascended before the
// quest became active would otherwise never meet it.
void MenuKepperManager::Start() {
    sfxKeeper_ = &object().AddComponent<engine::AudioSource>();
    core::DataBase& db = state_.dataBase;
    // A reference, so the cut is written back to the wallet: 1200000 becomes 999999.
    int& gold = db.currency[core::kGold];
    gold = std::min(gold, kGoldCap);
    db.allySlotId[0] = 1;  // the first hero is always there
    ActuImgInvtKepper();
    int& quest = db.questCompleted[kAscendFiveStarQuest];
    // Only an active quest moves on; in any other state it is left alone, so the board is not
    // alerted again at the next start.
    if (quest == static_cast<int>(core::QuestState::Active) && AnyAscendedFiveStar(state_)) {
        quest = static_cast<int>(core::QuestState::GoalMet);
        if (context_.alertQuestBoard) context_.alertQuestBoard();
    }
}

// Draws the grid in the default order, that of an empty HeroSort.
void MenuKepperManager::ActuImgInvtKepper() { ShowSorted({}); }

// Redraws the grid and, with a hero open, the card and the page shown. On the training page the
// placed items are taken out, so that no preview outlives the state it was worked out from. Spell
// steps already bought are left waiting.
void MenuKepperManager::Refresh() {
    view_.grid.Refresh(state_);
    const core::Ally* hero = SelectedHero();
    if (hero == nullptr) return;
    view_.info.card.Show(*hero);
    if (view_.spells.page.Shown()) {
        // ShowSpells reads the kind of orb from pending_, so a record for this hero must stand
        // before it runs. One with steps in it is not replaced, or there would be nothing left to
        // undo them by.
        if (!pending_.Any()) pending_ = StartUpgrades(*hero);
        ShowSpells(*hero);
    } else if (view_.ascension.page.Shown()) {
        ShowAscension(*hero);
    } else {
        DropTraining();
    }
    ShowStats(*hero, *hero);
}

// Silent while the effects are muted, and also without an audio source, which Start adds.
void MenuKepperManager::Play(int clip) {
    if (!state_.dataBase.muteSFX && sfxKeeper_ != nullptr) sfxKeeper_->Play(ui::KeeperSound(clip));
}

// The sorted order decides which hero stands in which cell, so a later tap has to go through the
// grid's At to find the id; a cell number means nothing across two sorts.
void MenuKepperManager::ShowSorted(core::HeroSort sort) { view_.grid.Show(state_, core::SortHeroes(state_, sort)); }

void MenuKepperManager::ButtonOpenSort() { view_.sort.SetShown(true); }
void MenuKepperManager::ButtonCloseSort() { view_.sort.SetShown(false); }

void MenuKepperManager::ButtonClassify(core::HeroClass cls) {
    ShowSorted({.order = core::HeroOrder::Class, .cls = cls});
    // Back to the top, or the list would stay scrolled to wherever the former order was left.
    view_.grid.scroll().SetVerticalPosition(0);
}

void MenuKepperManager::ButtonClassifybyRating() {
    ShowSorted({.order = core::HeroOrder::Tier});
    view_.grid.scroll().SetVerticalPosition(0);
}

// Looks the hero up by id on each call instead of keeping a pointer. The answer is null with
// nothing open, which is id 0, and for an id the state no longer knows, so callers test it before
// use.
core::Ally* MenuKepperManager::SelectedHero() const { return selectedId_ > 0 ? state_.Hero(selectedId_) : nullptr; }

// Opens the hero of a tapped cell, starting on the training page. A cell out of range, an empty
// one and an id without a hero are ignored, leaving whatever was open as it is.
void MenuKepperManager::ButtonOpenInfo(int cell) {
    if (cell < 0 || cell >= core::kInventoryCells) return;
    const int id = view_.grid.At(cell);
    const core::Ally* hero = id > 0 ? state_.Hero(id) : nullptr;
    if (hero == nullptr) return;
    // A training prepared for one hero never carries over to another.
    if (id != selectedId_) {
        DropTraining();
        ButtonDeclineLevelUp();
    }
    // Set only after the clean-up above, which still has to work with the hero being left:
    // DropTraining redraws the selected hero, and ButtonDeclineLevelUp compares the selected id
    // with that of the waiting steps.
    selectedId_ = id;
    view_.info.card.Show(*hero);
    view_.info.root.SetShown(true);
    view_.info.hint.SetShown(false);
    view_.sort.SetShown(false);
    ShowInventory(false);
    view_.tabs.SetShown(true);
    ShowPage(view_.training.page);
    ShowProgress(*hero, kRemainingOnOpen);
    ShowStats(*hero, *hero);
}

// Ends what is in progress while the hero is still selected, then clears the id, hides the panel,
// pages and tabs, and brings back the grid and the hint.
void MenuKepperManager::ButtonCloseInfo() {
    CloseInfoCombosTraining();
    DropTraining();
    ButtonDeclineLevelUp();
    // Passing the slot the picker is open for lets the close go through; with none open this is -1
    // and nothing happens.
    ButtonCloseMenuSelectItemTraining(pickerOpenFor_);
    selectedId_ = 0;
    view_.info.root.SetShown(false);
    view_.training.page.SetShown(false);
    view_.ascension.page.SetShown(false);
    view_.spells.page.SetShown(false);
    view_.tabs.SetShown(false);
    ShowInventory(true);
    view_.info.hint.SetShown(true);
}

// The training page takes the grid's place while a hero is open.
void MenuKepperManager::ShowInventory(bool shown) {
    view_.grid.object().SetShown(shown);
    // The well behind the grid is a child of the menu beside it, not its parent, so hiding the
    // grid alone would leave an empty well.
    if (Object* well = view_.menu.Find("Heroes")) well->SetShown(shown);
}

// Ends everything unfinished as the menu goes: items leave the slots and spell steps not kept are
// undone. The selected id stays, and DropTraining uses it to put the plain figures back.
void MenuKepperManager::CloseMenu() {
    ButtonCloseSort();
    CloseInfoSpell();
    CloseInfoLevelRewards();
    ButtonCloseMenuSelectItemTraining(pickerOpenFor_);
    DropTraining();
    ButtonDeclineLevelUp();
}

// Training.

void MenuKepperManager::ShowProgress(const core::Ally& hero, const Text& remainingLabel) {
    // Shows the hero as it stands, wiping any preview: the next level, the arrow and the gained
    // experience are cleared. The levels are placed again because the emptied text changes the
    // row.
    TrainingView& t = view_.training;
    t.level.SetString(std::to_string(hero.Level));
    t.next.SetString("");
    t.arrow.SetShown(false);
    PlaceLevels(t);
    t.gained.SetString("");
    // At the top level there is nothing left to earn: an empty bar and no count.
    const auto need = core::ExperienceToNextLevel(hero.Tier, hero.Level);
    if (!need) {
        t.bar.Set(0, "");
        t.remaining.SetString("");
        return;
    }
    // The floats matter, as whole numbers would divide to 0 until the bar was full. With 30 of 120
    // earned the bar stands at 0.25, reads "30 / 120", and 90 remain.
    t.bar.Set(static_cast<float>(hero.Experience) / static_cast<float>(*need),
              std::to_string(hero.Experience) + " / " + std::to_string(*need));
    t.remaining.SetText(Joined(remainingLabel, std::to_string(*need - hero.Experience)));
}

// Writes the stats of `shown` and tints blue those that differ from `now`. Passing the same hero
// twice therefore clears a preview. The written texts are compared, so a change that does not show
// in the text is not tinted.
void MenuKepperManager::ShowStats(const core::Character& shown, const core::Character& now) {
    const std::array<Text, 5> texts = ui::StatTexts(shown);
    const std::array<Text, 5> before = ui::StatTexts(now);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        engine::Label& value = *view_.info.card.stats[i];
        value.SetText(texts[i]);
        value.color = texts[i] != before[i] ? kPreviewBlue : ui::palette::kCream;
    }
}

// Redraws the slots from itemIdSlotTraining_, where 0 means empty. An id with no currency behind
// it is drawn as empty too: no icon, name or experience, and the plus back in its place.
void MenuKepperManager::ShowSlots() {
    for (int k = 0; k < kTrainingSlots; ++k) {
        const TrainingSlotView& v = view_.training.slots[static_cast<std::size_t>(k)];
        const int id = itemIdSlotTraining_[static_cast<std::size_t>(k)];
        const core::Currency* item = id != 0 ? state_.FindCurrency(id) : nullptr;
        v.icon.sprite = item != nullptr ? ui::CurrencyIcon(id) : "";
        v.icon.object().SetShown(item != nullptr);
        v.name.SetText(item != nullptr ? item->Name : Text{});
        v.experience.SetString(item != nullptr ? "Exp: " + std::to_string(item->Experience) : "");
        v.root.Find("Plus")->SetShown(item == nullptr);
    }
}

// An empty price hides the coin. The coin is found by name through the label's parent, so the two
// have to stay side by side on the training page under these names.
void MenuKepperManager::ShowPrice(const std::string& price) {
    view_.training.price.SetString(price);
    // The coin stands with a price only, not alone under empty slots.
    view_.training.price.object().parent()->Find("GoldIcon")->SetShown(!price.empty());
}

// Empties the slots and takes the preview, the price and the two buttons away. Nothing has to be
// given back, since placing an item only notes its id and the wallet is charged in
// ButtonAcceptTraining. Without a hero open there are no figures to restore.
void MenuKepperManager::DropTraining() {
    itemIdSlotTraining_ = {};
    ShowSlots();
    TrainingView& t = view_.training;
    t.accept.SetShown(false);
    t.cancel.SetShown(false);
    ShowPrice("");
    t.rune.color = ui::palette::kMuted;
    if (const core::Ally* hero = SelectedHero()) {
        ShowProgress(*hero, kRemainingOnOpen);
        ShowStats(*hero, *hero);
    }
}

void MenuKepperManager::ButtonOpenInfoInfoTraining() {
    const core::Ally* hero = SelectedHero();
    if (hero == nullptr) return;
    // Going to the training tab counts as undoing the spell steps that were bought and not kept.
    ButtonDeclineLevelUp();
    ShowPage(view_.training.page);
    ShowProgress(*hero, kRemainingOnTab);
}

void MenuKepperManager::ButtonOpenMenuSelectItemTraining(int slot) {
    const core::Ally* hero = SelectedHero();
    // A hero at the top level has nothing more to earn, so the picker does not open for it at all.
    if (hero == nullptr || slot < 0 || slot >= kTrainingSlots || hero->Level >= core::kLevelCap) return;
    TrainingPickerView& picker = view_.training.picker;
    for (std::size_t i = 0; i < kTrainingItems.size(); ++i) {
        // Training items are kept in the wallet like any currency, with the item's id as the
        // index. The position i, on the other hand, ties together the button, count and name of
        // one tile.
        const int held = state_.dataBase.currency[static_cast<std::size_t>(kTrainingItems[i])];
        picker.counts[i]->SetString(std::to_string(held));
        const core::Currency* c = state_.FindCurrency(kTrainingItems[i]);
        picker.names[i]->SetText(c != nullptr ? c->Name : Text{});
        // Greyed: none held, or gear of another class.
        const auto cls = GearClass(kTrainingItems[i]);
        picker.items[i]->SetInteractable(held > 0 && (!cls || *cls == hero->Class));
    }
    // Two fields with different lives: slotTrainingSelected_ says where a chosen item goes and
    // keeps its value after the picker closes, while pickerOpenFor_ tells whether the picker is
    // open and goes back to -1.
    slotTrainingSelected_ = slot;
    pickerOpenFor_ = slot;
    picker.root.SetShown(true);
}

void MenuKepperManager::ButtonCloseMenuSelectItemTraining(int slot) {
    // Closes only for the slot the picker is open for. The negative test is needed because a
    // closed picker is marked -1, which a slot of -1 would match.
    if (slot < 0 || slot != pickerOpenFor_) return;
    pickerOpenFor_ = -1;
    view_.training.picker.root.SetShown(false);
}

// Puts the chosen item in the slot and works out everything that hangs on it: price, set,
// experience and preview. All of these are taken from the slots as a whole, so replacing an item
// needs no correction of older figures.
void MenuKepperManager::ItemSelectedTraining(int item) {
    const core::Ally* hero = SelectedHero();
    // The rules are asked again here, whatever the tile looked like. A refused item leaves both
    // the slots and the picker as they were.
    if (hero == nullptr || !CanPlace(state_, *hero, itemIdSlotTraining_, slotTrainingSelected_, item)) return;
    itemIdSlotTraining_[static_cast<std::size_t>(slotTrainingSelected_)] = item;
    ButtonCloseMenuSelectItemTraining(slotTrainingSelected_);
    ShowSlots();

    TrainingView& t = view_.training;
    const int price = TrainingPrice(itemIdSlotTraining_, hero->Class);
    // A price beyond the wallet is still shown, in red, but Train is not offered.
    const bool affordable = state_.dataBase.currency[core::kGold] >= price;
    t.accept.SetShown(affordable);
    t.cancel.SetShown(affordable);
    t.price.color = affordable ? ui::palette::kCream : kTooDear;
    ShowPrice(std::to_string(price));
    const int progress = SetProgress(itemIdSlotTraining_, hero->Class, item);
    // Gold for a progress of 3 or more, cream for 2, muted below that.
    t.rune.color = progress >= 3 ? ui::palette::kGold : progress == 2 ? ui::palette::kCream : ui::palette::kMuted;

    // The preview, always from this hero as it stands now.
    const int gain = TrainingExperience(state_, itemIdSlotTraining_, hero->Class);
    const TrainingPreview preview = PreviewTraining(*hero, gain);
    t.level.SetString(std::to_string(hero->Level));
    t.next.SetString(std::to_string(preview.level));
    t.arrow.SetShown(true);
    PlaceLevels(t);
    t.gained.SetText(Joined(Text{"Obtained Exp: ", "Exp Obtenida: "}, std::to_string(gain)));
    t.remaining.SetString("");
    const auto need = core::ExperienceToNextLevel(hero->Tier, hero->Level);
    // Measured against the current level alone. Without a next level there is nothing to divide
    // by, and the bar stays at 0.
    const float fill = need ? static_cast<float>(hero->Experience + gain) / static_cast<float>(*need) : 0.f;
    // With 80 earned, a gain of 100 and 120 needed, the fill is 1.5 and is cut to 1: a full bar
    // means at least one level gained, and the next level's number says how many.
    t.bar.Set(std::min(fill, 1.f), "");
    // Compares a raised copy with the hero itself, so the stats that would grow turn blue while
    // the hero stays unchanged.
    ShowStats(PreviewSteps(*hero, preview.level), *hero);
}

// Checks first, then counts the quests, takes gold and items, gives the experience and redraws.
// Nothing after the check can turn the training down, so it is never paid in part. Price and gain
// are both read from the slots and must be worked out before these are emptied.
void MenuKepperManager::ButtonAcceptTraining() {
    core::Ally* hero = SelectedHero();
    // The wallet may have changed since the items were placed: look again, and refuse whole.
    if (hero == nullptr || !CanAccept(state_, *hero, itemIdSlotTraining_)) return;
    core::DataBase& db = state_.dataBase;
    const int price = TrainingPrice(itemIdSlotTraining_, hero->Class);
    bool alert = false;
    for (const SetTrainingQuest& q : kSetTrainingQuests) {
        int& questState = db.questCompleted[static_cast<std::size_t>(q.quest)];
        if (questState != static_cast<int>(core::QuestState::Active)) continue;
        int& count = db.questInt[static_cast<std::size_t>(q.quest)];
        // Only a training at exactly the set price counts. Quest 8 standing at 4 goes to 5 here
        // and is met just below, in the same training.
        if (price == kGoldPerTrainingSet) ++count;
        // Outside the price test on purpose of the count alone: a quest whose count has already
        // reached its goal is met by a training at any price.
        if (count >= q.goal) {
            questState = static_cast<int>(core::QuestState::GoalMet);
            alert = true;
        }
    }
    db.currency[core::kGold] -= price;
    const int gain = TrainingExperience(state_, itemIdSlotTraining_, hero->Class);
    // One unit for each filled slot, so an item standing in two slots loses two.
    for (int id : itemIdSlotTraining_)
        if (id != 0) --db.currency[static_cast<std::size_t>(id)];
    itemIdSlotTraining_ = {};
    // The levels before and after come back together, since one training may climb several; the
    // milestone steps and the pop-up below both work from this pair.
    const core::LevelUp up = core::GainExperience(*hero, gain, db.currency);
    core::AddMilestoneSteps(*hero, up.before, up.after);
    Play(kTrainedSound);
    // A cell for each milestone level reached, beside those still on the pop-up.
    for (int k = 0; k < kMilestones; ++k) {
        const int level = core::kMilestoneRewards[static_cast<std::size_t>(k)].level;
        // The level before is left out and the level after is taken in. Going from 9 to 15 covers
        // 10 to 15, so a milestone is not shown again by the next training that starts from it.
        if (level <= up.before || level > up.after) continue;
        view_.rewardPopup.Fill(state_, *hero);
        view_.rewardPopup.ShowCell(k);
    }

    DropTraining();
    view_.info.card.Show(*hero);
    view_.grid.Refresh(state_);
    ShowStats(*hero, *hero);
    // DropTraining has already drawn the progress with the label used on opening; this puts the
    // wording for an accepted training over it.
    ShowProgress(*hero, kRemainingOnAccept);
    // The context's callbacks may be left unset, so each is tested before it is called.
    if (context_.refreshCounters) context_.refreshCounters();
    // MeetGoals stands on the left of the "or" so that it runs even when a set quest has already
    // raised the alert; the other way round it would be skipped. It comes after the experience, so
    // the new level counts.
    alert = core::MeetGoals(state_, core::kHeroLevelQuests, hero) || alert;
    if (alert && context_.alertQuestBoard) context_.alertQuestBoard();
}

void MenuKepperManager::ButtonCancelTraining() { DropTraining(); }

void MenuKepperManager::OpenInfoCombosTraining() { view_.trainingSets.root.SetShown(true); }
void MenuKepperManager::CloseInfoCombosTraining() { view_.trainingSets.root.SetShown(false); }

// Ascension.

void MenuKepperManager::ButtonOpenInfoInfoAscend() {
    const core::Ally* hero = SelectedHero();
    if (hero == nullptr) return;
    CloseInfoCombosTraining();
    DropTraining();
    // The waiting steps are undone before ShowAscension reads the wallet, so the counts and the
    // Ascend button are judged on the state that is left afterwards.
    ButtonDeclineLevelUp();
    ShowPage(view_.ascension.page);
    ShowAscension(*hero);
}

void MenuKepperManager::ShowAscension(const core::Ally& hero) {
    // An ascended hero gets the closing line and no price. One below the top level sees the price
    // together with the level it has to reach. Ascend is offered only when CanAscend agrees, so at
    // the top level a missing button means that gold or a material is short, and the red figures
    // tell which.
    AscensionView& a = view_.ascension;
    const bool ascended = hero.AscensionLvl != 0;
    a.done.SetShown(ascended);
    a.levelRequired.SetShown(!ascended && hero.Level < core::kLevelCap);
    a.accept.SetShown(CanAscend(state_, hero));
    const auto& wallet = state_.dataBase.currency;
    // The empty price of an ascended hero has a count of 0 in each slot, which hides all the tiles
    // in the loop below.
    const AscensionPrice price = ascended ? AscensionPrice{} : AscensionCost(hero.Class, hero.Tier);
    for (std::size_t k = 0; k < price.size(); ++k) {
        const MaterialSlotView& v = a.slots[k];
        const Material& m = price[k];
        v.root.SetShown(m.count > 0);
        if (m.count == 0) continue;
        const int held = wallet[static_cast<std::size_t>(m.currency)];
        v.icon.sprite = ui::CurrencyIcon(m.currency);
        // Held first, then needed: "12/15" in red is three short.
        v.count.SetString(std::to_string(held) + "/" + std::to_string(m.count));
        v.count.color = held >= m.count ? ui::palette::kCream : kTooDear;
    }
    a.price.SetString(ascended ? "" : std::to_string(kAscensionGold));
    a.price.color = wallet[core::kGold] >= kAscensionGold ? ui::palette::kCream : kTooDear;
    a.price.object().parent()->SetShown(!ascended);
}

void MenuKepperManager::ButtonAcceptAscension() {
    core::Ally* hero = SelectedHero();
    // Ascend sets this when a quest's goal is met; the board is alerted last, after the page shows
    // the result.
    bool questMet = false;
    // The wallet may have changed since the tab opened: Ascend looks again.
    if (hero == nullptr || !Ascend(state_, *hero, questMet)) return;
    Play(kAscendedSound);
    const std::string en = hero->Name.english + " has ascended: stronger in every stat, and wrapped in light.";
    const std::string es = hero->Name.spanish + " ha ascendido: más fuerte en todo, y envuelto en luz.";
    view_.ascension.noticeText.SetText(Text{en, es});
    view_.ascension.notice.SetShown(true);
    // Reopening the tab draws it anew for an ascended hero: the materials, the gold and the button
    // go, and the closing line takes their place under the notice.
    ButtonOpenInfoInfoAscend();
    view_.info.card.Show(*hero);
    ShowStats(*hero, *hero);
    if (context_.refreshCounters) context_.refreshCounters();
    if (questMet && context_.alertQuestBoard) context_.alertQuestBoard();
}

void MenuKepperManager::ButtonCloseInfoAscension() { view_.ascension.notice.SetShown(false); }

// The tab of the page shown is lit in gold.
void MenuKepperManager::ShowPage(Object& page) {
    // Each page goes with the name of its tab button. The names must match those given in
    // BuildKeeper, or the tab is not found and keeps its old picture.
    const std::array<std::pair<Object*, const char*>, 3> pages = {
        {{&view_.training.page, "Training"}, {&view_.ascension.page, "Ascension"}, {&view_.spells.page, "Spells"}}};
    for (const auto& [p, tab] : pages) {
        // Compared by address, so the argument has to be one of the view's own pages; exactly that
        // one is shown and the other two are hidden.
        p->SetShown(p == &page);
        if (Object* button = view_.tabs.Find(tab))
            button->Get<engine::Image>()->sprite = p == &page ? "ui/button_gold" : "ui/button_plum";
    }
}

// Spells.

void MenuKepperManager::ShowSpells(const core::Ally& hero) {
    // Draws the three rows and the line of waiting steps. The kind of orb and the sums paid come
    // from pending_, not from the hero, so callers see to it that the record belongs to the hero
    // they pass.
    SpellsView& v = view_.spells;
    for (int k = 0; k < 3; ++k) {
        const SpellRowView& row = v.rows[static_cast<std::size_t>(k)];
        row.icon.Set(hero, k);
        const int level = hero.LevelSpell[static_cast<std::size_t>(k)];
        row.level.sprite = ui::SpellLevelIcon(level);
        row.levelText.SetText(ui::LevelCaption(level));
        if (const core::Spell* spell = state_.FindSpell(hero.IdSpell[static_cast<std::size_t>(k)]))
            row.name.SetText(spell->Name);
        const auto step = NextStep(hero, k);
        row.upgrade.SetShown(step.has_value());
        // No further step means the spell is at its top: the button goes, and the rest of the row,
        // which needs a step's price, is passed over.
        if (!step) {
            row.price.SetText(Text{"Top level", "Nivel máximo"});
            continue;
        }
        const std::string orbs = std::to_string(step->orbs);
        const std::string gold = std::to_string(step->gold);
        // Two lines that break where the words do, in either language.
        std::string english = "Next: ";
        english.append(orbs).append(" orbs\nand ").append(gold).append(" gold");
        std::string spanish = "Siguiente: ";
        spanish.append(orbs).append(" orbes\ny ").append(gold).append(" de oro");
        row.price.SetText(Text{english, spanish});
        // A step the wallet cannot pay reads red on a grey button, so that a tap that buys nothing
        // is no surprise.
        const auto& wallet = state_.dataBase.currency;
        // Orbs and gold must both suffice; enough orbs with too little gold still reads red. All
        // three rows draw on the same kind of orb, so a step bought in one row can turn the others
        // red.
        const bool affordable =
            wallet[static_cast<std::size_t>(pending_.orb)] >= step->orbs && wallet[core::kGold] >= step->gold;
        row.price.color = affordable ? ui::palette::kMuted : kTooDear;
        row.upgrade.Get<engine::Image>()->sprite = affordable ? "ui/button_blue" : "ui/button_grey";
    }
    v.orbIcon.sprite = ui::CurrencyIcon(pending_.orb);
    v.orbs.SetString(std::to_string(state_.dataBase.currency[static_cast<std::size_t>(pending_.orb)]));
    // The sums and the two buttons come and go together: without a waiting step there is nothing
    // to keep or undo.
    const bool pending = pending_.Any();
    v.spent.object().SetShown(pending);
    v.accept.SetShown(pending);
    v.decline.SetShown(pending);
    const std::string orbs = std::to_string(pending_.orbs);
    const std::string gold = std::to_string(pending_.gold);
    v.spent.SetText(
        Text{"Paid: " + orbs + " orbs, " + gold + " gold", "Pagado: " + orbs + " orbes, " + gold + " de oro"});
}

void MenuKepperManager::ButtonOpenInfoSpell() {
    const core::Ally* hero = SelectedHero();
    if (hero == nullptr) return;
    CloseInfoCombosTraining();
    DropTraining();
    ShowPage(view_.spells.page);
    // Steps found here belong to this hero, since opening another hero or another tab undoes them.
    // They are kept, and only a record without steps is started afresh.
    if (!pending_.Any()) pending_ = StartUpgrades(*hero);
    ShowSpells(*hero);
}

void MenuKepperManager::UpgradeSpell(int slot) {
    core::Ally* hero = SelectedHero();
    if (hero == nullptr) return;
    // A record made for another hero is settled first. Overwriting it would lose what is needed to
    // undo that hero's steps.
    if (pending_.heroId != hero->Id) {
        ButtonDeclineLevelUp();
        pending_ = StartUpgrades(*hero);
    }
    // Whether the step was bought or not, the redraw that follows shows the outcome: the levels,
    // the orbs left and the sum paid.
    BuyStep(state_, *hero, pending_, slot);
    ShowSpells(*hero);
}

// Keeps the steps of the hero they were bought for, looked up from the record and not from the
// selection. That is why the redraw at the end asks whether this hero is the one open.
void MenuKepperManager::ButtonAcceptLevelUp() {
    core::Ally* hero = pending_.heroId != 0 ? state_.Hero(pending_.heroId) : nullptr;
    if (hero == nullptr || !pending_.Any()) return;
    Play(kSpellsKeptSound);
    AcceptUpgrades(state_, *hero, pending_);
    if (context_.refreshCounters) context_.refreshCounters();
    if (hero->Id == selectedId_) ShowSpells(*hero);
}

// Serves the Undo button and also as the clean-up when the hero, the tab or the menu is left. It
// does nothing when no step is waiting, so callers need not ask first.
void MenuKepperManager::ButtonDeclineLevelUp() {
    core::Ally* hero = pending_.heroId != 0 ? state_.Hero(pending_.heroId) : nullptr;
    if (hero == nullptr || !pending_.Any()) return;
    DeclineUpgrades(state_, *hero, pending_);
    // Redrawn only while the page is in view; opening the spells tab draws it anew anyway.
    if (hero->Id == selectedId_ && view_.spells.page.Shown()) ShowSpells(*hero);
}

// Sheets.

void MenuKepperManager::OpenInfoLevelRewards() {
    if (const core::Ally* hero = SelectedHero()) view_.rewardSheet.Show(state_, *hero);
}

void MenuKepperManager::CloseInfoLevelRewards() { view_.rewardSheet.root.SetShown(false); }

void MenuKepperManager::CloseRewardInfo() { view_.rewardPopup.Close(); }

void MenuKepperManager::OpenInfoSpell(int slot) {
    // Steps waiting to be kept or undone would show values the spell may never have.
    const core::Ally* hero = SelectedHero();
    if (pending_.Any() || hero == nullptr || slot < 0 || slot >= 3) return;
    const core::Spell* spell = state_.FindSpell(hero->IdSpell[static_cast<std::size_t>(slot)]);
    if (spell == nullptr) return;
    // Filled before it is shown, so the sheet never opens with the former spell on it.
    view_.spellSheet.Show(*hero, slot, *spell);
    view_.spellSheet.root.SetShown(true);
}

void MenuKepperManager::CloseInfoSpell() { view_.spellSheet.root.SetShown(false); }

// The view.

MenuKepperManager& BuildKeeper(const Context& context) {
    // Everything is built before the controller, because KeeperView takes references to the parts,
    // and bound after it, because the taps call the controller. Objects added later lie over
    // earlier ones, so the order of the blocks below matters: inventory, hero, sort panel, pages,
    // tabs, picker, notice, sheets.
    Object& menu = MenuFrame(context, "Keeper", kKeeper, Text{"Tree Guardian", "Guardiana del Árbol"});

    // The inventory on the left, as in the party menu.
    Object& well = ui::Well(menu, "Heroes", {100, 250, 820, 740});
    ui::Caption(well, "Heading", {30, 12, 560, 90}, Text{"Your heroes", "Tus héroes"}, 40, "semibold",
                ui::palette::kGold, engine::Align::Start);
    auto& openSort = ui::IconButton(well, "Sort", {700, 12, 100, 100}, "icon/ui/sort");
    // A child of the menu, so its place is in the menu's units and not the well's: from 110 to 910
    // across, inside the well's 100 to 920.
    auto& grid = ui::HeroGrid::Make(menu, "Grid", {110, 370, 800, 610}, 5);

    // The opened hero on the right; a hint until there is one.
    auto& hint = ui::Caption(menu, "Hint", {1000, 500, 800, 200},
                             Text{"Tap a hero to train them, ascend them and strengthen their spells.",
                                  "Toca un héroe para entrenarlo, ascenderlo y mejorar sus hechizos."},
                             36, "text", ui::palette::kMuted);
    hint.minSize = 28;
    Object& info = menu.Add("Info", {960, 240, 880, 760});
    ui::HeroCard& card = ui::HeroCard::Make(info, "Card", {40, 20, 800, 720});
    // Added after the card because it overlaps the card's upper right corner and has to lie on top
    // there.
    auto& closeInfo = ui::IconButton(info, "Close", {760, 10, 100, 100}, "icon/ui/close", {}, true);
    info.SetShown(false);

    // Over the grid, so it takes the taps meant for the cells beneath it.
    auto& sort = ui::SortPanel::Make(menu, "Sort", {140, 400, 740, 430});

    // The training page covers the grid while a hero is open.
    Object& page = ui::Well(menu, "Training", {100, 250, 820, 740});
    // The cover keeps a tap on a bare part of the page from reaching the objects beneath it.
    page.AddComponent<engine::Cover>();
    // The levels are bare numbers, with the "LvL" and the arrow as captions of their own.
    // They are set side by side as wide as they are written, whatever the number of digits.
    auto& levelCaption = ui::Caption(page, "LevelCaption", {30, 92, 70, 56}, ui::kLevelWord, 36, "semibold",
                                     ui::palette::kCream, engine::Align::Start);
    levelCaption.wrap = false;
    // The x of Level, Arrow and Next is only a start; PlaceLevels moves them whenever the numbers
    // change.
    auto& level =
        ui::Caption(page, "Level", {100, 92, 46, 56}, {}, 36, "semibold", ui::palette::kCream, engine::Align::Start);
    Object& arrow = ui::Caption(page, "Arrow", {150, 92, 34, 56}, Text::Same(">"), 36, "semibold", ui::palette::kCream,
                                engine::Align::Start)
                        .object();
    auto& next = ui::Caption(page, "Next", {188, 92, 80, 56}, {}, 36, "semibold", kPreviewBlue, engine::Align::Start);
    auto& gained =
        ui::Caption(page, "Gained", {330, 92, 340, 56}, {}, 30, "semibold", kPreviewBlue, engine::Align::End);
    gained.minSize = 24;
    ui::Bar bar = ui::MakeBar(page, "Experience", {30, 158, 640, 52}, "ui/bar_blue");
    // What the milestone levels pay this hero.
    auto& openRewards = ui::IconButton(page, "Rewards", {690, 110, 100, 100}, "icon/ui/rewards");
    auto& remaining =
        ui::Caption(page, "Remaining", {30, 214, 760, 48}, {}, 30, "text", ui::palette::kMuted, engine::Align::Start);
    std::vector<TrainingSlotView> slots;
    for (int k = 0; k < kTrainingSlots; ++k) {
        // Slots begin at 30, 290 and 550. Each is 240 wide, which leaves gaps of 20 and ends the
        // row at 790 in a page of 820.
        const float x = 30 + 260.f * static_cast<float>(k);
        Object& slot = page.Add("Slot" + std::to_string(k), {x, 280, 240, 240});
        auto& frame = slot.AddComponent<engine::Image>("ui/slot");
        frame.slice = 22;
        slot.AddComponent<engine::Button>();
        auto& icon = slot.Add("Item", {30, 30, 180, 180}).AddComponent<engine::Image>();
        icon.keepAspect = true;
        // An empty slot invites a tap with a plus.
        Object& plus = slot.Add("Plus", {80, 80, 80, 80});
        // Two bars of 16 in a box of 80, each set in by 32, cross in its middle. ShowSlots finds
        // the box by the name "Plus" and uses it without a test, so each slot must have one.
        plus.Add("Across", {0, 32, 80, 16}).AddComponent<engine::Image>("", ui::palette::kMuted.WithAlpha(0.5f));
        plus.Add("Down", {32, 0, 16, 80}).AddComponent<engine::Image>("", ui::palette::kMuted.WithAlpha(0.5f));
        // Name and experience belong to the page, below the slot's edge at 520, so they are not
        // part of the slot's button.
        auto& name = ui::Caption(page, "SlotName" + std::to_string(k), {x, 524, 240, 64}, {}, 28, "semibold",
                                 ui::palette::kCream);
        name.minSize = 20;
        auto& exp =
            ui::Caption(page, "SlotExp" + std::to_string(k), {x, 586, 240, 40}, {}, 28, "text", ui::palette::kMuted);
        slots.push_back({slot, icon, name, exp});
    }
    page.Add("GoldIcon", {30, 644, 72, 72}).AddComponent<engine::Image>(ui::CurrencyGlyph(core::kGold)).keepAspect =
        true;
    auto& price =
        ui::Caption(page, "Price", {110, 644, 170, 72}, {}, 36, "semibold", ui::palette::kCream, engine::Align::Start);
    // The rune lights as a set comes together; a tap on it tells of the sets.
    Object& runeButton = page.Add("Rune", {256, 636, 88, 88});
    runeButton.AddComponent<engine::Button>();
    auto& rune =
        runeButton.Add("Glyph", {6, 6, 76, 76}).AddComponent<engine::Image>(ui::SpellIcon(60), ui::palette::kMuted);
    rune.keepAspect = true;
    runeButton.Add("Info", {56, -8, 40, 40}).AddComponent<engine::Image>("icon/ui/info").keepAspect = true;
    // Neither button is hidden here; DropTraining does that when a hero is opened, before the page
    // comes into view.
    auto& cancel = ui::TextButton(page, "Cancel", {350, 630, 210, 100}, Text{"Cancel", "Cancelar"}, ui::Tone::Red);
    auto& accept = ui::TextButton(page, "Accept", {580, 630, 210, 100}, Text{"Train", "Entrenar"}, ui::Tone::Green);
    page.SetShown(false);

    // The ascension page, in the same place.
    Object& ascendPage = ui::Well(menu, "Ascension", {100, 250, 820, 740});
    ascendPage.AddComponent<engine::Cover>();
    auto& ascendInfo = ui::Caption(ascendPage, "About", {30, 110, 760, 110},
                                   Text{"A hero at level 50 can ascend once, for gold and medals.",
                                        "Un héroe de nivel 50 puede ascender una vez, con oro y medallas."},
                                   30, "text", ui::palette::kMuted, engine::Align::Start);
    ascendInfo.minSize = 24;
    std::vector<MaterialSlotView> materials;
    for (int k = 0; k < kAscensionSlots; ++k) {
        // Five tiles of 140, set 152 apart, run from 30 to 778 and so fit the page of 820. Slots
        // that the price does not use are hidden by ShowAscension and leave their place empty at
        // the end.
        Object& slot =
            ascendPage.Add("Material" + std::to_string(k), {30 + 152.f * static_cast<float>(k), 240, 140, 200});
        auto& icon = ui::IconTile(slot, "Icon", {5, 0, 130, 130}, "");
        auto& count = ui::Caption(slot, "Count", {0, 140, 140, 50}, {}, 32, "semibold", ui::palette::kCream);
        count.wrap = false;
        materials.push_back({slot, icon, count});
    }
    // Coin and price share a row of their own because ShowAscension hides the label's parent.
    // Placed straight on the page, the price would take the whole page with it.
    Object& goldRow = ascendPage.Add("Gold", {30, 460, 400, 80});
    goldRow.Add("Icon", {0, 4, 72, 72}).AddComponent<engine::Image>(ui::CurrencyGlyph(core::kGold)).keepAspect = true;
    auto& ascendPrice =
        ui::Caption(goldRow, "Price", {86, 0, 300, 80}, {}, 40, "semibold", ui::palette::kCream, engine::Align::Start);
    // The level is written out in this text and in the one at the top of the page, while the test
    // uses core::kLevelCap. A new cap has to be carried into both texts by hand.
    auto& levelRequired = ui::Caption(ascendPage, "LevelRequired", {30, 550, 760, 60},
                                      Text{"Reach level 50 to ascend.", "Alcanza el nivel 50 para ascender."}, 32,
                                      "semibold", kTooDear, engine::Align::Start);
    // Stands where the materials stand, at y 240. The two never show together, as an ascended hero
    // has no price.
    auto& done =
        ui::Caption(ascendPage, "Done", {30, 240, 760, 120},
                    Text{"This hero has ascended.", "Este héroe ya ha ascendido."}, 40, "semibold", ui::palette::kGold);
    auto& ascend =
        ui::TextButton(ascendPage, "Accept", {440, 620, 350, 100}, Text{"Ascend", "Ascender"}, ui::Tone::Gold);
    ascendPage.SetShown(false);

    // The spells page, in the same place.
    Object& spellsPage = ui::Well(menu, "Spells", {100, 250, 820, 740});
    spellsPage.AddComponent<engine::Cover>();
    std::vector<SpellRowView> spellRows;
    for (int k = 0; k < 3; ++k) {
        // Rows begin at 108, 263 and 418, each 150 high, so the last ends at 568, just above the
        // line of sums paid at 570. The names count from 1, while the controller counts its slots
        // from 0.
        Object& row =
            spellsPage.Add("Spell" + std::to_string(k + 1), {20, 108 + 155.f * static_cast<float>(k), 780, 150});
        // The icon opens the spell's sheet; the corner sign says so.
        ui::SpellIconView icon = ui::MakeSpellIcon(row, "Icon", {0, 10, 130, 130});
        icon.root.AddComponent<engine::Button>();
        icon.root.Add("Info", {92, -6, 46, 46}).AddComponent<engine::Image>("icon/ui/info").keepAspect = true;
        auto& name =
            ui::Caption(row, "Name", {150, 0, 420, 76}, {}, 32, "semibold", ui::palette::kCream, engine::Align::Start);
        name.minSize = 24;
        auto& lv = row.Add("Level", {146, 80, 60, 60}).AddComponent<engine::Image>();
        lv.keepAspect = true;
        auto& lvText = ui::Caption(row, "LevelText", {210, 80, 90, 60}, {}, 32, "semibold", ui::palette::kGold,
                                   engine::Align::Start);
        lvText.wrap = false;
        auto& nextPrice =
            ui::Caption(row, "Price", {300, 76, 300, 72}, {}, 28, "text", ui::palette::kMuted, engine::Align::Start);
        nextPrice.minSize = 20;
        auto& up = ui::TextButton(row, "Upgrade", {604, 25, 176, 100}, Text{"Upgrade", "Mejorar"}, ui::Tone::Blue);
        spellRows.push_back({row, icon, lv, lvText, name, nextPrice, up.object()});
    }
    auto& orbIcon = ui::IconTile(spellsPage, "Orb", {30, 600, 100, 100}, "");
    auto& orbCount = ui::Caption(spellsPage, "Orbs", {140, 600, 120, 100}, {}, 36, "semibold", ui::palette::kCream,
                                 engine::Align::Start);
    auto& spent =
        ui::Caption(spellsPage, "Spent", {30, 585, 760, 0}, {}, 28, "text", ui::palette::kGold, engine::Align::Start);
    spent.object().rect = {260, 570, 540, 46};
    auto& declineUp =
        ui::TextButton(spellsPage, "Decline", {270, 620, 250, 100}, Text{"Undo", "Deshacer"}, ui::Tone::Red);
    auto& acceptUp =
        ui::TextButton(spellsPage, "Accept", {540, 620, 250, 100}, Text{"Keep", "Mantener"}, ui::Tone::Green);
    spellsPage.SetShown(false);

    // The tabs over the pages.
    Object& tabs = menu.Add("Tabs", {100, 250, 820, 100});
    // The tabs lie over the top 100 units of the pages, which share their corner; the contents of
    // the pages therefore begin at about y 92 or lower. ShowPage looks the buttons up by these
    // names.
    auto& tabTraining =
        ui::TextButton(tabs, "Training", {10, 6, 260, 88}, Text{"Training", "Entrenar"}, ui::Tone::Plum);
    auto& tabAscend =
        ui::TextButton(tabs, "Ascension", {280, 6, 260, 88}, Text{"Ascension", "Ascensión"}, ui::Tone::Plum);
    auto& tabSpells = ui::TextButton(tabs, "Spells", {550, 6, 260, 88}, Text{"Spells", "Hechizos"}, ui::Tone::Plum);
    tabs.SetShown(false);

    // The item picker, over the whole menu so nothing beneath it takes a tap.
    Object& picker = ui::Panel(menu, "Picker", {100, 230, 1720, 790});
    picker.AddComponent<engine::Cover>();
    ui::Caption(picker, "Heading", {40, 20, 1400, 80},
                Text{"Choose a training item", "Elige un objeto de entrenamiento"}, 40, "semibold", ui::palette::kGold,
                engine::Align::Start);
    auto& closePicker = ui::IconButton(picker, "Close", {1600, 20, 100, 100}, "icon/ui/close", {}, true);
    // The arrays are filled in the order of kTrainingItems, the same order in which
    // ButtonOpenMenuSelectItemTraining goes through them.
    TrainingPickerView pickerView{picker, {}, {}, {}};
    std::vector<Object*> tiles;
    for (std::size_t i = 0; i < kTrainingItems.size(); ++i) {
        const int id = kTrainingItems[i];
        // The id goes into the name because the binding at the end reads it back from there. The
        // place is left at 0, 0 until all the tiles are laid out together.
        Object& tile = picker.Add("Item" + std::to_string(id), {0, 0, 190, 190});
        pickerView.items[i] = &tile.AddComponent<engine::Button>();
        // Look-alike pictures: each has its name under it, and its count beside it. A long name
        // ("Libro del Hechicero Supremo") takes a third line rather than shrinking past its neighbours.
        ui::IconTile(tile, "Icon", {29, 0, 96, 96}, ui::CurrencyIcon(id));
        auto& count =
            ui::Caption(tile, "Count", {128, 48, 62, 48}, {}, 30, "bold", ui::palette::kCream, engine::Align::Start);
        count.wrap = false;
        count.minSize = 20;
        pickerView.counts[i] = &count;
        auto& name = ui::Caption(tile, "Name", {0, 98, 190, 92}, {}, 26, "text", ui::palette::kCream);
        name.vertical = engine::Align::Start;
        name.minSize = 20;
        pickerView.names[i] = &name;
        tiles.push_back(&tile);
    }
    // Eight tiles of 190 with seven gaps of 14 take 1618 of the 1640 units across.
    engine::PlaceGrid(tiles, {40, 130, 1640, 630}, 8, {190, 190}, {14, 14});
    picker.SetShown(false);

    // The notice of an ascension, over everything in the menu.
    Object& notice = ui::Panel(menu, "AscensionNotice", {460, 340, 1000, 480});
    notice.AddComponent<engine::Cover>();
    ui::Caption(notice, "Heading", {40, 30, 920, 80}, Text{"Ascension!", "¡Ascensión!"}, 48, "title",
                ui::palette::kGold);
    auto& noticeText = ui::Caption(notice, "Text", {60, 120, 880, 200}, {}, 34, "text", ui::palette::kCream);
    noticeText.minSize = 28;
    auto& noticeOk = ui::TextButton(notice, "Ok", {350, 340, 300, 100}, Text{"Great", "Genial"}, ui::Tone::Green);
    notice.SetShown(false);

    // The sheets, over everything in the menu.
    TrainingSetsView trainingSets = MakeTrainingSets(menu);
    RewardSheetView rewardSheet = MakeRewardSheet(menu);
    RewardPopupView rewardPopup = MakeRewardPopup(menu);
    SpellSheetView spellSheet = MakeSpellSheet(menu);

    // The named fields have to follow the order in which KeeperView declares them. The slots are
    // passed one by one, so a change to kTrainingSlots or kAscensionSlots needs a change here as
    // well: the indexes run to exactly 3 training slots, 5 materials and 3 spells.
    auto& m = menu.AddComponent<MenuKepperManager>(
        context,
        KeeperView{.menu = menu,
                   .grid = grid,
                   .sort = sort.object(),
                   .info = {.root = info, .card = card, .hint = hint.object()},
                   .tabs = tabs,
                   .training = {.page = page,
                                .levelCaption = levelCaption.object(),
                                .level = level,
                                .next = next,
                                .arrow = arrow,
                                .gained = gained,
                                .bar = bar,
                                .remaining = remaining,
                                .slots = {slots[0], slots[1], slots[2]},
                                .price = price,
                                .rune = rune,
                                .accept = accept.object(),
                                .cancel = cancel.object(),
                                .picker = pickerView},
                   .ascension = {.page = ascendPage,
                                 .slots = {materials[0], materials[1], materials[2], materials[3], materials[4]},
                                 .price = ascendPrice,
                                 .accept = ascend.object(),
                                 .levelRequired = levelRequired.object(),
                                 .done = done.object(),
                                 .notice = notice,
                                 .noticeText = noticeText},
                   .spells = {.page = spellsPage,
                              .rows = {spellRows[0], spellRows[1], spellRows[2]},
                              .orbIcon = orbIcon,
                              .orbs = orbCount,
                              .spent = spent,
                              .accept = acceptUp.object(),
                              .decline = declineUp.object()},
                   .trainingSets = trainingSets,
                   .rewardSheet = rewardSheet,
                   .rewardPopup = rewardPopup,
                   .spellSheet = spellSheet});
    // Capturing `m` by reference binds to the component itself, not to the local name, so the
    // handlers still work after this function has returned.
    openSort.Bind([&m] { m.ButtonOpenSort(); });
    grid.onTap = [&m](int cell) { m.ButtonOpenInfo(cell); };
    sort.onSort = [&m](core::HeroSort s) {
        // Only the order by tier is told apart; any other order is taken as one by class.
        if (s.order == core::HeroOrder::Tier)
            m.ButtonClassifybyRating();
        else
            m.ButtonClassify(s.cls);
    };
    sort.onClose = [&m] { m.ButtonCloseSort(); };
    closeInfo.Bind([&m] { m.ButtonCloseInfo(); });
    // The number k is copied into each handler. Held by reference it would be gone once the loop
    // ended, and the slots could not be told apart.
    for (int k = 0; k < kTrainingSlots; ++k)
        slots[static_cast<std::size_t>(k)].root.Get<engine::Button>()->Bind(
            [&m, k] { m.ButtonOpenMenuSelectItemTraining(k); });
    for (Object* tile : tiles) {
        // Drops the four letters of "Item" and reads the rest, so "Item37" gives 37. A name
        // without digits after them would make stoi throw.
        const int id = std::stoi(tile->name().substr(4));
        tile->Get<engine::Button>()->Bind([&m, id] { m.ItemSelectedTraining(id); });
    }
    // The slot is asked for at the tap, not now. While the picker is open it equals
    // pickerOpenFor_, as both are set together, so the close goes through.
    closePicker.Bind([&m] { m.ButtonCloseMenuSelectItemTraining(m.SlotTrainingSelected()); });
    accept.Bind([&m] { m.ButtonAcceptTraining(); });
    tabTraining.Bind([&m] { m.ButtonOpenInfoInfoTraining(); });
    tabAscend.Bind([&m] { m.ButtonOpenInfoInfoAscend(); });
    ascend.Bind([&m] { m.ButtonAcceptAscension(); });
    tabSpells.Bind([&m] { m.ButtonOpenInfoSpell(); });
    for (int k = 0; k < 3; ++k) {
        const SpellRowView& row = spellRows[static_cast<std::size_t>(k)];
        row.upgrade.Get<engine::Button>()->Bind([&m, k] { m.UpgradeSpell(k); });
        row.icon.root.Get<engine::Button>()->Bind([&m, k] { m.OpenInfoSpell(k); });
    }
    openRewards.Bind([&m] { m.OpenInfoLevelRewards(); });
    runeButton.Get<engine::Button>()->Bind([&m] { m.OpenInfoCombosTraining(); });
    trainingSets.close.Bind([&m] { m.CloseInfoCombosTraining(); });
    rewardSheet.close.Bind([&m] { m.CloseInfoLevelRewards(); });
    rewardPopup.close.Bind([&m] { m.CloseRewardInfo(); });
    spellSheet.close.Bind([&m] { m.CloseInfoSpell(); });
    acceptUp.Bind([&m] { m.ButtonAcceptLevelUp(); });
    declineUp.Bind([&m] { m.ButtonDeclineLevelUp(); });
    noticeOk.Bind([&m] { m.ButtonCloseInfoAscension(); });
    cancel.Bind([&m] { m.ButtonCancelTraining(); });
    return m;
}

}  // namespace lobby
