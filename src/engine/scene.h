#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/sequence.h"

namespace engine {

class Engine;

/// One loaded scene: its objects, its components in the order they were made, its sequences.
class Scene {
public:
    Scene(std::string name, Engine& engine);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Engine& engine() const { return *engine_; }
    [[nodiscard]] Object& root() { return *root_; }
    [[nodiscard]] const Object& root() const { return *root_; }
    [[nodiscard]] Object* Find(std::string_view path) const { return root_->Find(path); }
    [[nodiscard]] Scheduler& scheduler() { return scheduler_; }
    /// Seconds since the scene was loaded.
    [[nodiscard]] double Time() const { return time_; }

    // Frame steps, called by the engine.
    void StartPending();
    void Update(double dt);
    void FixedUpdate(double dt);
    void LateUpdate(double dt);
    void TickSequences(double dt, const std::function<bool()>& halt);

private:
    friend class Object;
    friend class Component;
    void Register(Component* c) { pending_.push_back(c); }
    void Unregister(Component* c);
    void Resume(Component* c);
    template <typename Call>
    void EachStarted(Component::Pass pass, Call call);

    std::string name_;
    Engine* engine_;
    Scheduler scheduler_;
    // Started components in the order of their start, one list for each frame pass.
    std::array<std::vector<Component*>, Component::kPasses> started_;
    std::vector<Component*> pending_;
    std::unique_ptr<Object> root_;
    std::array<std::size_t, Component::kPasses> holes_{};  // removed components still in started_
    std::uint32_t starts_ = 0;
    // The pass under way, the place in its list and the end of those it calls.
    Component::Pass running_ = Component::kPasses;
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    bool closing_ = false;
    double time_ = 0;
};

}  // namespace engine
