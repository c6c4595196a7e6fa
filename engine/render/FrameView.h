// How a frame of fixed size is shown on an output of another shape (a resized or fullscreen
// window): scaled by one factor so the frame fits (the output's height on a wider output,
// its width on a taller one) and centred. The output then also shows what is drawn beyond
// the frame's sides (or above and below it), where a letterbox would show bars.
#pragma once

#include <algorithm>

#include "engine/base/Geometry.h"

namespace engine {

struct FrameView {
    Size framePixels;
    Size outputPixels;
    float scale = 1;          // output pixels per frame pixel
    Point frameOriginPixels;  // where the frame's top-left corner lands in the output

    static FrameView fit(Size framePixels, Size outputPixels) {
        FrameView view{framePixels, outputPixels, 1, Point()};
        // An empty frame or output (a window being minimised) keeps the identity view.
        if (framePixels.width <= 0 || framePixels.height <= 0 || outputPixels.width <= 0 ||
            outputPixels.height <= 0)
            return view;
        view.scale = std::min(outputPixels.width / framePixels.width,
                              outputPixels.height / framePixels.height);
        view.frameOriginPixels = {(outputPixels.width - framePixels.width * view.scale) * 0.5f,
                                  (outputPixels.height - framePixels.height * view.scale) * 0.5f};
        return view;
    }

    // A frame point (origin top-left) in output pixels, and back.
    Point toOutput(Point framePoint) const {
        return {frameOriginPixels.x + framePoint.x * scale,
                frameOriginPixels.y + framePoint.y * scale};
    }
    Point toFrame(Point outputPoint) const {
        return {(outputPoint.x - frameOriginPixels.x) / scale,
                (outputPoint.y - frameOriginPixels.y) / scale};
    }

    // What the output shows, in frame pixels with the origin at the frame's lower left (as
    // nodes are placed): the frame itself when the shapes match, more of the plane when not.
    // The frame is centred, so the margin below equals the one above.
    Rect visibleFrame() const {
        return {-frameOriginPixels.x / scale, -frameOriginPixels.y / scale,
                outputPixels.width / scale, outputPixels.height / scale};
    }
};

}  // namespace engine
