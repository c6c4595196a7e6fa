// Plays a parsed input script frame by frame against whatever receives its input (the
// game through the engine's dispatchers in the launcher, a recorder in tests).
#pragma once

#include <string>
#include <vector>

#include "InputScript.h"

namespace launcher {

class ScriptInput {
public:
    virtual ~ScriptInput() = default;
    virtual void touchDown(ScriptPoint where) = 0;
    virtual void touchMove(ScriptPoint where) = 0;
    virtual void touchUp(ScriptPoint where) = 0;
    virtual void backKey() = 0;
    // Asks for a PNG of this frame, once it is drawn, under the plain file name given.
    virtual void requestShot(const std::string& fileName) = 0;
};

class ScriptRunner {
public:
    enum class Status { Running, Finished, Quit };

    ScriptRunner(std::vector<ScriptCommand> commands, ScriptInput& input);

    // Called once at the start of each frame, before the game steps, with the length of
    // the frame about to run. Runs every command that is due; a tap lifts its finger on
    // the next frame, a drag moves once per frame, a wait lets its seconds pass, and input
    // after a shot waits for the next frame, so the shot shows what came before it.
    Status runFrame(double frameSeconds);

private:
    Status runDueCommands();
    bool nextCommandIsInput() const;

    std::vector<ScriptCommand> commands_;
    ScriptInput& input_;
    std::size_t nextCommand_ = 0;
    double waitRemainingSeconds_ = 0;
    bool waiting_ = false;
    bool tapUpPending_ = false;
    ScriptPoint tapPoint_;
    const ScriptCommand* activeDrag_ = nullptr;
    double dragElapsedSeconds_ = 0;
};

}  // namespace launcher
