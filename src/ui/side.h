#pragma once

namespace ui {

/// Which side of a combat a figure, portrait or effect belongs to.
enum class Side { Hero, Enemy };

}  // namespace ui
