/*
 * Carries out the combat's requests for figures, effects, pictures and sounds by handing each one
 * to the ui library. Almost all the work is translation: the combat's Side becomes ui::Side, a
 * hero class becomes its code, and a figure's measurements are copied into the combat's own Room,
 * so that the header exposes no ui type. No state is kept here, so no call depends on an earlier
 * one.
 */
#include "combat/look.h"

#include "ui/effects.h"
#include "ui/figures.h"
#include "ui/icons.h"
#include "ui/places.h"
#include "ui/sounds.h"

namespace combat::look {

namespace {

// A two-way choice: whatever is not Hero becomes Enemy, so a third value of Side would need its
// own case here.
ui::Side ToUi(Side s) { return s == Side::Hero ? ui::Side::Hero : ui::Side::Enemy; }

}  // namespace

engine::Object& Figure(engine::Object& parent, std::string name, engine::Rect r, Side side, int figureId) {
    return ui::MakeFigure(parent, std::move(name), r, ToUi(side), figureId);
}
float FigureWidth(Side side, int figureId) { return ui::FigureWidth(ToUi(side), figureId); }
std::optional<Room> FigureRoom(Side side, int figureId) {
    const std::optional<ui::FigureRoom> room = ui::RoomOf(ToUi(side), figureId);
    // A figure with no known room comes back as an empty optional, which the caller must check;
    // the band height is the same constant for each figure that has one.
    if (!room) return std::nullopt;
    return Room{.back = room->back, .band = ui::FigureRoom::kBand, .face = room->face};
}
void Death(engine::Object& figure) { ui::PlayDeath(figure); }
void AscensionAura(engine::Object& figure) { ui::MakeAura(figure, ui::Aura::Ascension); }
int PumpkinFigure() { return ui::kPumpkinFigure; }
int WitchFigure() { return ui::kWitchFigure; }

void Effect(engine::Object& figure, Side side, int number) { ui::PlayEffect(figure, ToUi(side), number); }
void CastEffect(engine::Object& figure) { ui::PlayCastEffect(figure); }
void HideEffects(engine::Object& figure) { ui::HideEffects(figure); }

engine::Object& Background(engine::Object& parent, int region) { return ui::MakeCombatBackground(parent, region); }

std::string Portrait(Side side, int id) { return ui::Portrait(ToUi(side), id); }
std::string SpellIcon(int number) { return ui::SpellIcon(number); }
std::string SpellFrame(core::HeroClass c) { return ui::SpellFrame(core::ClassCode(c)); }
std::string ItemIcon(int itemId) { return ui::ItemIcon(itemId); }
std::string StatusIcon(std::string_view key) { return ui::StatusIcon(key); }
std::string RangeIcon(int rangeType) { return ui::RangeIcon(rangeType); }
std::string ClassIcon(core::HeroClass c) { return ui::ClassIcon(core::ClassCode(c)); }
std::string StarIcon() { return ui::StarIcon(); }

std::string Music(std::string_view where) { return ui::Music(where); }
std::string SpellSound(int number) { return ui::SpellSound(number); }
std::string SpellSoundSecond(int number) { return ui::SpellSoundSecond(number); }
std::string EnemySpellSound(int number) { return ui::EnemySpellSound(number); }
std::string ItemSound(int entry) { return ui::ItemSound(entry); }
std::string MissSound() { return ui::CueSound(ui::Cue::Miss); }
std::string DeathSound() { return ui::CueSound(ui::Cue::Death); }

}  // namespace combat::look
