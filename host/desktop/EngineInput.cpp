// Feeds the engine's touch and keypad dispatchers. The mouse is one finger (id 0): a move
// without the button held is no touch, and an up without a down is dropped.
#include "EngineInput.h"

#include "engine/core/Director.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/TouchDispatcher.h"

namespace launcher {
namespace {

constexpr int kFingerId = 0;

engine::TouchDispatcher& touches() {
    return engine::Director::shared().touchDispatcher();
}

}  // namespace

engine::Point EngineInput::toWindowPoint(ScriptPoint where) const {
    return {static_cast<float>(where.x * frameSize_.width),
            static_cast<float>((1.0 - where.y) * frameSize_.height)};
}

void EngineInput::fingerDown(engine::Point windowPoint) {
    fingerDown_ = true;
    touches().touchesBegan({{kFingerId, windowPoint}});
}

void EngineInput::fingerMove(engine::Point windowPoint) {
    if (!fingerDown_) return;
    touches().touchesMoved({{kFingerId, windowPoint}});
}

void EngineInput::fingerUp(engine::Point windowPoint) {
    if (!fingerDown_) return;
    fingerDown_ = false;
    touches().touchesEnded({{kFingerId, windowPoint}});
}

void EngineInput::backKey() {
    engine::Director::shared().keypadDispatcher().dispatchBack();
}

}  // namespace launcher
