// SDL_mixer playback. Effect ids are ours, not channel numbers: a channel is reused once
// its effect ends, and stopping an old id must not stop the effect that replaced it.
#include "engine/platform/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kSampleRateHz = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSizeSamples = 1024;
constexpr int kEffectChannels = 16;  // effects that can sound at once

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("Audio: no audio subsystem (%s); sound is recorded only", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(kSampleRateHz, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSizeSamples) != 0) {
        log("Audio: no audio device (%s); sound is recorded only", Mix_GetError());
        // Balances the SDL_InitSubSystem above, because no backend exists yet whose destructor
        // would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL_mixer returns the number of channels it really allocated, and the id table takes that
    // size so that a channel number is its index.
    int channels = Mix_AllocateChannels(kEffectChannels);
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    backend->effectIdOnChannel_.assign(static_cast<std::size_t>(channels), 0);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback is halted before its data is freed, and the data is freed while the mixer is still
    // open.
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::playMusic(const std::string& fullPath, bool loop) {
    // The old track goes first, so an empty path or a failed decode leaves silence rather than the
    // previous music.
    stopMusic();
    if (fullPath.empty()) return;
    music_ = Mix_LoadMUS(fullPath.c_str());
    if (!music_) {
        log("Audio: cannot decode music \"%s\": %s", fullPath.c_str(), Mix_GetError());
        return;
    }
    // Here 1 plays the track once, whereas Mix_PlayChannel counts extra repeats and takes 0 for
    // that. On failure the loaded track stays in music_ until stopMusic() or the destructor frees
    // it.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        log("Audio: cannot play music \"%s\": %s", fullPath.c_str(), Mix_GetError());
        return;
    }
    // A new track plays even when the previous one had been paused.
    Mix_ResumeMusic();
}

void MixerAudioBackend::pauseMusic() {
    Mix_PauseMusic();
}

void MixerAudioBackend::resumeMusic() {
    Mix_ResumeMusic();
}

void MixerAudioBackend::stopMusic() {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
}

bool MixerAudioBackend::isMusicPlaying() const {
    // Mix_PlayingMusic still reports true for paused music, hence the separate test.
    return music_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

Mix_Chunk* MixerAudioBackend::effectChunk(const std::string& fullPath) {
    auto cached = chunks_.find(fullPath);
    if (cached != chunks_.end()) return cached->second;
    Mix_Chunk* chunk = Mix_LoadWAV(fullPath.c_str());
    if (!chunk) {
        log("Audio: cannot decode effect \"%s\": %s", fullPath.c_str(), Mix_GetError());
        // Failures are not cached, so the next request for this path tries the file again.
        return nullptr;
    }
    chunks_[fullPath] = chunk;
    return chunk;
}

unsigned MixerAudioBackend::playEffect(const std::string& fullPath, bool loop) {
    if (fullPath.empty()) return 0;
    Mix_Chunk* chunk = effectChunk(fullPath);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || static_cast<std::size_t>(channel) >= effectIdOnChannel_.size()) {
        log("Audio: no free channel for \"%s\"", fullPath.c_str());
        return 0;
    }
    unsigned effectId = nextEffectId_++;
    // Overwriting the slot retires its former id: if effect 5 ended on channel 3 and effect 9
    // starts there, stopEffect(5) finds no match and 9 plays on.
    effectIdOnChannel_[static_cast<std::size_t>(channel)] = effectId;
    return effectId;
}

void MixerAudioBackend::stopEffect(unsigned effectId) {
    // Zero also fills slots without an effect, so searching for it would halt those channels.
    if (effectId == 0) return;
    for (std::size_t channel = 0; channel < effectIdOnChannel_.size(); ++channel) {
        if (effectIdOnChannel_[channel] != effectId) continue;
        Mix_HaltChannel(static_cast<int>(channel));
        effectIdOnChannel_[channel] = 0;
    }
}

void MixerAudioBackend::stopAllEffects() {
    Mix_HaltChannel(-1);
    effectIdOnChannel_.assign(effectIdOnChannel_.size(), 0);
}

void MixerAudioBackend::setMuted(bool muted) {
    // Muting changes only the volume; music and effects keep advancing and are heard mid-way once
    // unmuted.
    int volume = muted ? 0 : MIX_MAX_VOLUME;
    Mix_VolumeMusic(volume);
    Mix_Volume(-1, volume);
}

}  // namespace engine
