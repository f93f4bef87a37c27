#pragma once

#include <string>

#include "engine/object.h"

namespace engine {

/// One voice: playing restarts it with the current clip.
class AudioSource : public Component {
public:
    explicit AudioSource(std::string clip = {}, bool loop = false, float volume = 1)
        : clip(std::move(clip)), loop(loop), volume(volume) {}
    ~AudioSource() override;
    void Start() override {
        if (playOnStart) Play();
    }

    void Play();
    void Play(const std::string& newClip) {
        clip = newClip;
        Play();
    }
    void Stop();
    [[nodiscard]] bool Playing() const;
    void SetMute(bool m);
    [[nodiscard]] bool Muted() const { return mute_; }

    std::string clip;
    bool loop;
    float volume;
    /// Starts playing with its scene, like a scene's music.
    bool playOnStart = false;

private:
    int Voice();
    int voice_ = 0;
    bool mute_ = false;
};

}  // namespace engine
