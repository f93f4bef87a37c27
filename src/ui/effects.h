#pragma once

#include "engine/object.h"
#include "ui/side.h"

namespace ui {

/// Plays combat effect `number` of that side over `target` (a figure). The effect is a child of the
/// target's parent, drawn above it; it removes itself when done. Heroes use 0 to 93, enemies 0 to 10;
/// another number plays nothing.
void PlayEffect(engine::Object& target, Side side, int number);

/// The glow over a hero who casts a support spell or uses an item.
void PlayCastEffect(engine::Object& target);

/// How many effect numbers each side has.
int EffectCount(Side side);

}  // namespace ui
