#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/loot.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/widgets.h"
#include "ui/item_card.h"
#include "ui/theme.h"

namespace combat {

/// The panel over a finished combat: the cover that stops the fight taking touches, the title
/// on its band, what the combat added to the run, and the button onward.
struct LootPanelView {
    engine::Object* objetoTransparente = nullptr;
    engine::Object* bgVictoryDefeat = nullptr;
    engine::Animator* bgVictoryDefeatAnimator = nullptr;
    engine::Object* titleVictory = nullptr;
    engine::Animator* titleVictoryAnimator = nullptr;
    engine::Object* titleDefeat = nullptr;
    engine::Animator* titleDefeatAnimator = nullptr;
    engine::Object* bgFinal = nullptr;
    engine::Animator* bgFinalAnimator = nullptr;
    engine::Object* lootPanel = nullptr;
    engine::Object* separators = nullptr;
    engine::Object* titleObtainedExp = nullptr;
    engine::Label* obtainedExp = nullptr;
    engine::Object* goldImage = nullptr;
    engine::Label* goldTitle = nullptr;
    engine::Image* currencyImage = nullptr;
    engine::Label* goldObtained = nullptr;
    engine::Object* titleObtainedItems = nullptr;
    engine::Object* itemSlot = nullptr;
    engine::Image* obtainedItems = nullptr;
    engine::Button* itemPress = nullptr;  // shows the item's card
    engine::Button* continueBtn = nullptr;
    engine::Button* continueBtnLS = nullptr;
    /// What the band and the titles play as they appear.
    std::shared_ptr<const engine::AnimatorController> bandIn;
    std::shared_ptr<const engine::AnimatorController> titleIn;
};

/// A hero's line on the end-of-run screen, by party slot.
struct HeroLine {
    engine::Object* root = nullptr;
    engine::Image* portrait = nullptr;  // alliesFS
    engine::Object* skull = nullptr;
    engine::Object* levels = nullptr;  // the level texts, the mark and the bar
    engine::Object* fallen = nullptr;
    engine::Label* level = nullptr;    // alliesLvl
    engine::Label* levelUp = nullptr;  // alliesLvlUp
    engine::Object* levelUpMark = nullptr;
    /// "Lv. 4 → Lv. 5" and the mark, set side by side as wide as they are written.
    std::array<engine::Object*, 6> levelRow{};
    engine::Image* expBar = nullptr;
    engine::Label* expText = nullptr;
    engine::Button* rewardsBtn = nullptr;
};

/// The end-of-run screen: the run's finds, its experience and level-ups, its gold.
struct LastScreenView {
    engine::Object* bgLastScreen = nullptr;
    engine::Object* panel = nullptr;  // shown once filled: the dimmer stands alone while the run is counted
    engine::Object* victoryFS = nullptr;
    engine::Object* defeatFS = nullptr;
    engine::Object* separatorsFS = nullptr;
    engine::Object* titleObtainedItemsFS = nullptr;
    engine::ScrollView* lootList = nullptr;
    engine::Object* titleObtainedExpFS = nullptr;
    engine::Label* obtainedExpText = nullptr;
    std::array<HeroLine, 4> lines{};
    engine::Object* goldRow = nullptr;
    engine::Image* goldIcon = nullptr;
    engine::Label* goldCaption = nullptr;
    engine::Label* obtainedGoldText = nullptr;
    engine::Button* backtolobbyBtn = nullptr;
};

/// The sheet of a hero's ten milestone rewards.
struct RewardsSheetView {
    engine::Object* blockBG = nullptr;
    engine::Object* sheet = nullptr;  // m_RewardLevelUp
    engine::Object* figurePlace = nullptr;
    std::array<engine::Image*, 5> stars{};
    std::array<engine::Image*, 10> imgRewards{};
    std::array<engine::Button*, 10> rewardPresses{};  // each shows its reward's card
    engine::Button* close = nullptr;
};

struct ResultsView {
    LootPanelView panel;
    LastScreenView last;
    RewardsSheetView sheet;
    /// The card of a pressed item of any of them: its name and description.
    std::optional<ui::ItemCard> card;
};

/// Builds the three screens under `parent`, which covers the canvas, all hidden.
ResultsView BuildResultsView(engine::Object& parent);

/// One place of the end-of-run list: a found thing's picture, its count and the extra mark;
/// answers the place's button.
engine::Button& AddLootPlace(const LastScreenView& view, const core::Loot& loot, bool candy);
/// The picture of a found thing.
std::string LootPicture(const core::Loot& loot);

}  // namespace combat
