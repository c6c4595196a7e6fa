// The audio engine front: resolves resource paths, records requests while the recorder
// is the backend, and forwards everything to the backend. A missing sound reaches the
// backend as an empty path, which every backend answers with silence.
#include "engine/platform/AudioEngine.h"

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/MixerAudioBackend.h"
#include "engine/platform/RecordingAudioBackend.h"
#include "engine/platform/SoundLog.h"

namespace engine {

AudioEngine& AudioEngine::shared() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() : backend_(std::make_unique<RecordingAudioBackend>()) {}

AudioEngine::~AudioEngine() = default;

void AudioEngine::useDeviceBackend() {
    std::unique_ptr<MixerAudioBackend> device = MixerAudioBackend::open();
    if (!device) {
        useRecordingBackend();
        return;
    }
    backend_ = std::move(device);
    backend_->setMuted(muted_);
    recording_ = false;
}

void AudioEngine::useRecordingBackend() {
    backend_ = std::make_unique<RecordingAudioBackend>();
    recording_ = true;
}

void AudioEngine::setMuted(bool muted) {
    muted_ = muted;
    backend_->setMuted(muted);
}

std::string AudioEngine::resolve(const std::string& path) const {
    std::string fullPath = FileSystem::shared().locate(path);
    if (fullPath.empty()) log("Audio: sound not found: \"%s\"", path.c_str());
    return fullPath;
}

void AudioEngine::record(AudioEvent event) {
    if (recording_) recorded_.push_back(std::move(event));
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    record({AudioEvent::Kind::PlayMusic, path, loop});
    backend_->playMusic(resolve(path), loop);
}

void AudioEngine::pauseBackgroundMusic() {
    record({AudioEvent::Kind::PauseMusic, {}});
    backend_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    record({AudioEvent::Kind::ResumeMusic, {}});
    backend_->resumeMusic();
}

void AudioEngine::stopBackgroundMusic() {
    record({AudioEvent::Kind::StopMusic, {}});
    backend_->stopMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return backend_->isMusicPlaying();
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop) {
    unsigned effectId = backend_->playEffect(resolve(path), loop);
    record({AudioEvent::Kind::PlayEffect, path, loop, effectId});
    // Id 0 is a sound that did not start (missing, or no channel free): nothing was heard.
    if (soundLog_ && effectId != 0) soundLog_->noteStarted(path);
    return effectId;
}

void AudioEngine::stopEffect(unsigned effectId) {
    record({AudioEvent::Kind::StopEffect, {}, false, effectId});
    backend_->stopEffect(effectId);
}

void AudioEngine::stopAllEffects() {
    record({AudioEvent::Kind::StopAllEffects, {}});
    backend_->stopAllEffects();
}

}  // namespace engine
