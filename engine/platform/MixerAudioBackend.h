// The audio device backend on SDL_mixer: one music stream and a pool of effect channels.
// Decoded effects are kept by path, so a prompt played again is not decoded again.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/platform/AudioEngine.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class MixerAudioBackend : public AudioBackend {
public:
    // Null (and one log line) when no audio device opens.
    static std::unique_ptr<MixerAudioBackend> open();
    ~MixerAudioBackend() override;

    void playMusic(const std::string& fullPath, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() const override;
    unsigned playEffect(const std::string& fullPath, bool loop) override;
    void stopEffect(unsigned effectId) override;
    void stopAllEffects() override;
    void setMuted(bool muted) override;

private:
    MixerAudioBackend() = default;
    Mix_Chunk* effectChunk(const std::string& fullPath);

    Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<unsigned> effectIdOnChannel_;  // 0 = the channel's effect was never ours
    unsigned nextEffectId_ = 1;                // starts at one so that zero can mean none
};

}  // namespace engine
