#pragma once

#include <array>
#include <optional>

#include "core/game_state.h"

namespace lobby {

/// Training with items: what a prepared training costs, what it gives, and whether it may be
/// placed or accepted. Plain rules over the wallet and the growth rules; the keeper draws them.

/// The wallet ids of the 24 training items, in the order the item picker lists them.
inline constexpr std::array<int, 24> kTrainingItems = {43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54,
                                                       55, 56, 57, 58, 59, 60, 62, 63, 64, 66, 67, 68};
inline constexpr int kTrainingSlots = 3;
using TrainingSlots = std::array<int, kTrainingSlots>;  // wallet ids, 0 for an empty slot

/// Three items that, in slot order, make a set: half their experience again, for one price.
struct TrainingSet {
    const char* name;
    TrainingSlots items;
    std::optional<core::HeroClass> cls;  // class gear serves its class alone
};
inline constexpr std::array<TrainingSet, 8> kTrainingSets = {{
    {"StrGear", {43, 44, 45}, core::HeroClass::STR},
    {"DexGear", {46, 47, 48}, core::HeroClass::DEX},
    {"RngGear", {49, 50, 51}, core::HeroClass::RNG},
    {"WisGear", {52, 53, 54}, core::HeroClass::WIS},
    {"Scrolls", {55, 56, 57}, std::nullopt},
    {"Books", {58, 59, 60}, std::nullopt},
    {"HalloweenBooks", {62, 63, 64}, std::nullopt},
    {"ChristmasScrolls", {66, 67, 68}, std::nullopt},
}};

inline constexpr int kGoldPerTrainingItem = 1000;
inline constexpr int kGoldPerTrainingSet = 4000;

/// The class whose gear the item is, or none for items every hero may use.
std::optional<core::HeroClass> GearClass(int item);

/// The set the slots form for a hero of this class, or none.
const TrainingSet* FormedSet(const TrainingSlots& slots, core::HeroClass cls);

/// How far the slots go towards the sets the last placed item belongs to: 0 nothing placed,
/// 1 some items, 2 two of one set in their own slots, 3 a whole set.
int SetProgress(const TrainingSlots& slots, core::HeroClass cls, int lastItem);

int TrainingPrice(const TrainingSlots& slots, core::HeroClass cls);
/// The experience the training gives, the set bonus included.
int TrainingExperience(const core::GameState& state, const TrainingSlots& slots, core::HeroClass cls);

/// Whether `item` may go into `slot` for this hero: gear of its class or an item for all, and the
/// wallet holding more of it than the other slots already use.
bool CanPlace(const core::GameState& state, const core::Ally& hero, const TrainingSlots& slots, int slot, int item);

/// Whether the training can be paid now: the hero below the top level, some item placed, the
/// gold for the price, and enough of every item.
bool CanAccept(const core::GameState& state, const core::Ally& hero, const TrainingSlots& slots);

/// Where the training would take the hero: the level and the experience left towards the next.
struct TrainingPreview {
    int level;
    int experience;
};
TrainingPreview PreviewTraining(const core::Ally& hero, int gain);

/// The hero's stats as the preview shows them: one more on every stat a crossed milestone level
/// raises, each from the present value; the damage end of the last such milestone.
core::Character PreviewSteps(const core::Character& hero, int toLevel);

}  // namespace lobby
