// Scene transitions: a scene that shows the outgoing and the incoming scene for a while and
// then hands over to the incoming one. The incoming scene enters (and lays itself out) when
// the transition starts; the outgoing one stops there: its timers, actions and touches end
// at once, and it is only drawn until the transition is over. Touches are off meanwhile.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    using Scene::init;
    bool init(double durationSeconds, Scene* incoming);

    Scene* inScene() const { return in_.get(); }
    Scene* outScene() const { return out_.get(); }
    double duration() const { return durationSeconds_; }
    // 0 at the start, 1 when finished.
    double progress() const;

    // Run by the director each frame while this transition is the running scene.
    void advance(double deltaSeconds);
    // Given by the director just before the transition enters: the scene it replaces.
    void setOutgoing(Scene* outgoing) { out_ = outgoing; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    // Draws the scenes as this node's own picture; children added to the transition (an
    // overlay that joins whatever scene runs) draw by z-order around it as usual.
    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;

protected:
    // Places the scenes for `progress` in 0..1.
    virtual void layout(double progress) = 0;
    // Draws both scenes for the current progress; the default draws out, then in.
    virtual void drawScenes(DrawList& list, const AffineTransform& parentToWorld);
    void finish();

    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
    double durationSeconds_ = 0;
    double elapsedSeconds_ = 0;
    bool finished_ = false;
};

// The incoming scene slides in from the left edge over the outgoing one.
class TransitionMoveInL : public TransitionScene {
public:
    static TransitionMoveInL* create(double durationSeconds, Scene* incoming);

protected:
    void layout(double progress) override;
    virtual float startX() const;
};

// The incoming scene slides in from the right edge over the outgoing one.
class TransitionMoveInR : public TransitionMoveInL {
public:
    static TransitionMoveInR* create(double durationSeconds, Scene* incoming);

protected:
    float startX() const override;
};

// The outgoing scene fades into `color`, then the incoming one fades out of it.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(double durationSeconds, Scene* incoming,
                                  Color3B color = colors::black);
    bool init(double durationSeconds, Scene* incoming, Color3B color);
    Color3B color() const { return color_; }
    // Opacity of the colour over the scenes at the current progress.
    std::uint8_t overlayOpacity() const;

protected:
    void layout(double progress) override;
    void drawScenes(DrawList& list, const AffineTransform& parentToWorld) override;

private:
    Color3B color_;
};

}  // namespace engine
