// Input into the running game: one finger and the back key, in the forms the engine's
// dispatchers take. Script commands (fractions of the window, origin lower-left) and mouse
// events (window pixels, origin top-left) both end up here.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ScriptRunner.h"
#include "engine/base/Geometry.h"
#include "engine/render/FrameView.h"

namespace launcher {

class EngineInput : public ScriptInput {
public:
    // `frameSizePixels`: the game's frame; a window point is a frame pixel.
    explicit EngineInput(engine::Size frameSizePixels) : frameSize_(frameSizePixels) {}

    // The window point (origin top-left, in frame pixels) of a script point (fractions of
    // the window as shown, origin lower-left), and back.
    engine::Point toWindowPoint(ScriptPoint where) const;
    ScriptPoint toScriptPoint(engine::Point windowPoint) const;

    // How the window shows the frame now (see fitFrameToWindow); the frame alone until set.
    void setFrameView(const engine::FrameView& view) { view_ = view; }
    // The window point (of the frame, as the methods below take it) under the mouse at
    // `mousePixels` in the window, which may show the frame scaled and centred.
    engine::Point framePointOfMouse(engine::Point mousePixels) const {
        return view_.toFrame(mousePixels);
    }

    // Also hands every input the game takes to `observer` (a session recorder), as script
    // points; null for none.
    void setObserver(ScriptInput* observer) { observer_ = observer; }

    void fingerDown(engine::Point windowPoint);
    void fingerMove(engine::Point windowPoint);
    void fingerUp(engine::Point windowPoint);
    bool isFingerDown() const { return fingerDown_; }

    void touchDown(ScriptPoint where) override { fingerDown(toWindowPoint(where)); }
    void touchMove(ScriptPoint where) override { fingerMove(toWindowPoint(where)); }
    void touchUp(ScriptPoint where) override { fingerUp(toWindowPoint(where)); }
    void backKey() override;
    void requestShot(const std::string& fileName) override;

    // The shots asked for since the last call, in order.
    std::vector<std::string> takeRequestedShots() { return std::exchange(shots_, {}); }

private:
    engine::Size frameSize_;
    engine::FrameView view_ = engine::FrameView::fit(frameSize_, frameSize_);
    bool fingerDown_ = false;
    std::vector<std::string> shots_;
    ScriptInput* observer_ = nullptr;
};

}  // namespace launcher
