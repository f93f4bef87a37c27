/*
 * Turns widget settings into draw commands and moves the interactive widgets a little each frame.
 * Pictures and labels work out their geometry when drawn, and a label reuses its fitted layout
 * until something it was measured from changes. Buttons and scroll views hold a small state that
 * presses, drags and releases alter; their Update eases or glides from it and sleeps once settled,
 * so a change that needs motion has to wake them. Scrolling moves the content's own rect, within
 * limits set by the two sizes.
 */
#include "engine/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/draw.h"
#include "engine/engine.h"

namespace engine {

// Image

void Image::SetFill(float amount) { fillAmount_ = std::clamp(amount, 0.f, 1.f); }

void Image::Draw(DrawList& out, const Rect& area, Color tint) const {
    const Color c = color.Times(tint);
    if (c.a == 0 || fillAmount_ <= 0) return;
    Rect dst = area;
    Rect src{0, 0, 1, 1};
    if (keepAspect && !sprite.empty()) {
        const Vec2 size = engine().services().pictures.Size(sprite);
        if (size.x > 0 && size.y > 0) {
            // The smaller ratio lets both sides fit and the rest is split evenly: a 200 by 100
            // picture in a 100 by 100 area gets k = 0.5 and is drawn 100 by 50, 25 units down.
            const float k = std::min(area.w / size.x, area.h / size.y);
            dst = {area.x + (area.w - size.x * k) / 2, area.y + (area.h - size.y * k) / 2, size.x * k, size.y * k};
        }
    }
    if (fill == Fill::Horizontal) {
        // A sliced picture shrinks whole, keeping its rounded ends; a plain one is cut.
        dst.w *= fillAmount_;
        if (slice <= 0) src.w = fillAmount_;
    } else if (fill == Fill::Vertical) {
        // Fills upwards from the bottom.
        dst.y += dst.h * (1 - fillAmount_);
        dst.h *= fillAmount_;
        src.y = 1 - fillAmount_;
        src.h = fillAmount_;
    }
    if (sprite.empty()) {
        out.Add({.kind = DrawCommand::Kind::Fill, .area = dst, .color = c});
        return;
    }
    out.Add({.kind = DrawCommand::Kind::Sprite,
             .area = dst,
             .color = c,
             .sprite = sprite,
             .source = src,
             .slice = slice,
             .rotation = object().rotation,
             .flipX = flipX,
             .flipY = flipY});
}

// Label

Label::Label(base::Text text, float size, std::string face)
    : face(std::move(face)), size(size), text_(std::move(text)) {
    minSize = std::min(minSize, size);
}

const std::string& Label::Shown() const { return text_.In(engine().language()); }

namespace {

std::vector<std::string> SplitLines(std::string_view s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const auto nl = s.find('\n', start);
        out.emplace_back(s.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

}  // namespace

float Label::Width() const {
    TextMetrics& metrics = engine().services().text;
    float widest = 0;
    for (const std::string& line : SplitLines(Shown())) widest = std::max(widest, metrics.Width(face, size, line));
    return widest;
}

Label::Layout Label::Fit(const Rect& area) const {
    TextMetrics& metrics = engine().services().text;
    const std::string& s = Shown();
    Layout best;
    // Tries ever smaller sizes, with the last step cut short at minSize: from 27 with a minimum of
    // 22 it tries 27, 25, 23 and 22. The last attempt is kept even if too big, with fits false.
    for (float sz = size;; sz = std::max(minSize, sz - 2)) {
        Layout l{.size = sz, .lineHeight = metrics.LineHeight(face, sz)};
        if (head) {
            // The head keeps its proportion to the body: a head of 40 over a body of 32 becomes 30
            // when the body shrinks to 24.
            l.headSize = head->size * sz / size;
            l.headHeight = metrics.LineHeight(head->face, l.headSize);
        }
        l.fits = true;
        bool first = true;
        for (const std::string& para : SplitLines(s)) {
            const bool isHead = first && head.has_value();
            first = false;
            const std::string& f = isHead ? head->face : face;
            const float fs = isHead ? l.headSize : sz;
            if (!wrap) {
                l.lines.push_back({para, isHead});
                l.fits = l.fits && metrics.Width(f, fs, para) <= area.w + 0.5f;
                continue;
            }
            std::string line;
            std::size_t i = 0;
            // The bound includes the end, so an empty paragraph still passes once and yields a
            // blank line that takes up height.
            while (i <= para.size()) {
                auto sp = para.find(' ', i);
                if (sp == std::string::npos) sp = para.size();
                const std::string word = para.substr(i, sp - i);
                std::string trial = line;
                if (!trial.empty()) trial += ' ';
                trial += word;
                // A word is placed on an empty line however wide it is, as there is nowhere to
                // break it; the check below then marks the layout as not fitting, which leads to a
                // smaller size while one is left.
                if (!line.empty() && metrics.Width(f, fs, trial) > area.w) {
                    l.lines.push_back({line, isHead});
                    line = word;
                } else {
                    line = trial;
                }
                l.fits = l.fits && metrics.Width(f, fs, word) <= area.w + 0.5f;
                i = sp + 1;
            }
            l.lines.push_back({line, isHead});
        }
        l.fits = l.fits && Height(l) <= area.h + 0.5f;
        best = std::move(l);
        if (best.fits || sz <= minSize) break;
    }
    for (Line& line : best.lines)
        line.width = metrics.Width(line.head ? head->face : face, line.head ? best.headSize : best.size, line.text);
    return best;
}

// Compares the values that Fit measures with. Colours, alignment and outline are left out because
// they don't move a line break; a new setting that Fit reads has to be added here and in FittedTo,
// or Draw keeps a stale layout.
bool Label::Fitted(const std::string& shown, Vec2 box) const {
    if (!fittedTo_) return false;
    const FittedTo& f = *fittedTo_;
    if (f.head.has_value() != head.has_value()) return false;
    if (head && (f.head->first != head->face || f.head->second != head->size)) return false;
    return f.text == shown && f.face == face && f.size == size && f.minSize == minSize && f.box == box &&
           f.wrap == wrap;
}

float Label::Height(const Layout& l) const {
    float h = 0;
    for (const Line& line : l.lines) h += line.head ? l.headHeight : l.lineHeight;
    return h;
}

void Label::Draw(DrawList& out, const Rect& area, Color tint) const {
    const Color c = color.Times(tint);
    const std::string& s = Shown();
    if (s.empty() || c.a == 0) {
        overflow_ = false;
        return;
    }
    // The layout is measured in the object's own units; scaling applies after.
    const Rect box{0, 0, object().rect.w, object().rect.h};
    if (!Fitted(s, {box.w, box.h})) {
        cache_ = Fit(box);
        fittedTo_ = std::make_unique<FittedTo>(
            FittedTo{.text = s, .face = face, .size = size, .minSize = minSize, .box = {box.w, box.h}, .wrap = wrap});
        if (head) fittedTo_->head = {head->face, head->size};
    }
    overflow_ = !cache_.fits;
    // The width ratio scales heights and text sizes too: a box 200 wide drawn 100 wide gives k =
    // 0.5, so size 32 is drawn at 16 with the same line breaks.
    const float k = box.w > 0 ? area.w / box.w : 1;
    const float total = Height(cache_) * k;
    float y = area.y;
    if (vertical == Align::Center) y += (area.h - total) / 2;
    if (vertical == Align::End) y += area.h - total;
    for (const Line& line : cache_.lines) {
        const std::string& f = line.head ? head->face : face;
        const float fs = line.head ? cache_.headSize : cache_.size;
        const float lh = (line.head ? cache_.headHeight : cache_.lineHeight) * k;
        const Color lc = line.head ? head->color.Times(tint) : c;
        const float w = line.width * k;
        float x = area.x;
        if (horizontal == Align::Center) x += (area.w - w) / 2;
        if (horizontal == Align::End) x += area.w - w;
        if (!line.text.empty())
            out.Add({.kind = DrawCommand::Kind::Text,
                     .area = {x, y, w, lh},
                     .color = lc,
                     .text = line.text,
                     .face = f,
                     .size = fs * k,
                     .outline = outline * k,
                     .outlineColor = outlineColor.WithAlpha(static_cast<float>(lc.a) / 255.f)});
        y += lh;
    }
}

// Button

Button::ListenerId Button::AddListener(Handler h) {
    const ListenerId id = nextId_++;
    listeners_.emplace(id, std::move(h));
    return id;
}

void Button::Click() {
    if (!interactable_) return;
    const auto bound = bound_;
    for (const auto& h : bound) h();
    // Copied after the bound handlers have run, so listeners they add join this click. Calling the
    // copies lets a listener clear the map, as a fighter's button does in combat, without
    // destroying the function being run; one removed midway still runs this time.
    std::vector<Handler> copy;
    copy.reserve(listeners_.size());
    for (const auto& [id, h] : listeners_) copy.push_back(h);
    for (const auto& h : copy) h();
}

void Button::SetInteractable(bool interactable) {
    if (interactable == interactable_) return;
    interactable_ = interactable;
    Wake();
}

void Button::SetHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    Wake();
}

void Button::Update(double dt) {
    const float target = held_ && interactable_ ? 1.f : 0.f;
    const float step = static_cast<float>(dt) * 14;
    // Stops exactly on the target, which the equality test for sleeping depends on. At 14 per
    // second a full press takes about 0.07 seconds.
    look_ = target > look_ ? std::min(target, look_ + step) : std::max(target, look_ - step);
    const float s = 1 - 0.06f * look_;
    object().scale = {s, s};
    const auto shade = static_cast<std::uint8_t>(255 - 50 * look_);
    object().tint = interactable_ ? Color{shade, shade, shade, 255} : Color{150, 150, 160, 255};
    // Most buttons rest unpressed: they change nothing until pressed, let go or greyed.
    if (look_ == target) Sleep();
}

// ScrollView

void ScrollView::Start() { Clamp(); }

void ScrollView::BeginDrag() {
    dragging_ = true;
    velocity_ = {};
}

void ScrollView::DragBy(Vec2 delta, double dt) {
    Wake();
    if (content == nullptr) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    content->rect.x += delta.x;
    content->rect.y += delta.y;
    // Averages the old speed with that of this move, which smooths uneven drags: 10 units in 0.02
    // seconds gives 250 from rest, then 375 if repeated. A zero dt still moves the content but
    // adds nothing to the speed.
    if (dt > 0) velocity_ = velocity_ * 0.5f + delta * static_cast<float>(0.5 / dt);
    Clamp();
}

void ScrollView::EndDrag() {
    dragging_ = false;
    Wake();  // to glide on
}

void ScrollView::Wheel(float steps) {
    if (content == nullptr) return;
    const float d = steps * 90;
    if (vertical)
        content->rect.y += d;
    else if (horizontal)
        content->rect.x += d;
    velocity_ = {};
    Clamp();
}

void ScrollView::Update(double dt) {
    if (content == nullptr) return;
    // Held by a finger, or still: nothing to do until a drag moves it or ends.
    if (dragging_) {
        Sleep();
        return;
    }
    // The decay below only approaches zero, so a speed under 5 units a second on both axes counts
    // as stopped.
    if (std::abs(velocity_.x) < 5 && std::abs(velocity_.y) < 5) {
        velocity_ = {};
        Sleep();
        return;
    }
    content->rect.x += velocity_.x * static_cast<float>(dt);
    content->rect.y += velocity_.y * static_cast<float>(dt);
    // An exponential makes the slowdown independent of frame rate: two half steps multiply to the
    // same factor as a whole one.
    velocity_ = velocity_ * static_cast<float>(std::exp(-4.0 * dt));
    Clamp();
}

void ScrollView::Clamp() {
    if (content == nullptr) return;
    const Rect& view = object().rect;
    // Offsets run from view size minus content size up to 0: a view of 300 over 1000 allows -700
    // to 0. Content smaller than the view gives 0 for both limits, which pins it to the start and
    // keeps std::clamp's limits in order.
    const float minX = std::min(0.f, view.w - content->rect.w);
    const float minY = std::min(0.f, view.h - content->rect.h);
    const float x = std::clamp(content->rect.x, minX, 0.f);
    const float y = std::clamp(content->rect.y, minY, 0.f);
    if (x != content->rect.x) velocity_.x = 0;
    if (y != content->rect.y) velocity_.y = 0;
    content->rect.x = x;
    content->rect.y = y;
}

float ScrollView::HorizontalPosition() const {
    if (content == nullptr) return 0;
    const float range = content->rect.w - object().rect.w;
    return range > 0 ? -content->rect.x / range : 0;
}

float ScrollView::VerticalPosition() const {
    if (content == nullptr) return 0;
    const float range = content->rect.h - object().rect.h;
    return range > 0 ? -content->rect.y / range : 0;
}

// Reverses HorizontalPosition: with 700 units of hidden content, 0.5 puts x at -350. Limiting p
// and the range keeps the result in bounds without Clamp, and dropping the speed stops a glide
// from carrying it on.
void ScrollView::SetHorizontalPosition(float p) {
    if (content == nullptr) return;
    content->rect.x = -std::clamp(p, 0.f, 1.f) * std::max(0.f, content->rect.w - object().rect.w);
    velocity_ = {};
}

void ScrollView::SetVerticalPosition(float p) {
    if (content == nullptr) return;
    content->rect.y = -std::clamp(p, 0.f, 1.f) * std::max(0.f, content->rect.h - object().rect.h);
    velocity_ = {};
}

}  // namespace engine
