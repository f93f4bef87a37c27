#include "engine/scene.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"

namespace engine {

Scene::Scene(std::string name, Engine& engine)
    : name_(std::move(name)), engine_(&engine), root_(std::make_unique<Object>("root", *this, nullptr)) {
    root_->rect = {0, 0, kCanvasWidth, kCanvasHeight};
}

Scene::~Scene() {
    scheduler_.StopAll();
    closing_ = true;
    root_.reset();
}

void Scene::Unregister(Component* c) {
    if (closing_) return;  // the lists go with the scene
    if (const auto p = std::ranges::find(pending_, c); p != pending_.end()) {
        *p = nullptr;
        return;
    }
    // Leave a hole, so that a pass under way keeps its place; the newest go first.
    const auto it = std::find(started_.rbegin(), started_.rend(), c);
    if (it == started_.rend()) return;
    *it = nullptr;
    ++holes_;
}

void Scene::StartPending() {
    // Components made while others start are started in the same pass, in order.
    std::size_t next = 0;
    for (; next < pending_.size() && !engine_->LoadPending(); ++next) {
        Component* c = std::exchange(pending_[next], nullptr);
        if (c == nullptr) continue;
        started_.push_back(c);
        c->Start();
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(next));
}

template <typename Call>
void Scene::EachStarted(Call call) {
    // Those started during the pass wait for the next; those removed are holes, skipped.
    const std::size_t count = started_.size();
    for (std::size_t i = 0; i < count && !engine_->LoadPending(); ++i)
        if (Component* c = started_[i]; c != nullptr) call(c);
    if (holes_ > 0) {
        std::erase(started_, nullptr);
        holes_ = 0;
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
