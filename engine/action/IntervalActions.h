// The basic timed actions: move, rotate, scale, fade, jump, blink and delay. Each lands
// exactly on its end state when it finishes.
#pragma once

#include <cstdint>

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(double durationSeconds, Point delta);
    bool init(double durationSeconds, Point delta);
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    Point delta_;
    Point start_;
    Point end_;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(double durationSeconds, Point position);
    bool init(double durationSeconds, Point position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    MoveTo* reverse() const override;  // none: logs and returns null

private:
    Point endPosition_;
};

// Degrees, positive is clockwise.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(double durationSeconds, float deltaDegrees);
    bool init(double durationSeconds, float deltaDegrees);
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    float deltaDegrees_ = 0;
    float startDegrees_ = 0;
};

// Turns the short way round to the given angle; ends at exactly that angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(double durationSeconds, float degrees);
    bool init(double durationSeconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    RotateTo* clone() const override;
    RotateTo* reverse() const override;  // none: logs and returns null

private:
    float endDegrees_ = 0;
    float startDegrees_ = 0;
    float deltaDegrees_ = 0;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(double durationSeconds, float scale);
    static ScaleTo* create(double durationSeconds, float scaleX, float scaleY);
    bool init(double durationSeconds, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    ScaleTo* clone() const override;
    ScaleTo* reverse() const override;  // none: logs and returns null

protected:
    float endScaleX_ = 1, endScaleY_ = 1;
    float startScaleX_ = 1, startScaleY_ = 1;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(double durationSeconds, float factor);
    static ScaleBy* create(double durationSeconds, float factorX, float factorY);
    bool init(double durationSeconds, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;

private:
    float factorX_ = 1, factorY_ = 1;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(double durationSeconds, std::uint8_t opacity);
    bool init(double durationSeconds, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    FadeTo* clone() const override;
    FadeTo* reverse() const override;  // none: logs and returns null

protected:
    std::uint8_t endOpacity_ = 255;
    std::uint8_t startOpacity_ = 255;
};

// To full opacity; its reverse is a fade-out.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(double durationSeconds);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

// To zero opacity; its reverse is a fade-in.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(double durationSeconds);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

// `jumps` hops of `heightPoints` while moving by `delta`; lands exactly on start + delta.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(double durationSeconds, Point delta, float heightPoints, int jumps);
    bool init(double durationSeconds, Point delta, float heightPoints, int jumps);
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    Point delta_;
    Point start_;
    float heightPoints_ = 0;
    int jumps_ = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(double durationSeconds, Point position, float heightPoints, int jumps);
    bool init(double durationSeconds, Point position, float heightPoints, int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    JumpTo* reverse() const override;  // none: logs and returns null

private:
    Point endPosition_;
};

// Toggles visibility `blinks` times; the node's visibility at start is restored at the end.
class Blink : public ActionInterval {
public:
    static Blink* create(double durationSeconds, int blinks);
    bool init(double durationSeconds, int blinks);
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    void stop() override;
    Blink* clone() const override;
    Blink* reverse() const override;

private:
    int blinks_ = 1;
    bool originalVisible_ = true;
};

// Waits; as the first step of a sequence it delays what follows.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(double durationSeconds);
    bool init(double durationSeconds);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

}  // namespace engine
