#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "ui/side.h"

namespace ui {

/// Plays combat effect `number` of that side over `target` (a figure). The effect is a sibling
/// drawn above the target; it hides itself when done, and finished effects are cleared away by the
/// next effect played there. Heroes use 0 to 93, enemies 0 to 10; another number plays nothing.
void PlayEffect(engine::Object& target, Side side, int number);

/// The glow over a hero who casts a support spell or uses an item.
void PlayCastEffect(engine::Object& target);

/// Hides at once every effect and glow still playing over `target`, where PlayEffect put them.
void HideEffects(engine::Object& target);

/// The numbers of the effects played over the figures of `holder` that it still keeps, oldest
/// first; the casting glow counts as -1. Finished ones stay until the next effect there.
std::vector<int> EffectsPlayed(const engine::Object& holder);

/// How many effect numbers each side has.
int EffectCount(Side side);

/// What an effect number shows: one of a few animated looks, and its colour.
struct EffectLook {
    std::string_view kind;
    engine::Color tint;
};
/// The look of an effect number, or none for a number without one.
const EffectLook* LookOf(Side side, int number);
/// Every animated look by name, for the contact sheets.
std::span<const std::string_view> EffectKinds();
/// Starts a look over `target` and returns the effect object; the sheets advance its animator by hand.
/// `mirror` turns it to come from the right, as an enemy's strike on a hero does.
engine::Object& SpawnEffect(engine::Object& target, std::string_view kind, engine::Color tint, bool mirror = false);

}  // namespace ui
