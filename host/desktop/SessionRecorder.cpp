// Input scripts written from live input. Positions keep eight decimals: far under a
// pixel on any window, so a replayed touch lands where it was made.
#include "SessionRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace launcher {
namespace {

constexpr const char* kPointFormat = "%.8f %.8f";
constexpr const char* kWaitFormat = "%.6f";

std::string pointText(ScriptPoint where) {
    // The mouse can leave the window while a button is held; a script point cannot.
    char text[64];
    // Clamped to 0..1, each number takes ten characters, so the pair fits the buffer easily.
    std::snprintf(text, sizeof text, kPointFormat, std::clamp(where.x, 0.0, 1.0),
                  std::clamp(where.y, 0.0, 1.0));
    return text;
}

}  // namespace

SessionRecorder::~SessionRecorder() {
    // Reached with an open file only when finish() was not called; the closing wait is then not
    // written.
    if (file_) std::fclose(file_);
}

bool SessionRecorder::open(const std::string& path, const RecordingConditions& conditions,
                           std::string& error) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = std::strerror(errno);
        return false;
    }
    std::fprintf(file_,
                 "# A session recorded by plumcrest --record at %dx%d with the seed %u.\n"
                 "# Replay it with:\n"
                 "#   plumcrest --headless --size %dx%d --seed %u%s --script %s\n"
                 "# from a data folder (--data-dir) like %s when the recording began\n"
                 "# (a new folder if it was new): its settings decide the first screens.\n",
                 conditions.frameWidthPixels, conditions.frameHeightPixels, conditions.seed,
                 conditions.frameWidthPixels, conditions.frameHeightPixels, conditions.seed,
                 conditions.replayArguments.c_str(), path.c_str(),
                 conditions.dataDirectory.c_str());
    // Flushing puts the header on disk before any input comes, and brings a failed write to light
    // for the check below.
    std::fflush(file_);
    return !std::ferror(file_);
}

// The counter tells frames apart even when their game times round to the same replay frame.
void SessionRecorder::startFrame(double gameSeconds) {
    frameSeconds_ = gameSeconds;
    ++frameNumber_;
}

void SessionRecorder::waitUntilFrame(long long frame) {
    // A frame already reached needs no wait, and the replay cannot go back.
    if (frame <= writtenReplayFrame_) return;
    char seconds[32];
    // Going from frame 10 to 25 writes "wait 0.250000". Six decimals round by at most half a
    // microsecond, inside the script runner's tolerance, so the wait still ends on its frame.
    std::snprintf(seconds, sizeof seconds, kWaitFormat,
                  static_cast<double>(frame - writtenReplayFrame_) * kReplayFrameSeconds);
    writtenReplayFrame_ = frame;
    write("wait", seconds);
}

void SessionRecorder::write(const char* verb, const std::string& arguments) {
    if (!file_) return;
    // The first input of a frame moves the replay to that frame.
    if (std::strcmp(verb, "wait") != 0 && inputFrameNumber_ != frameNumber_) {
        // This wait comes back through write() as the verb "wait", which skips this block, so the
        // two methods do not recurse further.
        inputFrameNumber_ = frameNumber_;
        const long long nearest = std::llround(frameSeconds_ / kReplayFrameSeconds);
        // Only the first command may stay on frame 0. Later input moves at least one frame on:
        // frames at 0.500 s and 0.507 s both round to 30, so the second is written at 31.
        const long long frame =
            commands_ == 0 ? nearest : std::max(nearest, writtenReplayFrame_ + 1);
        waitUntilFrame(frame);
    }
    std::fprintf(file_, arguments.empty() ? "%s\n" : "%s %s\n", verb, arguments.c_str());
    std::fflush(file_);
    // Waits are counted too, so commandCount() is the number of script lines after the header.
    ++commands_;
}

void SessionRecorder::touchDown(ScriptPoint where) {
    write("down", pointText(where));
}

void SessionRecorder::touchMove(ScriptPoint where) {
    write("move", pointText(where));
}

void SessionRecorder::touchUp(ScriptPoint where) {
    write("up", pointText(where));
}

void SessionRecorder::backKey() {
    write("key", "back");
}

void SessionRecorder::requestShot(const std::string& fileName) {
    write("shot", fileName);
}

bool SessionRecorder::finish() {
    if (!file_) return false;
    waitUntilFrame(std::llround(frameSeconds_ / kReplayFrameSeconds));
    // The stream's error flag stays set, so a command that failed to write earlier in the session
    // is also reported here.
    const bool written = std::fflush(file_) == 0 && !std::ferror(file_);
    const bool closed = std::fclose(file_) == 0;
    // Keeps the destructor from closing the file twice and makes write() ignore later input.
    file_ = nullptr;
    return written && closed;
}

}  // namespace launcher
