/*
 * Draws the director's picture once more and turns that frame into PNG bytes: the director fills a
 * draw list, the renderer draws it and reads it back, and the encoder packs it.
 */
#include "ShownFrame.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/ImageCodec.h"
#include "engine/render/SdlRenderer.h"

namespace web {

std::optional<std::vector<std::uint8_t>> shownFrameAsPng() {
    engine::Director& director = engine::Director::shared();
    auto* renderer = dynamic_cast<engine::SdlRenderer*>(director.frameRenderer());
    if (!renderer) {
        engine::log("Web: no frame is shown to read");
        return std::nullopt;
    }
    engine::DrawList list;
    list.setForCapture(true);  // without what the game leaves out of photos, as the desktop
    director.buildDrawList(list);
    // Comes before renderFrame, as it concerns the frame drawn next.
    renderer->captureNextFrame();
    renderer->renderFrame(list, director.clearColor());
    std::optional<engine::Image> frame = renderer->captureFrame();
    std::string error;
    std::optional<std::vector<std::uint8_t>> png;
    // With no frame read, error stays empty and the log line gives no reason.
    if (frame) png = engine::encodePng(*frame, false, &error);
    if (!png) engine::log("Web: the frame could not be read or encoded %s", error.c_str());
    return png;
}

}  // namespace web
