// Background music (one track, looping, with pause and resume) and sound effects that
// overlap. Paths are resource-relative ("Sounds/click.wav"). A missing sound is silence.
// The sound itself goes to a backend: SDL_mixer in the window, a recorder headless and in
// tests, which keeps what was asked so tests can check the spoken prompts.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SoundLog;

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
    // Silences (or restores) everything without changing what is playing.
    virtual void setMuted(bool muted) = 0;
};

// One request the recorder kept, in order.
struct AudioEvent {
    enum class Kind {
        PlayMusic,
        PauseMusic,
        ResumeMusic,
        StopMusic,
        PlayEffect,
        StopEffect,
        StopAllEffects
    };
    Kind kind;
    std::string path;  // resource-relative, as the caller named it; empty for the others
    bool loop = false;
    unsigned effectId = 0;  // PlayEffect: the id returned; StopEffect: the id asked for
};

class AudioEngine {
public:
    static AudioEngine& shared();
    AudioEngine();
    ~AudioEngine();

    // SDL_mixer on the default device; falls back to the recorder when none opens.
    void useDeviceBackend();
    // Keeps every request instead of playing it (headless runs and tests). This is
    // the backend until one is chosen.
    void useRecordingBackend();
    bool isRecording() const { return recording_; }

    // --mute: nothing is heard, yet music and effects keep their state, so unmuting
    // brings back the music where it would be.
    void setMuted(bool muted);
    bool isMuted() const { return muted_; }

    void playBackgroundMusic(const std::string& path, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    unsigned playEffect(const std::string& path, bool loop = false);
    void stopEffect(unsigned effectId);
    void stopAllEffects();

    // Every effect started from now on is also noted in `log` (weak; null stops it), with
    // whichever backend plays: the timing of the game's answers can be read off a run.
    void setSoundLog(SoundLog* log) { soundLog_ = log; }

    // What the recorder kept (empty with the device backend), and a way to forget it.
    const std::vector<AudioEvent>& recordedEvents() const { return recorded_; }
    void clearRecordedEvents() { recorded_.clear(); }

private:
    // The full path of a sound, or empty (and one log line) when it is missing.
    std::string resolve(const std::string& path) const;
    void record(AudioEvent event);

    std::unique_ptr<AudioBackend> backend_;
    bool recording_ = true;
    bool muted_ = false;
    std::vector<AudioEvent> recorded_;
    SoundLog* soundLog_ = nullptr;
};

}  // namespace engine
