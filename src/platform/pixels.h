#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace platform {

/// Makes `into` a square of `size` by `size` ARGB pixels holding `from`, `sw` by `sh` pixels,
/// drawn at `w` by `h` in its middle, turned there by `angle` degrees, flipped by `flip` (SDL's
/// flip bits) and tinted by `tint`, rounding; the rest is clear. Each pixel of the square looks
/// back through the turn to the picture and mixes the four pixels round that place, as smoothing
/// mixes them; outside the picture is clear.
void SpinPixels(const std::uint32_t* from, int sw, int sh, int w, int h, int size, double angle, int flip,
                engine::Color tint, std::vector<std::uint32_t>& into);

/// Applies `tint` to ARGB pixels as drawing applies it: each channel times the tint's over 255,
/// rounded down.
void TintPixels(std::uint32_t* pixels, std::size_t count, engine::Color tint);

}  // namespace platform
