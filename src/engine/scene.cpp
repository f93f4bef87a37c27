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
    for (std::size_t pass = 0; pass < started_.size(); ++pass) {
        auto& list = started_[pass];
        const auto it = std::find(list.rbegin(), list.rend(), c);
        if (it == list.rend()) continue;
        *it = nullptr;
        ++holes_[pass];
    }
}

void Scene::Resume(Component* c) {
    if (closing_) return;
    // Back in the order of starts, among those still in the list; few are, most being asleep.
    auto& list = started_[Component::kUpdatePass];
    std::size_t i = list.size();
    while (i > 0 && (list[i - 1] == nullptr || list[i - 1]->order_ > c->order_)) --i;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), c);
    // A pass under way goes on as if the component had never left: it is called in this pass if
    // its place is still to come, and one before the place reached has had its turn.
    if (running_ != Component::kUpdatePass) return;
    if (i <= at_) ++at_;
    ++end_;
}

void Scene::StartPending() {
    // Components made while others start are started in the same pass, in order.
    std::size_t next = 0;
    for (; next < pending_.size() && !engine_->LoadPending(); ++next) {
        Component* c = std::exchange(pending_[next], nullptr);
        if (c == nullptr) continue;
        c->order_ = starts_++;
        for (auto& list : started_) list.push_back(c);
        c->Start();
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(next));
}

template <typename Call>
void Scene::EachStarted(Component::Pass pass, Call call) {
    // Those started during the pass wait for the next; those removed are holes, skipped, and so
    // become those that turned out to have nothing to do in it, or that sleep.
    auto& list = started_[pass];
    std::size_t& holes = holes_[pass];
    const unsigned bit = 1u << pass;
    running_ = pass;
    end_ = list.size();
    for (at_ = 0; at_ < end_ && !engine_->LoadPending(); ++at_) {
        Component* c = list[at_];
        if (c == nullptr) continue;
        call(c);
        // A component removed by the call has left a hole already.
        if (list[at_] != c) continue;
        const bool asleep = pass == Component::kUpdatePass && c->asleep_;
        if ((c->unused_ & bit) != 0 || asleep) {
            list[at_] = nullptr;
            if (asleep) c->away_ = true;
            ++holes;
        }
    }
    running_ = Component::kPasses;
    if (holes > 0) {
        std::erase(list, nullptr);
        holes = 0;
    }
}

void Scene::Update(double dt) {
    EachStarted(Component::kUpdatePass, [dt](Component* c) { c->Update(dt); });
}

void Scene::FixedUpdate(double dt) {
    EachStarted(Component::kFixedPass, [dt](Component* c) { c->FixedUpdate(dt); });
}

void Scene::LateUpdate(double dt) {
    EachStarted(Component::kLatePass, [dt](Component* c) { c->LateUpdate(dt); });
}

void Scene::TickSequences(double dt, const std::function<bool()>& halt) {
    time_ += dt;
    scheduler_.Tick(time_, halt);
}

}  // namespace engine
