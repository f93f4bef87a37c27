#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// One thing to draw, in canvas units. The platform turns a list of these into pixels.
struct DrawCommand {
    enum class Kind { Sprite, Fill, Text, PushClip, PopClip };
    Kind kind = Kind::Sprite;
    Rect area;
    Color color;
    // Sprite: the part of the picture, in 0..1, and its nine-slice border in canvas units.
    std::string sprite;
    Rect source{0, 0, 1, 1};
    float slice = 0;
    float rotation = 0;
    bool flipX = false;
    bool flipY = false;
    // Text: one line, its top-left corner at area.x, area.y.
    std::string text;
    std::string face;
    float size = 0;
    float outline = 0;
    Color outlineColor;

    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

class DrawList {
public:
    void Add(DrawCommand command) { commands_.push_back(std::move(command)); }
    void Clear() { commands_.clear(); }
    [[nodiscard]] const std::vector<DrawCommand>& commands() const { return commands_; }
    friend bool operator==(const DrawList&, const DrawList&) = default;

private:
    std::vector<DrawCommand> commands_;
};

/// Knows the size of every picture without loading it.
class PictureSizes {
public:
    virtual ~PictureSizes() = default;
    /// A picture's size in canvas units, or {0, 0} when there is none of that name.
    virtual Vec2 Size(const std::string& sprite) = 0;
};

/// Turns draw lists into pixels.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(const DrawList& list) = 0;
};

}  // namespace engine
