#include "combat/look.h"

#include "engine/animator.h"
#include "engine/widgets.h"

// The art arrives in parts; each part is used as soon as it is there.
#if __has_include("ui/figures.h")
#include "ui/figures.h"
#define GRELVANE_HAS_FIGURES 1
#endif
#if __has_include("ui/icons.h")
#include "ui/icons.h"
#define GRELVANE_HAS_ICONS 1
#endif
#if __has_include("ui/effects.h")
#include "ui/effects.h"
#define GRELVANE_HAS_EFFECTS 1
#endif
#if __has_include("ui/places.h")
#include "ui/places.h"
#define GRELVANE_HAS_PLACES 1
#endif
#if __has_include("ui/sounds.h")
#include "ui/sounds.h"
#define GRELVANE_HAS_SOUNDS 1
#endif

namespace combat::look {

namespace {

[[maybe_unused]] std::string_view Code(core::HeroClass c) { return core::ClassCode(c); }

#if defined(GRELVANE_HAS_FIGURES) || defined(GRELVANE_HAS_EFFECTS)
ui::Side ToUi(Side s) { return s == Side::Hero ? ui::Side::Hero : ui::Side::Enemy; }
#endif

}  // namespace

#ifdef GRELVANE_HAS_FIGURES
engine::Object& Figure(engine::Object& parent, std::string name, engine::Rect r, Side side, int figureId) {
    return ui::MakeFigure(parent, std::move(name), r, ToUi(side), figureId);
}
void Death(engine::Object& figure) { ui::PlayDeath(figure); }
void AscensionAura(engine::Object& figure) { ui::MakeAura(figure, ui::Aura::Ascension); }
int PumpkinFigure() { return ui::kPumpkinFigure; }
int WitchFigure() { return ui::kWitchFigure; }
std::string Portrait(Side side, int id) { return ui::Portrait(ToUi(side), id); }
#else
engine::Object& Figure(engine::Object& parent, std::string name, engine::Rect r, Side, int) {
    engine::Object& figure = parent.Add(std::move(name), r);
    figure.AddComponent<engine::Animator>();
    return figure;
}
void Death(engine::Object& figure) { figure.SetShown(false); }
void AscensionAura(engine::Object&) {}
int PumpkinFigure() { return 101; }
int WitchFigure() { return 102; }
std::string Portrait(Side, int) { return {}; }
#endif

#ifdef GRELVANE_HAS_EFFECTS
void Effect(engine::Object& figure, Side side, int number) { ui::PlayEffect(figure, ToUi(side), number); }
void CastEffect(engine::Object& figure) { ui::PlayCastEffect(figure); }
#else
void Effect(engine::Object&, Side, int) {}
void CastEffect(engine::Object&) {}
#endif

#ifdef GRELVANE_HAS_PLACES
engine::Object& Background(engine::Object& parent, int region) { return ui::MakeCombatBackground(parent, region); }
#else
engine::Object& Background(engine::Object& parent, int) {
    engine::Object& back = parent.Add("Background", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    back.AddComponent<engine::Image>("", engine::Color::Hex(0x4a3a63));
    return back;
}
#endif

#ifdef GRELVANE_HAS_ICONS
std::string SpellIcon(int number) { return ui::SpellIcon(number); }
std::string SpellFrame(core::HeroClass c) { return ui::SpellFrame(Code(c)); }
std::string ItemIcon(int itemId) { return ui::ItemIcon(itemId); }
std::string StatusIcon(std::string_view key) { return ui::StatusIcon(key); }
std::string RangeIcon(int rangeType) { return ui::RangeIcon(rangeType); }
std::string ClassIcon(core::HeroClass c) { return ui::ClassIcon(Code(c)); }
std::string StarIcon() { return ui::StarIcon(); }
#else
std::string SpellIcon(int) { return {}; }
std::string SpellFrame(core::HeroClass) { return {}; }
std::string ItemIcon(int) { return {}; }
std::string StatusIcon(std::string_view) { return {}; }
std::string RangeIcon(int) { return {}; }
std::string ClassIcon(core::HeroClass) { return {}; }
std::string StarIcon() { return {}; }
#endif

#ifdef GRELVANE_HAS_SOUNDS
std::string Music(std::string_view where) { return ui::Music(where); }
std::string SpellSound(int number) { return ui::SpellSound(number); }
std::string SpellSoundSecond(int number) { return ui::SpellSoundSecond(number); }
std::string EnemySpellSound(int number) { return ui::EnemySpellSound(number); }
std::string ItemSound(int entry) { return ui::ItemSound(entry); }
std::string MissSound() { return ui::CueSound(ui::Cue::Miss); }
std::string DeathSound() { return ui::CueSound(ui::Cue::Death); }
#else
std::string Music(std::string_view) { return {}; }
std::string SpellSound(int) { return {}; }
std::string SpellSoundSecond(int) { return {}; }
std::string EnemySpellSound(int) { return {}; }
std::string ItemSound(int) { return {}; }
std::string MissSound() { return {}; }
std::string DeathSound() { return {}; }
#endif

}  // namespace combat::look
