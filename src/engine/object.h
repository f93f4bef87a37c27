#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/geometry.h"
#include "engine/sequence.h"

namespace engine {

class Engine;
class Object;
class Scene;
class DrawList;

/// A part of an object: a widget, an animator, or one of the game's controllers.
/// Created while its scene is built; started, in the order of creation, once the scene is whole.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual void Start() {}
    // A component that does not override one of these is soon left out of that pass: most are
    // pictures and labels that never need a frame.
    virtual void Update(double /*dt*/) { unused_ |= 1u << kUpdatePass; }
    virtual void FixedUpdate(double /*dt*/) { unused_ |= 1u << kFixedPass; }
    virtual void LateUpdate(double /*dt*/) { unused_ |= 1u << kLatePass; }
    /// Emits this component's pictures; `area` is its object's place on the canvas.
    virtual void Draw(DrawList& /*out*/, const Rect& /*area*/, Color /*tint*/) const {}
    /// Presses land on the topmost object that has a component saying yes here.
    [[nodiscard]] virtual bool TakesPresses() const { return false; }

    [[nodiscard]] Object& object() const { return *object_; }
    [[nodiscard]] Scene& scene() const;
    [[nodiscard]] Engine& engine() const;

    /// Starts a sequence owned by this component; it ends with the scene or StopSequences.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopSequences();

    enum Pass : unsigned { kUpdatePass, kFixedPass, kLatePass, kPasses };

protected:
    /// Called from Update when it has nothing to do until it is told of a change: leaves the
    /// Update pass until Wake, which puts it back in its place there.
    void Sleep() { asleep_ = true; }
    void Wake();

private:
    friend class Object;
    friend class Scene;
    Object* object_ = nullptr;
    std::uint32_t order_ = 0;  // when it started, among the scene's components
    std::uint8_t unused_ = 0;  // the passes whose call reached the empty default
    bool asleep_ = false;
    bool away_ = false;  // asleep, and out of the Update pass
};

/// A node of a scene: a place on the canvas, a shown flag, components and children.
/// Children are drawn after, so above, their parent and their earlier siblings.
class Object {
public:
    Object(std::string name, Scene& scene, Object* parent);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Scene& scene() const { return *scene_; }
    [[nodiscard]] Object* parent() const { return parent_; }
    [[nodiscard]] const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// A new child, placed in this object's space.
    Object& Add(std::string name, Rect rect = {});
    /// Removes a child and everything under it at once; not for use on a running handler's object.
    void Remove(Object& child);
    /// Moves this object above its siblings.
    void BringToFront();

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    [[nodiscard]] T* Get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// The first descendant with this name, or a path of names joined by '/'.
    [[nodiscard]] Object* Find(std::string_view path) const;

    void SetShown(bool shown) { shown_ = shown; }
    [[nodiscard]] bool Shown() const { return shown_; }
    /// Shown, and so are all its parents.
    [[nodiscard]] bool ShownInScene() const;

    /// Place in the parent's space, before the animated offset and scale.
    Rect rect;
    /// Moved by animators and effects, on top of the layout.
    Vec2 offset;
    Vec2 scale{1, 1};
    /// Degrees clockwise about the centre; drawn, not hit-tested.
    float rotation = 0;
    /// Multiplies this object's and its children's colours.
    Color tint = kWhite;
    /// Children outside the object's rectangle are cut off and cannot be pressed.
    bool clipChildren = false;

    /// Where the object lies on the canvas, after offset and scale of it and its parents.
    [[nodiscard]] Rect CanvasRect() const;

private:
    void Attach(std::unique_ptr<Component> component);

    std::string name_;
    Scene* scene_;
    Object* parent_;
    bool shown_ = true;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
};

}  // namespace engine
