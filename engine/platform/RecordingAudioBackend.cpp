// State tracking of the silent audio backend.
#include "engine/platform/RecordingAudioBackend.h"

namespace engine {

void RecordingAudioBackend::playMusic(const std::string& fullPath, bool) {
    // An empty path counts as no track, so isMusicPlaying() then answers false.
    hasTrack_ = !fullPath.empty();
    paused_ = false;
}

void RecordingAudioBackend::pauseMusic() {
    if (hasTrack_) paused_ = true;
}

void RecordingAudioBackend::resumeMusic() {
    paused_ = false;
}

void RecordingAudioBackend::stopMusic() {
    hasTrack_ = false;
    paused_ = false;
}

unsigned RecordingAudioBackend::playEffect(const std::string& fullPath, bool) {
    // Ids run 1, 2, 3 and so on; an empty path returns 0 and uses none up.
    return fullPath.empty() ? 0 : nextEffectId_++;
}

}  // namespace engine
