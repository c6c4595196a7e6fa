/*
 * Chooses the launch frame's size for a surface, and later passes one view of that frame to the
 * director and the mouse mapping so that both agree with the renderer.
 */
#include "WindowFit.h"

#include <cmath>

#include "engine/director/Director.h"

namespace launcher {

engine::Size launchFrameForSurface(engine::Size surfacePixels, engine::Size designFramePixels) {
    // Empty sizes come back unchanged, which also keeps a zero width out of the division below.
    if (surfacePixels.width <= 0 || surfacePixels.height <= 0 || designFramePixels.width <= 0 ||
        designFramePixels.height <= 0)
        return surfacePixels;
    const float designHeightPerWidth = designFramePixels.height / designFramePixels.width;
    // For a 400x600 design the ratio is 1.5: a 400x500 surface is kept, a 400x800 one gives
    // 400x600.
    if (surfacePixels.height <= surfacePixels.width * designHeightPerWidth) return surfacePixels;
    return {surfacePixels.width, std::round(surfacePixels.width * designHeightPerWidth)};
}

void fitFrameToWindow(engine::SdlRenderer& renderer, EngineInput& input, engine::Size framePixels) {
    const engine::FrameView& view = renderer.showFrame(framePixels);
    engine::Director& director = engine::Director::shared();
    director.setVisibleFrame(view.visibleFrame());
    input.setFrameView(view);
    // With only changed frames drawn, the window would stay blank until the game moves.
    director.requestDrawThisFrame();
}

}  // namespace launcher
