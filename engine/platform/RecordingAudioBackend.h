// The silent backend for headless runs and tests: it plays nothing and only tracks the
// state a real device would be in (is the music playing, which effect ids were handed out).
#pragma once

#include "engine/platform/AudioEngine.h"

namespace engine {

class RecordingAudioBackend : public AudioBackend {
public:
    void playMusic(const std::string& fullPath, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() const override { return hasTrack_ && !paused_; }
    unsigned playEffect(const std::string& fullPath, bool loop) override;
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    void setMuted(bool) override {}

private:
    bool hasTrack_ = false;
    bool paused_ = false;
    unsigned nextEffectId_ = 1;  // starts at one so that zero can mean "not played"
};

}  // namespace engine
