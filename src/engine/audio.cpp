/*
 * Plays a component's sounds through one device voice, taken on first use and stopped and freed on
 * destruction.
 */
#include "engine/audio.h"

#include "engine/engine.h"

namespace engine {

AudioSource::~AudioSource() {
    if (voice_ != 0) {
        engine().services().audio.Stop(voice_);
        engine().services().audio.FreeVoice(voice_);
    }
}

int AudioSource::Voice() {
    if (voice_ == 0) voice_ = engine().services().audio.NewVoice();
    return voice_;
}

void AudioSource::Play() {
    if (clip.empty()) return;
    // A muted source still plays, at volume 0, so SetMute(false) can bring the sound back while it
    // runs.
    engine().services().audio.Play(Voice(), clip, mute_ ? 0.f : volume, loop);
}

void AudioSource::Stop() {
    if (voice_ != 0) engine().services().audio.Stop(voice_);
}

bool AudioSource::Playing() const { return voice_ != 0 && engine().services().audio.Playing(voice_); }

void AudioSource::SetMute(bool m) {
    mute_ = m;
    if (voice_ != 0) engine().services().audio.SetVolume(voice_, m ? 0.f : volume);
}

}  // namespace engine
