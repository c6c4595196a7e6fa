// The failure and screen watch shared by the monkey and the child-like player.
#include "autoplay/RunWatch.h"

#include <cstdio>
#include <vector>

#include "autoplay/SceneInspection.h"
#include "engine/director/Director.h"
#include "engine/director/Transitions.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Scene.h"

namespace launcher {
namespace {

constexpr const char* kAssertBoxTitle = "Assert error";

}  // namespace

void RunWatch::fail(const std::string& reason) {
    // An empty reason would not register, since hasFailed() only tests whether this text is empty.
    if (failure_.empty()) failure_ = reason;
}

void RunWatch::printVerdict(const char* prefix) const {
    if (hasFailed()) {
        std::printf("%s: FAILED: %s\n", prefix, failure_.c_str());
    } else {
        std::printf("%s: passed\n", prefix);
    }
    std::fflush(stdout);
}

bool RunWatch::observe(double gameSeconds) {
    engine::Director& director = engine::Director::shared();
    if (director.hasEnded()) fail("the game quit");

    const std::vector<engine::ShownMessageBox>& boxes = engine::shownMessageBoxes();
    // The index lives on between calls, so each step reads only the boxes added since the last
    // one.
    for (; messageBoxesSeen_ < boxes.size(); ++messageBoxesSeen_) {
        const engine::ShownMessageBox& box = boxes[messageBoxesSeen_];
        if (box.title == kAssertBoxTitle) fail("assertion box: " + box.message);
    }

    const engine::Scene* scene = director.runningScene();
    // Leaving before layers_ is touched keeps the screen from before the transition as the one to
    // compare with; ending on the same set of layers is then no change.
    if (!scene || dynamic_cast<const engine::TransitionScene*>(scene)) return false;
    std::set<std::string> layers = gameLayerNames(*scene);
    // Without hasScreen_, a first screen that has no game layers would equal the initial empty set
    // and go unreported.
    if (hasScreen_ && layers == layers_) return false;
    hasScreen_ = true;
    appeared_.clear();
    // Must run while layers_ still holds the old screen. Going from {A, B} to {B, C} gives
    // appeared_ {C} and signature "B,C,"; going from {A, B} to {A} leaves appeared_ empty, yet
    // still returns true.
    for (const std::string& name : layers)
        if (!layers_.count(name)) appeared_.insert(name);
    signature_.clear();
    for (const std::string& name : layers) signature_ += name + ",";
    layers_ = std::move(layers);
    signatureSinceSeconds_ = gameSeconds;
    return true;
}

}  // namespace launcher
