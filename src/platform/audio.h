#pragma once

#include <map>
#include <string>

#include <SDL2/SDL_mixer.h>

#include "engine/services.h"
#include "platform/assets.h"

namespace platform {

/// Voices on the mixer's channels; clips load on first use. Music is read from its file as it plays,
/// one tune at a time: a tune held whole would take megabytes. Without a sound device, use SilentAudio.
class MixerAudio : public engine::AudioDevice {
public:
    /// Opens the sound device; false when there is none.
    static bool Open();
    explicit MixerAudio(const Assets& assets) : assets_(assets) {}
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    int NewVoice() override;
    void FreeVoice(int voice) override;
    void Play(int voice, const std::string& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    [[nodiscard]] bool Playing(int voice) const override;

private:
    Mix_Chunk* Load(const std::string& clip);
    [[nodiscard]] bool Music(int voice) const { return voice == musicVoice_ && music_ != nullptr; }
    const Assets& assets_;
    Mix_Music* music_ = nullptr;
    int musicVoice_ = 0;
    std::map<std::string, Mix_Chunk*> clips_;
    std::map<int, int> channels_;  // voice to mixer channel
    int nextVoice_ = 1;
};

}  // namespace platform
