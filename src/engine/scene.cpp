#include "engine/scene.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

Scene::Scene(std::string name, Engine& engine)
    : name_(std::move(name)), engine_(&engine), root_(std::make_unique<Object>("root", *this, nullptr)) {
    root_->rect = {0, 0, kCanvasWidth, kCanvasHeight};
}

Scene::~Scene() {
    scheduler_.StopAll();
    root_.reset();
}

void Scene::Unregister(Component* c) {
    ++removals_;
    std::erase(started_, c);
    std::erase(pending_, c);
}

void Scene::StartPending() {
    // Components made while others start are started in the same pass, in order.
    while (!pending_.empty() && !engine_->LoadPending()) {
        Component* c = pending_.front();
        pending_.erase(pending_.begin());
        started_.push_back(c);
        c->Start();
    }
}

void Scene::EachStarted(const std::function<void(Component*)>& call) {
    const auto now = started_;
    const auto removals = removals_;
    for (Component* c : now) {
        if (engine_->LoadPending()) return;
        // Skip components removed by an earlier call of this pass.
        if (removals != removals_ && std::ranges::find(started_, c) == started_.end()) continue;
        call(c);
    }
}

void Scene::Update(double dt) {
    EachStarted([dt](Component* c) { c->Update(dt); });
}

void Scene::FixedUpdate(double dt) {
    EachStarted([dt](Component* c) { c->FixedUpdate(dt); });
}

void Scene::LateUpdate(double dt) {
    EachStarted([dt](Component* c) { c->LateUpdate(dt); });
}

void Scene::TickSequences(double dt, const std::function<bool()>& halt) {
    time_ += dt;
    scheduler_.Tick(time_, halt);
}

}  // namespace engine
