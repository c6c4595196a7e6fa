// Records a session's input as an input script, so a bug met while playing in a window
// can be replayed headless and turned into a test. It receives what the game receives
// (one finger, the back key, shots) as script points, and writes each command as it comes,
// so a session that crashes still leaves its script up to the crash.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "ScriptRunner.h"

namespace launcher {

// What a replay must repeat besides the input, written into the script's first lines.
struct RecordingConditions {
    int frameWidthPixels = 0;
    int frameHeightPixels = 0;
    std::uint32_t seed = 0;       // the game's random choices
    std::string replayArguments;  // the options that shape the run (--offline, --ads ...)
    std::string dataDirectory;    // its settings decide the first screens
};

class SessionRecorder : public ScriptInput {
public:
    // Replay frames are 1/60 s, as headless runs step.
    static constexpr double kReplayFrameSeconds = 1.0 / 60.0;

    SessionRecorder() = default;
    ~SessionRecorder() override;
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // Creates `path` and writes the header; false with the reason when it cannot.
    bool open(const std::string& path, const RecordingConditions& conditions, std::string& error);
    bool isOpen() const { return file_ != nullptr; }

    // Called at the start of every frame with the game time stepped so far. Input of the
    // frame is written after a wait that lands the replay on the nearest headless frame,
    // and never on the frame of earlier input: a tap keeps its frame between down and up.
    void startFrame(double gameSeconds);

    void touchDown(ScriptPoint where) override;
    void touchMove(ScriptPoint where) override;
    void touchUp(ScriptPoint where) override;
    void backKey() override;
    void requestShot(const std::string& fileName) override;

    // Waits out the rest of the session, up to the start of its last frame, so the replay
    // steps as many frames and ends on the same screen; closes the file. False when
    // anything could not be written.
    bool finish();
    unsigned long long commandCount() const { return commands_; }

private:
    void write(const char* verb, const std::string& arguments);
    void waitUntilFrame(long long frame);

    std::FILE* file_ = nullptr;
    double frameSeconds_ = 0;           // game time at the start of the current frame
    long long frameNumber_ = 0;         // frames started, counting from 1
    long long inputFrameNumber_ = 0;    // the frame whose input was last written
    long long writtenReplayFrame_ = 0;  // the headless frame the written waits reach
    unsigned long long commands_ = 0;
};

}  // namespace launcher
