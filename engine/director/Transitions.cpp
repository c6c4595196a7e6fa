#include "engine/director/Transitions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/director/Director.h"

namespace engine {
namespace {
// Frame times add up with rounding error; this close to the end counts as the end.
constexpr double kEndToleranceSeconds = 1e-9;

// The slide decelerates into place.
double easeOut(double t) {
    return 1 - (1 - t) * (1 - t);
}
}  // namespace

bool TransitionScene::init(double durationSeconds, Scene* incoming) {
    if (!incoming) {
        log("Transition: needs a scene to show");
        return false;
    }
    if (!Scene::init()) return false;
    in_ = incoming;
    durationSeconds_ = std::max(0.0, durationSeconds);
    return true;
}

double TransitionScene::progress() const {
    if (durationSeconds_ <= 0) return 1;
    return std::clamp(elapsedSeconds_ / durationSeconds_, 0.0, 1.0);
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::shared().touchDispatcher().setDispatchEvents(false);
    // The outgoing scene stops now: nothing of it runs while it is shown leaving.
    if (out_ && out_->isRunning()) out_->onExit();
    layout(0);
    in_->onEnter();
}

void TransitionScene::advance(double deltaSeconds) {
    if (finished_) return;
    elapsedSeconds_ += std::max(0.0, deltaSeconds);
    if (elapsedSeconds_ + kEndToleranceSeconds >= durationSeconds_) {
        finish();
        return;
    }
    layout(progress());
}

void TransitionScene::finish() {
    RefPtr<TransitionScene> keep(this);  // the director drops its reference below
    finished_ = true;
    elapsedSeconds_ = durationSeconds_;
    layout(1);
    // The scenes go back to their resting places and colours before the new one takes over.
    in_->setPosition(0, 0);
    in_->setVisible(true);
    if (out_) {
        RefPtr<Scene> leaving = std::move(out_);
        leaving->cleanup();
    }
    Director::shared().transitionDidFinish(this, in_.get());
    // Only this node and its own children leave here; the incoming scene runs on.
    onExit();
    cleanup();
}

void TransitionScene::onExit() {
    Scene::onExit();
    // Replaced before it finished: the incoming scene leaves with it.
    if (!finished_ && in_ && in_->isRunning()) in_->onExit();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (!finished_) {
        if (in_) in_->cleanup();
        if (out_) out_->cleanup();
    }
}

void TransitionScene::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    drawScenes(list, nodeToWorld);
}

void TransitionScene::drawScenes(DrawList& list, const AffineTransform& parentToWorld) {
    if (out_) out_->visit(list, parentToWorld);
    in_->visit(list, parentToWorld);
}

// --- Move in ---------------------------------------------------------------------------

TransitionMoveInL* TransitionMoveInL::create(double durationSeconds, Scene* incoming) {
    return createAutoreleased<TransitionMoveInL>(durationSeconds, incoming);
}

float TransitionMoveInL::startX() const {
    return -Director::shared().winSize().width;
}

void TransitionMoveInL::layout(double progress) {
    const float x = static_cast<float>(startX() * (1 - easeOut(progress)));
    in_->setPosition(progress >= 1 ? 0 : x, 0);
}

TransitionMoveInR* TransitionMoveInR::create(double durationSeconds, Scene* incoming) {
    return createAutoreleased<TransitionMoveInR>(durationSeconds, incoming);
}

float TransitionMoveInR::startX() const {
    return Director::shared().winSize().width;
}

// --- Fade ------------------------------------------------------------------------------

TransitionFade* TransitionFade::create(double durationSeconds, Scene* incoming, Color3B color) {
    return createAutoreleased<TransitionFade>(durationSeconds, incoming, color);
}

bool TransitionFade::init(double durationSeconds, Scene* incoming, Color3B color) {
    color_ = color;
    return TransitionScene::init(durationSeconds, incoming);
}

std::uint8_t TransitionFade::overlayOpacity() const {
    // Up to full colour over the first half, back to clear over the second.
    const double p = progress();
    const double opacity = p < 0.5 ? p * 2 : (1 - p) * 2;
    return static_cast<std::uint8_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
}

void TransitionFade::layout(double) {}

void TransitionFade::drawScenes(DrawList& list, const AffineTransform& parentToWorld) {
    if (progress() < 0.5) {
        if (out_) out_->visit(list, parentToWorld);
    } else {
        in_->visit(list, parentToWorld);
    }
    const Size win = Director::shared().winSize();
    const Color4B color{color_.r, color_.g, color_.b, overlayOpacity()};
    const Point corners[4] = {{0, 0}, {win.width, 0}, {win.width, win.height}, {0, win.height}};
    DrawVertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = parentToWorld.apply(corners[i]);
        vertices[i].color = color;
    }
    list.addQuad(nullptr, vertices);
}

}  // namespace engine
