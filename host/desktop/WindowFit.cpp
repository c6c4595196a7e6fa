#include "WindowFit.h"

#include "engine/director/Director.h"

namespace launcher {

void fitFrameToWindow(engine::SdlRenderer& renderer, EngineInput& input, engine::Size framePixels) {
    const engine::FrameView& view = renderer.showFrame(framePixels);
    engine::Director& director = engine::Director::shared();
    director.setVisibleFrame(view.visibleFrame());
    input.setFrameView(view);
    // With only changed frames drawn, the window would stay blank until the game moves.
    director.requestDrawThisFrame();
}

}  // namespace launcher
