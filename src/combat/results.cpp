/*
 * Drives the screens that follow a combat, filling the widgets built by BuildResultsView. Each
 * ending books the combat's loot and shows the title at once, then opens the loot panel after a
 * wait. From there a button leads either to the map or to the end-of-run screen, which closes the
 * run and shows its finds and the heroes' levels. The defeat flag set at the start of an ending is
 * read again when the run is closed, so an ending must come before the last screen.
 */
#include "combat/results.h"

#include "core/expedition.h"
#include "core/growth.h"
#include "core/wallet.h"
#include "engine/engine.h"
#include "engine/layout.h"
#include "ui/figures.h"
#include "ui/icons.h"
#include "ui/sounds.h"

namespace combat {

using base::Text;

namespace {

const Text kGold{"Gold", "Oro"};
const Text kCandies{"Candies", "Caramelos"};

}  // namespace

CombatResults::CombatResults(core::GameState& state, core::QuestProgress& quests, ResultsView view,
                             engine::AudioSource& sound, std::function<void()> showInterstitial)
    : state_(state),
      quests_(quests),
      view_(std::move(view)),
      sound_(sound),
      showInterstitial_(std::move(showInterstitial)) {}

engine::Sequence CombatResults::Victory() { return End(Ending::Victory); }
engine::Sequence CombatResults::VictoryLS() { return End(Ending::BossVictory); }
engine::Sequence CombatResults::Defeat() { return End(Ending::Defeat); }

void CombatResults::PlayCue(bool won) {
    if (state_.dataBase.muteSFX) return;
    sound_.Play(ui::CueSound(won ? ui::Cue::Victory : ui::Cue::Defeat));
}

// The sequences only wait; each step is a plain function, so that nothing of a step lives in
// the coroutine's frame.
engine::Sequence CombatResults::End(Ending ending) {
    // The loot is booked before the wait, so the run already holds it while the title is still
    // coming in.
    BeginEnding(ending);
    const engine::Wait wait(3);
    co_await wait;
    ShowLootPanel(ending);
}

void CombatResults::BeginEnding(Ending ending) {
    // Kept in the component because FillLastScreen, started later by a button, passes it to
    // FinishRun.
    defeat_ = ending == Ending::Defeat;
    combatLoot_ = core::NormalCombat(state_, engine().services().random);
    ShowCombatLoot(*combatLoot_);
    const LootPanelView& p = view_.panel;
    p.objetoTransparente->SetShown(true);
    p.bgVictoryDefeat->SetShown(true);
    // The animators are built without a controller, so the entrance clips cannot have run while
    // their objects were hidden.
    p.bgVictoryDefeatAnimator->SetController(p.bandIn);
    p.bgFinal->SetShown(true);
    p.bgFinalAnimator->SetController(p.titleIn);
    (defeat_ ? p.titleDefeat : p.titleVictory)->SetShown(true);
    (defeat_ ? p.titleDefeatAnimator : p.titleVictoryAnimator)->SetController(p.titleIn);
    PlayCue(!defeat_);
    // Both kinds of victory count as a combat won.
    if (!defeat_) quests_.CombatWon();
}

void CombatResults::ShowLootPanel(Ending ending) {
    const LootPanelView& p = view_.panel;
    // BuildPanel hides these parts one by one as well as the panel itself, so showing the panel
    // alone would leave it empty.
    for (engine::Object* o : {p.lootPanel, p.separators, p.titleObtainedExp, &p.obtainedExp->object(), p.goldImage,
                              p.titleObtainedItems, p.itemSlot})
        o->SetShown(true);
    (ending == Ending::Victory ? p.continueBtn : p.continueBtnLS)->object().SetShown(true);
    // Expeditions count down here only for the boss victory, not for an ordinary victory or a
    // defeat.
    if (ending == Ending::BossVictory) core::CountDownExpeditions(state_.dataBase.explorationController);
}

void CombatResults::ShowCombatLoot(const core::CombatLoot& loot) {
    const LootPanelView& p = view_.panel;
    p.obtainedExp->SetString(std::to_string(loot.experience) + " Exp.");
    p.goldObtained->SetString(std::to_string(loot.amount));
    p.goldTitle->SetText(loot.candy ? kCandies : kGold);
    p.currencyImage->sprite = ui::CurrencyGlyph(loot.candy ? core::kCandy : core::kGold);
    // An image with no picture would draw a blank tile: a combat with no item shows none.
    p.obtainedItems->sprite = loot.item ? LootPicture(*loot.item) : "";
    // Covers both a combat without an item and an item whose picture has no name.
    p.obtainedItems->object().SetShown(!p.obtainedItems->sprite.empty());
    // Clears the press first, so that with no item the slot does nothing. The handler added below
    // copies the item and the candy flag and does not depend on the reference passed in.
    p.itemPress->RemoveAllListeners();
    if (loot.item)
        p.itemPress->AddListener(
            [this, item = *loot.item, candy = loot.candy] { view_.card->ShowLoot(state_, item, candy); });
}

void CombatResults::LastScreenCaller() {
    // The callback is optional; calling an empty std::function would throw.
    if (showInterstitial_) showInterstitial_();
    StartSequence(LastScreen());
}

engine::Sequence CombatResults::LastScreen() {
    OpenLastScreen();
    const engine::Wait wait(1.5);
    co_await wait;
    FillLastScreen();
}

void CombatResults::OpenLastScreen() {
    // The quests hear of the end of the run before FinishRun is called, which happens only after
    // the wait in LastScreen.
    quests_.RunEnded();
    const LootPanelView& p = view_.panel;
    p.objetoTransparente->SetShown(true);
    // Both titles are hidden without asking which one was up. The ordinary continue button is not
    // in the list, because this screen is reached from the other one.
    for (engine::Object* o :
         {p.titleDefeat, p.titleVictory, p.separators, p.titleObtainedExp, &p.obtainedExp->object(), p.goldImage,
          p.titleObtainedItems, p.itemSlot, p.lootPanel, p.bgVictoryDefeat, p.bgFinal, &p.continueBtnLS->object()})
        o->SetShown(false);
    // The dimmer alone until the run is counted: an empty loot box would read as a run with no loot.
    view_.last.panel->SetShown(false);
    view_.last.bgLastScreen->SetShown(true);
}

void CombatResults::FillLastScreen() {
    // The result is stored in the component first, so the reference below stays valid and
    // runResult() can hand it out later.
    runResult_ = core::FinishRun(state_, engine().services().random, defeat_);
    const core::RunResult& r = *runResult_;
    const LastScreenView& l = view_.last;
    l.separatorsFS->SetShown(true);
    // Places are appended, not replaced, so this must run once per screen. Each handler keeps its
    // own copy of the loot, since the result may be read long after this loop ends.
    for (const core::Loot& loot : r.loot)
        AddLootPlace(l, loot, r.candy).Bind([this, loot, candy = r.candy] {
            view_.card->ShowLoot(state_, loot, candy);
        });
    l.titleObtainedItemsFS->SetShown(true);
    ShowLevels(r);
    l.titleObtainedExpFS->SetShown(true);
    l.goldIcon->sprite = ui::CurrencyGlyph(r.candy ? core::kCandy : core::kGold);
    l.goldCaption->SetText(r.candy ? Text{"Candies earned", "Caramelos ganados"} : Text{"Gold earned", "Oro ganado"});
    l.obtainedGoldText->SetString(std::to_string(r.purse));
    l.obtainedGoldText->object().SetShown(true);
    (r.won ? l.victoryFS : l.defeatFS)->SetShown(true);
    l.backtolobbyBtn->object().SetShown(true);
    l.panel->SetShown(true);
}

void CombatResults::ShowLevels(const core::RunResult& r) {
    const LastScreenView& l = view_.last;
    l.obtainedExpText->SetString("Exp: " + std::to_string(r.experience));
    l.obtainedExpText->object().SetShown(true);
    bool rose = false;
    // One slot number indexes the lines, the party, the death flags and the level results alike;
    // an empty party slot leaves its line hidden.
    for (std::size_t slot = 0; slot < l.lines.size(); ++slot) {
        const HeroLine& line = l.lines[slot];
        const core::Ally* hero = state_.allies[slot];
        if (hero == nullptr) continue;
        line.root->SetShown(true);
        line.portrait->sprite = ui::Portrait(ui::Side::Hero, hero->Id);
        // The skull marks a hero who died at some time in the run, even one who has a level
        // result; the caption below needs both a death and no level result.
        line.skull->SetShown(state_.dataBase.alliesDeadOnce[slot]);
        const auto& up = r.levels[slot];
        line.fallen->SetShown(!up && state_.dataBase.alliesDeadOnce[slot]);
        if (!up) continue;  // fallen in the run: no experience
        line.levels->SetShown(true);
        line.level->SetString(std::to_string(up->before));
        line.levelUp->SetString(std::to_string(up->after));
        line.levelUpMark->SetShown(up->Rose());
        // Laid out last, because the row's widths depend on the numbers just set and on whether
        // the mark is shown.
        engine::FlowRow(line.levelRow, 0, 14);
        rose = rose || up->Rose();
        // The optional is empty at the level cap. Otherwise the bar is a fraction: 30 experience
        // of a needed 120 fills 0.25. The casts keep integer division from giving 0.
        if (const auto need = core::ExperienceToNextLevel(hero->Tier, hero->Level)) {
            line.expBar->SetFill(static_cast<float>(hero->Experience) / static_cast<float>(*need));
            line.expText->SetString(std::to_string(hero->Experience) + " / " + std::to_string(*need));
        } else {
            line.expBar->SetFill(0);  // at the cap there is nothing more to fill
            line.expText->SetText({"Max.", "Máx."});
        }
        line.rewardsBtn->object().SetShown(up->milestone);
    }
    // Played once after the loop, however many heroes rose.
    if (rose && !state_.dataBase.muteSFX) sound_.Play(ui::CueSound(ui::Cue::LevelUp));
}

void CombatResults::OpenInfoLevelRewards(int slot) {
    // Rejects a slot outside the party before the index is used; an empty slot is turned away just
    // below.
    if (slot < 0 || slot >= static_cast<int>(state_.allies.size())) return;
    const core::Ally* hero = state_.allies[static_cast<std::size_t>(slot)];
    if (hero == nullptr) return;
    const RewardsSheetView& v = view_.sheet;
    while (!v.figurePlace->children().empty()) v.figurePlace->Remove(*v.figurePlace->children().back());
    // The place was emptied just above, since the sheet can be opened for one hero after another
    // and the figures would pile up.
    ui::MakeFigure(*v.figurePlace, "AllyRewarded", {0, 0, v.figurePlace->rect.w, v.figurePlace->rect.h}, ui::Side::Hero,
                   hero->Id);
    std::vector<engine::Object*> stars;
    for (std::size_t k = 0; k < v.stars.size(); ++k) {
        v.stars[k]->object().SetShown(static_cast<int>(k) < hero->Tier);
        if (static_cast<int>(k) < hero->Tier) stars.push_back(&v.stars[k]->object());
    }
    const engine::Rect& place = v.stars[0]->object().parent()->rect;
    // Only the shown stars are placed, so the row is laid out for the hero's tier and not for the
    // full set.
    engine::PlaceRow(stars, {0, 450, place.w, 64}, 4);
    // The currency of a reward is looked up only for tiers 1 to 5.
    if (hero->Tier >= 1 && hero->Tier <= 5)
        for (std::size_t k = 0; k < v.imgRewards.size(); ++k) {
            const core::MilestoneReward& m = core::kMilestoneRewards[k];
            const int currency = core::RewardCurrency(m.reward, hero->Class, hero->Tier);
            v.imgRewards[k]->sprite = ui::CurrencyIcon(currency);
            // Without this, a second opening would leave the previous hero's handler on the tile
            // beside the new one.
            v.rewardPresses[k]->RemoveAllListeners();
            v.rewardPresses[k]->AddListener([this, currency] { view_.card->ShowCurrency(state_, currency); });
        }
    v.sheet->SetShown(true);
    v.blockBG->SetShown(true);
}

void CombatResults::CloseInfoLevelRewards() {
    view_.sheet.sheet->SetShown(false);
    view_.sheet.blockBG->SetShown(false);
}

CombatResults& MakeResults(engine::Object& parent, core::GameState& state, core::QuestProgress& quests,
                           std::function<void()> showInterstitial) {
    ResultsView view = BuildResultsView(parent);
    auto& sound = parent.AddComponent<engine::AudioSource>();
    // The component takes a copy of the view, but the buttons in it are pointers, so binding
    // through the local view below reaches the same widgets.
    auto& results = parent.AddComponent<CombatResults>(state, quests, view, sound, std::move(showInterstitial));
    // The handlers capture this raw pointer, so the component must live as long as the buttons can
    // be pressed.
    CombatResults* r = &results;
    view.panel.continueBtn->Bind([r] { r->engine().LoadScene("Map"); });
    view.panel.continueBtnLS->Bind([r] { r->LastScreenCaller(); });
    view.last.backtolobbyBtn->Bind([r] { r->engine().LoadScene("Lobby"); });
    for (int slot = 0; slot < 4; ++slot)
        view.last.lines[static_cast<std::size_t>(slot)].rewardsBtn->Bind([r, slot] { r->OpenInfoLevelRewards(slot); });
    view.sheet.close->Bind([r] { r->CloseInfoLevelRewards(); });
    return results;
}

}  // namespace combat
