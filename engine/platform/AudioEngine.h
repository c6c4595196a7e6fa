// Background music (one track, looping, with pause and resume) and sound effects that
// overlap. Paths are resource-relative ("Sounds/click.wav"). A missing sound is silence.
// The sound itself goes to a backend: SDL_mixer in the window, a recorder headless and in
// tests, which keeps what was asked so tests can check the spoken prompts.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(const std::string& fullPath, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    // Returns an id for stopEffect; 0 when the effect could not be played.
    virtual unsigned playEffect(const std::string& fullPath, bool loop) = 0;
    virtual void stopEffect(unsigned effectId) = 0;
    virtual void stopAllEffects() = 0;
};

// One request the recorder kept, in order.
struct AudioEvent {
    enum class Kind { PlayMusic, PauseMusic, ResumeMusic, StopMusic, PlayEffect, StopEffect };
    Kind kind;
    std::string path;  // resource-relative, as the caller named it; empty for pause/resume/stop
    bool loop = false;
};

class AudioEngine {
public:
    static AudioEngine& shared();

    // SDL_mixer on the default device; falls back to the recorder when none opens.
    void useDeviceBackend();
    // Keeps every request instead of playing it (headless runs, tests, --mute).
    void useRecordingBackend();

    void playBackgroundMusic(const std::string& path, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    unsigned playEffect(const std::string& path, bool loop = false);
    void stopEffect(unsigned effectId);
    void stopAllEffects();

    // What the recorder kept (empty with the device backend), and a way to forget it.
    const std::vector<AudioEvent>& recordedEvents() const { return recorded_; }
    void clearRecordedEvents() { recorded_.clear(); }

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioEvent> recorded_;
};

}  // namespace engine
