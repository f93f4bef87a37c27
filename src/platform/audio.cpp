/*
 * Plays sounds through SDL_mixer along two paths. A voice is a number with a mixer channel of its
 * own for clips, while names under "music/" go to the mixer's single music stream, whose current
 * voice is kept in `musicVoice_`. Clips are loaded at first use and kept until the end; music is
 * freed when it is stopped or replaced.
 */
#include "platform/audio.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int kChannels = 48;
}

bool MixerAudio::Open() {
    // A buffer of 1024 frames at 44100 a second holds about 23 ms of sound.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    return true;
}

MixerAudio::~MixerAudio() {
    // Everything is halted before its data is freed, and the device is closed last.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_ != nullptr) Mix_FreeMusic(music_);
    for (auto& [name, chunk] : clips_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
}

Mix_Chunk* MixerAudio::Load(const std::string& clip) {
    if (auto it = clips_.find(clip); it != clips_.end()) return it->second;
    const auto file = assets_.Require("audio/" + clip + ".ogg");
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) Fatal("cannot read the sound '" + file.string() + "': " + Mix_GetError());
    return clips_.emplace(clip, chunk).first->second;
}

int MixerAudio::NewVoice() {
    // Each voice keeps one channel of its own, so that playing it again restarts only it.
    const int voice = nextVoice_++;
    // The lowest free channel is taken: with 0, 1 and 3 in use, 2. When all are in use the voice
    // gets none, and Play ignores it.
    int used[kChannels] = {};
    for (auto& [v, ch] : channels_) used[ch] = 1;
    for (int ch = 0; ch < kChannels; ++ch) {
        if (!used[ch]) {
            channels_[voice] = ch;
            break;
        }
    }
    return voice;
}

void MixerAudio::FreeVoice(int voice) {
    // Stopping comes first because it looks the channel up in the map.
    Stop(voice);
    channels_.erase(voice);
}

namespace {
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }
}  // namespace

void MixerAudio::Play(int voice, const std::string& clip, float volume, bool loop) {
    auto it = channels_.find(voice);
    if (it == channels_.end()) return;
    if (clip.starts_with("music/")) {
        Mix_HaltChannel(it->second);
        // There is one music stream, so new music ends the old, whichever voice began it.
        Mix_HaltMusic();
        if (music_ != nullptr) Mix_FreeMusic(music_);
        const auto file = assets_.Require("audio/" + clip + ".ogg");
        music_ = Mix_LoadMUS(file.c_str());
        if (music_ == nullptr) Fatal("cannot read the sound '" + file.string() + "': " + Mix_GetError());
        musicVoice_ = voice;
        Mix_VolumeMusic(MixerVolume(volume));
        Mix_PlayMusic(music_, loop ? -1 : 1);
        return;
    }
    // A voice that held the music gives it up before it plays a clip.
    if (Music(voice)) Stop(voice);
    Mix_Chunk* chunk = Load(clip);
    Mix_Volume(it->second, MixerVolume(volume));
    // Here the count is of repeats, so 0 plays once; for music above, 1 does.
    Mix_PlayChannel(it->second, chunk, loop ? -1 : 0);
}

void MixerAudio::Stop(int voice) {
    if (Music(voice)) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicVoice_ = 0;
        return;
    }
    if (auto it = channels_.find(voice); it != channels_.end()) Mix_HaltChannel(it->second);
}

void MixerAudio::SetVolume(int voice, float volume) {
    if (Music(voice)) {
        Mix_VolumeMusic(MixerVolume(volume));
        return;
    }
    if (auto it = channels_.find(voice); it != channels_.end()) Mix_Volume(it->second, MixerVolume(volume));
}

bool MixerAudio::Playing(int voice) const {
    if (Music(voice)) return Mix_PlayingMusic() != 0;
    auto it = channels_.find(voice);
    return it != channels_.end() && Mix_Playing(it->second) != 0;
}

}  // namespace platform
