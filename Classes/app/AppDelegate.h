// The application delegate: the game's launch sequence (director set-up, analytics, the
// first scene behind the loading splash, ad mediation) and its background and foreground.
#pragma once

#include "engine/core/Application.h"

class AppDelegate : public engine::Application {
public:
    // The frame the game is laid out for: scenes scale to its height and keep their
    // positions fractions of its width.
    static constexpr float kDesignFrameWidth = 1024;
    static constexpr float kDesignFrameHeight = 768;

    // 768 ÷ the frame height in pixels: 0.96 for 800, 1 for 768, 1.28 for 600.
    static float contentScaleForFrameHeight(float frameHeightPixels);

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
