#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/figure_looks.h"

/// The parts library of the fighters' figures, shared by the bake's drawing steps.
namespace figure_parts {

/// A figure's SVG, by layer, with colour names still to paint.
struct Art {
    std::array<std::string, 6> layer;
    void Add(ui::looks::Layer l, const std::string& svg) { layer[static_cast<int>(l)] += svg; }
};

/// Puts a look's parts together, layer by layer.
Art Compose(const ui::looks::Look& look);
/// Replaces {name}, {name-} (its shade) and {name+} (its highlight) with the look's colours.
std::string Paint(std::string_view art, const ui::looks::Colours& c);
[[noreturn]] void Fail(const std::string& why);

}  // namespace figure_parts
