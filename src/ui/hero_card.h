#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/records.h"
#include "engine/object.h"
#include "engine/widgets.h"
#include "ui/theme.h"

namespace ui {

/// A hero at a glance: name, level and stars, the figure with its ascension aura, the five stats,
/// the experience bar and the leader passive. Built for about 800 x 720; scale its object to fit
/// elsewhere. Showing another hero rebuilds the figure.
class HeroCard : public engine::Component {
public:
    static HeroCard& Make(engine::Object& parent, std::string name, engine::Rect r);

    void Show(const core::Ally& hero);

    /// The parts a test or a tour reads.
    engine::Label* name = nullptr;
    engine::Label* level = nullptr;
    engine::Object* stars = nullptr;
    engine::Object* stage = nullptr;
    engine::Object* figure = nullptr;
    engine::Object* ascended = nullptr;  // the badge of an ascended hero
    engine::Object* aura = nullptr;
    std::array<engine::Label*, 5> stats{};  // HP, DMG, INI, CRIT, DODGE
    std::optional<Bar> bar;
    engine::Label* passive = nullptr;

private:
};

/// The five stat lines as the sheets write them, HP, DMG, INI, CRIT, DODGE: the stat's name, a
/// line break and its value.
std::array<base::Text, 5> StatTexts(const core::Character& c);

/// The experience text and fill of a hero's bar: the experience towards the next level, or an
/// empty bar at the top level.
struct ExperienceShown {
    float fill;
    base::Text text;
};
ExperienceShown ExperienceOf(const core::Ally& hero);

}  // namespace ui
