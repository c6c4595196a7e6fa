// Frame animation: shows a list of frames on a node, a fixed time each. The node plugs in
// through FrameDisplay (a sprite implements it), so actions need know nothing of textures.
#pragma once

#include <vector>

#include "engine/action/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/FrameDisplay.h"

namespace engine {

// Frames, seconds per frame, loops and whether to show the first frame again at the end.
class Animation : public Ref {
public:
    static Animation* create(const std::vector<Ref*>& frames, double secondsPerFrame,
                             unsigned loops = 1);
    bool init(const std::vector<Ref*>& frames, double secondsPerFrame, unsigned loops);
    void addFrame(Ref* frame);

    const std::vector<RefPtr<Ref>>& frames() const { return frames_; }
    double secondsPerFrame() const { return secondsPerFrame_; }
    void setSecondsPerFrame(double seconds) { secondsPerFrame_ = seconds; }
    unsigned loops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    // When true, the frame shown before the animation comes back when it ends or stops.
    bool restoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    double durationSeconds() const;

private:
    std::vector<RefPtr<Ref>> frames_;
    double secondsPerFrame_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

// Runs an animation on a node that is a FrameDisplay; on any other node it does nothing
// but wait its duration (and logs once).
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    void stop() override;
    Animate* clone() const override;
    Animate* reverse() const override;
    Animation* animation() const { return animation_.get(); }

private:
    RefPtr<Animation> animation_;
    FrameDisplay* display_ = nullptr;  // the target, seen as a frame display
    RefPtr<Ref> originalFrame_;
    long shownIndex_ = -1;
};

}  // namespace engine
