/*
 * Plays keyframed clips by writing sampled values into the offset, scale, rotation, tint and
 * sprite of objects. Setting a parameter only records which state is asked for; the next Update
 * switches to it, restarts the clock and applies the clip. The objects that tracks name are looked
 * up once and kept until the controller is set again.
 */
#include "engine/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/widgets.h"

namespace engine {

// Keys must be in ascending time order. Between two keys the value runs in a straight line: keys
// of 10 at time 0 and 20 at time 2 give 12.5 at time 0.5.
float Sample(const Track& track, float time) {
    const auto& k = track.keys;
    if (k.empty()) return 0;
    if (time <= k.front().time) return k.front().value;
    if (time >= k.back().time) return k.back().value;
    for (std::size_t i = 1; i < k.size(); ++i) {
        if (time <= k[i].time) {
            const float span = k[i].time - k[i - 1].time;
            const float f = span > 0 ? (time - k[i - 1].time) / span : 1;
            return k[i - 1].value + (k[i].value - k[i - 1].value) * f;
        }
    }
    return k.back().value;
}

namespace {

// Pictures don't blend: the last key whose time has come wins, and before the first key that key's
// picture shows already. The static empty string keeps the returned reference valid for a track
// without keys.
const std::string& SampleSprite(const Track& track, float time) {
    static const std::string none;
    const std::string* s = &none;
    for (const Key& key : track.keys)
        if (key.time <= time || s == &none) s = &key.sprite;
    return *s;
}

// Clamps before the cast, which is undefined for values a byte can't hold, and rounds to nearest:
// 0.5 becomes 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); }

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    targets_.clear();
    moved_.clear();
    // The parameters outlive a change of controller, so the new one may begin in a state other
    // than its first.
    state_ = picked_ = Pick();
    time_ = 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    parameters_[name] = value;
    picked_ = Pick();
}

bool Animator::GetBool(const std::string& name) const {
    auto it = parameters_.find(name);
    return it != parameters_.end() && it->second;
}

std::size_t Animator::Pick() const {
    if (!controller_) return 0;
    for (std::size_t i = 0; i < controller_->states.size(); ++i) {
        const auto& p = controller_->states[i].parameter;
        if (!p.empty() && GetBool(p)) return i;
    }
    return 0;
}

const std::string& Animator::StateName() const {
    static const std::string none;
    if (!controller_ || controller_->states.empty()) return none;
    return controller_->states[state_].name;
}

bool Animator::Finished() const {
    if (!controller_ || controller_->states.empty()) return true;
    const Clip& clip = controller_->states[state_].clip;
    return !clip.loop && time_ >= clip.length;
}

void Animator::Update(double dt) {
    if (!controller_ || controller_->states.empty() || !object().ShownInScene()) return;
    if (picked_ != state_) {
        state_ = picked_;
        time_ = 0;
        // The entries line up with the old state's tracks, and the size check in Apply can't tell
        // two states with equally many tracks apart.
        moved_.clear();
    } else {
        // Looping motion is scenery, and rests while nobody can see it.
        if (controller_->states[state_].clip.loop && object().scene().engine().Resting()) return;
        time_ += dt;
    }
    Apply();
}

void Animator::Apply() {
    if (!controller_ || controller_->states.empty()) return;
    const Clip& clip = controller_->states[state_].clip;
    float t = static_cast<float>(time_);
    if (clip.loop && clip.length > 0) t = std::fmod(t, clip.length);
    if (!clip.loop) t = std::min(t, clip.length);
    if (moved_.size() != clip.tracks.size()) {
        moved_.clear();
        for (const Track& track : clip.tracks) {
            // A part that isn't found is remembered as null too, so its tracks are skipped without
            // a new search each frame.
            auto [it, fresh] = targets_.try_emplace(track.target, nullptr);
            if (fresh) it->second = track.target.empty() ? &object() : object().Find(track.target);
            moved_.push_back(it->second);
        }
    }
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const Track& track = clip.tracks[i];
        Object* o = moved_[i];
        if (o == nullptr) continue;
        if (track.channel == Channel::Sprite) {
            if (auto* image = o->Get<Image>()) image->sprite = SampleSprite(track, t);
            continue;
        }
        const float v = Sample(track, t);
        switch (track.channel) {
        case Channel::OffsetX: o->offset.x = v; break;
        case Channel::OffsetY: o->offset.y = v; break;
        case Channel::Scale: o->scale = {v, v}; break;
        case Channel::ScaleX: o->scale.x = v; break;
        case Channel::ScaleY: o->scale.y = v; break;
        case Channel::Rotation: o->rotation = v; break;
        case Channel::Alpha: o->tint.a = Byte(v); break;
        case Channel::Red: o->tint.r = Byte(v); break;
        case Channel::Green: o->tint.g = Byte(v); break;
        case Channel::Blue: o->tint.b = Byte(v); break;
        case Channel::Sprite: break;
        }
    }
}

}  // namespace engine
