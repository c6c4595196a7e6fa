// Feeds the engine's touch and keypad dispatchers. The mouse is one finger (id 0): a move
// without the button held is no touch, and an up without a down is dropped.
#include "EngineInput.h"

#include "engine/core/KeypadDispatcher.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/director/Director.h"

namespace launcher {
namespace {

constexpr int kFingerId = 0;

engine::TouchDispatcher& touches() {
    return engine::Director::shared().touchDispatcher();
}

}  // namespace

// A script's fractions are of the window as shown, which is the frame itself unless the
// frame is fitted into a window of another shape.
engine::Point EngineInput::toWindowPoint(ScriptPoint where) const {
    const engine::Size output = view_.outputPixels;
    return view_.toFrame({static_cast<float>(where.x * output.width),
                          static_cast<float>((1.0 - where.y) * output.height)});
}

ScriptPoint EngineInput::toScriptPoint(engine::Point windowPoint) const {
    const engine::Size output = view_.outputPixels;
    const engine::Point shown = view_.toOutput(windowPoint);
    return {shown.x / output.width, 1.0 - shown.y / output.height};
}

void EngineInput::fingerDown(engine::Point windowPoint) {
    fingerDown_ = true;
    if (observer_) observer_->touchDown(toScriptPoint(windowPoint));
    touches().touchesBegan({{kFingerId, windowPoint}});
}

void EngineInput::fingerMove(engine::Point windowPoint) {
    if (!fingerDown_) return;
    if (observer_) observer_->touchMove(toScriptPoint(windowPoint));
    touches().touchesMoved({{kFingerId, windowPoint}});
}

void EngineInput::fingerUp(engine::Point windowPoint) {
    if (!fingerDown_) return;
    fingerDown_ = false;
    if (observer_) observer_->touchUp(toScriptPoint(windowPoint));
    touches().touchesEnded({{kFingerId, windowPoint}});
}

void EngineInput::requestShot(const std::string& fileName) {
    if (observer_) observer_->requestShot(fileName);
    shots_.push_back(fileName);
}

void EngineInput::backKey() {
    if (observer_) observer_->backKey();
    engine::Director::shared().keypadDispatcher().dispatchBack();
}

}  // namespace launcher
