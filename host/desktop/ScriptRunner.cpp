// The frame-by-frame player of input scripts. Time only moves through runFrame, so a
// headless run with fixed frames replays exactly.
#include "ScriptRunner.h"

#include <algorithm>

namespace launcher {
namespace {

// Sums of 1/60 s frames miss a whole second by a few ulps; a wait that is this close to
// done is done, so "wait 1" is exactly 60 frames.
constexpr double kTimeToleranceSeconds = 1e-6;

ScriptPoint lerp(ScriptPoint from, ScriptPoint to, double fraction) {
    return {from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction};
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, ScriptInput& input)
    : commands_(std::move(commands)), input_(input) {}

ScriptRunner::Status ScriptRunner::runFrame(double frameSeconds) {
    if (tapUpPending_) {
        tapUpPending_ = false;
        input_.touchUp(tapPoint_);
    }
    if (activeDrag_) {
        dragElapsedSeconds_ += frameSeconds;
        const double length = activeDrag_->seconds;
        const double fraction = dragElapsedSeconds_ + kTimeToleranceSeconds >= length
                                    ? 1.0
                                    : std::clamp(dragElapsedSeconds_ / length, 0.0, 1.0);
        input_.touchMove(lerp(activeDrag_->from, activeDrag_->to, fraction));
        if (fraction < 1.0) return Status::Running;
        input_.touchUp(activeDrag_->to);
        activeDrag_ = nullptr;
    }
    if (waiting_) {
        waitRemainingSeconds_ -= frameSeconds;
        if (waitRemainingSeconds_ > kTimeToleranceSeconds) return Status::Running;
        waiting_ = false;
    }
    return runDueCommands();
}

ScriptRunner::Status ScriptRunner::runDueCommands() {
    using Kind = ScriptCommand::Kind;
    while (nextCommand_ < commands_.size()) {
        const ScriptCommand& command = commands_[nextCommand_++];
        switch (command.kind) {
            case Kind::Wait:
                if (command.seconds <= kTimeToleranceSeconds) break;
                waitRemainingSeconds_ = command.seconds;
                waiting_ = true;
                return Status::Running;
            case Kind::Tap:
                input_.touchDown(command.from);
                tapPoint_ = command.from;
                tapUpPending_ = true;
                return Status::Running;
            case Kind::Down:
                input_.touchDown(command.from);
                break;
            case Kind::Move:
                input_.touchMove(command.from);
                break;
            case Kind::Up:
                input_.touchUp(command.from);
                break;
            case Kind::Drag:
                input_.touchDown(command.from);
                activeDrag_ = &command;
                dragElapsedSeconds_ = 0;
                return Status::Running;
            case Kind::KeyBack:
                input_.backKey();
                break;
            case Kind::Shot:
                input_.requestShot(command.shotName);
                // The shot is of this frame as the commands before it left it: input after
                // it waits for the next frame (a back key that ends the game would
                // otherwise leave an empty frame to capture).
                if (nextCommandIsInput()) return Status::Running;
                break;
            case Kind::Quit:
                return Status::Quit;
        }
    }
    return Status::Finished;
}

bool ScriptRunner::nextCommandIsInput() const {
    using Kind = ScriptCommand::Kind;
    if (nextCommand_ >= commands_.size()) return false;
    const Kind kind = commands_[nextCommand_].kind;
    return kind != Kind::Wait && kind != Kind::Shot && kind != Kind::Quit;
}

}  // namespace launcher
