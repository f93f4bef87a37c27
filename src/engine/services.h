#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/random.h"
#include "base/text.h"

namespace engine {

/// The same numbers for the same seed, on every machine.
class SeededRandom : public base::Random {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed ^ 0x9e3779b97f4a7c15ULL) {}
    int Range(int min, int maxExclusive) override;
    float Range(float min, float max) override;
    std::uint64_t Next();

private:
    std::uint64_t state_;
};

/// What the game asks of the system it runs on.
class System {
public:
    virtual ~System() = default;
    [[nodiscard]] virtual base::Language language() const = 0;
    [[nodiscard]] virtual bool Reachable() const = 0;
    [[nodiscard]] virtual std::string Version() const = 0;
    /// Opens a web page or store page; anything but http and https is ignored.
    virtual void OpenUrl(const std::string& url) = 0;
};

/// Measures text in canvas units, so that labels can wrap and shrink without drawing.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float Width(std::string_view face, float size, std::string_view text) = 0;
    virtual float LineHeight(std::string_view face, float size) = 0;
};

/// Voices that play named clips. One voice plays one clip at a time.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int NewVoice() = 0;
    virtual void FreeVoice(int voice) = 0;
    virtual void Play(int voice, const std::string& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    [[nodiscard]] virtual bool Playing(int voice) const = 0;
};

/// The player's identity from the platform's game services.
class GameServices {
public:
    struct Player {
        bool ok = false;
        std::string id;
        std::string name;
    };
    virtual ~GameServices() = default;
    /// Signs the player in; `done` may be called at once or on a later frame.
    virtual void Authenticate(std::function<void(Player)> done) = 0;
};

/// Full-screen advertisements. What happens to them comes back through `onEvent`.
class Ads {
public:
    enum class Kind { Interstitial, Rewarded };
    enum class Event { Loaded, FailedToLoad, Opened, Closed, Rewarded, FailedToShow };
    virtual ~Ads() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual void Load(Kind kind, const std::string& unitId) = 0;
    [[nodiscard]] virtual bool Ready(Kind kind) const = 0;
    virtual void Show(Kind kind) = 0;
    std::function<void(Kind, Event)> onEvent;
};

/// Plays nothing; for tests and machines without a sound device.
class SilentAudio : public AudioDevice {
public:
    int NewVoice() override { return next_++; }
    void FreeVoice(int) override {}
    void Play(int, const std::string& clip, float, bool) override {
        last = clip;
        ++plays;
        ++playsOf[clip];
    }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    [[nodiscard]] bool Playing(int) const override { return false; }
    std::string last;
    int plays = 0;
    std::map<std::string, int> playsOf;

private:
    int next_ = 1;
};

}  // namespace engine
