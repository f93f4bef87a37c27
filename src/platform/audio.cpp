#include "platform/audio.h"

#include <cmath>

namespace platform {

namespace {
constexpr int kChannels = 48;
}

bool MixerAudio::Open() {
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    return true;
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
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
    Stop(voice);
    channels_.erase(voice);
}

void MixerAudio::Play(int voice, const std::string& clip, float volume, bool loop) {
    auto it = channels_.find(voice);
    if (it == channels_.end()) return;
    Mix_Chunk* chunk = Load(clip);
    Mix_Volume(it->second, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    Mix_PlayChannel(it->second, chunk, loop ? -1 : 0);
}

void MixerAudio::Stop(int voice) {
    if (auto it = channels_.find(voice); it != channels_.end()) Mix_HaltChannel(it->second);
}

void MixerAudio::SetVolume(int voice, float volume) {
    if (auto it = channels_.find(voice); it != channels_.end())
        Mix_Volume(it->second, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

bool MixerAudio::Playing(int voice) const {
    auto it = channels_.find(voice);
    return it != channels_.end() && Mix_Playing(it->second) != 0;
}

}  // namespace platform
