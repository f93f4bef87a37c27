#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/draw.h"
#include "engine/http.h"
#include "engine/scene.h"
#include "engine/services.h"

namespace engine {

class Button;
class ScrollView;

/// What the engine is handed by whoever runs it: the platform, or a test.
struct Services {
    base::Random& random;
    System& system;
    HttpClient& http;
    AudioDevice& audio;
    TextMetrics& text;
    PictureSizes& pictures;
    GameServices& games;
    Ads& ads;
};

/// Owns the loaded scene and runs frames: presses, fixed steps, per-frame calls,
/// timed sequences, late calls. Knows nothing of any game.
class Engine {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    static constexpr double kFixedStep = 0.02;
    static constexpr float kDragThreshold = 18;

    explicit Engine(Services services);
    ~Engine();

    void RegisterScene(std::string name, SceneBuilder builder);
    /// Loads a scene once the running handler returns; later requests in that frame are dropped.
    void LoadScene(std::string name);
    [[nodiscard]] Scene* scene() const { return scene_.get(); }
    [[nodiscard]] bool LoadPending() const { return pendingLoad_.has_value(); }

    void Frame(double dt);

    // Pointer input in canvas units, acted on at the start of the next frame.
    void PointerDown(Vec2 at);
    void PointerMove(Vec2 at);
    void PointerUp(Vec2 at);
    void Wheel(Vec2 at, float steps);
    /// A press has come and its release not yet: a finger rests on the screen.
    [[nodiscard]] bool PointerHeld() const { return down_; }

    /// The object whose press target is topmost at that point, if any.
    [[nodiscard]] Object* HitTest(Vec2 at) const;
    /// Builds the pictures of the current scene.
    void Draw(DrawList& out) const;

    [[nodiscard]] Services& services() { return services_; }
    [[nodiscard]] base::Language language() const { return services_.system.language(); }
    /// Seconds of all frames run.
    [[nodiscard]] double Time() const { return time_; }
    [[nodiscard]] std::uint64_t FrameCount() const { return frames_; }
    /// Scenes loaded so far: a new scene may lie where the last one did.
    [[nodiscard]] std::uint64_t SceneLoads() const { return loads_; }
    /// Whether looping motion holds where it is: only while nobody can see the scene, as when its
    /// window is minimised or hidden. Logic, timers and sequences go on.
    [[nodiscard]] bool Resting() const { return resting_; }
    void Rest(bool resting) { resting_ = resting; }
    /// Drops every reference to an object that is going away.
    void Forget(const Object* object);
    /// Called after each scene has been built and started, for tools that watch the game.
    std::function<void(Scene&)> onSceneLoaded;

private:
    struct Pointer {
        enum class Kind { Down, Move, Up, Wheel } kind;
        Vec2 at;
        float steps = 0;
    };
    void HandlePointer(const Pointer& p, double dt);
    void DoLoad();
    [[nodiscard]] bool Halted() const { return pendingLoad_.has_value(); }

    Services services_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::string> pendingLoad_;
    std::deque<Pointer> pointers_;
    double time_ = 0;
    double fixedDebt_ = 0;
    bool resting_ = false;
    std::uint64_t frames_ = 0;
    std::uint64_t loads_ = 0;

    // The press under way.
    Object* pressed_ = nullptr;
    ScrollView* dragView_ = nullptr;
    Vec2 downAt_;
    Vec2 lastAt_;
    bool dragging_ = false;
    bool down_ = false;
};

}  // namespace engine
