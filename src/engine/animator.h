#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"

namespace engine {

/// What a track of a clip moves.
enum class Channel { OffsetX, OffsetY, Scale, ScaleX, ScaleY, Rotation, Alpha, Red, Green, Blue, Sprite };

struct Key {
    float time = 0;
    float value = 0;
    std::string sprite;  // for Channel::Sprite
};

/// One property of the animated object, or of a named part under it, over time.
struct Track {
    std::string target;  // a child's path; empty for the animated object itself
    Channel channel = Channel::OffsetY;
    std::vector<Key> keys;
};

struct Clip {
    float length = 1;
    bool loop = true;
    std::vector<Track> tracks;
};

/// States of an animator; the first is the resting one. A state with a parameter is played
/// while that boolean is set, the earliest such state winning.
struct AnimatorController {
    struct State {
        std::string name;
        std::string parameter;
        Clip clip;
    };
    std::string name;
    std::vector<State> states;
};

/// Plays a controller on an object and the parts under it. Giving it a controller restarts it;
/// time stands still while the object is hidden, and a looping clip holds while the engine rests.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

    void SetController(std::shared_ptr<const AnimatorController> controller);
    [[nodiscard]] const AnimatorController* controller() const { return controller_.get(); }
    void SetBool(const std::string& name, bool value);
    [[nodiscard]] bool GetBool(const std::string& name) const;

    void Update(double dt) override;
    [[nodiscard]] const std::string& StateName() const;
    /// A clip that plays once has reached its end.
    [[nodiscard]] bool Finished() const;
    /// Applies the current state at its current time, as a frame would.
    void Apply();

private:
    [[nodiscard]] std::size_t Pick() const;
    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, bool> parameters_;
    std::size_t picked_ = 0;  // the state that the controller and parameters ask for
    std::map<std::string, Object*> targets_;
    std::vector<Object*> moved_;  // what each track of the current state moves, once found
    std::size_t state_ = 0;
    double time_ = 0;
};

/// Samples a track at a time, holding the first and last values outside its keys.
float Sample(const Track& track, float time);

}  // namespace engine
