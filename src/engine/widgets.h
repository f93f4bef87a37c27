#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "engine/object.h"

namespace engine {

enum class Align { Start, Center, End };

/// A picture, or a plain colour when it has no sprite. Can fill partly, flip and nine-slice.
class Image : public Component {
public:
    enum class Fill { None, Horizontal, Vertical };
    Image() = default;
    explicit Image(std::string sprite, Color color = kWhite) : sprite(std::move(sprite)), color(color) {}

    void Draw(DrawList& out, const Rect& area, Color tint) const override;
    void SetFill(float amount);
    [[nodiscard]] float FillAmount() const { return fillAmount_; }

    std::string sprite;
    Color color = kWhite;
    Fill fill = Fill::None;
    /// Nine-slice border in canvas units; 0 stretches the whole picture.
    float slice = 0;
    bool flipX = false;
    bool flipY = false;
    /// Fits the picture inside the area with its shape kept.
    bool keepAspect = false;

private:
    float fillAmount_ = 1;
};

/// Text in a box: wraps at spaces and line breaks, then shrinks, and reports if it still won't fit.
class Label : public Component {
public:
    Label() = default;
    Label(base::Text text, float size, std::string face = "text");

    void SetText(base::Text text) { text_ = std::move(text); }
    /// Text that reads the same in both languages (numbers, names).
    void SetString(const std::string& s) { text_ = base::Text::Same(s); }
    [[nodiscard]] const base::Text& text() const { return text_; }
    /// The text in the language the player sees.
    [[nodiscard]] const std::string& Shown() const;
    /// How wide the widest line of the shown text is at the label's size, in its own units.
    [[nodiscard]] float Width() const;

    void Draw(DrawList& out, const Rect& area, Color tint) const override;
    /// True when the last drawing could not fit the text even at `minSize`.
    [[nodiscard]] bool Overflows() const { return overflow_; }

    std::string face = "text";
    float size = 32;
    float minSize = 22;
    Color color = kWhite;
    Align horizontal = Align::Center;
    Align vertical = Align::Center;
    bool wrap = true;
    float outline = 0;
    Color outlineColor = Color::Hex(0x1d1424);
    /// A first paragraph in a style of its own, such as a name over its description. It shrinks
    /// with the rest.
    struct Head {
        std::string face;
        float size = 0;
        Color color = kWhite;
    };
    std::optional<Head> head;

private:
    struct Line {
        std::string text;
        bool head = false;
        float width = 0;  // at the layout's size, in the label's own units
    };
    struct Layout {
        std::vector<Line> lines;
        float size = 0;
        float lineHeight = 0;
        float headSize = 0;
        float headHeight = 0;
        bool fits = true;
    };
    /// What a layout was fitted to: a change of any of them fits it again.
    struct FittedTo {
        std::string text;
        std::string face;
        float size = 0;
        float minSize = 0;
        Vec2 box;
        bool wrap = true;
        std::optional<std::pair<std::string, float>> head;  // its face and size
    };
    [[nodiscard]] bool Fitted(const std::string& shown, Vec2 box) const;
    [[nodiscard]] float Height(const Layout& l) const;
    Layout Fit(const Rect& area) const;

    base::Text text_;
    mutable bool overflow_ = false;
    mutable std::unique_ptr<FittedTo> fittedTo_;  // only for labels drawn: most never are
    mutable Layout cache_;
};

/// Swallows presses that reach it, such as a dimmer behind a pop-up; may also act on them.
class Cover : public Component {
public:
    [[nodiscard]] bool TakesPresses() const override { return true; }
    std::function<void()> onPress;
};

/// Something that acts when tapped. Handlers bound when the scene is built run first,
/// then a copy of the listeners added at run time. It sets its object's scale and tint as it is
/// pressed, let go or greyed, and leaves them alone while at rest.
class Button : public Component {
public:
    using Handler = std::function<void()>;
    using ListenerId = std::uint64_t;

    Button() = default;
    explicit Button(Handler bound) { Bind(std::move(bound)); }

    [[nodiscard]] bool TakesPresses() const override { return true; }
    void Update(double dt) override;

    void Bind(Handler h) { bound_.push_back(std::move(h)); }
    ListenerId AddListener(Handler h);
    void RemoveListener(ListenerId id) { listeners_.erase(id); }
    void RemoveAllListeners() { listeners_.clear(); }
    [[nodiscard]] std::size_t ListenerCount() const { return listeners_.size(); }

    /// Runs the handlers, as a tap does; does nothing when not interactable.
    void Click();

    void SetInteractable(bool interactable);
    [[nodiscard]] bool Interactable() const { return interactable_; }
    /// Set by the engine while a finger rests on the button.
    void SetHeld(bool held);

private:
    std::vector<Handler> bound_;
    std::map<ListenerId, Handler> listeners_;
    ListenerId nextId_ = 1;
    float look_ = 0;  // 0 at rest, 1 fully pressed
    bool interactable_ = true;
    bool held_ = false;
};

/// A window onto a larger child, `content`, dragged with inertia or moved by the wheel.
class ScrollView : public Component {
public:
    explicit ScrollView(bool horizontal = false, bool vertical = true) : horizontal(horizontal), vertical(vertical) {}

    void Start() override;
    void Update(double dt) override;
    /// The view's own area is pressable, so a drag can start between its items.
    [[nodiscard]] bool TakesPresses() const override { return true; }

    void BeginDrag();
    void DragBy(Vec2 delta, double dt);
    void EndDrag();
    void Wheel(float steps);

    /// 0 at the start (left or top), 1 at the end.
    [[nodiscard]] float HorizontalPosition() const;
    [[nodiscard]] float VerticalPosition() const;
    void SetHorizontalPosition(float p);
    void SetVerticalPosition(float p);

    Object* content = nullptr;
    bool horizontal;
    bool vertical;

private:
    void Clamp();
    Vec2 velocity_;
    bool dragging_ = false;
};

}  // namespace engine
