/*
 * Runs frames over one loaded scene, hands it pointer input and walks its object tree for drawing
 * and hit testing. Pointer events queue until the next Frame, which delivers them before the fixed
 * steps, updates, sequences and late updates. A scene requested during a frame holds back the
 * stages still to come and is swapped in at the frame's end, when none of the old scene's handlers
 * is running.
 */
#include "engine/engine.h"

#include <cmath>

#include "engine/widgets.h"

namespace engine {

namespace {

// Scales the child about its own centre, then by how much larger the parent is drawn than laid
// out. A child 20 wide at x 10 with scale 2 becomes 40 wide at x 0; under a parent laid out 100
// wide but drawn 200 wide, it ends up 80 wide. A parent side of 0 counts as unscaled, which avoids
// dividing by it.
Rect ChildRect(const Object& o, const Rect& parentCanvas, const Rect& parentLayout) {
    Rect r{o.rect.x + o.offset.x, o.rect.y + o.offset.y, o.rect.w, o.rect.h};
    const Vec2 c = r.Center();
    r = {c.x - r.w * o.scale.x / 2, c.y - r.h * o.scale.y / 2, r.w * o.scale.x, r.h * o.scale.y};
    const float sx = parentLayout.w > 0 ? parentCanvas.w / parentLayout.w : 1;
    const float sy = parentLayout.h > 0 ? parentCanvas.h / parentLayout.h : 1;
    return {parentCanvas.x + r.x * sx, parentCanvas.y + r.y * sy, r.w * sx, r.h * sy};
}

void DrawObject(const Object& o, const Rect& area, Color tint, DrawList& out) {
    if (!o.Shown()) return;
    const Color t = tint.Times(o.tint);
    // Tints multiply down the tree, so a fully transparent object hides everything under it as
    // well.
    if (t.a == 0) return;
    for (const auto& c : o.components()) {
        c->Draw(out, area, t);
    }
    if (o.children().empty()) return;
    if (o.clipChildren) out.Add({.kind = DrawCommand::Kind::PushClip, .area = area});
    for (const auto& child : o.children())
        if (child->Shown()) DrawObject(*child, ChildRect(*child, area, o.rect), t, out);
    if (o.clipChildren) out.Add({.kind = DrawCommand::Kind::PopClip});
}

Object* HitObject(const Object& o, const Rect& area, Vec2 at) {
    if (!o.Shown()) return nullptr;
    if (!o.clipChildren || area.Contains(at)) {
        const auto& kids = o.children();
        // Later children are drawn over earlier ones, so the search runs backwards, and children
        // come before the object itself.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (Object* hit = HitObject(**it, ChildRect(**it, area, o.rect), at)) return hit;
    }
    if (!area.Contains(at)) return nullptr;
    for (const auto& c : o.components())
        if (c->TakesPresses()) return const_cast<Object*>(&o);
    return nullptr;
}

ScrollView* ViewAbove(Object* o) {
    for (; o != nullptr; o = o->parent())
        if (auto* v = o->Get<ScrollView>()) return v;
    return nullptr;
}

}  // namespace

Engine::Engine(Services services) : services_(services) {}

// The scene goes while the engine's members are still alive, since destructors such as
// AudioSource's reach back for the services.
Engine::~Engine() { scene_.reset(); }

void Engine::RegisterScene(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

void Engine::LoadScene(std::string name) {
    if (!pendingLoad_) pendingLoad_ = std::move(name);
}

void Engine::Forget(const Object* object) {
    if (pressed_ == object) pressed_ = nullptr;
    if (dragView_ != nullptr && &dragView_->object() == object) dragView_ = nullptr;
}

void Engine::DoLoad() {
    // A builder or a starting component may ask for yet another scene, so this repeats until no
    // request is left; onSceneLoaded skips the scenes passed through.
    while (pendingLoad_) {
        const std::string name = *pendingLoad_;
        pendingLoad_.reset();
        // These point into the scene about to be destroyed, and the queued input was meant for it.
        pressed_ = nullptr;
        dragView_ = nullptr;
        down_ = dragging_ = false;
        pointers_.clear();
        scene_.reset();
        auto it = builders_.find(name);
        if (it == builders_.end()) continue;
        scene_ = std::make_unique<Scene>(name, *this);
        ++loads_;
        it->second(*scene_);
        scene_->StartPending();
        if (!pendingLoad_ && onSceneLoaded) onSceneLoaded(*scene_);
    }
}

void Engine::Frame(double dt) {
    ++frames_;
    time_ += dt;
    services_.http.Poll();
    if (!scene_ || pendingLoad_) {
        DoLoad();
        return;
    }
    scene_->StartPending();
    while (!pointers_.empty() && !Halted()) {
        const Pointer p = pointers_.front();
        pointers_.pop_front();
        HandlePointer(p, dt);
    }
    if (!Halted()) scene_->StartPending();
    // Time left over carries on: a 0.05 second frame with no debt runs two steps and keeps 0.01.
    // The cap drops the rest of a long stall, so one frame runs at most five steps.
    fixedDebt_ = std::min(fixedDebt_ + dt, 5 * kFixedStep);
    while (fixedDebt_ >= kFixedStep && !Halted()) {
        scene_->FixedUpdate(kFixedStep);
        fixedDebt_ -= kFixedStep;
    }
    if (!Halted()) scene_->Update(dt);
    if (!Halted()) scene_->TickSequences(dt, [this] { return Halted(); });
    if (!Halted()) scene_->LateUpdate(dt);
    if (Halted()) DoLoad();
}

void Engine::PointerDown(Vec2 at) { pointers_.push_back({Pointer::Kind::Down, at}); }
void Engine::PointerMove(Vec2 at) { pointers_.push_back({Pointer::Kind::Move, at}); }
void Engine::PointerUp(Vec2 at) { pointers_.push_back({Pointer::Kind::Up, at}); }
void Engine::Wheel(Vec2 at, float steps) { pointers_.push_back({Pointer::Kind::Wheel, at, steps}); }

Object* Engine::HitTest(Vec2 at) const {
    if (!scene_) return nullptr;
    return HitObject(scene_->root(), scene_->root().rect, at);
}

void Engine::HandlePointer(const Pointer& p, double dt) {
    switch (p.kind) {
    case Pointer::Kind::Down: {
        down_ = true;
        dragging_ = false;
        downAt_ = lastAt_ = p.at;
        pressed_ = HitTest(p.at);
        dragView_ = ViewAbove(pressed_);
        if (pressed_ != nullptr)
            if (auto* b = pressed_->Get<Button>()) b->SetHeld(true);
        break;
    }
    case Pointer::Kind::Move: {
        if (!down_) break;
        const Vec2 d = p.at - downAt_;
        // A move of 12 by 16 is 20 long and starts a drag. From then on the button is let go, and
        // the release ends the drag instead of clicking.
        if (!dragging_ && std::hypot(d.x, d.y) > kDragThreshold) {
            dragging_ = true;
            if (pressed_ != nullptr)
                if (auto* b = pressed_->Get<Button>()) b->SetHeld(false);
            if (dragView_ != nullptr) dragView_->BeginDrag();
        }
        if (dragging_ && dragView_ != nullptr) dragView_->DragBy(p.at - lastAt_, dt);
        lastAt_ = p.at;
        break;
    }
    case Pointer::Kind::Up: {
        if (!down_) break;
        down_ = false;
        Object* target = pressed_;
        pressed_ = nullptr;
        if (target != nullptr)
            if (auto* b = target->Get<Button>()) b->SetHeld(false);
        if (dragging_) {
            if (dragView_ != nullptr) dragView_->EndDrag();
        } else if (target != nullptr && HitTest(p.at) == target) {
            if (auto* b = target->Get<Button>()) {
                b->Click();
            } else if (auto* c = target->Get<Cover>(); c != nullptr && c->onPress) {
                // Calls a copy, so the running function stays whole even if the press replaces
                // onPress or removes the cover.
                auto press = c->onPress;
                press();
            }
        }
        dragView_ = nullptr;
        dragging_ = false;
        break;
    }
    case Pointer::Kind::Wheel:
        if (ScrollView* v = ViewAbove(HitTest(p.at))) v->Wheel(p.steps);
        break;
    }
}

void Engine::Draw(DrawList& out) const {
    out.Clear();
    if (scene_) DrawObject(scene_->root(), scene_->root().rect, kWhite, out);
}

}  // namespace engine
