/*
 * Builds and tears down the object tree and keeps the scene's lists in step with it. Objects own
 * their children and components, while the scene is handed plain pointers: `Attach` registers a
 * component and its destructor takes it out again. Sequences go through the scene's scheduler with
 * the component as owner, which is how they are found when it goes.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene.h"

namespace engine {

Component::~Component() {
    if (object_ != nullptr) object_->scene().Unregister(this);
}

Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }

SequenceId Component::StartSequence(Sequence sequence) { return scene().scheduler().Start(std::move(sequence), this); }
void Component::StopSequence(SequenceId id) { scene().scheduler().Stop(id); }
void Component::StopSequences() { scene().scheduler().StopOwner(this); }

void Component::Wake() {
    asleep_ = false;
    // Asleep but not yet dropped from the Update list: clearing the flag is enough, and a `Resume`
    // would list the component twice.
    if (!away_) return;
    away_ = false;
    scene().Resume(this);
}

Object::Object(std::string name, Scene& scene, Object* parent)
    : name_(std::move(name)), scene_(&scene), parent_(parent) {}

Object::~Object() {
    // Children first, then this object's components, newest first.
    children_.clear();
    while (!components_.empty()) {
        // Stopped while the component is still whole, since a suspended sequence may hold locals
        // that refer to it.
        scene_->scheduler().StopOwner(components_.back().get());
        components_.pop_back();
    }
    scene_->engine().Forget(this);
}

Object& Object::Add(std::string name, Rect r) {
    children_.push_back(std::make_unique<Object>(std::move(name), *scene_, this));
    children_.back()->rect = r;
    // The reference stays good as more children are added, because the vector moves only the
    // owning pointers.
    return *children_.back();
}

void Object::Remove(Object& child) {
    auto it = std::ranges::find_if(children_, [&](const auto& c) { return c.get() == &child; });
    // Only a direct child is matched; any other object is left alone.
    if (it != children_.end()) children_.erase(it);
}

void Object::BringToFront() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    auto it = std::ranges::find_if(siblings, [&](const auto& c) { return c.get() == this; });
    // The others keep their order: moving B in A B C D gives A C D B. This reorders the parent's
    // children, so do not call it while looping over them.
    std::rotate(it, it + 1, siblings.end());
}

void Object::Attach(std::unique_ptr<Component> component) {
    // Set only once the component's constructor has returned, so `object()`, `scene()` and
    // `engine()` cannot be used inside that constructor; `Start` is the place for them.
    component->object_ = this;
    scene_->Register(component.get());
    components_.push_back(std::move(component));
}

Object* Object::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    // Breadth-first, so that a near object wins over a deep one of the same name.
    std::vector<const Object*> level{this};
    while (!level.empty()) {
        std::vector<const Object*> next;
        for (const Object* o : level) {
            for (const auto& c : o->children_) {
                if (c->name_ == head) {
                    if (slash == std::string_view::npos) return c.get();
                    // The rest of the path may match at any depth below this object. If it is not
                    // found, the search goes on to other objects named `head`.
                    if (Object* found = c->Find(path.substr(slash + 1))) return found;
                }
                next.push_back(c.get());
            }
        }
        level = std::move(next);
    }
    return nullptr;
}

bool Object::ShownInScene() const {
    for (const Object* o = this; o != nullptr; o = o->parent_)
        if (!o->shown_) return false;
    return true;
}

Rect Object::CanvasRect() const {
    Rect r{rect.x + offset.x, rect.y + offset.y, rect.w, rect.h};
    // Scale about the centre.
    const Vec2 c = r.Center();
    // Width 100 at x 0 with scale 0.5 has its centre at 50, and so becomes width 50 at x 25.
    r = {c.x - r.w * scale.x / 2, c.y - r.h * scale.y / 2, r.w * scale.x, r.h * scale.y};
    if (parent_ == nullptr) return r;
    const Rect p = parent_->CanvasRect();
    // The ratio carries the scales of all ancestors down: a parent 200 wide shown at 100 gives
    // 0.5, and a child at x 40 lands 20 from its left edge. A parent without width or height
    // counts as 1, to avoid dividing by zero.
    const float sx = parent_->rect.w > 0 ? p.w / parent_->rect.w : 1;
    const float sy = parent_->rect.h > 0 ? p.h / parent_->rect.h : 1;
    return {p.x + r.x * sx, p.y + r.y * sy, r.w * sx, r.h * sy};
}

}  // namespace engine
