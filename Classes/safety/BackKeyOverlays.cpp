// The open overlays, latest last.
#include "safety/BackKeyOverlays.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/KeypadDispatcher.h"
#include "engine/director/Director.h"

namespace {

struct OpenOverlay {
    const void* owner;
    std::function<void()> close;
};

std::vector<OpenOverlay>& openOverlays() {
    static std::vector<OpenOverlay> instance;  // the latest last
    return instance;
}

}  // namespace

void BackKeyOverlays::opened(const void* owner, std::function<void()> close) {
    closed(owner);
    openOverlays().push_back({owner, std::move(close)});
}

void BackKeyOverlays::closed(const void* owner) {
    std::vector<OpenOverlay>& open = openOverlays();
    open.erase(
        std::remove_if(open.begin(), open.end(),
                       [owner](const OpenOverlay& overlay) { return overlay.owner == owner; }),
        open.end());
}

bool BackKeyOverlays::takeBackKey() {
    const std::vector<OpenOverlay>& open = openOverlays();
    if (open.empty()) return false;
    // The other keypad handlers (the scene's other layers) must not act on this press.
    engine::Director::shared().keypadDispatcher().claimPress();
    // A copy: closing may open or close overlays. The overlay stays listed until it says it
    // has closed, so that presses while it leaves still close nothing beneath it.
    const std::function<void()> close = open.back().close;
    close();
    return true;
}
