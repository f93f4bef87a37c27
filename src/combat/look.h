#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/records.h"
#include "engine/geometry.h"
#include "engine/object.h"

/// The pictures and sounds a combat asks for, by the numbers the fight uses: one place where the
/// combat meets the game's art. An empty name means there is no such picture or sound; nothing is
/// drawn or played for it.
namespace combat::look {

enum class Side { Hero, Enemy };

/// A fighter's figure under `parent`, feet at the bottom centre of `r`, facing the middle. Its
/// Animator takes the booleans "attack", "spell" and "hurt".
engine::Object& Figure(engine::Object& parent, std::string name, engine::Rect r, Side side, int figureId);
/// About how wide the figure is drawn, in grown humans' heights.
float FigureWidth(Side side, int figureId);
/// The room a figure takes up about its feet, in heights of its box: how far it reaches behind
/// its feet in bands of `band` from the feet up, and where its face lies (x toward its front,
/// y up from the feet).
struct Room {
    std::array<float, 10> back;
    float band;
    engine::Rect face;
};
std::optional<Room> FigureRoom(Side side, int figureId);
/// The figure sinks and fades away, and stays so.
void Death(engine::Object& figure);
/// The aura of an ascended hero, behind its figure.
void AscensionAura(engine::Object& figure);
/// The figure ids of the goblins dressed up on the Halloween maps.
int PumpkinFigure();
int WitchFigure();

/// Effect `number` of that side played over a figure; it goes away by itself.
void Effect(engine::Object& figure, Side side, int number);
/// The glow over a hero who casts a support spell or uses an item.
void CastEffect(engine::Object& figure);
/// Hides every effect and glow over a figure at once.
void HideEffects(engine::Object& figure);

/// The combat scenery of region 0 to 5, filling the canvas under `parent`.
engine::Object& Background(engine::Object& parent, int region);

std::string Portrait(Side side, int id);
std::string SpellIcon(int number);
std::string SpellFrame(core::HeroClass c);
std::string ItemIcon(int itemId);
std::string StatusIcon(std::string_view key);
std::string RangeIcon(int rangeType);
std::string ClassIcon(core::HeroClass c);
std::string StarIcon();

std::string Music(std::string_view where);
std::string SpellSound(int number);
std::string SpellSoundSecond(int number);
std::string EnemySpellSound(int number);
std::string ItemSound(int entry);
std::string MissSound();
std::string DeathSound();

}  // namespace combat::look
